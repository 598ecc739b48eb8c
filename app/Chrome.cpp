// The window's chrome: the column of command buttons, the help panel over the
// Moon picture, the two week-start marks and the information line with its
// three links. The commands themselves live with their concerns; this file
// places them and routes them.
#include "app/orbelin333Unit.h"

#include "app/Addresses.h"
#include "app/HandlerNet.h"
#include "app/Resources.h"
#include "app/Widgets.h"
#include "components/UrlLabel.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include <algorithm>

namespace {

using namespace orbelin::colours;

enum class Style { Plain, Underlined, Heading };

struct HelpLine {
    int left, top;
    const char* text;
    Style style;
};

// The help text, at its places inside the panel.
constexpr HelpLine kHelpLines[] = {
    {8, 8, QT_TRANSLATE_NOOP("TForm1", "Hjälp:"), Style::Heading},
    {8, 32, QT_TRANSLATE_NOOP("TForm1", "Hur man får korrekt data om månen och solen:"), Style::Underlined},
    {8, 56, QT_TRANSLATE_NOOP("TForm1", "1. Välj tidzon, tips - se siffrorna under kartan."), Style::Plain},
    {10, 72, QT_TRANSLATE_NOOP("TForm1", "Exempel: New York:-4, Sverige:+1 Moskva:+3, Japan:+9"), Style::Plain},
    {10, 88, QT_TRANSLATE_NOOP("TForm1", "Sist i listan: \"Systemets tidszon\", datorns zon med sommartid"), Style::Plain},
    {8, 104, QT_TRANSLATE_NOOP("TForm1", "2. Välj +0.5 h (+30 min) om du befinner dig i:"), Style::Plain},
    {20, 120, QT_TRANSLATE_NOOP("TForm1", "Centr. Australien, Indien, Burma, Afghanistan eller Venezuela"), Style::Plain},
    {8, 136, QT_TRANSLATE_NOOP("TForm1", "3. Välj sommartid (t.ex. i Sverige ung. april-september)"), Style::Plain},
    {8, 152, QT_TRANSLATE_NOOP("TForm1", "4. Klicka på kartan där du befinner dig"), Style::Plain},
    {8, 168, QT_TRANSLATE_NOOP("TForm1", "5. Titta i en kartbok eller sök på Internet för att finjustera"), Style::Plain},
    {20, 184, QT_TRANSLATE_NOOP("TForm1", "latitud och longitud till vänster om kartan"), Style::Plain},
    {8, 200, QT_TRANSLATE_NOOP("TForm1", "6. Klicka på \"Spara ändringar\""), Style::Plain},
    {8, 224, QT_TRANSLATE_NOOP("TForm1", "Knappen \"Veckostart mån/sön\":"), Style::Underlined},
    {8, 240, QT_TRANSLATE_NOOP("TForm1", "En vecka startar på en söndag eller måndag i olika länder"), Style::Plain},
    {8, 264, QT_TRANSLATE_NOOP("TForm1", "Välj \"Visa bra fiskedagar\":"), Style::Underlined},
    {8, 280, QT_TRANSLATE_NOOP("TForm1", "En fiskekalender visas (bra fiskedagar är grönmarkerade)"), Style::Plain},
};

// The window font (every control inherits it) in the style of a help line.
QFont styled(QFont font, Style style) {
    if (style == Style::Heading) {
        font.setBold(true);
        font.setPixelSize(13);
    }
    font.setUnderline(style == Style::Underlined);
    return font;
}

// A text label of the chrome, sized to its text.
QLabel* chromeLabel(QWidget* parent, const QString& name, QPoint at, const QString& text,
                    const QFont& font) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    orbelin::SetColours(label, kWhite, orbelin::TextRoles::WindowText);
    label->move(at);
    orbelin::SetLabelText(label, text);
    return label;
}

// A yellow link over the part of a white label's text that starts after prefix:
// it repeats that part, so the link is drawn on the white text.
components::TUrlLabel* linkOver(QLabel* label, const QString& name, const QString& prefix,
                                const QString& caption, const QString& target) {
    auto* link = new components::TUrlLabel(label->parentWidget());
    link->setObjectName(name);
    QFont font = label->font();
    font.setUnderline(true);
    link->setFont(font);
    link->SetFontColor(kYellow);
    link->SetCaption(caption);
    link->SetURL(target);
    link->adjustSize();
    link->move(label->x() + QFontMetrics(label->font()).horizontalAdvance(prefix), label->y());
    return link;
}

// The week-start mark, a white approximately-equal sign, when the picture is missing.
QPixmap markFallback() {
    QPixmap mark(10, 7);
    mark.fill(Qt::transparent);
    QPainter p(&mark);
    p.setPen(QPen(QColor(kWhite), 1));
    p.setRenderHint(QPainter::Antialiasing);
    for (int y : {2, 5}) {
        QPainterPath wave;
        wave.moveTo(0.5, y + 0.5);
        wave.cubicTo(3, y - 1.5, 6, y + 2.5, 9.5, y - 0.5);
        p.drawPath(wave);
    }
    return mark;
}

} // namespace

void TForm1::BuildChrome() {
    // --- the command buttons beside ButtonSpara and Buttonweek ---------------------
    const auto button = [this](const char* name, int top, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(686, top, 108, 25);
        b->setFocusPolicy(Qt::TabFocus);
        orbelin::FitTextToRoom(b);
        return b;
    };
    Button3 = button("Button3", 12, tr("Avsluta"));
    Button2 = button("Button2", 41, tr("Minimera"));
    ButtonHelpknapp = button("ButtonHelpknapp", 128, tr("Hjälp visa/göm"));
    orbelin::Wire(Button3, &QPushButton::clicked, this, "Button3Click", &TForm1::Button3Click);
    orbelin::Wire(Button2, &QPushButton::clicked, this, "Button2Click", &TForm1::Button2Click);
    orbelin::Wire(ButtonHelpknapp, &QPushButton::clicked, this, "ButtonHelpknappClick",
                  &TForm1::ButtonHelpknappClick);

    // The help panel waits for its first showing (BuildHelpPanel): no one
    // sees its sixteen lines before.

    // --- the week-start marks before the Moon's percentage and distance -------------
    QPixmap mark = orbelin::resources::Load(QString::fromLatin1(orbelin::assets::kWeekStartMark));
    if (mark.isNull())
        mark = markFallback();
    const auto weekMark = [this, &mark](const char* name, int top) {
        auto* m = new orbelin::TMapPicture(this);
        m->setObjectName(QString::fromLatin1(name));
        m->setGeometry(695, top, 10, 7);
        m->setPixmap(mark);
        orbelin::Wire(m->OnClick, this, "changeknappClick", &TForm1::changeknappClick);
        return m;
    };
    Imagestrack2 = weekMark("Imagestrack2", 282);
    Imagedstrack = weekMark("Imagedstrack", 313);

    // --- the information line and its links ----------------------------------------
    const QString home = QString::fromUtf8(orbelin::addresses::kHomePage);
    const QString mail = QString::fromUtf8(orbelin::addresses::kMail);
    const QString credit = QString::fromUtf8(orbelin::addresses::kCreditSite);
    QFont bold = font();
    bold.setBold(true);
    Label10 = chromeLabel(this, QStringLiteral("Label10"), {314, 448}, QStringLiteral("Orbelin 3.3"), bold);
    const QString homePrefix = tr("Hemsida: ");
    const QString mailPrefix = homePrefix + home + tr("   E-post: ");
    Label3 = chromeLabel(this, QStringLiteral("Label3"), {314, 461}, mailPrefix + mail, font());
    const QString creditPrefix = tr("Bilder: ");
    Label15 = chromeLabel(this, QStringLiteral("Label15"), {678, 454}, creditPrefix + credit, font());
    UrlLabel1 = linkOver(Label3, QStringLiteral("UrlLabel1"), homePrefix, home, home);
    UrlLabel3 = linkOver(Label3, QStringLiteral("UrlLabel3"), mailPrefix, mail,
                         QStringLiteral("mailto:") + mail);
    UrlLabel2 = linkOver(Label15, QStringLiteral("UrlLabel2"), creditPrefix, credit, credit);
}

void TForm1::BuildHelpPanel() {
    // Over the Moon picture and its caption: above everything in Panel1.
    auto* panel = new QWidget(Panel1);
    panel->setObjectName(QStringLiteral("PanelHelp"));
    panel->setGeometry(2, 3, 307, 305);
    orbelin::SetColours(panel, kWhite, orbelin::TextRoles::All, kBlack);
    int line = 0;
    for (const HelpLine& h : kHelpLines) {
        const QString text = tr(h.text);
        // The installed face is wider than the one the text was laid out in; a
        // line that would run past the panel's edge is set a little narrower.
        QFont f = styled(font(), h.style);
        while (QFontMetrics(f).horizontalAdvance(text) > panel->width() - h.left - 2 &&
               f.stretch() > 60)
            f.setStretch(f.stretch() - 5);
        chromeLabel(panel, QStringLiteral("PanelHelpLine%1").arg(++line), {h.left, h.top}, text, f);
    }
    panel->raise();
    panel->hide();
    panelHelp_ = panel;
    SpeakHelpPanel();
}

QWidget* TForm1::PanelHelp() {
    if (!panelHelp_)
        BuildHelpPanel();
    return panelHelp_;
}

void TForm1::PlaceOnScreen(const QRect& available) {
    QRect frame = frameGeometry();
    frame.moveCenter(available.center());
    // Each way on its own: too wide starts at the left edge, too tall at the top.
    const auto start = [](int at, int size, int areaStart, int areaSize) {
        return size > areaSize ? areaStart : std::clamp(at, areaStart, areaStart + areaSize - size);
    };
    move(start(frame.left(), frame.width(), available.left(), available.width()),
         start(frame.top(), frame.height(), available.top(), available.height()));
}

void TForm1::ButtonHelpknappClick() { PanelHelp()->setVisible(PanelHelp()->isHidden()); }

void TForm1::changeknappClick() { ButtonweekClick(); }
