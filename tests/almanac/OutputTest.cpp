// What the almanac writes: the held files of a small span, iCalendar that
// libical reads without complaint, JSON of the documented shape, many places
// in their file's order and the same on one thread or many, the window's
// place from its settings file, and an output file written whole or not at all.
#include "AlmanacProcess.h"

#include "almanac/AlmanacRun.h"
#include "almanac/IcalLibrary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <libical/ical.h>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using almanac_test::RunAlmanac;
using almanac_test::TRun;

namespace {

// Place arguments alone, kept as lists so that each test can join a span, a format and other
// options with +. The place is given in the hemisphere-letter form, 59.33N and 18.07E.
const QStringList kStockholm = {QStringLiteral("--lat"), QStringLiteral("59.33N"),
                                QStringLiteral("--lon"), QStringLiteral("18.07E"),
                                QStringLiteral("--zone"), QStringLiteral("Europe/Stockholm")};
// This place lies beyond the polar circle, so on the December dates used below the Sun does not
// rise. The JSON and text tests rest on that; a place further south would fail them.
const QStringList kTromso = {QStringLiteral("--lat"), QStringLiteral("69.65N"),
                             QStringLiteral("--lon"), QStringLiteral("18.96E"),
                             QStringLiteral("--zone"), QStringLiteral("Europe/Oslo")};
// Pins the time stamp that goes into the calendar, without which a held .ics file could not be
// compared byte for byte. The DTSTAMP check further down spells out the same instant, so change
// the two together.
const std::vector<std::pair<QString, QString>> kStamp = {
    {QStringLiteral("SOURCE_DATE_EPOCH"), QStringLiteral("1798761600")}}; // 2027-01-01 00:00 UTC

// Both dates belong to the span: 2026-12-20 to 2026-12-22 gives three days, as the JSON test
// counts them.
QStringList Span(const char* from, const char* to) {
    return {QStringLiteral("--from"), QString::fromLatin1(from), QStringLiteral("--to"),
            QString::fromLatin1(to)};
}
// Leaving this out asks for the text table, which is how the .txt case and the table tests run.
QStringList Format(const char* format) { return {QStringLiteral("--format"), QString::fromLatin1(format)}; }

// ORBELIN_ALMANAC_TEST_DIR has to be a string literal set by the build, because the compiler joins
// it to the text beside it.
QString Golden(const char* name) {
    return QStringLiteral(ORBELIN_ALMANAC_TEST_DIR "/golden/") + QString::fromLatin1(name);
}

// A file that cannot be opened reads as empty, so a held file that is absent shows up as a plain
// mismatch with the program's output.
QByteArray ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every VEVENT of a calendar, with libical's own reading of it.
struct TParsed {
    int errors = 0;   // X-LIC-ERROR properties libical added while parsing
    int events = 0;
    bool calendarHeader = false;
    QStringList uids;
    QString problem;  // the first VEVENT that lacks a property or has two
};

// Reads the text with libical and copies what the tests need into Qt strings, so nothing in the
// result points into libical's memory. Text that gives no component at all returns early with
// problem set and the other fields at their defaults.
TParsed ParseIcs(const QByteArray& text) {
    TParsed p;
    icalcomponent* root = icalparser_parse_string(text.constData());
    if (!root) {
        p.problem = QStringLiteral("not parsed");
        return p;
    }
    // libical does not reject a bad line; it notes it as an X-LIC-ERROR property on the component
    // where it stood. A root that is not null therefore proves little. The count covers a
    // component's own properties and not those of its children, which is why it runs on the root
    // and again on each event.
    const auto countErrors = [&](icalcomponent* c) {
        for (icalproperty* e = icalcomponent_get_first_property(c, ICAL_XLICERROR_PROPERTY); e;
             e = icalcomponent_get_next_property(c, ICAL_XLICERROR_PROPERTY))
            ++p.errors;
    };
    countErrors(root);
    // RFC 5545 wants PRODID and VERSION exactly once in a calendar, so a repeated property fails
    // here just as an absent one does.
    p.calendarHeader = icalcomponent_isa(root) == ICAL_VCALENDAR_COMPONENT &&
                       icalcomponent_count_properties(root, ICAL_PRODID_PROPERTY) == 1 &&
                       icalcomponent_count_properties(root, ICAL_VERSION_PROPERTY) == 1;
    // libical keeps the position of this walk inside root itself. Starting another component walk
    // on root within the loop would lose the place.
    for (icalcomponent* e = icalcomponent_get_first_component(root, ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(root, ICAL_VEVENT_COMPONENT)) {
        ++p.events;
        countErrors(e);
        // Each of these must occur once: zero and two both count as a problem. The first offending
        // event is kept as text for the failure message, and later ones do not overwrite it.
        // fromUtf8 copies the text, which matters because libical owns the buffer it returns and
        // reuses it.
        for (icalproperty_kind kind : {ICAL_UID_PROPERTY, ICAL_DTSTAMP_PROPERTY, ICAL_DTSTART_PROPERTY,
                                       ICAL_SUMMARY_PROPERTY, ICAL_TRANSP_PROPERTY})
            if (icalcomponent_count_properties(e, kind) != 1 && p.problem.isEmpty())
                p.problem = QString::fromUtf8(icalcomponent_as_ical_string(e));
        // An event without a UID adds nothing to the list, but the check above has then already
        // filled problem.
        if (icalproperty* uid = icalcomponent_get_first_property(e, ICAL_UID_PROPERTY))
            p.uids << QString::fromUtf8(icalproperty_get_uid(uid));
    }
    // Frees the events along with the root, so this must stay after the last use of any component.
    icalcomponent_free(root);
    return p;
}

// The return type has to be void for ASSERT_TRUE to compile, and a failed open leaves this helper,
// not the calling test. The content is flushed when the QFile goes out of scope, so a program
// started after the call sees the whole file. Existing content is replaced.
void WriteFile(const QString& path, const QByteArray& content) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

} // namespace

// The held files were made by the program itself and checked against
// PyEphem; after a deliberate change of the engine's results, make them
// again with ORBELIN_UPDATE_GOLDEN=1 and look at the difference.
TEST(AlmanacOutput, ASmallSpanGivesTheHeldFiles) {
    // The variable counts as soon as it is set, whatever its value, so setting it to 0 also
    // rewrites the held files.
    const bool update = qEnvironmentVariableIsSet("ORBELIN_UPDATE_GOLDEN");
    // The first three cases share place and dates, so the held CSV, calendar and table can be read
    // side by side. The fourth adds JSON and a place where the Sun stays down.
    const struct {
        const char* file;
        QStringList args;
    } kCases[] = {
        {"stockholm-2026-12-23.csv", kStockholm + Span("2026-12-23", "2026-12-25") + Format("csv")},
        {"stockholm-2026-12-23.ics", kStockholm + Span("2026-12-23", "2026-12-25") + Format("ics")},
        {"stockholm-2026-12-23.txt", kStockholm + Span("2026-12-23", "2026-12-25")},
        {"tromso-2026-12-23.json", kTromso + Span("2026-12-23", "2026-12-24") + Format("json")},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.file);
        const TRun run = RunAlmanac(c.args, kStamp);
        // Stands before the write on purpose: a run that failed ends the test here and cannot
        // replace a held file with its partial or empty output.
        ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
        if (update)
            WriteFile(Golden(c.file), run.Out);
        // Compared as std::string so that gtest can show which lines differ. When updating, this
        // reads back what was just written and so confirms that the file could be stored.
        EXPECT_EQ(run.Out.toStdString(), ReadFile(Golden(c.file)).toStdString());
    }
}

TEST(AlmanacOutput, IcalendarParsesCleanlyWithStableUniqueUids) {
    QTemporaryDir dir;
    const QString places = dir.filePath(QStringLiteral("places.csv"));
    // A long name with a comma, a quote and a semicolon: escaped and folded by the writer.
    WriteFile(places,
              "name,lat,lon,zone\n"
              "\"Lilla Karlsö, fyren \"\"Norra\"\"; vid Gotlands västra kust i Östersjön\",57.31,17.97,Europe/Stockholm\n"
              "Tromsø,69.65,18.96,Europe/Oslo\n");
    // Two places over the same 45 days, 30 in June and 15 in July, so the calendar holds many
    // events that share a date and a kind.
    const QStringList args = QStringList{QStringLiteral("--places"), places} +
                             Span("2026-06-01", "2026-07-15") + Format("ics");
    // The same arguments and the same stamp twice: the outputs can be equal only if no UID or
    // other field depends on chance or on the clock.
    const TRun first = RunAlmanac(args, kStamp), second = RunAlmanac(args, kStamp);
    ASSERT_EQ(first.Status, 0) << first.Err.toStdString();
    EXPECT_EQ(first.Out, second.Out);

    const TParsed p = ParseIcs(first.Out);
    EXPECT_EQ(p.errors, 0);
    EXPECT_TRUE(p.calendarHeader);
    EXPECT_TRUE(p.problem.isEmpty()) << p.problem.toStdString();
    // Two places times 45 days are 90 place-days, so 300 asks for a little more than three events
    // on each. A nearly empty calendar would otherwise pass the checks on its events.
    EXPECT_GT(p.events, 300);
    // The set drops duplicates, so the sizes agree only when every UID is different. A UID made
    // from date and kind without the place would repeat here.
    EXPECT_EQ(QSet<QString>(p.uids.begin(), p.uids.end()).size(), p.uids.size());

    // Lines end in CR LF and are folded within 75 octets; times are UTC with
    // no zone definitions.
    const QList<QByteArray> lines = first.Out.split('\n');
    EXPECT_TRUE(lines.back().isEmpty());
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        ASSERT_TRUE(lines[i].endsWith('\r')) << i;
        // Taking one off removes the CR, which is not part of the 75. The size is in bytes, so a
        // letter such as ö counts as two: a piece of 76 bytes with its CR is just within the
        // limit.
        EXPECT_LE(lines[i].size() - 1, 75) << lines[i].toStdString();
    }
    EXPECT_FALSE(first.Out.contains("TZID"));
    EXPECT_FALSE(first.Out.contains("VTIMEZONE"));
    // The instant of kStamp in iCalendar's UTC form.
    EXPECT_TRUE(first.Out.contains("DTSTAMP:20270101T000000Z\r\n"));
    EXPECT_TRUE(first.Out.contains("TRANSP:TRANSPARENT\r\n"));
    EXPECT_TRUE(first.Out.contains("X-WR-CALNAME:"));
}

// The same instant falls on different dates: 01:28 UT is 02:28 on the 24th at +1 h and 20:28 on
// the 23rd at -5 h. An all-day event ends on the day after its last day, so a single day runs from
// 20261224 to 20261225.
TEST(AlmanacOutput, AllDayPhasesAreDatedInTheZoneWithAnExclusiveEnd) {
    // Full moon 2026-12-24 01:28 UT: the 24th in Stockholm, the 23rd in New York.
    const struct {
        const char* zone;
        const char* start;
        const char* end;
    } kCases[] = {{"Europe/Stockholm", "20261224", "20261225"},
                  {"America/New_York", "20261223", "20261224"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.zone);
        // Latitude and longitude are the same in both cases, so the date can differ only through
        // the zone. The four days from the 22nd take in both expected dates.
        const TRun run = RunAlmanac({QStringLiteral("--lat"), QStringLiteral("50"), QStringLiteral("--lon"),
                                     QStringLiteral("0"), QStringLiteral("--zone"), QString::fromLatin1(c.zone),
                                     QStringLiteral("--from"), QStringLiteral("2026-12-22"),
                                     QStringLiteral("--days"), QStringLiteral("4"), QStringLiteral("--events"),
                                     QStringLiteral("phases"), QStringLiteral("--format"), QStringLiteral("ics"),
                                     QStringLiteral("--all-day-phases")},
                                    kStamp);
        ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
        EXPECT_EQ(ParseIcs(run.Out).errors, 0);
        EXPECT_TRUE(run.Out.contains(QByteArray("DTSTART;VALUE=DATE:") + c.start + "\r\n")) << run.Out.toStdString();
        EXPECT_TRUE(run.Out.contains(QByteArray("DTEND;VALUE=DATE:") + c.end + "\r\n"));
        EXPECT_TRUE(run.Out.contains("SUMMARY:Fullmåne"));
    }
}

// libical is loaded when a calendar is first written; a library that cannot be
// loaded, or one that is not libical, is named in the error instead.
TEST(AlmanacOutput, AnIcalLibraryThatDoesNotLoadIsNamedInTheError) {
    struct Case {
        const char* file;
        const char* expected;
    };
    // The first name cannot be found, and its expected text stops at the colon because the system
    // loader's own wording follows. The second is a real library that loads but lacks libical's
    // functions; the message must name this particular one, so reporting a different function
    // first would fail here.
    const Case cases[] = {
        {"libical-absent.so.3", "iCalendar går inte att skriva: libical-absent.so.3: "},
        {"libm.so.6", "iCalendar går inte att skriva: libm.so.6 saknar icalcomponent_add_property"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        try {
            // Called in the test process itself, not through the program. Returning normally is
            // the failure; it is recorded without ending the test, so the next case still runs.
            almanac::ical::Load(c.file);
            ADD_FAILURE() << "loaded";
        } catch (const almanac::TRunError& e) {
            EXPECT_TRUE(e.Message().startsWith(QString::fromUtf8(c.expected))) << e.what();
        }
    }
    // The library the build names loads and has every function.
    const almanac::ical::TLibrary library = almanac::ical::Load(almanac::ical::FileName());
    EXPECT_NE(library.icaltimezone_get_utc_timezone, nullptr);
}

TEST(AlmanacOutput, JsonHasTheDocumentedShape) {
    const TRun run = RunAlmanac(kTromso + Span("2026-12-20", "2026-12-22") + Format("json"));
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(run.Out, &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    // A key that is absent gives an empty object or string in Qt instead of an error, so the
    // comparisons below fail cleanly when the shape changes.
    const QJsonObject query = doc.object().value(QStringLiteral("query")).toObject();
    EXPECT_EQ(query.value(QStringLiteral("from")).toString(), QStringLiteral("2026-12-20"));
    EXPECT_EQ(query.value(QStringLiteral("to")).toString(), QStringLiteral("2026-12-22"));
    EXPECT_EQ(query.value(QStringLiteral("zone")).toString(), QStringLiteral("Europe/Oslo"));
    EXPECT_EQ(query.value(QStringLiteral("version")).toString(), QStringLiteral(ORBELIN_VERSION));
    EXPECT_DOUBLE_EQ(query.value(QStringLiteral("place")).toObject().value(QStringLiteral("latitude")).toDouble(), 69.65);
    const QJsonArray days = doc.object().value(QStringLiteral("days")).toArray();
    ASSERT_EQ(days.size(), 3);
    // The offset must be written in figures, such as +01:00; a time ending in Z does not match.
    // The anchors rule out fractions of a second and trailing text.
    static const QRegularExpression time(QStringLiteral(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d$)"));
    for (const QJsonValue& v : days) {
        const QJsonObject day = v.toObject();
        EXPECT_TRUE(day.value(QStringLiteral("date")).isString());
        // The default of -1 makes a missing or non-numeric value fail the lower bound; with 0 it
        // would pass as a new moon.
        const double illumination = day.value(QStringLiteral("illumination")).toDouble(-1);
        EXPECT_GE(illumination, 0);
        EXPECT_LE(illumination, 100);
        EXPECT_GT(day.value(QStringLiteral("distance")).toDouble(), 350000);
        // Collected afresh for each day, so the checks on dawn and sunrise hold for each of the
        // three days and not just for the span as a whole.
        QStringList kinds;
        for (const QJsonValue& e : day.value(QStringLiteral("events")).toArray()) {
            kinds << e.toObject().value(QStringLiteral("event")).toString();
            EXPECT_TRUE(time.match(e.toObject().value(QStringLiteral("time")).toString()).hasMatch());
        }
        // The polar night: twilight, but the Sun neither rises nor sets.
        EXPECT_FALSE(kinds.contains(QStringLiteral("sunrise")));
        // Around the solstice the Sun's noon height here is about 90 - 69.65 - 23.44 = -3.1
        // degrees: below the horizon, yet above the -6 degrees that bound civil twilight.
        EXPECT_TRUE(kinds.contains(QStringLiteral("civil_dawn")));
    }
}

TEST(AlmanacOutput, TextShowsADashWhereTheDayHasNoSuchEvent) {
    // Asking for the Sun alone limits the row to rise, transit and set, in that order. The
    // anchored pattern below would not match a row with further columns.
    const TRun run = RunAlmanac(kTromso + Span("2026-12-21", "2026-12-21") +
                                QStringList{QStringLiteral("--events"), QStringLiteral("sun")});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    const QStringList lines = QString::fromUtf8(run.Out).split(QLatin1Char('\n'));
    // Guards the index below: the zone stands in the first line, and the day's row is the third.
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(lines[0].contains(QStringLiteral("Europe/Oslo")));
    // No sunrise and no sunset in the polar night; the transit still happens.
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^2026-12-21\s+-\s+\d\d:\d\d\s+-$)")).match(lines[2]).hasMatch())
        << lines[2].toStdString();
}

// The night Stockholm's clocks go back shows 02:00 to 03:00 twice. The table
// names its zone but no offsets: a minute of that hour carries the offset it
// stands in; the CSV keeps its ISO times, which carry theirs already.
TEST(AlmanacOutput, TextMarksTheMinutesOfTheRepeatedHourWithTheirOffset) {
    // The clocks go back at 01:00 UT. The Moon's transit comes a little over an hour later for 15
    // degrees further west: 00:20 UT at 25W, before the change, and 01:23 UT at 40W, after it.
    // Both read as twenty-odd minutes past two on the local clock.
    const struct {
        const char* lon;
        const char* zone;
        const char* transit;
    } cases[] = {
        {"25W", "Europe/Stockholm", "02:20 (+2)"}, // the hour's first showing
        {"40W", "Europe/Stockholm", "02:23 (+1)"}, // its second
        {"25W", "+02:00", "02:20"},                // one offset shows no hour twice
    };
    for (const auto& c : cases) {
        const QStringList place = {QStringLiteral("--lat"), QStringLiteral("59.33N"),
                                   QStringLiteral("--lon"), QString::fromLatin1(c.lon),
                                   QStringLiteral("--zone"), QString::fromLatin1(c.zone),
                                   QStringLiteral("--events"), QStringLiteral("moon")};
        const TRun run = RunAlmanac(place + Span("2026-10-25", "2026-10-25"));
        ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
        const QStringList lines = QString::fromUtf8(run.Out).split(QLatin1Char('\n'));
        ASSERT_GE(lines.size(), 3);
        // The transit is escaped because its brackets and plus sign mean something else in a
        // pattern. Rise and set must be bare times, which also checks that minutes outside the
        // repeated hour carry no offset.
        const QRegularExpression row(QStringLiteral(R"(^2026-10-25\s+\d\d:\d\d\s+%1\s+\d\d:\d\d$)")
                                         .arg(QRegularExpression::escape(QString::fromLatin1(c.transit))));
        EXPECT_TRUE(row.match(lines[2]).hasMatch()) << c.lon << " " << c.zone << ": " << lines[2].toStdString();
    }
    const TRun csv = RunAlmanac(QStringList{QStringLiteral("--lat"), QStringLiteral("59.33N"),
                                            QStringLiteral("--lon"), QStringLiteral("25W"),
                                            QStringLiteral("--zone"), QStringLiteral("Europe/Stockholm"),
                                            QStringLiteral("--events"), QStringLiteral("moon")} +
                                Span("2026-10-25", "2026-10-25") + Format("csv"));
    ASSERT_EQ(csv.Status, 0) << csv.Err.toStdString();
    // The same transit as in the first case, here with seconds and full offset. The comma at the
    // end is the empty value column.
    EXPECT_TRUE(csv.Out.contains("2026-10-25,moontransit,2026-10-25T02:20:29+02:00,\n")) << csv.Out.constData();
}

TEST(AlmanacOutput, PlacesComeInTheFilesOrderAndTheSameOnOneThreadOrMany) {
    QTemporaryDir dir;
    const QString places = dir.filePath(QStringLiteral("places.csv"));
    QByteArray rows;
    // Latitudes run from -60 to 55 and longitudes from -170 to 152, so each made-up place stays
    // within the valid range. Raising the count or the steps can leave it.
    for (int i = 0; i < 24; ++i)
        rows += "P" + QByteArray::number(i) + "," + QByteArray::number(-60 + 5 * i) + "," +
                QByteArray::number(-170 + 14 * i) + ",UTC\n";
    // The comma inside the quotes tests that the name survives both reading and writing as a
    // single field.
    rows += "\"Stockholm, Sweden\",59.33,18.07,Europe/Stockholm\n";
    WriteFile(places, rows);
    // The nine days take in 29 March, when Stockholm's clocks go forward.
    const QStringList args = QStringList{QStringLiteral("--places"), places} + Span("2026-03-25", "2026-04-02") +
                             Format("csv");
    const TRun one = RunAlmanac(args + QStringList{QStringLiteral("--jobs"), QStringLiteral("1")});
    // Seven does not divide the 25 places evenly, so the work cannot fall into equal shares.
    const TRun many = RunAlmanac(args + QStringList{QStringLiteral("--jobs"), QStringLiteral("7")});
    ASSERT_EQ(one.Status, 0) << one.Err.toStdString();
    EXPECT_EQ(one.Out, many.Out);

    QStringList order;
    const QStringList lines = QString::fromUtf8(one.Out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(lines.front(), QStringLiteral("place,date,event,time,value"));
    for (const QString& line : lines.mid(1)) {
        // In a quoted row the name is what lies between the first two quotes; in a plain one it
        // ends at the first comma.
        const QString place = line.startsWith(QLatin1Char('"')) ? line.section(QLatin1Char('"'), 1, 1)
                                                                : line.section(QLatin1Char(','), 0, 0);
        // A name is added when it differs from the row before, not when it is new. Rows of two
        // places mixed together would list a name twice and push the count above 25.
        if (order.isEmpty() || order.back() != place)
            order << place;
    }
    ASSERT_EQ(order.size(), 25);
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(order[i], QStringLiteral("P%1").arg(i));
    EXPECT_EQ(order[24], QStringLiteral("Stockholm, Sweden"));

    // A place's rows are those of the same place asked alone.
    const TRun alone = RunAlmanac(kStockholm + Span("2026-03-25", "2026-04-02") + Format("csv"));
    // Cuts the place column off the rows of this one place, which leaves them in the form a run
    // for a single place writes. The heading does not begin with the name and so drops out here;
    // in the other output it is removed below.
    QStringList tagged;
    for (const QString& line : lines)
        if (line.startsWith(QStringLiteral("\"Stockholm, Sweden\",")))
            tagged << line.mid(QStringLiteral("\"Stockholm, Sweden\",").size());
    QStringList expected = QString::fromUtf8(alone.Out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    expected.removeFirst();
    EXPECT_EQ(tagged, expected);
}

TEST(AlmanacOutput, SettingsFileGivesTheWindowsPlaceAndZone) {
    QTemporaryDir dir;
    const QString fixed = dir.filePath(QStringLiteral("fixed.ini"));
    const QString system = dir.filePath(QStringLiteral("system.ini"));
    // 59.33 N 18.07 E; zone list entry 13 (+1 h) with summer time: +2 h all year.
    WriteFile(fixed, "30\r\n199\r\n2\r\n13\r\n1\r\n0\r\n0\r\n33\r\n07\r\n1\r\n0\r\n0\r\n");
    // The same place in the system's zone.
    WriteFile(system, "30\r\n199\r\n1\r\n25\r\n0\r\n0\r\n0\r\n33\r\n07\r\n1\r\n0\r\n0\r\n");
    const QStringList span = Span("2026-06-20", "2026-06-21") + Format("csv");
    // The calendar holds 59 + 0.001 + 0.33 degrees, as the window's lists give it.
    const QStringList place = {QStringLiteral("--lat"), QStringLiteral("59.331"), QStringLiteral("--lon"),
                               QStringLiteral("18.071")};
    const struct {
        // The zone is what the settings must amount to. The first file carries its own, +1 h and
        // another for summer time; the second leaves it to the system, which the TZ variable below
        // sets to Oslo.
        QString settings;
        const char* zone;
    } kCases[] = {{fixed, "+02:00"}, {system, "Europe/Oslo"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.zone);
        // Both runs get the same environment, so they differ just in where place and zone come
        // from.
        const std::vector<std::pair<QString, QString>> env = {{QStringLiteral("TZ"), QStringLiteral("Europe/Oslo")}};
        const TRun fromSettings = RunAlmanac(QStringList{QStringLiteral("--settings"), c.settings} + span, env);
        const TRun given = RunAlmanac(place + QStringList{QStringLiteral("--zone"), QString::fromLatin1(c.zone)} + span, env);
        ASSERT_EQ(fromSettings.Status, 0) << fromSettings.Err.toStdString();
        EXPECT_EQ(fromSettings.Out, given.Out);
    }
}

TEST(AlmanacOutput, AnOutputFileIsWrittenWholeOrNotAtAll) {
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("month.csv"));
    WriteFile(target, "the file that was there\n");
    const QStringList args = kStockholm + Span("2026-12-01", "2026-12-31") + Format("csv");

    // A directory that cannot be written: the old file stays as it was.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0555), 0);
    // Root may write regardless of the mode, so the block is skipped there. Its checks are EXPECT
    // and not ASSERT, so that the mode is put back even when one fails; the later write needs
    // that.
    if (::access(QFile::encodeName(dir.path()).constData(), W_OK) != 0) { // not as root
        const TRun refused = RunAlmanac(args + QStringList{QStringLiteral("--output"), target});
        EXPECT_EQ(refused.Status, 1);
        EXPECT_TRUE(refused.Out.isEmpty());
        // One line break means one line of error text.
        EXPECT_EQ(QString::fromUtf8(refused.Err).count(QLatin1Char('\n')), 1);
        EXPECT_EQ(ReadFile(target), QByteArray("the file that was there\n"));
    }
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);

    // A folder that does not exist.
    const TRun nowhere = RunAlmanac(args + QStringList{QStringLiteral("--output"), dir.filePath(QStringLiteral("no/such/dir/x.csv"))});
    // Status 1 stands for a run that failed; wrong arguments give 2, as the language test shows.
    EXPECT_EQ(nowhere.Status, 1);
    EXPECT_TRUE(nowhere.Out.isEmpty());
    EXPECT_TRUE(QString::fromUtf8(nowhere.Err).startsWith(QStringLiteral("orbelin-almanac: ")));


    // Written: the whole month replaces the old file, and no temporary file stays.
    const TRun written = RunAlmanac(args + QStringList{QStringLiteral("--output"), target});
    ASSERT_EQ(written.Status, 0) << written.Err.toStdString();
    EXPECT_TRUE(written.Out.isEmpty());
    // The same run without --output is the measure for the file's content.
    const TRun shown = RunAlmanac(args);
    EXPECT_EQ(ReadFile(target), shown.Out);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("month.csv")});
}

TEST(AlmanacOutput, TheTextsComeInTheLanguageAskedForOrTheDesktops) {
    const QStringList day = kStockholm + Span("2026-12-24", "2026-12-24");
    const QStringList english = {QStringLiteral("--language"), QStringLiteral("en")};
    // Asks for English through the environment. The fifth case below sets --language=sv against
    // it, and the option must win.
    const std::vector<std::pair<QString, QString>> englishDesktop = {{QStringLiteral("LC_ALL"), QString()},
                                                                     {QStringLiteral("LANGUAGE"), QStringLiteral("en")}};
    // The times stop at 02:2, leaving the last digit of the minute open. The decimal mark follows
    // the language as well: 99.9 in English, 99,9 in Swedish.
    const struct {
        QStringList args;
        std::vector<std::pair<QString, QString>> env;
        const char* says;
    } kCases[] = {
        {day, {}, "Fullmåne 02:2"},
        {day + english, {}, "Full moon 02:2"},
        {day + english, {}, "99.9 %"},
        {day, englishDesktop, "Full moon 02:2"},
        {day + QStringList{QStringLiteral("--language=sv")}, englishDesktop, "99,9 %"},
        {day + Format("ics") + english, {}, "SUMMARY:Full moon 02:2"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        const TRun run = RunAlmanac(c.args, c.env);
        EXPECT_EQ(run.Status, 0) << run.Err.toStdString();
        EXPECT_TRUE(run.Out.contains(c.says)) << run.Out.toStdString();
    }
    // The chosen language must also reach the error messages. With a latitude but no longitude
    // there is no complete place, and that is what the message reports.
    const TRun wrong = RunAlmanac(english + QStringList{QStringLiteral("--lat"), QStringLiteral("95")});
    EXPECT_EQ(wrong.Status, 2);
    EXPECT_TRUE(wrong.Err.contains("no place: give --lat and --lon")) << wrong.Err.toStdString();
}

TEST(AlmanacOutput, APipeGivenAsOutputIsWrittenToNotReplaced) {
    QTemporaryDir dir;
    const QByteArray fifo = QFile::encodeName(dir.filePath(QStringLiteral("pipe")));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    // The reading end is opened first, and without blocking: a plain open would wait for a writer
    // that has not started yet. With a reader present, the program's own open for writing does not
    // have to wait either.
    const int reader = ::open(fifo.constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const QStringList args = kStockholm + Span("2026-12-01", "2026-12-31") + Format("csv");
    // Started directly because the pipe must be emptied while the program runs. A pipe holds a
    // limited amount, and a writer that fills it waits until someone reads.
    QProcess p;
    p.start(QStringLiteral(ORBELIN_ALMANAC), args + QStringList{QStringLiteral("--output"), QFile::decodeName(fifo)});
    QByteArray received;
    char buffer[4096];
    // Nothing to read, whether 0 with no writer or -1 with an empty pipe, does not mean the end.
    // Once the program is seen to have finished, the loop reads on until the pipe is empty, so
    // bytes written just before the exit are not lost.
    for (bool finished = false;;) {
        const ssize_t n = ::read(reader, buffer, sizeof buffer);
        if (n > 0) {
            received.append(buffer, n);
            continue;
        }
        if (finished)
            break;
        // Waits at most 20 ms, so the loop neither spins nor leaves the pipe full for long.
        finished = p.waitForFinished(20);
    }
    ::close(reader);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // lstat looks at the name itself. Had the program renamed a finished file over it, as it may
    // for an ordinary target, a regular file would stand here.
    struct stat st {};
    ASSERT_EQ(::lstat(fifo.constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(received, RunAlmanac(args).Out);
}
