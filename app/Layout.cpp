// The window's design: every control at its pixel place with its look, its
// texts and the handler its events run.
#include "app/orbelin333Unit.h"

#include "app/ClockTime.h"
#include "app/HandlerNet.h"
#include "app/Places.h"
#include "app/Resources.h"
#include "app/Widgets.h"
#include "calendar/IanaZone.h"
#include "calendar/NKCal.h"
#include "calendar/NKUtils.h"
#include "components/FocusLabel.h"
#include "platform/Platform.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTextDocument>
#include <QTime>
#include <QTimer>

#include <cmath>
#include <cstddef>

using orbelin::TListBox;
using orbelin::TMapPicture;
using orbelin::TRadioGroup;

namespace {

using namespace orbelin::colours;
using orbelin::SetColours;
using orbelin::TextRoles;

// The window font, "MS Sans Serif", stands for an installed sans-serif face at
// the same pixel size, narrowed to about the old face's width so that every
// text fits the box the layout gives it. The face it stands for is named
// directly where it is installed: the toolkit finds a face it has at once,
// where for one it lacks it works through the desktop's fallbacks again for
// each size and weight (about a millisecond each at start-up). Elsewhere
// the old name stays, with its substitutes.
QString windowFamily() {
    static const QString family = [] {
        const QString old = QStringLiteral("MS Sans Serif");
        const QStringList substitutes{QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")};
        QFont::insertSubstitutions(old, substitutes);
        return QFontDatabase::hasFamily(substitutes.front()) ? substitutes.front() : old;
    }();
    return family;
}

QFont windowFont(int pixels, bool bold) {
    QFont f(windowFamily());
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setStyleHint(QFont::SansSerif);
    f.setStretch(85);
    return f;
}

// Right-anchored labels keep their right edge when their text changes.
constexpr const char* kRightEdge = "rightEdge";

template <typename Label = QLabel>
Label* makeLabel(QWidget* parent, const QString& name, int x, int y, const QString& text,
                 int pixels, bool bold, QRgb colour) {
    auto* l = new Label(parent);
    l->setObjectName(name);
    l->setFont(windowFont(pixels, bold));
    SetColours(l, colour);
    l->move(x, y);
    orbelin::SetLabelText(l, text);
    return l;
}

QLabel* makeRightLabel(QWidget* parent, const QString& name, int right, int y,
                       const QString& text, int pixels, bool bold, QRgb colour) {
    QLabel* l = makeLabel(parent, name, right, y, QString(), pixels, bold, colour);
    l->setAlignment(Qt::AlignRight | Qt::AlignTop);
    l->setProperty(kRightEdge, right);
    orbelin::SetLabelText(l, text);
    return l;
}

// A fixed picture.
QLabel* makePicture(QWidget* parent, const QString& name, const QRect& place, const QPixmap& pm) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setGeometry(place);
    if (!pm.isNull())
        l->setPixmap(pm);
    return l;
}

// A fixed picture from the program's resources.
QLabel* makePicture(QWidget* parent, const QString& name, const QRect& place,
                    const QString& resource) {
    return makePicture(parent, name, place, orbelin::resources::Load(resource));
}

// White bold text on black; the box itself white with a black tick.
QCheckBox* makeCheckBox(QWidget* parent, const QString& name, const QRect& place,
                        const QString& text) {
    auto* c = new QCheckBox(text, parent);
    c->setObjectName(name);
    c->setGeometry(place);
    c->setFont(windowFont(11, true));
    QPalette p = c->palette();
    p.setColor(QPalette::WindowText, kWhite);
    p.setColor(QPalette::Button, kBlack);
    p.setColor(QPalette::Window, kBlack);
    p.setColor(QPalette::Base, kWhite);
    p.setColor(QPalette::Text, kBlack);
    // Locked (the system's zone decides the time-zone boxes): greyed.
    p.setColor(QPalette::Disabled, QPalette::WindowText, kLockedText);
    p.setColor(QPalette::Disabled, QPalette::Base, kLockedBox);
    p.setColor(QPalette::Disabled, QPalette::Text, kLockedTick);
    c->setPalette(p);
    c->setAutoFillBackground(true);
    orbelin::FitTextToRoom(c);
    return c;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QRect& place,
                        const QString& text) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setGeometry(place);
    b->setFont(windowFont(11, false));
    b->setFocusPolicy(Qt::TabFocus);
    orbelin::FitTextToRoom(b);
    return b;
}

TListBox* makeList(QWidget* parent, const QString& name, const QRect& place) {
    auto* l = new TListBox(parent, name, place, 13);
    l->setFont(windowFont(11, false));
    return l;
}

TListBox* makeList(QWidget* parent, const QString& name, const QRect& place,
                   const QStringList& items) {
    TListBox* l = makeList(parent, name, place);
    l->SetItems(items);
    return l;
}

// A list of count entries, each made from its row when it is shown.
TListBox* makeList(QWidget* parent, const QString& name, const QRect& place, int count,
                   std::function<QString(int row)> text) {
    TListBox* l = makeList(parent, name, place);
    l->SetItems(count, std::move(text));
    return l;
}

QTimer* makeTimer(QObject* owner, const QString& name, int ms, bool enabled) {
    auto* t = new QTimer(owner);
    t->setObjectName(name);
    t->setInterval(ms);
    if (enabled)
        t->start();
    return t;
}

} // namespace

namespace orbelin {

namespace {
// Whether the label shows a text as plain text (ShowsPlainText) with no
// contents margins, minimum size or keyboard focus: the size the toolkit gives
// it is then the bounding box of its text, which QLabel's own size hint
// measures three times (at any width, at no width, at the widest), laying the
// text out anew each time. (An empty text may leave a label without text,
// which the toolkit sizes otherwise.)
bool PlainText(const QLabel* label, const QString& text) {
    return ShowsPlainText(*label, text) && label->contentsMargins().isNull() &&
           label->minimumSize().isNull() && label->focusPolicy() == Qt::NoFocus;
}
} // namespace

void SetLabelText(QLabel* label, const QString& text) {
    label->setText(text);
    if (PlainText(label, text)) {
        // The label's own measure, QLabel::sizeHint(), in one layout of the text.
        label->ensurePolished();
        label->resize(components::PlainTextSize(
            label->fontMetrics(), QStyle::visualAlignment(label->layoutDirection(), label->alignment()),
            text));
    } else {
        label->adjustSize();
    }
    const QVariant right = label->property(kRightEdge);
    if (right.isValid())
        label->move(right.toInt() - label->width(), label->y());
}

void SetLabelText(components::TFocusLabel* label, const QString& text) {
    label->setText(text);
    label->resize(label->sizeHint());
}

void SetTimerInterval(QTimer* timer, int ms) {
    if (timer->interval() != ms)
        timer->setInterval(ms);
}

void SetTimerEnabled(QTimer* timer, bool on) {
    if (on && !timer->isActive())
        timer->start();
    else if (!on)
        timer->stop();
}

namespace {
// The milliseconds after 00:00 that a date-time of the calendar's record
// shows, kept on its day: its fraction taken positive is the time of day,
// also before 1899-12-30.
int ShownMilliseconds(double dateTime) {
    const double t = NKUtils::TimePart(dateTime);
    long long ms = std::llround(t * 86'400'000.0);
    if (ms >= 86'400'000)
        ms = 86'399'999;
    if (ms < 0)
        ms = 0;
    return static_cast<int>(ms);
}
} // namespace

QString TimeText(double dateTime) {
    return QTime::fromMSecsSinceStartOfDay(ShownMilliseconds(dateTime))
        .toString(platform::services().locale->LongTimeFormat());
}

QString TimeText(double dateTime, TimeFunc::TDateTime ut, const NKDayEvents::TZone& zone) {
    // The wall time the text writes: its whole seconds.
    const long double wall = static_cast<long double>(NKUtils::DatePart(dateTime)) +
                             (ShownMilliseconds(dateTime) / 1000) / 86400.0L;
    return ClockTimeText(TimeText(dateTime), wall, ut, zone);
}

} // namespace orbelin

namespace {

// Which edge of a label stays put when its text changes. A label that reaches
// from its left edge to the window's right edge keeps its size: a new text,
// drawn from the same left edge, needs no measuring (a day click writes eight).
enum class Edge { Left, Right, LeftToWindowEdge };

// A label of the design: bold text in the window's face at its place; x is the
// left edge, or for a right-anchored label the right edge.
struct LabelRow {
    QLabel* TForm1::*label;
    const char* name;
    int x, y;
    const char* text;
    QRgb colour;
    int pixels = 11;
    Edge edge = Edge::Left;
};

template <std::size_t N>
void addLabels(TForm1& form, const LabelRow (&rows)[N]) {
    for (const LabelRow& r : rows) {
        const QString name = QString::fromLatin1(r.name);
        const QString text = QCoreApplication::translate("TForm1", r.text);
        form.*r.label = r.edge == Edge::Right
                            ? makeRightLabel(&form, name, r.x, r.y, text, r.pixels, true, r.colour)
                            : makeLabel(&form, name, r.x, r.y, text, r.pixels, true, r.colour);
        if (r.edge == Edge::LeftToWindowEdge) {
            // The text stands at the top left, where it stood in a label of its own size.
            QLabel* l = form.*r.label;
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            l->resize(TForm1::kClientWidth - r.x, std::max(l->height(), l->fontMetrics().height()));
        }
    }
}

// The phase days' names and days under the Moon picture.
const LabelRow kPhaseDayLabels[] = {
    {&TForm1::Label5, "Label5", 40, 320, QT_TRANSLATE_NOOP("TForm1", "Nymåne:"), kWhite},
    {&TForm1::Label6, "Label6", 40, 352, QT_TRANSLATE_NOOP("TForm1", "Växande"), kWhite},
    {&TForm1::Label7, "Label7", 40, 368, QT_TRANSLATE_NOOP("TForm1", "halvmåne:"), kWhite},
    {&TForm1::Label8, "Label8", 40, 400, QT_TRANSLATE_NOOP("TForm1", "Fullmåne:"), kWhite},
    {&TForm1::Label36, "Label36", 40, 432, QT_TRANSLATE_NOOP("TForm1", "Avtagande"), kWhite},
    {&TForm1::Label37, "Label37", 40, 448, QT_TRANSLATE_NOOP("TForm1", "halvmåne:"), kWhite},
};

// The days of each phase beside its name, in white bold; the Moon view writes them.
const struct PhaseDaysRow {
    components::TFocusLabel* TForm1::*label;
    const char* name;
    int y;
} kPhaseDays[] = {
    {&TForm1::newmoon, "newmoon", 320},
    {&TForm1::firstq, "firstq", 360},
    {&TForm1::fullmoon, "fullmoon", 400},
    {&TForm1::lastq, "lastq", 440},
};

// The Moon's illuminated percentage and distance in the right column.
const LabelRow kMoonValueLabels[] = {
    {&TForm1::Label19, "Label19", 695, 265, QT_TRANSLATE_NOOP("TForm1", "Orbelin:"), kWhite},
    {&TForm1::OrbelinVarde, "OrbelinVarde", 708, 278, "", kWhite, 11, Edge::LeftToWindowEdge},
    {&TForm1::Label22, "Label22", 695, 297, QT_TRANSLATE_NOOP("TForm1", "Avstånd:"), kWhite},
    {&TForm1::mandistans, "mandistans", 708, 310, "", kWhite, 11, Edge::LeftToWindowEdge},
};

// The six times, each under its name; "1-" until the first day is shown.
const LabelRow kDayTimeLabels[] = {
    {&TForm1::Label11, "Label11", 695, 169, QT_TRANSLATE_NOOP("TForm1", "Månens uppgång:"), kWhite},
    {&TForm1::uppgang, "uppgang", 695, 182, "1-", kWhite, 11, Edge::LeftToWindowEdge},
    {&TForm1::Label14, "Label14", 695, 201, QT_TRANSLATE_NOOP("TForm1", "Står som högst:"), kWhite},
    {&TForm1::hogstupp, "hogstupp", 695, 214, "1-", kWhite, 11, Edge::LeftToWindowEdge},
    {&TForm1::Label13, "Label13", 695, 233, QT_TRANSLATE_NOOP("TForm1", "Månens nedgång:"), kWhite},
    {&TForm1::nedgang, "nedgang", 695, 246, "1-", kWhite, 11, Edge::LeftToWindowEdge},
    {&TForm1::Label16, "Label16", 695, 343, QT_TRANSLATE_NOOP("TForm1", "Solens uppgång:"), kBlack},
    {&TForm1::soluppgang, "soluppgang", 695, 356, "1-", kBlack, 11, Edge::LeftToWindowEdge},
    {&TForm1::Label21, "Label21", 695, 374, QT_TRANSLATE_NOOP("TForm1", "Står som högst:"), kBlack},
    {&TForm1::solhogstupp, "solhogstupp", 695, 387, "1-", kBlack, 11, Edge::LeftToWindowEdge},
    {&TForm1::Label18, "Label18", 695, 406, QT_TRANSLATE_NOOP("TForm1", "Solens nedgång:"), kBlack},
    {&TForm1::solnedgang, "solnedgang", 695, 419, "1-", kBlack, 11, Edge::LeftToWindowEdge},
};

// The headings of the year, month and day columns above the calendar.
const LabelRow kYearLabel[] = {{&TForm1::Label1, "Label1", 311, 87, QT_TRANSLATE_NOOP("TForm1", "År:"), kWhite}};
const LabelRow kMonthLabel[] = {{&TForm1::Label2, "Label2", 362, 87, QT_TRANSLATE_NOOP("TForm1", "Månad:"), kWhite}};
const LabelRow kDayLabel[] = {{&TForm1::Label4, "Label4", 409, 87, QT_TRANSLATE_NOOP("TForm1", "Dag:"), kWhite}};
const LabelRow kZoneLabel[] = {{&TForm1::Label17, "Label17", 313, 7, QT_TRANSLATE_NOOP("TForm1", "Tidzon:"), kWhite}};

// The place in both notations under the map; the one not chosen is silver.
const LabelRow kCoordinateLabels[] = {
    {&TForm1::latlongdec, "latlongdec", 314, 415, "-----", kWhite, 13},
    {&TForm1::Labeldec, "Labeldec", 314, 432, QT_TRANSLATE_NOOP("TForm1", "Decimalgrader"), kWhite},
    {&TForm1::latlongdeg, "latlongdeg", 671, 415, "-----", kSilver, 13, Edge::Right},
    {&TForm1::Labeldeg, "Labeldeg", 671, 432, QT_TRANSLATE_NOOP("TForm1", "Grader, minuter"), kSilver, 11, Edge::Right},
};

} // namespace

void TForm1::BuildDesign() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Orbelin 3.3"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(kClientWidth, kClientHeight);
    setFont(windowFont(11, false));
    setWindowIcon(orbelin::resources::IconOf(QString::fromLatin1(orbelin::assets::kProgramIcon32)));
    background_ = orbelin::resources::Load(QString::fromLatin1(orbelin::assets::kBackground));
    // The background picture covers the client area, and paintEvent copies it
    // wherever the window is painted: the toolkit need not fill the window
    // with the palette's colour under it first.
    setAttribute(Qt::WA_OpaquePaintEvent,
                 !background_.hasAlphaChannel() && background_.size() == QSize(kClientWidth, kClientHeight));

    // In this order: what is built later lies above what was built before.
    BuildMoonView();
    BuildDayPanel();
    BuildCalendar();
    BuildTimeZone();
    BuildMap();
    BuildCoordinateLists();
    BuildTimers();
    WireEvents();
    // The command buttons, help panel and links, then the notification area's icons.
    BuildChrome();
    BuildTrayPresence();
    BuildCalendarMenu();
    BuildAccessibility();
}

void TForm1::BuildMoonView() {
    // The black picture panel, the phase days and the Moon's values.
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, 310, 310);
    SetColours(Panel1, kWhite, TextRoles::All, kBlack);
    for (int n = 1; n <= 28; ++n) {
        const int top = n == 28 ? 2 : n == 25 ? 8 : 5;
        auto* picture = new orbelin::TPhasePicture(Panel1, orbelin::assets::PhasePicture(n));
        picture->setObjectName(QStringLiteral("Image%1").arg(n));
        picture->setGeometry(5, top, 300, 300);
        Image[static_cast<std::size_t>(n)] = picture;
    }
    // Over the picture, which every step of the animation paints again.
    Panel1Caption = makeLabel<orbelin::TCaption>(Panel1, QStringLiteral("Panel1Caption"), 4, 294,
                                                 tr("+/- 1 dag"), 11, false, kWhite);
    Panel1Caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    newimg = makePicture(this, QStringLiteral("newimg"), QRect(8, 311, 30, 30),
                         QString::fromLatin1(orbelin::assets::kNewMoonIcon));
    firstimg = makePicture(this, QStringLiteral("firstimg"), QRect(8, 351, 30, 30),
                           QString::fromLatin1(orbelin::assets::kFirstQuarterIcon));
    fullimg = makePicture(this, QStringLiteral("fullimg"), QRect(8, 391, 30, 30),
                          QString::fromLatin1(orbelin::assets::kFullMoonIcon));
    lastimg = makePicture(this, QStringLiteral("lastimg"), QRect(8, 431, 30, 30),
                          QString::fromLatin1(orbelin::assets::kLastQuarterIcon));
    addLabels(*this, kPhaseDayLabels);
    for (const PhaseDaysRow& r : kPhaseDays) {
        auto* days = new components::TFocusLabel(this);
        days->setObjectName(QString::fromLatin1(r.name));
        days->setFont(windowFont(11, true));
        SetColours(days, kWhite);
        days->move(114, r.y);
        orbelin::SetLabelText(days, QString());
        this->*r.label = days;
    }
    Image31 = makePicture(this, QStringLiteral("Image31"), QRect(166, 319, 9, 38),
                          QString::fromLatin1(orbelin::assets::kImage31));
    Image32 = makePicture(this, QStringLiteral("Image32"), QRect(166, 364, 11, 50),
                          QString::fromLatin1(orbelin::assets::kImage32));
    addLabels(*this, kMoonValueLabels);
    Button1 = makeButton(this, QStringLiteral("Button1"), QRect(686, 157, 108, 25),
                         tr("Visa månfas"));
    Button1->hide();
}

void TForm1::BuildDayPanel() {
    // The six times, then the year and month lists with their headings.
    addLabels(*this, kDayTimeLabels);
    addLabels(*this, kYearLabel);
    // 1600 ... 2999.
    ListBox1 = makeList(this, QStringLiteral("ListBox1"), QRect(311, 104, 50, 129), 1400,
                        [](int row) { return QString::number(1600 + row); });
    addLabels(*this, kMonthLabel);
    ListBox2 = makeList(this, QStringLiteral("ListBox2"), QRect(363, 104, 41, 129), 12,
                        [](int row) { return QString::number(1 + row); });
    addLabels(*this, kDayLabel);
}

void TForm1::BuildCalendar() {
    // Held until FormCreate has applied the settings and the place: the day
    // is computed once, for all of them.
    NKCalendar = new TNKCalendar(this, TNKCalendar::Held);
    NKCalendar->setObjectName(QStringLiteral("NKCalendar"));
    NKCalendar->setGeometry(406, 104, 265, 129);
    NKCalendar->setFont(windowFont(11, false));
    const TCalendarOptions options{coAutoDeleteMarks, coCalcAstroData, coGridLines,
                                   coFrameSelection, coShowMarks, coUseCurrentDate};
    NKCalendar->SetCalendarOptions(options - coCalcAstroData);
    NKCalendar->SetDrawStyle(cdsColorGrid);
    NKCalendar->SetGermanState(gsNone);
    NKCalendar->SetStartOfWeek(dowMonday);
    NKCalendar->SetSaturdayAsSunday(false);
    TCalendarColors background = TCalendarColors::DefaultBackground();
    background.SetMarked(clLime);
    NKCalendar->SetBackgroundColors(background);
    TCalendarColors text = TCalendarColors::DefaultText();
    // Black, not the theme's text colour: the numbers of the fishing days stay
    // readable on lime (15:1) whatever the desktop's colours are.
    text.SetMarked(clBlack);
    NKCalendar->SetTextColors(text);
    NKCalendar->SetCalendarOptions(options);

    // In the calendar's last week row only the first two columns ever hold a
    // day, so the fishing box stands in the blank cells to their right.
    Checkfiske = makeCheckBox(this, QStringLiteral("Checkfiske"), QRect(518, 214, 153, 19),
                              tr("Visa bra fiskedagar"));
    CheckStart = makeCheckBox(this, QStringLiteral("CheckStart"), QRect(510, 88, 162, 14),
                              tr("Starta program minimerat"));
    ButtonSpara = makeButton(this, QStringLiteral("ButtonSpara"), QRect(686, 70, 108, 25),
                             tr("Spara ändringar"));
    Buttonweek = makeButton(this, QStringLiteral("Buttonweek"), QRect(686, 99, 108, 25),
                            tr("Veckostart mån/sön"));
}

void TForm1::BuildTimeZone() {
    addLabels(*this, kZoneLabel);
    Check05 = makeCheckBox(this, QStringLiteral("Check05"), QRect(388, 8, 110, 14),
                           QStringLiteral("+0.5h (+30 min)"));
    Checksommar = makeCheckBox(this, QStringLiteral("Checksommar"), QRect(516, 8, 100, 14),
                               tr("Sommartid"));
    // The 25 fixed zones, then the system's own zone by its name.
    systemZone = std::make_shared<const NKDayEvents::TIanaZone>(
        platform::services().timeZone->ZoneId());
    zone = TNKCalendar::Utc(); // until the settings choose
    ListBox3 = makeList(this, QStringLiteral("ListBox3"), QRect(310, 24, 360, 61),
                        QStringList(orbelin::ZoneEntries())
                            << orbelin::SystemZoneEntry(systemZone->IsKnown()
                                                            ? QString::fromLatin1(systemZone->Id())
                                                            : QString()));
    // The longer zone names run past the list's right edge; a row's tip shows it whole.
    ListBox3->SetTextTips(true);
    // The system's zone is named as the tz database names it, "America/New_York":
    // its underscore needs the row's last pixel row free below it.
    ListBox3->SetTextRaise(1);
}

void TForm1::BuildMap() {
    // Bottom to top: the map, which paints the marker and its rays over its
    // picture; its read-out, which paints them over itself too; the
    // cross-hair's lines. The read-out and the lines wait for the pointer
    // (BuildPointerMarks).
    Panelmap = new QWidget(this);
    Panelmap->setObjectName(QStringLiteral("Panelmap"));
    Panelmap->setGeometry(311, 235, 360, 180);
    map = new TMapPicture(Panelmap);
    map->setObjectName(QStringLiteral("map"));
    map->setGeometry(0, 0, 360, 180);
    map->setCursor(Qt::CrossCursor);
    map->setPixmap(orbelin::resources::Load(QString::fromLatin1(orbelin::assets::kWorldMap)));
    // The marker and its rays, which the map paints. Each ray's picture serves
    // two rays, and is decoded once for both.
    prick = map->AddRay(QRect(180, 32, 4, 4), orbelin::resources::Load(QString::fromLatin1(orbelin::assets::kMarker)));
    const QPixmap horizontal = orbelin::resources::Load(QString::fromLatin1(orbelin::assets::kRayHorizontal));
    const QPixmap vertical = orbelin::resources::Load(QString::fromLatin1(orbelin::assets::kRayVertical));
    const struct {
        orbelin::TMapRay* TForm1::*ray;
        QRect place;
        const QPixmap& picture;
    } rays[] = {
        {&TForm1::prickvanst, {175, 33, 5, 2}, horizontal},
        {&TForm1::prickhoger, {184, 33, 5, 2}, horizontal},
        {&TForm1::prickupp, {181, 27, 2, 5}, vertical},
        {&TForm1::prickner, {181, 36, 2, 5}, vertical},
    };
    for (const auto& r : rays)
        this->*r.ray = map->AddRay(r.place, r.picture);
    // The map covers every pixel of its own with its picture: the toolkit
    // paints no background under it.
    map->setAttribute(Qt::WA_OpaquePaintEvent);
}

void TForm1::BuildPointerMarks() {
    // The read-out, which paints the marker and the rays over itself, and the
    // lines above it.
    auto* readout = new orbelin::TMapReadout(Panelmap, *map);
    readout->setObjectName(QStringLiteral("latlongmap"));
    readout->setFont(windowFont(16, true));
    readout->move(0, 160);
    orbelin::SetLabelText(readout, QStringLiteral("----"));
    SetColours(readout, kWhite, TextRoles::All, kBlack);
    map->AddRayCover(readout);
    // The read-out lies over the map's lower left corner; the pointer goes
    // through it to the map, so that the corner can be picked and read too.
    readout->setAttribute(Qt::WA_TransparentForMouseEvents);
    readout->hide();
    latlongmap_ = readout;
    // The cross-hair: two lines across the map and two down it, which leave
    // an open square around the pointer. Each picture serves two lines.
    const QPixmap across = orbelin::resources::Load(QString::fromLatin1(orbelin::assets::kCrossHairHorizontal));
    const QPixmap down = orbelin::resources::Load(QString::fromLatin1(orbelin::assets::kCrossHairVertical));
    const struct {
        QLabel* TForm1::*line;
        const char* name;
        QRect place;
        const QPixmap& picture;
    } lines[] = {
        {&TForm1::vansterhoger1_, "vansterhoger1", {0, 0, 360, 1}, across},
        {&TForm1::vansterhoger2_, "vansterhoger2", {0, 0, 360, 1}, across},
        {&TForm1::uppner1_, "uppner1", {0, 0, 1, 180}, down},
        {&TForm1::uppner2_, "uppner2", {0, 0, 1, 180}, down},
    };
    for (const auto& l : lines) {
        QLabel* line = makePicture(Panelmap, QString::fromLatin1(l.name), l.place, l.picture);
        // A line only shows: the pointer goes through it to the map.
        line->setAttribute(Qt::WA_TransparentForMouseEvents);
        line->hide();
        this->*l.line = line;
    }
    SpeakPointerMarks();
}

QLabel* TForm1::latlongmap() {
    if (!latlongmap_)
        BuildPointerMarks();
    return latlongmap_;
}

QLabel* TForm1::vansterhoger1() {
    latlongmap();
    return vansterhoger1_;
}

QLabel* TForm1::vansterhoger2() {
    latlongmap();
    return vansterhoger2_;
}

QLabel* TForm1::uppner1() {
    latlongmap();
    return uppner1_;
}

QLabel* TForm1::uppner2() {
    latlongmap();
    return uppner2_;
}

void TForm1::BuildCoordinateLists() {
    // Whole degrees left, hundredths right; the minute lists that lie over the
    // hundredths in the degrees-and-minutes notation wait for it (BuildMinuteLists).
    ListLat1 = makeList(this, QStringLiteral("ListLat1"), QRect(179, 310, 73, 52),
                        orbelin::kLatitudeEntryCount, orbelin::LatitudeEntry);
    ListLong1 = makeList(this, QStringLiteral("ListLong1"), QRect(179, 362, 73, 52),
                         orbelin::kLongitudeEntryCount, orbelin::LongitudeEntry);
    ListLat2 = makeList(this, QStringLiteral("ListLat2"), QRect(253, 310, 56, 52), 100,
                        orbelin::TwoDigitEntry);
    ListLong2 = makeList(this, QStringLiteral("ListLong2"), QRect(253, 362, 56, 52), 100,
                         orbelin::TwoDigitEntry);
    RadioGroup1 =
        new TRadioGroup(this, QStringLiteral("RadioGroup1"), QRect(176, 415, 133, 59),
                        tr("Visa Lat. / Long."),
                        {tr("Decimalgrader"), tr("Grader, minuter")});
    RadioGroup1->setFont(windowFont(11, false));
    SetColours(RadioGroup1, kBlack, TextRoles::All, kWhite);
    RadioGroup1->SetItemIndex(0);
    addLabels(*this, kCoordinateLabels);
}

void TForm1::BuildMinuteLists() {
    // Over the hundredths lists, and under the notation's choice.
    listlatdeg_ = makeList(this, QStringLiteral("Listlatdeg"), QRect(253, 310, 56, 52), 60,
                           orbelin::TwoDigitEntry);
    listlongdeg_ = makeList(this, QStringLiteral("Listlongdeg"), QRect(253, 362, 56, 52), 60,
                            orbelin::TwoDigitEntry);
    for (TListBox* list : {listlatdeg_, listlongdeg_}) {
        list->hide();
        list->stackUnder(RadioGroup1);
    }
    orbelin::Wire(listlatdeg_->OnClick, this, "ListlatdegClick", &TForm1::ListlatdegClick);
    orbelin::Wire(listlongdeg_->OnClick, this, "ListlongdegClick", &TForm1::ListlongdegClick);
    ShowMinutes();
    SpeakMinuteLists();
}

orbelin::TListBox* TForm1::Listlatdeg() {
    if (!listlatdeg_)
        BuildMinuteLists();
    return listlatdeg_;
}

orbelin::TListBox* TForm1::Listlongdeg() {
    Listlatdeg();
    return listlongdeg_;
}

void TForm1::BuildTimers() {
    const struct {
        QTimer* TForm1::*timer;
        const char* name;
        int ms;
        bool running;
    } timers[] = {
        {&TForm1::Timer1, "Timer1", 100, false},                  // the phase animation
        {&TForm1::Timer4, "Timer4", 1000, false},                 // the marker's blink
        {&TForm1::Timer3, "Timer3", 10'000, false},               // hides the cross-hair the pointer showed
        {&TForm1::Timerprickrorlig, "Timerprickrorlig", 100, true}, // the marker's rays
        {&TForm1::Timerstartaom, "Timerstartaom", 14'400'000, true}, // the 4-hour restart
    };
    for (const auto& t : timers)
        this->*t.timer = makeTimer(this, QString::fromLatin1(t.name), t.ms, t.running);
}

void TForm1::WireEvents() {
    using orbelin::Wire;
    // The calendar: a day's click refreshes the Moon view before the day changes.
    Wire(NKCalendar->OnChange, this, "CalendarChange", &TForm1::CalendarChange);
    Wire(NKCalendar->OnUserWrite, this, "CalendarUserWrite", &TForm1::CalendarUserWrite);
    Wire(NKCalendar->OnClick, this, "Button1Click", &TForm1::Button1Click);
    Wire(NKCalendar->OnMonthChange, this, "CalendarMonthChange", &TForm1::CalendarMonthChange);
    Wire(NKCalendar->OnYearChange, this, "CalendarMonthChange", &TForm1::CalendarMonthChange);
    // The lists run their handlers on a user's selection only.
    Wire(ListBox1->OnClick, this, "ListBox1Click", &TForm1::ListBox1Click);
    Wire(ListBox2->OnClick, this, "ListBox2Click", &TForm1::ListBox2Click);
    Wire(ListBox3->OnClick, this, "ListBox3Click", &TForm1::ListBox3Click);
    Wire(ListLat1->OnClick, this, "ListLat1Click", &TForm1::ListLat1Click);
    Wire(ListLong1->OnClick, this, "ListLong1Click", &TForm1::ListLong1Click);
    Wire(ListLat2->OnClick, this, "ListLat2Click", &TForm1::ListLat2Click);
    Wire(ListLong2->OnClick, this, "ListLong2Click", &TForm1::ListLong2Click);
    Wire(RadioGroup1->OnClick, this, "RadioGroup1Click", &TForm1::RadioGroup1Click);
    Wire(map->OnMouseMove, this, "mapMouseMove", &TForm1::mapMouseMove);
    Wire(map->OnClick, this, "mapClick", &TForm1::mapClick);
    // A check box runs its handler on every change of state, also one made from code.
    Wire(Checkfiske, &QCheckBox::toggled, this, "CheckfiskeClick", &TForm1::CheckfiskeClick);
    Wire(Checksommar, &QCheckBox::toggled, this, "ChecksommarClick", &TForm1::ChecksommarClick);
    Wire(Check05, &QCheckBox::toggled, this, "Check05Click", &TForm1::Check05Click);
    Wire(CheckStart, &QCheckBox::toggled, this, "CheckStartClick", &TForm1::CheckStartClick);
    Wire(ButtonSpara, &QPushButton::clicked, this, "ButtonSparaClick", &TForm1::ButtonSparaClick);
    Wire(Buttonweek, &QPushButton::clicked, this, "ButtonweekClick", &TForm1::ButtonweekClick);
    Wire(Button1, &QPushButton::clicked, this, "Button1Click", &TForm1::Button1Click);
    Wire(Timer1, &QTimer::timeout, this, "Timer1Timer", &TForm1::Timer1Timer);
    Wire(Timer4, &QTimer::timeout, this, "Timer4Timer", &TForm1::Timer4Timer);
    Wire(Timer3, &QTimer::timeout, this, "Timer3Timer", &TForm1::Timer3Timer);
    Wire(Timerprickrorlig, &QTimer::timeout, this, "TimerprickrorligTimer",
         &TForm1::TimerprickrorligTimer);
    Wire(Timerstartaom, &QTimer::timeout, this, "TimerstartaomTimer", &TForm1::TimerstartaomTimer);
}

void TForm1::paintEvent(QPaintEvent* event) {
    // The background picture, of the client area's size, copied where the
    // window is painted. In bands of at most 64 rows: the toolkit hands a
    // taller copy to a pool of threads, which it starts for it, and those
    // threads cost more than the copy of 800 x 480 pixels they would share.
    constexpr int kBand = 64;
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& r : event->region())
        for (int top = r.top(); top <= r.bottom(); top += kBand) {
            const QRect band(r.left(), top, r.width(), std::min(kBand, r.bottom() + 1 - top));
            p.drawPixmap(band.topLeft(), background_, band);
        }
}
