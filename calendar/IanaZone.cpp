/*
 * Answers a zone's offset and summer time by turning a UT day count into a UTC QDateTime and
 * asking QTimeZone; an unknown name answers as UT throughout.
 */
#include "calendar/IanaZone.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace NKDayEvents {

namespace {

// 1970-01-01 00:00 in days since 1899-12-30.
constexpr long double kUnixEpochDay = 25569;

QDateTime utcAt(long double ut) {
    // Rounded, since a day fraction may land just below its millisecond.
    const long double ms = std::round((ut - kUnixEpochDay) * 86'400'000.0L);
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(ms), Qt::UTC);
}

} // namespace

TIanaZone::TIanaZone(const QByteArray& ianaId)
    : id_(ianaId), zone_(ianaId), known_(!ianaId.isEmpty() && zone_.isValid()) {
    if (!known_)
        zone_ = QTimeZone(0);
}

int TIanaZone::OffsetSecondsAt(long double ut) const {
    // Infinity and NaN have no qint64 value, so they count as offset 0.
    if (!std::isfinite(ut))
        return 0;
    return std::clamp(zone_.offsetFromUtc(utcAt(ut)), kMinOffsetSeconds, kMaxOffsetSeconds);
}

long double TIanaZone::OffsetAt(long double ut) const {
    return static_cast<long double>(OffsetSecondsAt(ut)) / 86400.0L;
}

bool TIanaZone::IsSummerTimeAt(long double ut) const {
    return std::isfinite(ut) && zone_.isDaylightTime(utcAt(ut));
}

} // namespace NKDayEvents
