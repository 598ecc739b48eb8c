// The window in the language that the desktop's locale variables choose, as
// the program entry chooses it. CTest runs this program once for each
// environment it names, with ORBELIN_EXPECTED_LANGUAGE saying which language
// that environment should give; the dates and times run once.
#include "WindowFixture.h"

#include "app/Language.h"
#include "app/PhaseTimes.h"
#include "app/Widgets.h"
#include "components/TrayIcon.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QLayout>
#include <QXmlStreamReader>

namespace {

using namespace testing_window;
using orbelin::language::Language;
namespace language = orbelin::language;

// The program's texts (Swedish) and their English translations, from the
// translation file: the texts that differ in the two languages.
struct Texts {
    QSet<QString> swedishOnly, englishOnly;
};

Texts TranslatedTexts() {
    QFile file(QStringLiteral(ORBELIN_SOURCE_DIR "/translations/orbelin_en.ts"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    Texts texts;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString translation = xml.readElementText();
            if (translation != source) {
                texts.swedishOnly << source.trimmed();
                texts.englishOnly << translation.trimmed();
            }
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_FALSE(texts.swedishOnly.isEmpty());
    return texts;
}

// Every text a person sees in the window with its help panel open: labels,
// buttons and boxes, the coordinate group, the tray menu, the calendar's
// weekday headers and the zone list's rows.
QStringList VisibleTexts(TForm1& f) {
    QStringList texts;
    for (const auto& [l, shown] : LabelsOf(f))
        if (l->isVisibleTo(&f) && !shown.isEmpty())
            texts << shown;
    for (const QAbstractButton* b : f.findChildren<QAbstractButton*>())
        if (b->isVisibleTo(&f))
            texts << b->text();
    for (const QGroupBox* g : f.findChildren<QGroupBox*>())
        texts << g->title();
    for (const QAction* a : f.PopupMenu1->actions())
        if (!a->isSeparator())
            texts << a->text();
    for (int col = 0; col < 7; ++col)
        texts << f.NKCalendar->GetCellText(col, 0);
    for (int row = 0; row < f.ListBox3->Count(); ++row)
        texts << f.ListBox3->Item(row);
    return texts;
}

class WindowInLanguage : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // As the program entry does it, and with the locale's own names and formats.
        language::Install(language::FromDesktop());
        platform::services().locale = platform::makeSystemLocale();
    }
    void TearDown() override {
        WindowTest::TearDown();
        language::Install(Language::Swedish);
    }

    // The window on 21 December 2026 at noon, in the built-in place and zone
    // (30° N 18° E, +1), its help panel open, the week starting on Monday.
    TForm1& startShown() {
        TForm1& f = startLive(at(2026, 12, 21));
        // The coordinate group's buttons take their width from its layout.
        for (QLayout* layout : f.findChildren<QLayout*>())
            layout->activate();
        f.ButtonHelpknappClick();
        if (f.NKCalendar->StartOfWeek() != dowMonday)
            f.ButtonweekClick();
        return f;
    }

    static bool english() { return language::Current() == Language::English; }
};

TEST_F(WindowInLanguage, DesktopsLocaleVariablesChooseTheLanguage) {
    const QByteArray expected = qgetenv("ORBELIN_EXPECTED_LANGUAGE");
    ASSERT_FALSE(expected.isEmpty()) << "run by CTest, which names the language expected";
    EXPECT_EQ(language::Code(language::Current()), QString::fromLatin1(expected));
}

TEST_F(WindowInLanguage, CaptionsHeadersTooltipsAndMessagesComeInIt) {
    TForm1& f = startShown();
    struct Row {
        const char* what;
        QString shown, swedish, english;
    };
    const QStringList tip = f.Traymoon->Hint().split(QLatin1Char('\n'));
    ASSERT_EQ(messages().size(), 1u);
    const Row rows[] = {
        {"caption", f.Label11->text(), "Månens uppgång:", "Moonrise:"},
        {"caption", f.Label6->text() + ' ' + f.Label7->text(), "Växande halvmåne:", "First quarter:"},
        {"button", f.ButtonSpara->text(), "Spara ändringar", "Save changes"},
        {"check box", f.Checksommar->text(), "Sommartid", "Summer time"},
        {"help line", f.findChild<QLabel*>("PanelHelpLine1")->text(), "Hjälp:", "Help:"},
        {"tray menu", f.Open1->text(), "Öppna", "Open"},
        {"weekday headers",
         QStringList({f.NKCalendar->GetCellText(0, 0), f.NKCalendar->GetCellText(1, 0),
                      f.NKCalendar->GetCellText(2, 0), f.NKCalendar->GetCellText(3, 0),
                      f.NKCalendar->GetCellText(4, 0), f.NKCalendar->GetCellText(5, 0),
                      f.NKCalendar->GetCellText(6, 0)})
             .join(' '),
         "mån tis ons tors fre lör sön", "Mon Tue Wed Thu Fri Sat Sun"},
        {"longitude", f.ListLong1->Item(f.ListLong1->ItemIndex()), "18°Ö", "18°E"},
        {"zone row", f.ListBox3->Item(13).section(',', 0, 2), "+1  Sverige, Norge, Danmark",
         "+1  Sweden, Norway, Denmark"},
        {"phase tooltip", f.fullmoon->toolTip(), "Fullmåne 24 dec 2026 02:28",
         "Full moon 24 Dec 2026 02:28"},
        {"tray tip", tip.value(1).section(QChar(u'·'), 1).trimmed(), "fullmåne 24 dec 02:28",
         "full moon 24 Dec 02:28"},
        {"first start", messages()[0],
         "Inga sparade inställningar hittades. Orbelin börjar på 30° N 18° Ö; välj plats och "
         "tryck Spara ändringar.",
         "No saved settings were found. Orbelin starts at 30° N 18° E; choose a place and press "
         "Save changes."},
        {"message box button", language::Translate("MessageBox", "OK"), "OK", "OK"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.shown, english() ? r.english : r.swedish) << r.what;
}

TEST_F(WindowInLanguage, NoTextOfTheOtherLanguageIsLeft) {
    TForm1& f = startShown();
    const Texts texts = TranslatedTexts();
    const QSet<QString>& foreign = english() ? texts.swedishOnly : texts.englishOnly;
    const QSet<QString>& own = english() ? texts.englishOnly : texts.swedishOnly;
    for (const QString& shown : VisibleTexts(f)) {
        // A caption, or the start of one that goes on with an address.
        for (const QString& text : foreign)
            if (text.size() >= 2 && !own.contains(text)) {
                EXPECT_FALSE(shown == text || (text.endsWith(':') && shown.startsWith(text + ' ')))
                    << '"' << shown.toStdString() << "\" is of the other language";
            }
    }
}

// Where a text must fit in the window: a control's text within the control,
// a label within its parent and clear of every other label there.
TEST_F(WindowInLanguage, EveryTextFitsItsControl) {
    TForm1& f = startShown();
    for (const QAbstractButton* b : f.findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(&f) || b->text().isEmpty())
            continue;
        // The room the control's style leaves its text beside the box or
        // inside the button's frame.
        EXPECT_LE(QFontMetrics(b->font()).horizontalAdvance(b->text()), orbelin::TextRoom(b).width())
            << b->objectName().toStdString() << " \"" << b->text().toStdString() << '"';
    }
    for (const QGroupBox* g : f.findChildren<QGroupBox*>())
        EXPECT_LE(QFontMetrics(g->font()).horizontalAdvance(g->title()) + 16, g->width())
            << g->objectName().toStdString();
    const std::vector<ShownLabel> labels = LabelsOf(f);
    for (const auto& [l, shown] : labels) {
        if (!l->isVisibleTo(&f) || shown.isEmpty())
            continue;
        const std::string name = l->objectName().toStdString();
        const QFontMetrics metrics(l->font());
        for (const QString& line : shown.split('\n'))
            EXPECT_LE(metrics.horizontalAdvance(line), l->width()) << name;
        EXPECT_TRUE(l->parentWidget()->rect().contains(l->geometry())) << name;
        for (const auto& [other, otherShown] : labels)
            if (other != l && other->parentWidget() == l->parentWidget() &&
                other->isVisibleTo(&f) && !otherShown.isEmpty() &&
                // A link lies over the end of the line it belongs to.
                !other->inherits("components::TUrlLabel") && !l->inherits("components::TUrlLabel")) {
                EXPECT_FALSE(l->geometry().intersects(other->geometry()))
                    << name << " runs into " << other->objectName().toStdString();
            }
    }
    const QFontMetrics header(f.NKCalendar->font());
    for (int col = 0; col < 7; ++col)
        EXPECT_LT(header.horizontalAdvance(f.NKCalendar->GetCellText(col, 0)),
                  f.NKCalendar->CellRect(col, 0).width())
            << col;
    // The zone rows run past the list's edge; each shows itself whole as its tip.
    for (int row = 0; row < f.ListBox3->Count(); ++row) {
        const QModelIndex index = f.ListBox3->model()->index(row, 0);
        EXPECT_EQ(index.data(Qt::ToolTipRole).toString(), index.data(Qt::DisplayRole).toString()) << row;
    }
}

// The same instants and day in both languages: the names change, the numbers
// and their order stay.
TEST(DatesAndTimes, SameDayInBothLanguages) {
    struct Case {
        Language language;
        QString phases, tip, time, weekdays;
    };
    const Case cases[] = {
        {Language::Swedish, "Fullmåne 24 dec 2026 02:28", "Orbelin\n87% · fullmåne 24 dec 02:28",
         "02:29:07", "sön mån tis ons tors fre lör"},
        {Language::English, "Full moon 24 Dec 2026 02:28", "Orbelin\n87% · full moon 24 Dec 02:28",
         "02:29:07", "Sun Mon Tue Wed Thu Fri Sat"},
    };
    platform::ScopedFakes fakes(0);
    platform::services().locale = platform::makeSystemLocale();
    const NKDayEvents::TFixedZone oneHourEast = NKDayEvents::TFixedZone::OfHours(1);
    for (const Case& c : cases) {
        ASSERT_TRUE(language::Install(c.language));
        const std::string name = language::Code(c.language).toStdString();
        EXPECT_EQ(orbelin::MonthPhaseLines(2026, 12, oneHourEast, {})[TimeFunc::mpFullMoon].join('\n'), c.phases) << name;
        EXPECT_EQ(orbelin::TrayTip(2026, 12, 21, 87, oneHourEast), c.tip) << name;
        EXPECT_EQ(orbelin::TimeText(at(2026, 12, 24, 2 + 29 / 60.0 + 7 / 3600.0)), c.time) << name;
        QStringList days;
        for (const QString& d : platform::services().locale->ShortDayNames())
            days << d;
        EXPECT_EQ(days.join(' '), c.weekdays) << name;
    }
    language::Install(Language::Swedish);
}

} // namespace
