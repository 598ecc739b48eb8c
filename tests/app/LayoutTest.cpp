// The window as its design builds it: every control's name, class, place,
// text, font and colours, and every timer, written out line by line and held
// to the record in data/reference/window/layout.txt, so that a change to the
// code that builds the window cannot move, rename or recolour anything
// unnoticed. ORBELIN_WRITE_LAYOUT=<file> writes the window's lines to a file
// instead, to make a new record after a deliberate change.
#include "WindowFixture.h"

#include "app/Addresses.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QShortcut>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {

using namespace testing_window;

// A widget's path of object names below the window, "Panel1/Image3".
QString pathOf(const QObject* o, const QObject* top) {
    QStringList names;
    if (o == top)
        return o->objectName();
    for (; o && o != top; o = o->parent())
        names.prepend(o->objectName().isEmpty() ? QStringLiteral("?") : o->objectName());
    return names.join(QLatin1Char('/'));
}

QString coloursOf(const QPalette& p) {
    static constexpr QPalette::ColorRole kRoles[] = {QPalette::WindowText, QPalette::Window,
                                                     QPalette::Base,       QPalette::Text,
                                                     QPalette::Button,     QPalette::ButtonText};
    QStringList out;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Disabled}) {
        QStringList row;
        for (const QPalette::ColorRole role : kRoles)
            row << p.color(group, role).name(QColor::HexArgb);
        out << row.join(QLatin1Char(','));
    }
    return out.join(QLatin1Char(' '));
}

// The build's addresses stand as placeholders: the record holds for any.
QString withoutAddresses(QString text) {
    return text
        .replace(QString::fromUtf8(orbelin::addresses::kHomePage), QStringLiteral("<home page>"))
        .replace(QString::fromUtf8(orbelin::addresses::kMail), QStringLiteral("<mail>"))
        .replace(QString::fromUtf8(orbelin::addresses::kCreditSite),
                 QStringLiteral("<credit site>"));
}

QString textOf(const QWidget* w) {
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return l->text() + (l->pixmap().isNull() ? QString() : QStringLiteral(" [picture]"));
    if (const auto* l = qobject_cast<const components::TFocusLabel*>(w))
        return l->text();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (const auto* g = qobject_cast<const QGroupBox*>(w))
        return g->title();
    if (const auto* list = qobject_cast<const orbelin::TListBox*>(w))
        return QStringLiteral("%1 rows: %2 .. %3")
            .arg(list->Count())
            .arg(list->Item(0), list->Item(list->Count() - 1));
    return {};
}

QStringList layoutOf(const TForm1& form) {
    QStringList lines;
    const auto add = [&lines, &form](const QWidget* w) {
        const QRect g = w->geometry();
        const QFont f = w->font();
        lines << QStringLiteral("%1 | %2 | %3,%4 %5x%6 | %7 | %8 | %9 %10px%11%12 %13 | %14")
                     .arg(pathOf(w, &form), QString::fromLatin1(w->metaObject()->className()))
                     .arg(g.x())
                     .arg(g.y())
                     .arg(g.width())
                     .arg(g.height())
                     .arg(w->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown"),
                          withoutAddresses(textOf(w)), f.family())
                     .arg(f.pixelSize())
                     .arg(f.bold() ? QStringLiteral(" bold") : QString(),
                          f.underline() ? QStringLiteral(" underlined") : QString())
                     .arg(f.stretch())
                     .arg(coloursOf(w->palette()) +
                          (w->autoFillBackground() ? QStringLiteral(" filled") : QString()));
    };
    add(&form);
    for (const QWidget* w : form.findChildren<QWidget*>())
        add(w);
    for (const QTimer* t : form.findChildren<QTimer*>(Qt::FindDirectChildrenOnly))
        lines << QStringLiteral("%1 | QTimer | %2 ms | %3")
                     .arg(t->objectName())
                     .arg(t->interval())
                     .arg(t->isActive() ? QStringLiteral("running") : QStringLiteral("stopped"));
    return lines;
}

TEST_F(WindowTest, DesignBuildsTheWindowAsRecorded) {
    TForm1& f = start(at(2000, 1, 14));
    // The parts built on their first need, built now: the record holds them
    // at their places among the rest, as they stand once built.
    f.PanelHelp();
    f.latlongmap();
    f.Listlatdeg();
    const QStringList lines = layoutOf(f);
    if (const QByteArray out = qgetenv("ORBELIN_WRITE_LAYOUT"); !out.isEmpty()) {
        QFile file(QString::fromLocal8Bit(out));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        GTEST_SKIP() << "written to " << out.constData();
    }
    QFile file(QStringLiteral(ORBELIN_REFERENCE_DIR "/window/layout.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const QStringList recorded =
        QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < std::max(lines.size(), recorded.size()); ++i) {
        const std::string built = i < lines.size() ? lines[i].toStdString() : "(none)";
        const std::string expected = i < recorded.size() ? recorded[i].toStdString() : "(none)";
        ASSERT_EQ(built, expected) << "line " << i + 1 << " of the window's layout";
    }
}

// The first widget of `stops` that Tab reaches after `from` in the window's focus chain.
const QWidget* NextStop(const QWidget* from, const QWidgetList& stops) {
    for (const QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain())
        if (stops.contains(w))
            return w;
    return nullptr;
}

// What no one sees at start waits for its first need: until then the window
// holds none of its widgets, and what runs before (the start, the blink, a
// key, a choice that keeps it hidden) builds none of them. The need builds
// each once; every way to a part finds the same widgets, read out and
// reached by Tab like the rest.
TEST_F(WindowTest, PartsNoOneSeesAtStartWaitForTheirFirstNeed) {
    TForm1& f = startLive(at(2000, 1, 14));
    struct Part {
        const char* what;
        QStringList names;
        std::function<void()> before; // builds nothing
        std::function<void()> need;
        std::function<QWidgetList()> accessors;
    };
    QStringList helpNames = {"PanelHelp"};
    for (int line = 1; line <= 16; ++line)
        helpNames << QStringLiteral("PanelHelpLine%1").arg(line);
    const Part parts[] = {
        {"help panel", helpNames,
         [&] { emit f.findChild<QShortcut*>("EscapeClosesHelp")->activated(); },
         [&] { f.ButtonHelpknappClick(); }, [&] { return QWidgetList{f.PanelHelp()}; }},
        {"pointer marks", {"latlongmap", "vansterhoger1", "vansterhoger2", "uppner1", "uppner2"},
         [&] {
             f.Timer3Timer();
             f.mapClick();
         },
         [&] { f.mapMouseMove(100, 50); },
         [&] {
             return QWidgetList{f.latlongmap(), f.vansterhoger1(), f.vansterhoger2(), f.uppner1(),
                                f.uppner2()};
         }},
        {"minute lists", {"Listlatdeg", "Listlongdeg"},
         [&] {
             f.RadioGroup1->SetItemIndex(0);
             f.RadioGroup1Click();
             f.ListLat2->PickItem(50);
         },
         [&] {
             f.RadioGroup1->SetItemIndex(1);
             f.RadioGroup1Click();
         },
         [&] { return QWidgetList{f.Listlatdeg(), f.Listlongdeg()}; }},
    };
    for (const Part& p : parts) {
        const auto built = [&] {
            QWidgetList found;
            for (const QString& name : p.names) {
                const auto named = f.findChildren<QWidget*>(name);
                EXPECT_LE(named.size(), 1) << p.what << ": " << name.toStdString();
                found << named.value(0);
            }
            return found;
        };
        EXPECT_EQ(built().count(nullptr), p.names.size()) << p.what << " at start";
        p.before();
        EXPECT_EQ(built().count(nullptr), p.names.size()) << p.what << " before its need";
        p.need();
        const QWidgetList first = built();
        ASSERT_EQ(first.count(nullptr), 0) << p.what;
        EXPECT_TRUE(first.front()->isVisibleTo(&f)) << p.what;
        p.need();
        EXPECT_EQ(built(), first) << p.what;
        // The accessors answer the same widgets (the help panel's: the panel).
        EXPECT_EQ(p.accessors(), first.mid(0, p.accessors().size())) << p.what;
    }

    // The help panel and the lines read as the design has them read, the
    // minute lists by their names, in their place of the Tab order.
    QAccessibleInterface* help = QAccessible::queryAccessibleInterface(f.PanelHelp());
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->role(), QAccessible::Pane);
    EXPECT_EQ(help->text(QAccessible::Name), "Hjälp");
    for (QWidget* line : {f.vansterhoger1(), f.vansterhoger2(), f.uppner1(), f.uppner2()})
        EXPECT_TRUE(QAccessible::queryAccessibleInterface(line)->state().invisible) << line->objectName().toStdString();
    EXPECT_EQ(f.Listlatdeg()->accessibleName(), "Latitud, minuter");
    EXPECT_EQ(f.Listlongdeg()->accessibleName(), "Longitud, minuter");
    const QWidgetList lists = {f.ListLat1, f.ListLat2, f.Listlatdeg(), f.ListLong1, f.ListLong2, f.Listlongdeg()};
    for (int i = 0; i + 1 < lists.size(); ++i)
        EXPECT_EQ(NextStop(lists[i], lists), lists[i + 1]) << lists[i]->objectName().toStdString();
}

} // namespace

namespace {

// A label sized by SetLabelText has the size the toolkit's own measure gives
// it (QLabel::adjustSize), for the kinds of label the window holds and those
// SetLabelText leaves to the toolkit.
TEST(LabelTextTest, SizesALabelAsTheToolkitsOwnMeasureDoes) {
    QWidget window;
    QFont bold(QStringLiteral("DejaVu Sans"));
    bold.setPixelSize(13);
    bold.setBold(true);
    bold.setStretch(85);
    const struct {
        const char* text;
        Qt::Alignment align;
        bool boldFont;
        Qt::FocusPolicy focus;
        Qt::TextFormat format;
    } cases[] = {
        {"Månens uppgång:", Qt::AlignLeft | Qt::AlignVCenter, false, Qt::NoFocus, Qt::AutoText},
        {"59°N.33  18°Ö.06", Qt::AlignLeft | Qt::AlignVCenter, true, Qt::NoFocus, Qt::AutoText},
        {"Grader, minuter", Qt::AlignRight | Qt::AlignTop, true, Qt::NoFocus, Qt::AutoText},
        {"", Qt::AlignLeft | Qt::AlignVCenter, false, Qt::NoFocus, Qt::AutoText},
        {"a\tb", Qt::AlignLeft | Qt::AlignVCenter, false, Qt::NoFocus, Qt::PlainText},
        {"två\nrader", Qt::AlignHCenter | Qt::AlignVCenter, false, Qt::NoFocus, Qt::AutoText},
        {"R&D <www.example.org>", Qt::AlignLeft | Qt::AlignVCenter, false, Qt::NoFocus,
         Qt::PlainText},
        // Left to the toolkit: rich text, and a label that takes the focus.
        {"<b>fet</b> text", Qt::AlignLeft | Qt::AlignVCenter, false, Qt::NoFocus, Qt::AutoText},
        {"9, 23", Qt::AlignLeft | Qt::AlignVCenter, true, Qt::TabFocus, Qt::AutoText},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        QLabel measured(&window), own(&window);
        for (QLabel* l : {&measured, &own}) {
            l->setAlignment(c.align);
            l->setFocusPolicy(c.focus);
            l->setTextFormat(c.format);
            if (c.boldFont)
                l->setFont(bold);
        }
        orbelin::SetLabelText(&measured, text);
        own.setText(text);
        own.adjustSize();
        EXPECT_EQ(measured.size(), own.size()) << c.text;
        // A new text measures anew.
        orbelin::SetLabelText(&measured, text + QStringLiteral(" 00:00:00"));
        own.setText(text + QStringLiteral(" 00:00:00"));
        own.adjustSize();
        EXPECT_EQ(measured.size(), own.size()) << c.text << " 00:00:00";
    }
}

} // namespace
