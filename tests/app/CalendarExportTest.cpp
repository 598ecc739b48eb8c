// The calendar's right-click export: the shown month for the window's place
// and zone, the very file the command-line almanac writes for them, written
// whole or not at all.
#include "DayPanelText.h"
#include "WindowFixture.h"

#include "app/Places.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>

namespace {

using namespace testing_window;

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The file without its DTSTAMP lines, which carry the time of the export.
QByteArray Unstamped(QByteArray ics) {
    static const QRegularExpression stamp(QStringLiteral("DTSTAMP:[0-9TZ]+\r\n"));
    return QString::fromUtf8(ics).remove(stamp).toUtf8();
}

QByteArray AlmanacIcs(const TForm1& f, const QString& zone, const QString& from, const QString& to) {
    QProcess p;
    p.start(QStringLiteral(ORBELIN_ALMANAC),
            {QStringLiteral("--lat"), QString::number(f.NKCalendar->Latitude(), 'g', 9), QStringLiteral("--lon"),
             QString::number(-f.NKCalendar->Longitude(), 'g', 9), QStringLiteral("--zone"), zone,
             QStringLiteral("--from"), from, QStringLiteral("--to"), to, QStringLiteral("--format"),
             QStringLiteral("ics")});
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput();
}

} // namespace

TEST_F(WindowTest, CalendarMenuOffersTheMonthsExport) {
    TForm1& f = startLive(at(2026, 12, 24));
    EXPECT_EQ(f.NKCalendar->contextMenuPolicy(), Qt::CustomContextMenu);
    ASSERT_NE(f.CalendarMenu, nullptr);
    ASSERT_EQ(f.CalendarMenu->actions().size(), 1);
    EXPECT_EQ(f.CalendarMenu->actions().front()->text(), QStringLiteral("Exportera månaden som kalenderfil…"));
}

TEST_F(WindowTest, ExportedMonthIsTheAlmanacsFileForThePlaceAndZone) {
    const struct {
        const char* zone; // the system's zone, or nullptr for the fixed zone list
        int zoneIndex;
        const char* almanacZone;
    } kCases[] = {{"Europe/Stockholm", 25, "Europe/Stockholm"}, {nullptr, 14, "+02:00"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.almanacZone);
        form_.reset();
        if (c.zone)
            fakes_->timeZone->id = c.zone;
        // Zone list entry 14 is +2 h, which the offset line holds.
        writeSettings(settingsAt(59.33, 18.07, c.zoneIndex, QStringLiteral("2")));
        TForm1& f = startLive(at(2026, 3, 14));
        const QString path = QDir::current().filePath(QStringLiteral("export.ics"));
        QString suggested;
        f.AskExportFile = [&](const QString& name) {
            suggested = name;
            return path;
        };
        f.ExportMonth1->trigger();
        EXPECT_EQ(suggested, QStringLiteral("orbelin-2026-03.ics"));
        EXPECT_TRUE(messages().empty());
        const QByteArray written = ReadAll(path);
        EXPECT_TRUE(written.contains("X-WR-CALNAME:Orbelin: 59,33°N 18,07°Ö, 2026-03-01 – 2026-03-31"));
        EXPECT_EQ(Unstamped(written).toStdString(),
                  Unstamped(AlmanacIcs(f, QString::fromLatin1(c.almanacZone), QStringLiteral("2026-03-01"),
                                       QStringLiteral("2026-03-31")))
                      .toStdString());
    }
}

TEST_F(WindowTest, ExportNamesTheZoneInForceByItsOffsetToTheMinute) {
    // The fixed zones with their half hour and summer time, at both ends of the list.
    const struct {
        int index;
        bool summer, half;
        const char* name;
    } kCases[] = {{12, false, false, "UTC"},   {7, false, true, "-04:30"},
                  {17, true, true, "+06:30"},  {24, true, true, "+13:30"},
                  {0, false, false, "-12:00"}};
    TForm1& f = startLive(at(2026, 3, 14));
    for (const auto& c : kCases) {
        f.ListBox3->SetItemIndex(c.index);
        f.Checksommar->setChecked(c.summer);
        f.Check05->setChecked(c.half);
        f.ListBox3Click();
        EXPECT_EQ(f.MonthExport().Places.at(0).Zone.Name().toStdString(), c.name) << c.index;
    }
    // A system's zone the database does not know is Universal Time.
    form_.reset();
    fakes_->timeZone->id = "Nowhere/Else";
    TForm1& g = startLive(at(2026, 3, 14));
    g.ListBox3->PickItem(orbelin::kSystemZoneIndex);
    EXPECT_EQ(g.MonthExport().Places.at(0).Zone.Name().toStdString(), "UTC");
}

TEST_F(WindowTest, ExportThatCannotBeWrittenSaysSoAndLeavesNothing) {
    TForm1& f = startLive(at(2026, 12, 24));
    const std::size_t before = messages().size(); // the missing settings file's
    // Cancelled: nothing is written and nothing is said.
    f.AskExportFile = [](const QString&) { return QString(); };
    f.ExportMonth1Click();
    EXPECT_EQ(messages().size(), before);
    // A folder that does not exist.
    const QString path = QDir::current().filePath(QStringLiteral("no-such-folder/month.ics"));
    f.AskExportFile = [&](const QString&) { return path; };
    f.ExportMonth1Click();
    ASSERT_EQ(messages().size(), before + 1);
    EXPECT_TRUE(messages().back().startsWith(QStringLiteral("Fel uppstod, går inte att spara kalenderfilen")));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(QDir::current().entryList({QStringLiteral("*.ics*")}, QDir::Files), QStringList{});
}
