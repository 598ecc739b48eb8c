// The almanac's command line: the options, the places file and the window's
// settings file, read into one request or refused with a one-line message.
#pragma once

#include "almanac/AlmanacDays.h"
#include "almanac/AlmanacFormats.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

namespace almanac {

// Input the program cannot take: a one-line message naming the option (or the
// file and line) and the form it accepts. Exit status 2.
class TUsageError : public std::runtime_error {
public:
    explicit TUsageError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& Message() const { return message_; }

private:
    QString message_;
};

struct TRequest {
    bool Help = false, Version = false;
    std::vector<TPlace> Places;
    TQuery Query;
    QString Output;   // empty: standard output
    QString Language; // "sv" or "en"
    int Jobs = 0;     // threads; 0 = one per core
};

// The earliest and latest local dates the engine answers for.
inline constexpr int kFirstYear = 1600;
inline constexpr int kLastYear = 2999;
inline constexpr int kMaxSpanYears = 1000;

// A latitude, degrees north: "59.33", "-33.87", "59.33N", "33.87S", "59:20N".
std::optional<double> ParseLatitude(const QString& text);
// A longitude, degrees east: "18.07", "18.07E", "70.67W", "18:04E" ("Ö" and "V" too).
std::optional<double> ParseLongitude(const QString& text);
// A zone: a tz database name, "system", "UTC", or a fixed offset "+01:00", "-0330".
std::optional<TAlmanacZone> ParseZone(const QString& text);
// A local date, "2026-12-24" (ISO 8601, four-digit year).
std::optional<QDate> ParseDate(const QString& text);

// The places of a CSV file "name,lat,lon,zone" (a first line of those four
// names is a header). Throws TUsageError with the file and the line number.
std::vector<TPlace> ReadPlaces(const QString& path);

// The command line (without the program's name). `nowUtc` is the clock, in
// seconds since 1970, for the default day (today in the zone) and the
// calendar's time stamp; `sourceDateEpoch` the environment's
// SOURCE_DATE_EPOCH, if set. Throws TUsageError.
TRequest ParseArguments(const QStringList& arguments, std::int64_t nowUtc,
                        const std::optional<QString>& sourceDateEpoch);

// --help, in the texts' language, within 80 columns.
QString HelpText();
QString VersionText();

} // namespace almanac
