// The window's design: every control at its pixel place with its look, its
// texts and the handler its events run.
#include "app/orbelin333Unit.h"

#include "app/HandlerNet.h"
#include "app/Places.h"
#include "app/Resources.h"
#include "app/Widgets.h"
#include "calendar/IanaZone.h"
#include "calendar/NKCal.h"
#include "calendar/NKUtils.h"
#include "platform/Platform.h"

#include <QCheckBox>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTime>
#include <QTimer>

#include <cmath>

using orbelin::TListBox;
using orbelin::TMapPicture;
using orbelin::TRadioGroup;

namespace {

const QColor kWhite(255, 255, 255);
const QColor kSilver(192, 192, 192);
const QColor kBlack(0, 0, 0);

// The window font, "MS Sans Serif", stands for an installed sans-serif face at
// the same pixel size, narrowed to about the old face's width so that every
// text fits the box the layout gives it.
QFont windowFont(int pixels, bool bold) {
    static const bool substituted = [] {
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   {QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
        return true;
    }();
    (void)substituted;
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setStyleHint(QFont::SansSerif);
    f.setStretch(85);
    return f;
}

void setColours(QWidget* w, const QColor& text, const QColor* background = nullptr) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::ButtonText, text);
    if (background) {
        p.setColor(QPalette::Window, *background);
        p.setColor(QPalette::Base, *background);
        w->setAutoFillBackground(true);
    }
    w->setPalette(p);
}

// Right-anchored labels keep their right edge when their text changes.
constexpr const char* kRightEdge = "rightEdge";

QLabel* makeLabel(QWidget* parent, const QString& name, int x, int y, const QString& text,
                  int pixels, bool bold, const QColor& colour) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setFont(windowFont(pixels, bold));
    setColours(l, colour);
    l->move(x, y);
    orbelin::SetLabelText(l, text);
    return l;
}

QLabel* makeRightLabel(QWidget* parent, const QString& name, int right, int y,
                       const QString& text, int pixels, bool bold, const QColor& colour) {
    QLabel* l = makeLabel(parent, name, right, y, QString(), pixels, bold, colour);
    l->setAlignment(Qt::AlignRight | Qt::AlignTop);
    l->setProperty(kRightEdge, right);
    orbelin::SetLabelText(l, text);
    return l;
}

// A fixed picture from the program's resources.
QLabel* makePicture(QWidget* parent, const QString& name, const QRect& place,
                    const QString& resource) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setGeometry(place);
    const QPixmap pm = orbelin::resources::Load(resource);
    if (!pm.isNull())
        l->setPixmap(pm);
    return l;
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
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(150, 150, 150));
    p.setColor(QPalette::Disabled, QPalette::Base, QColor(190, 190, 190));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(60, 60, 60));
    c->setPalette(p);
    c->setAutoFillBackground(true);
    return c;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QRect& place,
                        const QString& text) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setGeometry(place);
    b->setFont(windowFont(11, false));
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

TListBox* makeList(QWidget* parent, const QString& name, const QRect& place,
                   const QStringList& items) {
    auto* l = new TListBox(parent, name, place, 13);
    l->setFont(windowFont(11, false));
    l->SetItems(items);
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

void SetLabelText(QLabel* label, const QString& text) {
    label->setText(text);
    label->adjustSize();
    const QVariant right = label->property(kRightEdge);
    if (right.isValid())
        label->move(right.toInt() - label->width(), label->y());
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

QString TimeText(double dateTime) {
    // The calendar gives each instant as a date-time of its local day, whose
    // fraction taken positive is the time of day, also before 1899-12-30.
    const double t = NKUtils::TimePart(dateTime);
    long long ms = std::llround(t * 86'400'000.0);
    if (ms >= 86'400'000)
        ms = 86'399'999;
    if (ms < 0)
        ms = 0;
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms))
        .toString(platform::services().locale->LongTimeFormat());
}

} // namespace orbelin

void TForm1::BuildDesign() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Orbelin 3.3"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(kClientWidth, kClientHeight);
    setFont(windowFont(11, false));
    setWindowIcon(orbelin::resources::IconOf(orbelin::resources::ProgramIcon()));
    background_ = orbelin::resources::Load(orbelin::resources::Background());

    // --- Moon view: the black picture panel and the phase dates -----------------
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, 310, 310);
    setColours(Panel1, kWhite, &kBlack);
    for (int n = 1; n <= 28; ++n) {
        const int top = n == 28 ? 2 : n == 25 ? 8 : 5;
        auto* picture = new orbelin::TPhasePicture(Panel1, orbelin::resources::PhasePicture(n));
        picture->setObjectName(QStringLiteral("Image%1").arg(n));
        picture->setGeometry(5, top, 300, 300);
        Image[static_cast<std::size_t>(n)] = picture;
    }
    Panel1Caption = makeLabel(Panel1, QStringLiteral("Panel1Caption"), 4, 294,
                              QStringLiteral("+/- 1 dag"), 11, false, kWhite);

    newimg = makePicture(this, QStringLiteral("newimg"), QRect(8, 311, 30, 30),
                         orbelin::resources::NewMoonIcon());
    firstimg = makePicture(this, QStringLiteral("firstimg"), QRect(8, 351, 30, 30),
                           orbelin::resources::FirstQuarterIcon());
    fullimg = makePicture(this, QStringLiteral("fullimg"), QRect(8, 391, 30, 30),
                          orbelin::resources::FullMoonIcon());
    lastimg = makePicture(this, QStringLiteral("lastimg"), QRect(8, 431, 30, 30),
                          orbelin::resources::LastQuarterIcon());
    Label5 = makeLabel(this, "Label5", 40, 320, QStringLiteral("Nymåne:"), 11, true, kWhite);
    Label6 = makeLabel(this, "Label6", 40, 352, QStringLiteral("Växande"), 11, true, kWhite);
    Label7 = makeLabel(this, "Label7", 40, 368, QStringLiteral("halvmåne:"), 11, true, kWhite);
    Label8 = makeLabel(this, "Label8", 40, 400, QStringLiteral("Fullmåne:"), 11, true, kWhite);
    Label36 = makeLabel(this, "Label36", 40, 432, QStringLiteral("Avtagande"), 11, true, kWhite);
    Label37 = makeLabel(this, "Label37", 40, 448, QStringLiteral("halvmåne:"), 11, true, kWhite);
    newmoon = makeLabel(this, "newmoon", 114, 320, QString(), 11, true, kWhite);
    firstq = makeLabel(this, "firstq", 114, 360, QString(), 11, true, kWhite);
    fullmoon = makeLabel(this, "fullmoon", 114, 400, QString(), 11, true, kWhite);
    lastq = makeLabel(this, "lastq", 114, 440, QString(), 11, true, kWhite);
    Image31 = makePicture(this, QStringLiteral("Image31"), QRect(166, 319, 9, 38),
                          orbelin::resources::Image31());
    Image32 = makePicture(this, QStringLiteral("Image32"), QRect(166, 364, 11, 50),
                          orbelin::resources::Image32());
    Label19 = makeLabel(this, "Label19", 695, 265, QStringLiteral("Orbelin:"), 11, true, kWhite);
    OrbelinVarde = makeLabel(this, "OrbelinVarde", 708, 278, QString(), 11, true, kWhite);
    Label22 = makeLabel(this, "Label22", 695, 297, QStringLiteral("Avstånd:"), 11, true, kWhite);
    mandistans = makeLabel(this, "mandistans", 708, 310, QString(), 11, true, kWhite);
    Button1 = makeButton(this, QStringLiteral("Button1"), QRect(686, 157, 108, 25),
                         QStringLiteral("Show moonphase"));
    Button1->hide();

    // --- day panel: the six times, the date lists, the calendar -----------------
    Label11 = makeLabel(this, "Label11", 695, 169, QStringLiteral("Månens uppgång:"), 11, true, kWhite);
    uppgang = makeLabel(this, "uppgang", 695, 182, QStringLiteral("1-"), 11, true, kWhite);
    Label14 = makeLabel(this, "Label14", 695, 201, QStringLiteral("Står som högst:"), 11, true, kWhite);
    hogstupp = makeLabel(this, "hogstupp", 695, 214, QStringLiteral("1-"), 11, true, kWhite);
    Label13 = makeLabel(this, "Label13", 695, 233, QStringLiteral("Månens nedgång:"), 11, true, kWhite);
    nedgang = makeLabel(this, "nedgang", 695, 246, QStringLiteral("1-"), 11, true, kWhite);
    Label16 = makeLabel(this, "Label16", 695, 343, QStringLiteral("Solens uppgång:"), 11, true, kBlack);
    soluppgang = makeLabel(this, "soluppgang", 695, 356, QStringLiteral("1-"), 11, true, kBlack);
    Label21 = makeLabel(this, "Label21", 695, 374, QStringLiteral("Står som högst:"), 11, true, kBlack);
    solhogstupp = makeLabel(this, "solhogstupp", 695, 387, QStringLiteral("1-"), 11, true, kBlack);
    Label18 = makeLabel(this, "Label18", 695, 406, QStringLiteral("Solens nedgång:"), 11, true, kBlack);
    solnedgang = makeLabel(this, "solnedgang", 695, 419, QStringLiteral("1-"), 11, true, kBlack);

    Label1 = makeLabel(this, "Label1", 311, 87, QStringLiteral("År:"), 11, true, kWhite);
    QStringList years;
    for (int y = 1600; y <= 2999; ++y)
        years << QString::number(y);
    ListBox1 = makeList(this, QStringLiteral("ListBox1"), QRect(311, 104, 50, 129), years);
    Label2 = makeLabel(this, "Label2", 362, 87, QStringLiteral("Månad:"), 11, true, kWhite);
    QStringList months;
    for (int m = 1; m <= 12; ++m)
        months << QString::number(m);
    ListBox2 = makeList(this, QStringLiteral("ListBox2"), QRect(363, 104, 41, 129), months);
    Label4 = makeLabel(this, "Label4", 409, 87, QStringLiteral("Dag:"), 11, true, kWhite);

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
                              QStringLiteral("Visa bra fiskedagar"));
    CheckStart = makeCheckBox(this, QStringLiteral("CheckStart"), QRect(510, 88, 162, 14),
                              QStringLiteral("Starta program minimerat"));
    ButtonSpara = makeButton(this, QStringLiteral("ButtonSpara"), QRect(686, 70, 108, 25),
                             QStringLiteral("Spara ändringar"));
    Buttonweek = makeButton(this, QStringLiteral("Buttonweek"), QRect(686, 99, 108, 25),
                            QStringLiteral("Veckostart mån/sön"));

    // --- time zone -----------------------------------------------------------------
    Label17 = makeLabel(this, "Label17", 313, 7, QStringLiteral("Tidzon:"), 11, true, kWhite);
    Check05 = makeCheckBox(this, QStringLiteral("Check05"), QRect(388, 8, 110, 14),
                           QStringLiteral("+0.5h (+30 min)"));
    Checksommar = makeCheckBox(this, QStringLiteral("Checksommar"), QRect(516, 8, 100, 14),
                               QStringLiteral("Sommartid"));
    // The 25 fixed zones, then the system's own zone by its name.
    systemZone = std::make_shared<const NKDayEvents::TIanaZone>(
        platform::services().timeZone->ZoneId());
    ListBox3 = makeList(this, QStringLiteral("ListBox3"), QRect(310, 24, 360, 61),
                        QStringList(orbelin::ZoneEntries())
                            << orbelin::SystemZoneEntry(systemZone->IsKnown()
                                                            ? QString::fromLatin1(systemZone->Id())
                                                            : QStringLiteral("UTC")));
    // The longer zone names run past the list's right edge; a row's tip shows it whole.
    for (int i = 0; i < ListBox3->Count(); ++i)
        ListBox3->item(i)->setToolTip(ListBox3->Item(i));

    // --- world map, bottom to top ------------------------------------------------------
    Panelmap = new QWidget(this);
    Panelmap->setObjectName(QStringLiteral("Panelmap"));
    Panelmap->setGeometry(311, 235, 360, 180);
    map = new TMapPicture(Panelmap);
    map->setObjectName(QStringLiteral("map"));
    map->setGeometry(0, 0, 360, 180);
    map->setCursor(Qt::CrossCursor);
    map->setPixmap(orbelin::resources::Load(orbelin::resources::WorldMap()));
    latlongmap = makeLabel(Panelmap, "latlongmap", 0, 160, QStringLiteral("----"), 16, true, kWhite);
    setColours(latlongmap, kWhite, &kBlack);
    // The read-out lies over the map's lower left corner; the pointer goes
    // through it to the map, so that the corner can be picked and read too.
    latlongmap->setAttribute(Qt::WA_TransparentForMouseEvents);
    latlongmap->hide();
    prick = makePicture(Panelmap, QStringLiteral("prick"), QRect(180, 32, 4, 4),
                        orbelin::resources::Marker());
    vansterhoger1 = makePicture(Panelmap, QStringLiteral("vansterhoger1"), QRect(0, 0, 360, 1),
                            orbelin::resources::LineAcross());
    vansterhoger2 = makePicture(Panelmap, QStringLiteral("vansterhoger2"), QRect(0, 0, 360, 1),
                            orbelin::resources::LineAcross());
    uppner1 = makePicture(Panelmap, QStringLiteral("uppner1"), QRect(0, 0, 1, 180),
                      orbelin::resources::LineDown());
    uppner2 = makePicture(Panelmap, QStringLiteral("uppner2"), QRect(0, 0, 1, 180),
                      orbelin::resources::LineDown());
    for (QLabel* line : {vansterhoger1, vansterhoger2, uppner1, uppner2})
        line->hide();
    prickvanst = makePicture(Panelmap, QStringLiteral("prickvanst"), QRect(175, 33, 5, 2),
                         orbelin::resources::RayHorizontal());
    prickhoger = makePicture(Panelmap, QStringLiteral("prickhoger"), QRect(184, 33, 5, 2),
                         orbelin::resources::RayHorizontal());
    prickupp = makePicture(Panelmap, QStringLiteral("prickupp"), QRect(181, 27, 2, 5),
                       orbelin::resources::RayVertical());
    prickner = makePicture(Panelmap, QStringLiteral("prickner"), QRect(181, 36, 2, 5),
                       orbelin::resources::RayVertical());

    // --- coordinate lists and texts ------------------------------------------------------
    ListLat1 = makeList(this, QStringLiteral("ListLat1"), QRect(179, 310, 73, 52),
                        orbelin::LatitudeEntries());
    ListLong1 = makeList(this, QStringLiteral("ListLong1"), QRect(179, 362, 73, 52),
                         orbelin::LongitudeEntries());
    ListLat2 = makeList(this, QStringLiteral("ListLat2"), QRect(253, 310, 56, 52),
                        orbelin::TwoDigitEntries(100));
    ListLong2 = makeList(this, QStringLiteral("ListLong2"), QRect(253, 362, 56, 52),
                         orbelin::TwoDigitEntries(100));
    Listlatdeg = makeList(this, QStringLiteral("Listlatdeg"), QRect(253, 310, 56, 52),
                          orbelin::TwoDigitEntries(60));
    Listlongdeg = makeList(this, QStringLiteral("Listlongdeg"), QRect(253, 362, 56, 52),
                           orbelin::TwoDigitEntries(60));
    Listlatdeg->hide();
    Listlongdeg->hide();
    RadioGroup1 = new TRadioGroup(this, QStringLiteral("RadioGroup1"), QRect(176, 415, 133, 59),
                                  QStringLiteral("Visa Lat. / Long."),
                                  {QStringLiteral("Decimalgrader"), QStringLiteral("Grader, minuter")});
    RadioGroup1->setFont(windowFont(11, false));
    setColours(RadioGroup1, kBlack, &kWhite);
    RadioGroup1->SetItemIndex(0);
    latlongdec = makeLabel(this, "latlongdec", 314, 415, QStringLiteral("-----"), 13, true, kWhite);
    Labeldec = makeLabel(this, "Labeldec", 314, 432, QStringLiteral("Decimalgrader"), 11, true, kWhite);
    latlongdeg = makeRightLabel(this, "latlongdeg", 671, 415, QStringLiteral("-----"), 13, true, kSilver);
    Labeldeg = makeRightLabel(this, "Labeldeg", 671, 432, QStringLiteral("Grader, minuter"), 11, true,
                              kSilver);

    // --- timers ----------------------------------------------------------------------
    Timer1 = makeTimer(this, QStringLiteral("Timer1"), 100, false);
    Timer4 = makeTimer(this, QStringLiteral("Timer4"), 1000, false);
    Timer3 = makeTimer(this, QStringLiteral("Timer3"), 10'000, true);
    Timerprickrorlig = makeTimer(this, QStringLiteral("Timerprickrorlig"), 100, true);
    Timerstartaom = makeTimer(this, QStringLiteral("Timerstartaom"), 14'400'000, true);

    // --- events ----------------------------------------------------------------------
    NKCalendar->OnChange = [this](QObject*) { orbelin::RunHandler("CalendarChange", [this] { CalendarChange(); }); };
    NKCalendar->OnClick = [this](QObject*) { orbelin::RunHandler("Button1Click", [this] { Button1Click(); }); };
    NKCalendar->OnMonthChange = [this](QObject*) { orbelin::RunHandler("CalendarMonthChange", [this] { CalendarMonthChange(); }); };
    NKCalendar->OnYearChange = [this](QObject*) { orbelin::RunHandler("CalendarMonthChange", [this] { CalendarMonthChange(); }); };
    ListBox1->OnClick = [this](QObject*) { orbelin::RunHandler("ListBox1Click", [this] { ListBox1Click(); }); };
    ListBox2->OnClick = [this](QObject*) { orbelin::RunHandler("ListBox2Click", [this] { ListBox2Click(); }); };
    ListBox3->OnClick = [this](QObject*) { orbelin::RunHandler("ListBox3Click", [this] { ListBox3Click(); }); };
    ListLat1->OnClick = [this](QObject*) { orbelin::RunHandler("ListLat1Click", [this] { ListLat1Click(); }); };
    ListLong1->OnClick = [this](QObject*) { orbelin::RunHandler("ListLong1Click", [this] { ListLong1Click(); }); };
    ListLat2->OnClick = [this](QObject*) { orbelin::RunHandler("ListLat2Click", [this] { ListLat2Click(); }); };
    ListLong2->OnClick = [this](QObject*) { orbelin::RunHandler("ListLong2Click", [this] { ListLong2Click(); }); };
    Listlatdeg->OnClick = [this](QObject*) { orbelin::RunHandler("ListlatdegClick", [this] { ListlatdegClick(); }); };
    Listlongdeg->OnClick = [this](QObject*) { orbelin::RunHandler("ListlongdegClick", [this] { ListlongdegClick(); }); };
    RadioGroup1->OnClick = [this](QObject*) { orbelin::RunHandler("RadioGroup1Click", [this] { RadioGroup1Click(); }); };
    map->OnMouseMove = [this](int x, int y) { orbelin::RunHandler("mapMouseMove", [this, x, y] { mapMouseMove(x, y); }); };
    map->OnClick = [this](QObject*) { orbelin::RunHandler("mapClick", [this] { mapClick(); }); };
    // A check box runs its handler on every change of state, also one made from code.
    connect(Checkfiske, &QCheckBox::toggled, this, [this] { orbelin::RunHandler("CheckfiskeClick", [this] { CheckfiskeClick(); }); });
    connect(Checksommar, &QCheckBox::toggled, this, [this] { orbelin::RunHandler("ChecksommarClick", [this] { ChecksommarClick(); }); });
    connect(Check05, &QCheckBox::toggled, this, [this] { orbelin::RunHandler("Check05Click", [this] { Check05Click(); }); });
    connect(CheckStart, &QCheckBox::toggled, this, [this] { orbelin::RunHandler("CheckStartClick", [this] { CheckStartClick(); }); });
    connect(ButtonSpara, &QPushButton::clicked, this, [this] { orbelin::RunHandler("ButtonSparaClick", [this] { ButtonSparaClick(); }); });
    connect(Buttonweek, &QPushButton::clicked, this, [this] { orbelin::RunHandler("ButtonweekClick", [this] { ButtonweekClick(); }); });
    connect(Button1, &QPushButton::clicked, this, [this] { orbelin::RunHandler("Button1Click", [this] { Button1Click(); }); });
    connect(Timer1, &QTimer::timeout, this, [this] { orbelin::RunHandler("Timer1Timer", [this] { Timer1Timer(); }); });
    connect(Timer4, &QTimer::timeout, this, [this] { orbelin::RunHandler("Timer4Timer", [this] { Timer4Timer(); }); });
    connect(Timer3, &QTimer::timeout, this, [this] { orbelin::RunHandler("Timer3Timer", [this] { Timer3Timer(); }); });
    connect(Timerprickrorlig, &QTimer::timeout, this,
            [this] { orbelin::RunHandler("TimerprickrorligTimer", [this] { TimerprickrorligTimer(); }); });
    connect(Timerstartaom, &QTimer::timeout, this, [this] { orbelin::RunHandler("TimerstartaomTimer", [this] { TimerstartaomTimer(); }); });

    // The command buttons, help panel and links, then the notification area's icons.
    BuildChrome();
    BuildTrayPresence();
}

void TForm1::paintEvent(QPaintEvent*) {
    // The background picture, stretched over the whole client area.
    QPainter p(this);
    p.drawPixmap(rect(), background_);
}
