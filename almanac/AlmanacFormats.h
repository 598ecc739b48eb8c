// The almanac's output: a text table, CSV, JSON and iCalendar (RFC 5545) of
// the days of one or more places.
//
// Each format is written in pieces, so that many places can be computed on
// all cores and written in the order given, a place at a time: a head, one
// piece per place, a tail. Joined, they form one document.
#pragma once

#include "almanac/AlmanacDays.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <cstdint>
#include <vector>

namespace almanac {

enum class TFormat : std::uint8_t { Text, Csv, Json, Ics };

// What was asked, as the outputs name it.
struct TQuery {
    QDate From, To;              // local dates, inclusive
    unsigned Groups = gAll;      // TGroup bits
    TFormat Format = TFormat::Text;
    bool ManyPlaces = false;     // --places: rows tagged with the place
    bool AllDayPhases = false;   // iCalendar: phases as all-day events
    std::int64_t Stamp = 0;      // iCalendar DTSTAMP, seconds since 1970 (UTC)
    QString CalendarName;        // iCalendar X-WR-CALNAME
};

struct TPlaceDays {
    TPlace Place;
    std::vector<TDay> Days;
};

// The place as a text: its name, or "59,33°N 18,07°Ö" (in the texts' language).
QString PlaceText(const TPlace& place);
// The local date of a day number, "2026-12-24".
QString IsoDate(double day);
// A row's time on the zone's clock with the offset in force, to the second:
// "2025-03-30T19:12:05+02:00".
QString IsoTime(const TEvent& event);
// The name of a kind in the texts' language: "Månens uppgång", "Fullmåne".
QString KindText(TKind kind);
// The calendar name for a place (or a count of places) and a span.
QString CalendarName(const QString& what, const QDate& from, const QDate& to);

// Where a piece stands: a place's days may come in several pieces.
struct TPieceRole {
    bool FirstPlace = true;   // of the first place
    bool FirstOfPlace = true; // the place's first days
    bool LastOfPlace = true;  // the place's last days
};

// The head names the query (and, for one place, that place: `first`).
QByteArray Head(const TQuery& query, const TPlace& first);
QByteArray PlacePiece(const TQuery& query, const TPlaceDays& place, TPieceRole role = {});
QByteArray Tail(const TQuery& query);

// The whole document for one place.
QByteArray Document(const TQuery& query, const TPlaceDays& place);

} // namespace almanac
