// A zone of the tz database by its IANA name ("Europe/Stockholm"), with the
// rules Qt reads from the system's zone files: the offset in force at each
// instant, summer time included, also 30- and 45-minute offsets.
#pragma once

#include "calendar/DayEvents.h"

#include <QByteArray>
#include <QTimeZone>

namespace NKDayEvents {

class TIanaZone final : public TZone {
public:
    // A name the database does not know gives Universal Time (IsKnown false).
    explicit TIanaZone(const QByteArray& ianaId);

    QByteArray Id() const { return id_; }
    bool IsKnown() const { return known_; }

    // The offsets of the world's zones run from -12 to +14 hours. A rule in
    // TZ may name more ("XXX-25", which Qt reads as 25 hours and the C library
    // as 24): such an offset is held to the nearer end, so that a local day
    // still lies around its own UT day.
    static constexpr int kMinOffsetSeconds = -12 * 3600;
    static constexpr int kMaxOffsetSeconds = 14 * 3600;

    long double OffsetAt(long double ut) const override;
    // The offset in force at a UT instant, whole seconds east, within
    // kMinOffsetSeconds .. kMaxOffsetSeconds.
    int OffsetSecondsAt(long double ut) const;
    // Whether summer (daylight-saving) time is in force at a UT instant.
    bool IsSummerTimeAt(long double ut) const;

private:
    QByteArray id_;
    QTimeZone zone_;
    bool known_ = false;
};

} // namespace NKDayEvents
