// libical, loaded when the first iCalendar document is written. The window
// links the almanac's code for its month export alone; loaded with the
// program, the library's pages, relocations and about 84 KiB of written
// memory came with every start, calendar file or not.
#pragma once

#include <QString>

#include <libical/ical.h>

namespace almanac::ical {

// The functions the iCalendar writer calls, each named as in libical.
#define ORBELIN_ICAL_FUNCTIONS(X)                                                                  \
    X(icalcomponent_add_property)                                                                  \
    X(icalcomponent_as_ical_string_r)                                                              \
    X(icalcomponent_free)                                                                          \
    X(icalcomponent_new_vcalendar)                                                                 \
    X(icalcomponent_new_vevent)                                                                    \
    X(icalmemory_free_buffer)                                                                      \
    X(icalproperty_new_calscale)                                                                   \
    X(icalproperty_new_categories)                                                                 \
    X(icalproperty_new_dtend)                                                                      \
    X(icalproperty_new_dtstamp)                                                                    \
    X(icalproperty_new_dtstart)                                                                    \
    X(icalproperty_new_location)                                                                   \
    X(icalproperty_new_prodid)                                                                     \
    X(icalproperty_new_summary)                                                                    \
    X(icalproperty_new_transp)                                                                     \
    X(icalproperty_new_uid)                                                                        \
    X(icalproperty_new_version)                                                                    \
    X(icalproperty_new_x)                                                                          \
    X(icalproperty_set_x_name)                                                                     \
    X(icaltime_adjust)                                                                             \
    X(icaltime_as_ical_string)                                                                     \
    X(icaltime_from_timet_with_zone)                                                               \
    X(icaltime_null_date)                                                                          \
    X(icaltimezone_get_utc_timezone)

struct TLibrary {
#define ORBELIN_ICAL_POINTER(name) decltype(&::name) name = nullptr;
    ORBELIN_ICAL_FUNCTIONS(ORBELIN_ICAL_POINTER)
#undef ORBELIN_ICAL_POINTER
};

// The library file the build was made against ("libical.so.3").
const char* FileName();

// Loads `file` and finds every function in it. Throws TRunError, in the
// program's language, when the file cannot be loaded or lacks one of them.
TLibrary Load(const char* file);

// The library, loaded on the first call (which may throw as Load does; a
// later call tries again). Safe from any thread.
const TLibrary& Get();

} // namespace almanac::ical
