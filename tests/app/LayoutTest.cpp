// The window as its design builds it: every control's name, class, place,
// text, font and colours, and every timer, written out line by line and held
// to the record in data/reference/window/layout.txt, so that a change to the
// code that builds the window cannot move, rename or recolour anything
// unnoticed. ORBELIN_WRITE_LAYOUT=<file> writes the window's lines to a file
// instead, to make a new record after a deliberate change.
#include "WindowFixture.h"

#include "app/Addresses.h"

#include <QAbstractButton>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QTimer>

#include <algorithm>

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
    const TForm1& f = start(at(2000, 1, 14));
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
