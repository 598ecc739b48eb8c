// The almanac's command line as a user meets it: the forms of places, zones
// and dates it takes, and every input it refuses, with one line on standard
// error, status 2 and nothing on standard output.
#include "AlmanacProcess.h"

#include "almanac/AlmanacOptions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using namespace almanac;
using almanac_test::RunAlmanac;

TEST(AlmanacOptions, CoordinatesAreReadInEveryFormGiven) {
    const struct {
        const char* text;
        double latitude; // NaN: refused
        double longitude;
    } kCases[] = {
        {"59.33", 59.33, 59.33},
        {"-33.87", -33.87, -33.87},
        {"+12.5", 12.5, 12.5},
        {"59.33N", 59.33, NAN},
        {"59.33n", 59.33, NAN},
        {"33.87S", -33.87, NAN},
        {"59:20N", 59 + 20 / 60.0, NAN},
        {"59:20", 59 + 20 / 60.0, 59 + 20 / 60.0},
        {"-0:30", -0.5, -0.5},
        {"18.07E", NAN, 18.07},
        {"70.67W", NAN, -70.67},
        {"18:04Ö", NAN, 18 + 4 / 60.0},
        {"18.07V", NAN, -18.07},
        {"90", 90, 90},
        {"90.01", NAN, 90.01},
        {"180", NAN, 180},
        {"180.5", NAN, NAN},
        {"-59.33N", NAN, NAN},  // a sign and a hemisphere
        {"59:60N", NAN, NAN},   // minutes past 59
        {"59.5:20", NAN, NAN},  // decimal degrees with minutes
        {"59,33", NAN, NAN},    // a decimal comma
        {"", NAN, NAN},
        {"north", NAN, NAN},
        {"nan", NAN, NAN},
        {"1e2", NAN, NAN},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        const std::optional<double> lat = ParseLatitude(QString::fromUtf8(c.text));
        const std::optional<double> lon = ParseLongitude(QString::fromUtf8(c.text));
        EXPECT_EQ(lat.has_value(), !std::isnan(c.latitude));
        if (lat && !std::isnan(c.latitude)) {
            EXPECT_NEAR(*lat, c.latitude, 1e-12);
        }
        EXPECT_EQ(lon.has_value(), !std::isnan(c.longitude));
        if (lon && !std::isnan(c.longitude)) {
            EXPECT_NEAR(*lon, c.longitude, 1e-12);
        }
    }
}

TEST(AlmanacOptions, ZonesAreTzNamesFixedOffsetsOrUtc) {
    const struct {
        const char* text;
        const char* name; // nullptr: refused
    } kCases[] = {
        {"Europe/Stockholm", "Europe/Stockholm"},
        {"Australia/Sydney", "Australia/Sydney"},
        {"UTC", "UTC"},
        {"+01:00", "+01:00"},
        {"-03:30", "-03:30"},
        {"+0545", "+05:45"},
        {"+00:00", "UTC"},
        {"+14:00", "+14:00"},
        {"+14:30", nullptr},
        {"-12:30", nullptr},
        {"+01:60", nullptr},
        {"+1", nullptr},
        {"Europe/Stokholm", nullptr},
        {"Mars/Olympus_Mons", nullptr},
        {"Mars", nullptr}, // a bare word, which the toolkit reads as a zone at Greenwich
        {"../../etc/passwd", nullptr},
        {"", nullptr},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        const std::optional<TAlmanacZone> zone = ParseZone(QString::fromUtf8(c.text));
        ASSERT_EQ(zone.has_value(), c.name != nullptr);
        if (zone) {
            EXPECT_EQ(zone->Name(), QString::fromUtf8(c.name));
        }
    }
}

TEST(AlmanacOptions, DatesAreIsoDatesOnly) {
    EXPECT_EQ(ParseDate(QStringLiteral("2026-12-24")), QDate(2026, 12, 24));
    EXPECT_EQ(ParseDate(QStringLiteral("2028-02-29")), QDate(2028, 2, 29));
    for (const char* bad : {"2026-02-29", "2026-13-01", "2026-1-5", "24.12.2026", "20261224",
                            "2026-12-24T00:00", "today", ""})
        EXPECT_FALSE(ParseDate(QString::fromLatin1(bad)).has_value()) << bad;
}

TEST(AlmanacOptions, TheSpanDefaultsToTodayInTheZone) {
    // 2026-12-24 23:30 UTC is already the 25th in Stockholm, still the 24th in New York.
    const std::int64_t now = QDateTime(QDate(2026, 12, 24), QTime(23, 30), Qt::UTC).toSecsSinceEpoch();
    const auto from = [&](const char* zone) {
        return ParseArguments({QStringLiteral("--lat"), QStringLiteral("50"), QStringLiteral("--lon"),
                               QStringLiteral("10"), QStringLiteral("--zone"), QString::fromLatin1(zone)},
                              now, std::nullopt)
            .Query;
    };
    EXPECT_EQ(from("Europe/Stockholm").From, QDate(2026, 12, 25));
    EXPECT_EQ(from("Europe/Stockholm").To, QDate(2026, 12, 25));
    EXPECT_EQ(from("America/New_York").From, QDate(2026, 12, 24));
    const TQuery days = ParseArguments({QStringLiteral("--lat"), QStringLiteral("50"),
                                        QStringLiteral("--lon"), QStringLiteral("10"),
                                        QStringLiteral("--zone"), QStringLiteral("UTC"),
                                        QStringLiteral("--from"), QStringLiteral("2026-12-30"),
                                        QStringLiteral("--days"), QStringLiteral("3")},
                                       now, std::nullopt)
                            .Query;
    EXPECT_EQ(days.From, QDate(2026, 12, 30));
    EXPECT_EQ(days.To, QDate(2027, 1, 1));
}

TEST(AlmanacOptions, UsageErrorsSayWhatIsWrongInOneLineWithStatus2AndNoOutput) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto file = [&](const char* name, const QByteArray& content) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        return f.fileName();
    };
    const QString badRow = file("bad-row.csv", "name,lat,lon,zone\nStockholm,59.33,18.07,Europe/Stockholm\n"
                                               "Nowhere,95,18.07,UTC\n");
    const QString badZone = file("bad-zone.csv", "Oslo,59.91,10.75,Europe/Oslo\n\nMars,10,10,Mars/Base\n");
    const QString fewFields = file("few.csv", "Oslo,59.91,10.75\n");
    const QString empty = file("empty.csv", "name,lat,lon,zone\n");
    const QString openQuote = file("quote.csv", "\"Oslo,59.91,10.75,Europe/Oslo\n");
    const QString missing = dir.filePath(QStringLiteral("no-such-file"));
    const QString output = dir.filePath(QStringLiteral("out.csv"));

    const QStringList place = {QStringLiteral("--lat"), QStringLiteral("59.33"), QStringLiteral("--lon"),
                               QStringLiteral("18.07"), QStringLiteral("--zone"),
                               QStringLiteral("Europe/Stockholm")};
    const QStringList day = {QStringLiteral("--from"), QStringLiteral("2026-12-24")};
    const struct {
        QStringList args;
        const char* says; // a part of the message
    } kCases[] = {
        {{QStringLiteral("--lat"), QStringLiteral("95"), QStringLiteral("--lon"), QStringLiteral("18"),
          QStringLiteral("--zone"), QStringLiteral("UTC")},
         "--lat: \"95\""},
        {{QStringLiteral("--lat"), QStringLiteral("59"), QStringLiteral("--lon"), QStringLiteral("181E"),
          QStringLiteral("--zone"), QStringLiteral("UTC")},
         "--lon: \"181E\""},
        {{QStringLiteral("--lat"), QStringLiteral("59N"), QStringLiteral("--lon"), QStringLiteral("18E")},
         "--zone saknas"},
        {{QStringLiteral("--lon"), QStringLiteral("18E"), QStringLiteral("--zone"), QStringLiteral("UTC")},
         "--lat och --lon"},
        {place.mid(0, 4) + QStringList{QStringLiteral("--zone"), QStringLiteral("Europe/Stokholm")},
         "--zone: \"Europe/Stokholm\""},
        {place + QStringList{QStringLiteral("--from"), QStringLiteral("2026-12-31"), QStringLiteral("--to"),
                             QStringLiteral("2026-12-01")},
         "--from 2026-12-31 ligger efter --to 2026-12-01"},
        {place + QStringList{QStringLiteral("--from"), QStringLiteral("1599-12-31")}, "--from: 1599-12-31"},
        {place + QStringList{QStringLiteral("--from"), QStringLiteral("2999-12-01"), QStringLiteral("--to"),
                             QStringLiteral("3000-01-01")},
         "--to: 3000-01-01"},
        {place + QStringList{QStringLiteral("--from"), QStringLiteral("2999-12-01"), QStringLiteral("--days"),
                             QStringLiteral("40")},
         "--days"},
        {place + QStringList{QStringLiteral("--from"), QStringLiteral("1600-01-01"), QStringLiteral("--to"),
                             QStringLiteral("2600-01-01")},
         "längre än 1000 år"},
        {place + QStringList{QStringLiteral("--from"), QStringLiteral("24/12/2026")}, "--from: \"24/12/2026\""},
        {place + day + QStringList{QStringLiteral("--days"), QStringLiteral("0")}, "--days: \"0\""},
        {place + day + QStringList{QStringLiteral("--to"), QStringLiteral("2026-12-25"), QStringLiteral("--days"),
                                   QStringLiteral("2")},
         "--to och --days"},
        {place + day + QStringList{QStringLiteral("--events"), QStringLiteral("moon,stars")},
         "--events: \"stars\""},
        {place + day + QStringList{QStringLiteral("--format"), QStringLiteral("xml")}, "--format: \"xml\""},
        {place + day + QStringList{QStringLiteral("--language"), QStringLiteral("de")}, "--language: \"de\""},
        {place + day + QStringList{QStringLiteral("--jobs"), QStringLiteral("many")}, "--jobs"},
        {place + day + QStringList{QStringLiteral("--colour")}, "okänd flagga --colour"},
        {place + day + QStringList{QStringLiteral("extra")}, "okänt argument \"extra\""},
        {place + day + QStringList{QStringLiteral("--lat"), QStringLiteral("10")}, "--lat är given mer än en gång"},
        {place + QStringList{QStringLiteral("--from")}, "--from saknar sitt värde"},
        {{QStringLiteral("--places"), badRow}, "bad-row.csv, rad 3: latituden \"95\""},
        {{QStringLiteral("--places"), badZone}, "bad-zone.csv, rad 3: tidszonen \"Mars/Base\""},
        {{QStringLiteral("--places"), fewFields}, "few.csv, rad 1: 3 fält"},
        {{QStringLiteral("--places"), empty}, "inga platser"},
        {{QStringLiteral("--places"), openQuote}, "quote.csv, rad 1: citattecknen"},
        {{QStringLiteral("--places"), missing}, "Platsfilen"},
        {{QStringLiteral("--places"), badRow, QStringLiteral("--zone"), QStringLiteral("UTC")},
         "--places går inte att kombinera med --zone"},
        {{QStringLiteral("--settings"), missing}, "Inställningsfilen"},
        {{QStringLiteral("--settings"), dir.path()}, "Inställningsfilen"},
        {{QStringLiteral("--settings"), missing, QStringLiteral("--lat"), QStringLiteral("10")},
         "--settings går inte att kombinera med --lat"},
        {place + day + QStringList{QStringLiteral("--output"), QString()}, "--output"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        const almanac_test::TRun run =
            RunAlmanac(QStringList{QStringLiteral("--output"), output}.mid(
                           c.args.contains(QStringLiteral("--output")) ? 2 : 0) +
                       c.args);
        EXPECT_EQ(run.Status, 2);
        EXPECT_TRUE(run.Out.isEmpty());
        EXPECT_FALSE(QFile::exists(output));
        const QString err = QString::fromUtf8(run.Err);
        EXPECT_TRUE(err.startsWith(QStringLiteral("orbelin-almanac: "))) << err.toStdString();
        EXPECT_EQ(err.count(QLatin1Char('\n')), 1) << err.toStdString();
        EXPECT_TRUE(err.contains(QString::fromUtf8(c.says))) << err.toStdString();
    }
}

TEST(AlmanacOptions, SourceDateEpochMustBeSeconds) {
    const almanac_test::TRun run = RunAlmanac(
        {QStringLiteral("--lat"), QStringLiteral("59"), QStringLiteral("--lon"), QStringLiteral("18"),
         QStringLiteral("--zone"), QStringLiteral("UTC"), QStringLiteral("--format"), QStringLiteral("ics")},
        {{QStringLiteral("SOURCE_DATE_EPOCH"), QStringLiteral("yesterday")}});
    EXPECT_EQ(run.Status, 2);
    EXPECT_TRUE(run.Out.isEmpty());
    EXPECT_TRUE(QString::fromUtf8(run.Err).contains(QStringLiteral("SOURCE_DATE_EPOCH")));
}

TEST(AlmanacOptions, HelpFitsEightyColumnsAndVersionNamesTheProgram) {
    const almanac_test::TRun help = RunAlmanac({QStringLiteral("--help")});
    EXPECT_EQ(help.Status, 0);
    EXPECT_TRUE(help.Err.isEmpty());
    const QStringList lines = QString::fromUtf8(help.Out).split(QLatin1Char('\n'));
    EXPECT_GT(lines.size(), 20);
    for (const QString& line : lines)
        EXPECT_LE(line.size(), 80) << line.toStdString();
    for (const char* option : {"--lat", "--lon", "--zone", "--settings", "--places", "--from", "--to",
                               "--days", "--events", "--format", "--output", "--language",
                               "--all-day-phases", "--version"})
        EXPECT_TRUE(help.Out.contains(option)) << option;

    const almanac_test::TRun version = RunAlmanac({QStringLiteral("--version")});
    EXPECT_EQ(version.Status, 0);
    EXPECT_EQ(version.Out, QByteArray("orbelin-almanac (Orbelin) " ORBELIN_VERSION "\n"));
}
