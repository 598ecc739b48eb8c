// The window for a screen reader and the keyboard: every control named in
// the window's language, the calendar's days read with what the Moon view
// says of them, the Tab order set in reading order, the focus frame, links
// opened with Enter and the help panel closed with Escape.
#include "app/Accessibility.h"

#include "app/MeanPhase.h"
#include "app/Widgets.h"
#include "app/orbelin333Unit.h"
#include "calendar/CalendarAccessible.h"
#include "calendar/NKCal.h"
#include "components/FocusLabel.h"
#include "components/UrlLabel.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

#include <cmath>

namespace orbelin {

namespace {

struct TSpoken {
    QAccessible::Role role = QAccessible::NoRole;
    std::function<QString()> name; // empty: skipped
};

QHash<const QObject*, TSpoken>& spoken() {
    static QHash<const QObject*, TSpoken> widgets;
    return widgets;
}

// A widget read as its entry says. A link can also be pressed.
class TSpokenWidget final : public QAccessibleWidget {
public:
    TSpokenWidget(QWidget* widget, const TSpoken& how)
        : QAccessibleWidget(widget, how.role), how_(how) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && how_.name)
            return how_.name();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (!how_.name)
            s.invisible = true;
        return s;
    }
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (how_.role == QAccessible::Link)
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& action) override {
        if (how_.role != QAccessible::Link || action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(widget(), &enter);
    }

private:
    TSpoken how_;
};

QAccessibleInterface* SpokenFactory(const QString&, QObject* object) {
    const auto it = spoken().constFind(object);
    if (it == spoken().constEnd() || !object->isWidgetType())
        return nullptr;
    return new TSpokenWidget(static_cast<QWidget*>(object), *it);
}

void Remember(QWidget* widget, TSpoken how) {
    static const bool installed = [] {
        QAccessible::installFactory(SpokenFactory);
        return true;
    }();
    (void)installed;
    if (!spoken().contains(widget))
        QObject::connect(widget, &QObject::destroyed, [widget] { spoken().remove(widget); });
    spoken().insert(widget, std::move(how));
    // The toolkit made the usual reading of a label whose text was set while
    // the window was built (it does at every change of text); that reading
    // gives way to this one.
    if (QAccessibleInterface* held = QAccessible::queryAccessibleInterface(widget);
        held && !dynamic_cast<TSpokenWidget*>(held))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(held));
}

} // namespace

void SpeakAs(QWidget* widget, QAccessible::Role role, std::function<QString()> name) {
    Remember(widget, {role, std::move(name)});
}

void Silent(QWidget* widget) { Remember(widget, {QAccessible::Graphic, {}}); }

// ---------------------------------------------------------------------------
// TFocusFrame

TFocusFrame::TFocusFrame(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("FocusFrame"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    Silent(this);
    hide();
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { Follow(now); });
}

void TFocusFrame::Follow(QWidget* focused) {
    if (target_)
        target_->removeEventFilter(this);
    target_ = focused && focused != this && parentWidget()->isAncestorOf(focused) ? focused : nullptr;
    if (target_)
        target_->installEventFilter(this);
    Place();
}

void TFocusFrame::Place() {
    if (!target_ || !target_->isVisible()) {
        hide();
        return;
    }
    constexpr int kWidth = kBandWidth + 2;
    const QPoint at = target_->mapTo(parentWidget(), QPoint(0, 0));
    setGeometry(QRect(at, target_->size()).adjusted(-kWidth, -kWidth, kWidth, kWidth));
    raise();
    show();
    update();
}

bool TFocusFrame::eventFilter(QObject* watched, QEvent* e) {
    if (watched == target_) {
        switch (e->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide: Place(); break;
        case QEvent::Destroy: target_ = nullptr; hide(); break;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, e);
}

void TFocusFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect outer = rect();
    const QRect band = outer.adjusted(1, 1, -1, -1);
    const QRect inner = band.adjusted(kBandWidth, kBandWidth, -kBandWidth, -kBandWidth);
    QRegion ring(outer);
    ring -= QRegion(inner.adjusted(1, 1, -1, -1));
    p.setClipRegion(ring);
    p.fillRect(outer, QColor(kLine));
    p.fillRect(band, QColor(kBand));
    p.fillRect(inner, QColor(kLine));
}

} // namespace orbelin

namespace {

// The Moon view's word for a phase slot of the picture (1 new, 2..15
// waxing, 16 and 17 full, 18..31 waning).
QString PhaseWord(int slot) {
    if (slot <= 1)
        return TForm1::tr("nymåne");
    if (slot >= 16 && slot <= 17)
        return TForm1::tr("fullmåne");
    return slot < 16 ? TForm1::tr("växande") : TForm1::tr("avtagande");
}

// A value label read as one phrase: the pattern with the label's text.
template <class Label>
void Phrase(Label* value, const QString& pattern) {
    orbelin::SpeakAs(value, QAccessible::StaticText,
                     [value, pattern] { return pattern.arg(value->text()); });
}

// A place in whole hundredths of a degree, "plats 59,33° N 18,07° Ö"; longitude WEST positive.
QString PlaceText(double latitudeNorth, double longitudeWest) {
    const QLocale numbers;
    const auto degrees = [&](double v) { return numbers.toString(std::abs(v), 'f', 2); };
    return TForm1::tr("plats %1° %2 %3° %4")
        .arg(degrees(latitudeNorth), latitudeNorth < 0 ? TForm1::tr("S") : TForm1::tr("N"),
             degrees(longitudeWest), longitudeWest > 0 ? TForm1::tr("V") : TForm1::tr("Ö"));
}

} // namespace

void TForm1::BuildAccessibility() {
    // The selected list entries and the calendar's selected day, in a blue
    // that white text on it and the frame on white both stand out from.
    QPalette selection = palette();
    selection.setColor(QPalette::Highlight, orbelin::colours::kSelection);
    selection.setColor(QPalette::HighlightedText, orbelin::colours::kWhite);
    setPalette(selection);
    SpeakMoonView();
    SpeakDayPanel();
    SpeakCalendar();
    SpeakMapAndChrome();
    SetReadingOrder();
    FocusFrame = new orbelin::TFocusFrame(this);
}

void TForm1::SpeakMoonView() {
    using orbelin::SpeakAs;
    using orbelin::Silent;
    for (std::size_t n = 1; n < Image.size(); ++n)
        SpeakAs(Image[n], QAccessible::Graphic, [this] {
            const auto percent = static_cast<long long>(std::nearbyint(NKCalendar->MoonIllumination() * 100));
            return tr("Månen %1 % belyst, %2").arg(percent).arg(PhaseWord(targetSlot));
        });
    // The phase rows: each read as one phrase, reachable with Tab for its
    // tooltip (the exact instants); the names in front of them are said by the rows.
    Phrase(newmoon, tr("Nymåne: %1"));
    Phrase(firstq, tr("Växande halvmåne: %1"));
    Phrase(fullmoon, tr("Fullmåne: %1"));
    Phrase(lastq, tr("Avtagande halvmåne: %1"));
    for (QWidget* w : std::initializer_list<QWidget*>{Label5, Label6, Label7, Label8, Label36, Label37,
                                                      newimg, firstimg, fullimg, lastimg, Image31, Image32})
        Silent(w);
    Phrase(OrbelinVarde, tr("Månen belyst %1"));
    Phrase(mandistans, tr("Avstånd till månen %1"));
    Silent(Label19);
    Silent(Label22);
    // Never shown; its caption is the design's, its name the window's language.
    Button1->setAccessibleName(tr("Visa månfas"));
}

// The six times, each with its name, and the lists, named for what they
// choose; their headings are said by them.
void TForm1::SpeakDayPanel() {
    using orbelin::Silent;
    Phrase(uppgang, tr("Månens uppgång %1"));
    Phrase(hogstupp, tr("Månen står som högst %1"));
    Phrase(nedgang, tr("Månens nedgång %1"));
    Phrase(soluppgang, tr("Solens uppgång %1"));
    Phrase(solhogstupp, tr("Solen står som högst %1"));
    Phrase(solnedgang, tr("Solens nedgång %1"));
    for (QLabel* heading : {Label11, Label14, Label13, Label16, Label21, Label18})
        Silent(heading);

    ListBox3->setAccessibleName(tr("Tidszon"));
    ListBox1->setAccessibleName(tr("År"));
    ListBox2->setAccessibleName(tr("Månad"));
    ListLat1->setAccessibleName(tr("Latitud, grader"));
    ListLat2->setAccessibleName(tr("Latitud, hundradelar"));
    ListLong1->setAccessibleName(tr("Longitud, grader"));
    ListLong2->setAccessibleName(tr("Longitud, hundradelar"));
    for (QLabel* heading : {Label1, Label2, Label4, Label17})
        Silent(heading);
}

// Each day of the calendar with what the Moon view says of it.
void TForm1::SpeakCalendar() {
    struct TMonthNotes {
        int year = 0, month = 0;
        orbelin::MonthPhases phases;
    };
    auto scanned = std::make_shared<TMonthNotes>();
    NKAccessible::SetDayNotes(
        *NKCalendar,
        {[this, scanned](int day) {
             if (scanned->year != NKCalendar->Year() || scanned->month != NKCalendar->Month()) {
                 scanned->year = NKCalendar->Year();
                 scanned->month = NKCalendar->Month();
                 scanned->phases = orbelin::ScanMonth(scanned->year, scanned->month);
             }
             static const char* const kPhase[] = {nullptr, QT_TR_NOOP("nymåne"),
                                                  QT_TR_NOOP("växande halvmåne"),
                                                  QT_TR_NOOP("fullmåne"),
                                                  QT_TR_NOOP("avtagande halvmåne")};
             const int phase = day >= 1 && day <= 31
                                   ? scanned->phases.phaseOfDay[static_cast<std::size_t>(day)]
                                   : 0;
             return phase > 0 ? QStringList{tr(kPhase[phase])} : QStringList{};
         },
         tr("bra fiskedag")});
}

// The map, its marks and the place; the chrome's marks, help and links, and
// the keys that press a button or close the help.
void TForm1::SpeakMapAndChrome() {
    using orbelin::SpeakAs;
    using orbelin::Silent;
    SpeakAs(map, QAccessible::Graphic, [this] {
        return tr("Världskarta, %1").arg(PlaceText(NKCalendar->Latitude(), NKCalendar->Longitude()));
    });

    // The two marks do what "Veckostart mån/sön" does, which the keyboard reaches.
    for (QWidget* mark : std::initializer_list<QWidget*>{Imagestrack2, Imagedstrack})
        SpeakAs(mark, QAccessible::Button, [] { return tr("Veckostart mån/sön"); });
    const auto link = [](components::TUrlLabel* l, QString pattern) {
        SpeakAs(l, QAccessible::Link, [l, pattern] { return pattern.arg(l->text()); });
    };
    link(UrlLabel1, tr("Hemsida: %1"));
    link(UrlLabel3, tr("E-post: %1"));
    link(UrlLabel2, tr("Månbilderna: %1"));
    // Enter presses the focused button as Space does.
    for (QPushButton* b : {Button3, Button2, ButtonSpara, Buttonweek, ButtonHelpknapp})
        b->setAutoDefault(true);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setObjectName(QStringLiteral("EscapeClosesHelp"));
    connect(escape, &QShortcut::activated, this, [this] {
        if (panelHelp_ && panelHelp_->isVisible())
            ButtonHelpknappClick();
    });
}

void TForm1::SpeakHelpPanel() { orbelin::SpeakAs(panelHelp_, QAccessible::Pane, [] { return tr("Hjälp"); }); }

void TForm1::SpeakPointerMarks() {
    for (QWidget* line : std::initializer_list<QWidget*>{vansterhoger1_, vansterhoger2_, uppner1_, uppner2_})
        orbelin::Silent(line);
}

void TForm1::SpeakMinuteLists() {
    listlatdeg_->setAccessibleName(tr("Latitud, minuter"));
    listlongdeg_->setAccessibleName(tr("Longitud, minuter"));
    SetReadingOrder();
}

// Tab and Shift+Tab in reading order; the minute lists take their places
// once they are built.
void TForm1::SetReadingOrder() {
    const QWidgetList order = {newmoon,   firstq,    fullmoon,   lastq,      ListBox3,
                               Check05,   Checksommar, CheckStart, ListBox1, ListBox2,
                               NKCalendar, Checkfiske, ListLat1,  ListLat2,  listlatdeg_,
                               ListLong1, ListLong2, listlongdeg_,
                               RadioGroup1->findChild<QRadioButton*>(QStringLiteral("RadioGroup10")),
                               RadioGroup1->findChild<QRadioButton*>(QStringLiteral("RadioGroup11")),
                               Button3,   Button2,   ButtonSpara, Buttonweek, ButtonHelpknapp,
                               UrlLabel1, UrlLabel3, UrlLabel2};
    QWidget* before = nullptr;
    for (QWidget* w : order) {
        if (!w)
            continue;
        if (before)
            setTabOrder(before, w);
        before = w;
    }
}
