/*
 * Writes computed days as a text table, CSV, JSON or iCalendar, in pieces that are joined to one
 * document. Head opens the document, PlacePiece adds a run of days of one place, and Tail closes
 * what Head left open, so they have to be written in that order and with the same query. The role
 * of a piece tells the text and JSON writers where titles, commas and brackets go; the CSV and
 * iCalendar writers do without it. Clock times in the formats go through ClockOf, which rounds
 * without leaving the local day, and iCalendar entries are built with the library behind
 * ical::Get.
 */
#include "almanac/AlmanacFormats.h"

#include "almanac/IcalLibrary.h"
#include "app/ClockTime.h"
#include "app/Language.h"
#include "calendar/NKUtils.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace almanac {

namespace {

struct TClock {
    int Year = 0, Month = 0, Day = 0, Second = 0; // Second of the local day
};

// A local date-time to the nearest second, kept on its day.
TClock ClockOf(TDateTime local) {
    TClock c;
    const double day = NKUtils::DatePart(local);
    NKUtils::DecodeDate(day, c.Year, c.Month, c.Day);
    // Rounding can reach 86400 in the last half second of a day: 0.999999 of a day is 86399.9 s.
    // The clamp makes that 23:59:59, because 00:00:00 together with the date decoded above would
    // be a whole day wrong.
    c.Second = std::clamp(static_cast<int>(std::lround(NKUtils::TimePart(local) * 86400.0)), 0,
                          86399);
    return c;
}

// The minute of the local day nearest to a local time (kept on its day).
int MinuteOf(TDateTime local) {
    // Works from the rounded second, and half a minute goes up: second 51090 is minute 851 with 30
    // s left over, so 852, or 14:12. The last half minute of the day would give 1440 and is held
    // at 1439, 23:59.
    return std::min(ClockOf(local).Second / 60 + (ClockOf(local).Second % 60 >= 30), 1439);
}

// "14:11", the local time to the nearest minute (kept on its day).
QString HourMinute(TDateTime local) {
    const int minute = MinuteOf(local);
    return QStringLiteral("%1:%2")
        .arg(minute / 60, 2, 10, QLatin1Char('0'))
        .arg(minute % 60, 2, 10, QLatin1Char('0'));
}

// The same for the table, which names its zone but no offsets: a minute the
// zone's clocks show twice, on the night they go back, carries the offset
// of the event's instant ("02:20 (+2)").
QString TableTime(const TEvent& e, const NKDayEvents::TZone& zone) {
    // The wall time is put together again from the rounded minute, so that the test for a repeated
    // time is made on the minute the table shows and not on the exact instant.
    const long double wall = static_cast<long double>(NKUtils::DatePart(e.Local)) +
                             MinuteOf(e.Local) / 1440.0L;
    return orbelin::ClockTimeText(HourMinute(e.Local), wall, e.Ut, zone);
}

// The numbers of the texts as the language writes them ("98,0 %", "98.0 %").
QLocale TextLocale() { return orbelin::language::LocaleOf(orbelin::language::Current()); }

QString GroupNames(unsigned groups) {
    // Name i belongs to bit i of TGroup, so the order has to follow the values there: groups 5,
    // bits 0 and 2, gives moon,twilight.
    static const char* const names[] = {"moon", "sun", "twilight", "phases", "illumination"};
    QStringList list;
    for (int i = 0; i < 5; ++i)
        if (groups & (1u << i))
            list << QString::fromLatin1(names[i]);
    return list.join(QLatin1Char(','));
}

QString CsvField(const QString& s) {
    // A field is quoted when it holds a comma, a quote or a line break, and quotes inside it are
    // doubled. Coordinates written with a decimal comma need this just as names do.
    if (!s.contains(QLatin1Char(',')) && !s.contains(QLatin1Char('"')) &&
        !s.contains(QLatin1Char('\n')) && !s.contains(QLatin1Char('\r')))
        return s;
    QString quoted = s;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString ValueText(const TEvent& e) {
    // QString::number writes a decimal point in whatever language the program runs, which keeps
    // the CSV readable by machines. Rows of other kinds get an empty last field.
    if (e.Kind == TKind::Illumination)
        return QString::number(e.Value, 'f', 1);
    if (e.Kind == TKind::Distance)
        return QString::number(std::nearbyint(e.Value), 'f', 0);
    return {};
}

// --- text ------------------------------------------------------------------

struct TColumn {
    QString Title;
    std::vector<TKind> Kinds; // the kinds the column shows
};

// The order of the calls is the order of the columns. Dawn goes from astronomical to civil and
// dusk the other way, as they follow each other in time. Several short titles lean on the column
// before them, so a column moved alone loses its meaning. The titles are translated at each call
// and follow the current language.
std::vector<TColumn> Columns(unsigned groups) {
    std::vector<TColumn> c;
    const auto add = [&](unsigned group, const QString& title, std::vector<TKind> kinds) {
        if (groups & group)
            c.push_back({title, std::move(kinds)});
    };
    add(gMoon, QCoreApplication::translate("almanac", "Månen upp"), {TKind::Moonrise});
    add(gMoon, QCoreApplication::translate("almanac", "högst"), {TKind::MoonTransit});
    add(gMoon, QCoreApplication::translate("almanac", "ned"), {TKind::Moonset});
    add(gSun, QCoreApplication::translate("almanac", "Solen upp"), {TKind::Sunrise});
    add(gSun, QCoreApplication::translate("almanac", "högst"), {TKind::SunTransit});
    add(gSun, QCoreApplication::translate("almanac", "ned"), {TKind::Sunset});
    add(gTwilight, QCoreApplication::translate("almanac", "Gryning astr."), {TKind::AstronomicalDawn});
    add(gTwilight, QCoreApplication::translate("almanac", "naut."), {TKind::NauticalDawn});
    add(gTwilight, QCoreApplication::translate("almanac", "borg."), {TKind::CivilDawn});
    add(gTwilight, QCoreApplication::translate("almanac", "Skymning borg."), {TKind::CivilDusk});
    add(gTwilight, QCoreApplication::translate("almanac", "naut."), {TKind::NauticalDusk});
    add(gTwilight, QCoreApplication::translate("almanac", "astr."), {TKind::AstronomicalDusk});
    add(gIllumination, QCoreApplication::translate("almanac", "Belyst"), {TKind::Illumination});
    add(gIllumination, QCoreApplication::translate("almanac", "Avstånd"), {TKind::Distance});
    // The four phases share one column, so CellText writes the name of the phase before its time.
    add(gPhases, QCoreApplication::translate("almanac", "Fas"), {TKind::NewMoon, TKind::FirstQuarter, TKind::FullMoon, TKind::LastQuarter});
    return c;
}

QString CellText(const TDay& day, const TColumn& column, const NKDayEvents::TZone& zone) {
    // A kind can occur more than once in a day, or not at all. The times of a cell are joined by
    // spaces in the day's time order, and a cell without events shows a dash, so the columns stay
    // in place.
    QStringList parts;
    for (const TEvent& e : day.Events) {
        if (std::find(column.Kinds.begin(), column.Kinds.end(), e.Kind) == column.Kinds.end())
            continue;
        if (e.Kind == TKind::Illumination)
            parts << TextLocale().toString(e.Value, 'f', 1) + QStringLiteral(" %");
        else if (e.Kind == TKind::Distance)
            parts << QString::number(std::nearbyint(e.Value), 'f', 0) + QStringLiteral(" km");
        else if (GroupOf(e.Kind) == gPhases)
            parts << KindText(e.Kind) + QLatin1Char(' ') + TableTime(e, zone);
        else
            parts << TableTime(e, zone);
    }
    return parts.isEmpty() ? QStringLiteral("-") : parts.join(QLatin1Char(' '));
}

// Lays out the rows as strings first and prints them afterwards, since the width of a column is
// known when its longest cell has been seen. Without any column the date still makes a row.
QByteArray TextPiece(const TQuery& query, const TPlaceDays& p, TPieceRole role) {
    const std::vector<TColumn> columns = Columns(query.Groups);
    std::vector<QStringList> rows;
    QStringList head{QCoreApplication::translate("almanac", "Datum")};
    for (const TColumn& c : columns)
        head << c.Title;
    rows.push_back(head);
    for (const TDay& day : p.Days) {
        QStringList row{IsoDate(day.Day)};
        for (const TColumn& c : columns)
            row << CellText(day, c, p.Place.Zone.Zone());
        rows.push_back(row);
    }
    // One more than the columns, for the date. The widths are taken while the title row is still
    // in the list, so a later piece, which drops that row below, keeps its columns at least as
    // wide as their titles.
    std::vector<qsizetype> width(columns.size() + 1, 0);
    for (const QStringList& row : rows)
        for (qsizetype i = 0; i < row.size(); ++i)
            width[static_cast<std::size_t>(i)] = std::max(width[static_cast<std::size_t>(i)], row[i].size());
    QString out;
    if (role.FirstOfPlace) {
        // An empty line parts a place from the one before it; the first place of the document has
        // none.
        if (!role.FirstPlace)
            out += QLatin1Char('\n');
        out += PlaceText(p.Place) + QStringLiteral(", ") + p.Place.Zone.Name() + QLatin1Char('\n');
    } else {
        rows.erase(rows.begin()); // the column titles stand once, above the first days
    }
    for (const QStringList& row : rows) {
        QString line;
        for (qsizetype i = 0; i < row.size(); ++i) {
            if (i > 0)
                line += QStringLiteral("  ");
            line += row[i].leftJustified(width[static_cast<std::size_t>(i)]);
        }
        // Trimming removes the padding after the last cell that has text.
        out += line.trimmed() + QLatin1Char('\n');
    }
    return out.toUtf8();
}

// --- CSV -------------------------------------------------------------------

QByteArray CsvPiece(const TQuery& query, const TPlaceDays& p) {
    QString out;
    // Made once with its comma, as it is the same for all rows of the piece. The columns written
    // below have to match the header line in Head, with the place first when there are many.
    const QString place = CsvField(PlaceText(p.Place)) + QLatin1Char(',');
    for (const TDay& day : p.Days) {
        const QString date = IsoDate(day.Day);
        for (const TEvent& e : day.Events) {
            if (query.ManyPlaces)
                out += place;
            out += date + QLatin1Char(',') + QLatin1String(KindName(e.Kind)) + QLatin1Char(',') +
                   IsoTime(e) + QLatin1Char(',') + ValueText(e) + QStringLiteral("\n");
        }
    }
    return out.toUtf8();
}

// --- JSON ------------------------------------------------------------------

QJsonObject JsonPlace(const TPlace& place) {
    QJsonObject o;
    // A place given by coordinates alone gets null as its name, not an empty string.
    o.insert(QStringLiteral("name"), place.Name.isEmpty() ? QJsonValue() : QJsonValue(place.Name));
    // To a millionth of a degree, some 10 cm: a place read from the window's
    // settings is held in single precision.
    o.insert(QStringLiteral("latitude"), std::round(place.Latitude * 1e6) / 1e6);
    o.insert(QStringLiteral("longitude"), std::round(place.Longitude * 1e6) / 1e6);
    return o;
}

// Illumination and distance describe the day as a whole, so they become members of the day's
// object, without a time. The other kinds go to its events array with a name and a time.
QJsonArray JsonDays(const TPlaceDays& p) {
    QJsonArray days;
    for (const TDay& day : p.Days) {
        QJsonObject d;
        d.insert(QStringLiteral("date"), IsoDate(day.Day));
        QJsonArray events;
        for (const TEvent& e : day.Events) {
            if (e.Kind == TKind::Illumination) {
                // One decimal, as in the other formats: 97.96 becomes 979.6, then 980, and is
                // stored as 98.
                d.insert(QStringLiteral("illumination"), std::round(e.Value * 10) / 10);
                continue;
            }
            if (e.Kind == TKind::Distance) {
                d.insert(QStringLiteral("distance"), std::nearbyint(e.Value));
                continue;
            }
            QJsonObject o;
            o.insert(QStringLiteral("event"), QLatin1String(KindName(e.Kind)));
            o.insert(QStringLiteral("time"), IsoTime(e));
            events.append(o);
        }
        // Inserted after the loop because the object takes the array as a value, and events
        // appended later would not reach it. A day without events still gets an empty array.
        d.insert(QStringLiteral("events"), events);
        days.append(d);
    }
    return days;
}

// The order of these calls has no effect on the output, since QJsonObject keeps its keys sorted.
QJsonObject JsonQuery(const TQuery& query) {
    QJsonObject q;
    q.insert(QStringLiteral("from"), query.From.toString(Qt::ISODate));
    q.insert(QStringLiteral("to"), query.To.toString(Qt::ISODate));
    q.insert(QStringLiteral("events"), QJsonArray::fromStringList(GroupNames(query.Groups).split(QLatin1Char(','))));
    q.insert(QStringLiteral("version"), QStringLiteral(ORBELIN_VERSION));
    return q;
}

// --- iCalendar -------------------------------------------------------------

struct TIcalFree {
    // Freeing a component also frees the properties added to it, so a property must not be freed
    // separately once it has been added.
    void operator()(icalcomponent* c) const { ical::Get().icalcomponent_free(c); }
};
using TComponent = std::unique_ptr<icalcomponent, TIcalFree>;

QByteArray Serialized(icalcomponent* c) {
    const ical::TLibrary& lib = ical::Get();
    // The variant ending in _r hands over a buffer that the caller has to free, with the library's
    // own function. QByteArray copies the text first.
    char* text = lib.icalcomponent_as_ical_string_r(c);
    QByteArray out(text);
    lib.icalmemory_free_buffer(text);
    return out;
}

// The value and the name of an X- property are set in two steps. The caller owns the result until
// it is added to a component.
icalproperty* XProperty(const char* name, const QString& value) {
    const ical::TLibrary& lib = ical::Get();
    icalproperty* p = lib.icalproperty_new_x(value.toUtf8().constData());
    lib.icalproperty_set_x_name(p, name);
    return p;
}

icaltimetype UtcTime(std::int64_t seconds) {
    const ical::TLibrary& lib = ical::Get();
    // The 0 says that this is a time and not a date. With the UTC zone the library writes it with
    // a closing Z, so the file needs no time zone definitions.
    return lib.icaltime_from_timet_with_zone(static_cast<time_t>(seconds), 0,
                                             lib.icaltimezone_get_utc_timezone());
}

// 1970-01-01 in days since 1899-12-30.
constexpr double kUnixEpochDay = 25569;

std::int64_t UnixSeconds(TDateTime ut) {
    // Rounded to the nearest second, since a fraction of a day seldom holds a whole second
    // exactly. An instant of 25569.5 is half a day after the epoch, 43200.
    return static_cast<std::int64_t>(std::llround((ut - kUnixEpochDay) * 86400.0));
}

// Phases take the default along with the Moon's rises and sets.
QString Category(TKind kind) {
    switch (GroupOf(kind)) {
    case gSun: return QCoreApplication::translate("almanac", "Solen");
    case gTwilight: return QCoreApplication::translate("almanac", "Gryning och skymning");
    default: return QCoreApplication::translate("almanac", "Månen");
    }
}

// The place's part of a UID: its coordinates to 1/10000 degree, which no
// renaming or zone changes.
QString UidPlace(const TPlace& place) {
    // Latitude 10.5 and longitude -20.25 give 10.5000N20.2500W. The letters are fixed and the
    // numbers have a decimal point, unlike in PlaceText, so the UID stays the same when the
    // language changes.
    return QStringLiteral("%1%2%3%4")
        .arg(std::fabs(place.Latitude), 0, 'f', 4)
        .arg(place.Latitude < 0 ? QLatin1Char('S') : QLatin1Char('N'))
        .arg(std::fabs(place.Longitude), 0, 'f', 4)
        .arg(place.Longitude < 0 ? QLatin1Char('W') : QLatin1Char('E'));
}

// Writes one VEVENT for each event and nothing around them, so pieces can follow one another
// between IcsHead and Tail. The stamp comes from the query and is the same for all the events.
QByteArray IcsPiece(const TQuery& query, const TPlaceDays& p) {
    const ical::TLibrary& lib = ical::Get();
    QByteArray out;
    const QString location = PlaceText(p.Place);
    const QString uidPlace = UidPlace(p.Place);
    const icaltimetype stamp = UtcTime(query.Stamp);
    for (const TDay& day : p.Days) {
        for (const TEvent& e : day.Events) {
            if (GroupOf(e.Kind) == gIllumination)
                continue;
            const std::int64_t seconds = UnixSeconds(e.Ut);
            const icaltimetype start = UtcTime(seconds);
            TComponent event(lib.icalcomponent_new_vevent());
            // Kind, UTC start and place together name the event, so a new export with the same
            // computed second gives the same UID and a calendar can recognise the entry. The
            // library's time string lies in a buffer of its own and is copied at once.
            const QString uid =
                QStringLiteral("%1-%2-%3@orbelin")
                    .arg(QLatin1String(KindName(e.Kind)),
                         QString::fromLatin1(lib.icaltime_as_ical_string(start)), uidPlace);
            // Adding a property hands it over to the event, which frees it at the end of the
            // loop's round.
            lib.icalcomponent_add_property(event.get(),
                                           lib.icalproperty_new_uid(uid.toUtf8().constData()));
            lib.icalcomponent_add_property(event.get(), lib.icalproperty_new_dtstamp(stamp));
            const bool allDay = query.AllDayPhases && GroupOf(e.Kind) == gPhases;
            if (allDay) {
                // Dated by the zone's clock; the end is the next day, exclusive.
                const QDate date = QDate::fromString(IsoDate(day.Day), Qt::ISODate);
                // The null date comes marked as a date without a time, so DTSTART and DTEND are
                // written as plain dates.
                icaltimetype d = lib.icaltime_null_date();
                d.year = date.year();
                d.month = date.month();
                d.day = date.day();
                icaltimetype next = d;
                // The library carries the extra day over the end of a month or a year, which
                // adding 1 to the day field would not do.
                lib.icaltime_adjust(&next, 1, 0, 0, 0);
                lib.icalcomponent_add_property(event.get(), lib.icalproperty_new_dtstart(d));
                lib.icalcomponent_add_property(event.get(), lib.icalproperty_new_dtend(next));
            } else {
                // There is no end time: such an event is a moment and takes up no span in the
                // calendar.
                lib.icalcomponent_add_property(event.get(), lib.icalproperty_new_dtstart(start));
            }
            // The summary carries the clock time in both cases, so a phase entered as an all-day
            // event still tells when it occurs.
            QString summary = KindText(e.Kind) + QLatin1Char(' ') + HourMinute(e.Local);
            if (query.ManyPlaces)
                summary = location + QStringLiteral(": ") + summary;
            lib.icalcomponent_add_property(
                event.get(), lib.icalproperty_new_summary(summary.toUtf8().constData()));
            lib.icalcomponent_add_property(
                event.get(), lib.icalproperty_new_location(location.toUtf8().constData()));
            lib.icalcomponent_add_property(event.get(), lib.icalproperty_new_categories(
                                                            Category(e.Kind).toUtf8().constData()));
            // Transparent events do not mark their time as busy.
            lib.icalcomponent_add_property(event.get(),
                                           lib.icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
            out += Serialized(event.get());
        }
    }
    return out;
}

// Serves two ends: IcsHead cuts this line off the serialized calendar and Tail writes it back
// after the events. The line break is the one the library writes, and the comparison depends on
// it.
const QByteArray kCalendarEnd = QByteArrayLiteral("END:VCALENDAR\r\n");

QByteArray IcsHead(const TQuery& query) {
    const ical::TLibrary& lib = ical::Get();
    // The library serializes a whole calendar at a time, so the head is made as a calendar without
    // events.
    TComponent cal(lib.icalcomponent_new_vcalendar());
    const QString prodid = QStringLiteral("-//Orbelin//orbelin-almanac %1//%2")
                               .arg(QStringLiteral(ORBELIN_VERSION),
                                    orbelin::language::Code(orbelin::language::Current()).toUpper());
    lib.icalcomponent_add_property(cal.get(),
                                   lib.icalproperty_new_prodid(prodid.toUtf8().constData()));
    lib.icalcomponent_add_property(cal.get(), lib.icalproperty_new_version("2.0"));
    lib.icalcomponent_add_property(cal.get(), lib.icalproperty_new_calscale("GREGORIAN"));
    lib.icalcomponent_add_property(cal.get(), XProperty("X-WR-CALNAME", query.CalendarName));
    QByteArray head = Serialized(cal.get());
    // The events go between the calendar's properties and its end.
    if (head.endsWith(kCalendarEnd))
        head.chop(kCalendarEnd.size());
    return head;
}

} // namespace

QString PlaceText(const TPlace& place) {
    if (!place.Name.isEmpty())
        return place.Name;
    const QLocale locale = TextLocale();
    // The sign becomes a letter and the decimals follow the language, so -33.87 can read 33,87°S.
    // Zero counts as north and east.
    return QStringLiteral("%1°%2 %3°%4")
        .arg(locale.toString(std::fabs(place.Latitude), 'f', 2),
             place.Latitude < 0 ? QCoreApplication::translate("almanac", "S") : QCoreApplication::translate("almanac", "N"),
             locale.toString(std::fabs(place.Longitude), 'f', 2),
             place.Longitude < 0 ? QCoreApplication::translate("almanac", "V") : QCoreApplication::translate("almanac", "Ö"));
}

// Zero padding gives the fixed width of an ISO date. IcsPiece reads the text back as a date, so
// the form has to stay one that Qt::ISODate accepts.
QString IsoDate(double day) {
    int y = 0, m = 0, d = 0;
    NKUtils::DecodeDate(day, y, m, d);
    return QStringLiteral("%1-%2-%3")
        .arg(y, 4, 10, QLatin1Char('0'))
        .arg(m, 2, 10, QLatin1Char('0'))
        .arg(d, 2, 10, QLatin1Char('0'));
}

QString IsoTime(const TEvent& event) {
    const TClock c = ClockOf(event.Local);
    // Second 51090 gives 14, then 851 % 60 = 11, then 30: T14:11:30. The event's own offset
    // follows, which tells apart the two passes of an hour that is repeated when the clocks go
    // back.
    return QStringLiteral("%1-%2-%3T%4:%5:%6")
               .arg(c.Year, 4, 10, QLatin1Char('0'))
               .arg(c.Month, 2, 10, QLatin1Char('0'))
               .arg(c.Day, 2, 10, QLatin1Char('0'))
               .arg(c.Second / 3600, 2, 10, QLatin1Char('0'))
               .arg(c.Second / 60 % 60, 2, 10, QLatin1Char('0'))
               .arg(c.Second % 60, 2, 10, QLatin1Char('0')) +
           TAlmanacZone::OffsetText(event.OffsetSeconds);
}

QString KindText(TKind kind) {
    // There is no default, so a compiler that checks switches over enums can point out a kind
    // without a text. Unlike KindName, the text changes with the language and is meant for
    // readers.
    switch (kind) {
    case TKind::Illumination: return QCoreApplication::translate("almanac", "Belyst");
    case TKind::Distance: return QCoreApplication::translate("almanac", "Avstånd");
    case TKind::Moonrise: return QCoreApplication::translate("almanac", "Månens uppgång");
    case TKind::MoonTransit: return QCoreApplication::translate("almanac", "Månen står som högst");
    case TKind::Moonset: return QCoreApplication::translate("almanac", "Månens nedgång");
    case TKind::Sunrise: return QCoreApplication::translate("almanac", "Solens uppgång");
    case TKind::SunTransit: return QCoreApplication::translate("almanac", "Solen står som högst");
    case TKind::Sunset: return QCoreApplication::translate("almanac", "Solens nedgång");
    case TKind::CivilDawn: return QCoreApplication::translate("almanac", "Borgerlig gryning");
    case TKind::CivilDusk: return QCoreApplication::translate("almanac", "Borgerlig skymning");
    case TKind::NauticalDawn: return QCoreApplication::translate("almanac", "Nautisk gryning");
    case TKind::NauticalDusk: return QCoreApplication::translate("almanac", "Nautisk skymning");
    case TKind::AstronomicalDawn: return QCoreApplication::translate("almanac", "Astronomisk gryning");
    case TKind::AstronomicalDusk: return QCoreApplication::translate("almanac", "Astronomisk skymning");
    case TKind::NewMoon: return QCoreApplication::translate("almanac", "Nymåne");
    case TKind::FirstQuarter: return QCoreApplication::translate("almanac", "Första kvarteret");
    case TKind::FullMoon: return QCoreApplication::translate("almanac", "Fullmåne");
    case TKind::LastQuarter: return QCoreApplication::translate("almanac", "Sista kvarteret");
    }
    return {};
}

QString CalendarName(const QString& what, const QDate& from, const QDate& to) {
    // A span of one day shows its date once.
    const QString span = from == to ? from.toString(Qt::ISODate)
                                    : from.toString(Qt::ISODate) + QStringLiteral(" – ") +
                                          to.toString(Qt::ISODate);
    return QStringLiteral("Orbelin: %1, %2").arg(what, span);
}

// The place is needed just for JSON with a single place, where place and zone stand in the query
// object. With many places PlacePiece writes them beside each place's days.
QByteArray Head(const TQuery& query, const TPlace& first) {
    switch (query.Format) {
    case TFormat::Csv:
        return query.ManyPlaces ? QByteArrayLiteral("place,date,event,time,value\n")
                                : QByteArrayLiteral("date,event,time,value\n");
    case TFormat::Json: {
        QJsonObject q = JsonQuery(query);
        if (!query.ManyPlaces) {
            q.insert(QStringLiteral("place"), JsonPlace(first));
            q.insert(QStringLiteral("zone"), first.Zone.Name());
        }
        // The text stops inside an open array, of places or of days, which Tail closes together
        // with the outer object.
        return QByteArrayLiteral("{\"query\":") + QJsonDocument(q).toJson(QJsonDocument::Compact) +
               (query.ManyPlaces ? QByteArrayLiteral(",\"places\":[") : QByteArrayLiteral(",\"days\":["));
    }
    case TFormat::Ics: return IcsHead(query);
    case TFormat::Text: return {};
    }
    return {};
}

// A JSON document of many days is written a piece at a time: each value
// comes from QJsonDocument, and the pieces are joined between the array's
// elements.
QByteArray PlacePiece(const TQuery& query, const TPlaceDays& place, TPieceRole role) {
    switch (query.Format) {
    case TFormat::Csv: return CsvPiece(query, place);
    case TFormat::Ics: return IcsPiece(query, place);
    case TFormat::Text: return TextPiece(query, place, role);
    case TFormat::Json: {
        QByteArray out;
        // The comma between two places comes with the first piece of the later one, so a piece
        // need not know whether another place follows.
        if (role.FirstOfPlace && !role.FirstPlace)
            out += ',';
        if (role.FirstOfPlace && query.ManyPlaces) {
            QJsonObject o;
            o.insert(QStringLiteral("place"), JsonPlace(place.Place));
            o.insert(QStringLiteral("zone"), place.Place.Zone.Name());
            QByteArray head = QJsonDocument(o).toJson(QJsonDocument::Compact);
            head.chop(1); // the closing brace: the days follow
            out += head + QByteArrayLiteral(",\"days\":[");
        }
        QByteArray days = QJsonDocument(JsonDays(place)).toJson(QJsonDocument::Compact);
        // Drops the first and last byte of the array's text. A piece without days is [] and
        // becomes empty, and then gets no comma below.
        days = days.mid(1, days.size() - 2); // the elements, without the brackets
        // A further piece of the same place continues its array, so a comma joins it to the days
        // already written there.
        if (!role.FirstOfPlace && !days.isEmpty())
            out += ',';
        out += days;
        // Closes the days array and the object opened with the place's first piece, so exactly one
        // piece of a place may be marked as its last.
        if (role.LastOfPlace && query.ManyPlaces)
            out += QByteArrayLiteral("]}");
        return out;
    }
    }
    return {};
}

QByteArray Tail(const TQuery& query) {
    switch (query.Format) {
    // The same two brackets fit both forms of Head, since each leaves one array open inside the
    // outer object.
    case TFormat::Json: return QByteArrayLiteral("]}\n");
    case TFormat::Ics: return kCalendarEnd;
    default: return {};
    }
}

// Puts a whole document together from one piece, for a place whose days have all been computed.
QByteArray Document(const TQuery& query, const TPlaceDays& place) {
    return Head(query, place.Place) + PlacePiece(query, place) + Tail(query);
}

} // namespace almanac
