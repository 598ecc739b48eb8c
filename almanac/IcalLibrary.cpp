/*
 * Opens the iCalendar library at run time and fills a table of function pointers by symbol name.
 * Get keeps one table for the whole process, while a direct call of Load opens the file and looks
 * every name up again. A table is returned only when complete, so callers need no null checks.
 */
#include "almanac/IcalLibrary.h"

#include "almanac/AlmanacRun.h"

#include <QCoreApplication>

#include <dlfcn.h>

namespace almanac::ical {

namespace {

[[noreturn]] void fail(const QString& why) {
    throw TRunError(
        QCoreApplication::translate("almanac", "iCalendar går inte att skriva: %1").arg(why));
}

} // namespace

const char* FileName() { return ORBELIN_LIBICAL_FILE; }

TLibrary Load(const char* file) {
    // Kept loaded for the rest of the run: the writer's calls go through it.
    void* handle = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        fail(QString::fromLocal8Bit(dlerror()));
    TLibrary library;
    const char* missing = nullptr;
// The first absent name stops the search: without icalcomponent_free, the two entries before it
// are filled, `missing` names it and the rest are skipped.
#define ORBELIN_ICAL_FIND(name)                                                                    \
    if (!missing) {                                                                                \
        library.name = reinterpret_cast<decltype(library.name)>(dlsym(handle, #name));             \
        if (!library.name)                                                                         \
            missing = #name;                                                                       \
    }
    ORBELIN_ICAL_FUNCTIONS(ORBELIN_ICAL_FIND)
#undef ORBELIN_ICAL_FIND
    if (missing) {
        // Must come before fail, which throws; `missing` points to a literal in this program, so
        // it outlives the library.
        dlclose(handle);
        fail(QCoreApplication::translate("almanac", "%1 saknar %2")
                 .arg(QString::fromLocal8Bit(file), QString::fromLatin1(missing)));
    }
    return library;
}

const TLibrary& Get() {
    // A throwing initialisation leaves it uninitialised: the next call tries again.
    static const TLibrary library = Load(FileName());
    return library;
}

} // namespace almanac::ical
