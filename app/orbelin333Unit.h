// The main window Form1: the Moon view, the day panel, the world map with its
// marker, the coordinate lists and the time zone, around the month calendar.
//
// The window has a fixed 800 x 480 client area; its controls stand at fixed
// pixel places and carry the names they have always had (uppgang, ListLat1,
// Checksommar, ...), also as object names. Behaviour lives in the handlers,
// public members named control + event, which call one another for shared work
// and which tests call as the toolkit would. The handlers are defined in one
// source file per concern:
//   StartupSettings.cpp  start-up, the settings store and its file, Timer4
//   MoonView.cpp         the phase picture, phase dates, fishing days
//   DayPanel.cpp         the date lists and the six rise/set/transit times
//   Location.cpp         the world map, the marker and its rays
//   CoordinateLists.cpp  the degree, hundredths and minute lists, display format
//   TimeZone.cpp         the zone list, summer time, half hour, the system's zone
//   TrayPresence.cpp     the notification-area icon and menu, minimising, the restart
//   Chrome.cpp           the command buttons, the help panel, the week-start marks, the links
//   Layout.cpp           the design: every control, its place, look and wiring
//
// Units at the boundaries: latitude north positive, longitude WEST positive
// (whole degrees in latDegrees/longDegrees); a zone's offsets EAST of Greenwich.
#pragma once

#include "app/CommandLine.h"
#include "almanac/AlmanacOptions.h"
#include "app/MeanPhase.h"
#include "app/PhaseTimes.h"
#include "app/SettingsPlace.h"
#include "platform/LineStore.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;
class TNKCalendar;

namespace NKDayEvents {
class TIanaZone;
class TZone;
} // namespace NKDayEvents

namespace components {
class TFocusLabel;
class TTrayIcon;
class TUrlLabel;
} // namespace components

namespace orbelin {
class TListBox;
class TRadioGroup;
class TMapPicture;
class TMapRay;
} // namespace orbelin

class TForm1 : public QWidget {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 800;
    static constexpr int kClientHeight = 480;

    // Builds the window from its design, then runs FormCreate. The options
    // say where the settings file is kept, and go on to the restarted copy.
    explicit TForm1(QWidget* parent = nullptr, const orbelin::cli::Options& options = {});
    ~TForm1() override;

    // --- start-up and settings ------------------------------------------------
    void FormCreate();
    void ButtonSparaClick();
    void Timer4Timer();
    void CheckStartClick();

    // --- Moon view ---------------------------------------------------------------
    void Button1Click();
    void Timer1Timer();
    // The calendar's month or year changed: the year and month lists move to
    // it and the Moon view shows the new day.
    void CalendarMonthChange();

    // --- day panel ---------------------------------------------------------------
    void CalendarChange();
    // The calendar's writes of a day the user clicked or keyed, under WriteDay.
    void CalendarUserWrite(const std::function<void()>& writes);
    void ListBox1Click();
    void ListBox2Click();
    void CheckfiskeClick();
    void ButtonweekClick();

    // --- time zone ---------------------------------------------------------------
    void ListBox3Click();
    void ChecksommarClick();
    void Check05Click();
    // The last entry of ListBox3, the system's zone, is selected: each day
    // takes that zone's rules as they are on it, and the two boxes only show
    // what is in force at the day's noon.
    bool SystemZoneSelected() const;
    // The system's zone as the list names it (Universal Time when the system
    // names none the database knows).
    std::shared_ptr<const NKDayEvents::TIanaZone> systemZone;
    // The zone in force, in which every time the window computes, shows or
    // exports is read: the fixed zone of the list's hours and the boxes (with
    // both boxes off at start, line 2's hours as stored), or systemZone
    // itself. Only the list, the boxes and the settings file at start choose it.
    std::shared_ptr<const NKDayEvents::TZone> zone;

    // --- world map and marker --------------------------------------------------
    // x: pixel column 0..359 (longitude 180 - x west); y: pixel row 0..179 (latitude 90 - y).
    void mapMouseMove(int x, int y);
    void mapClick();
    void Timer3Timer();
    void TimerprickrorligTimer();

    // --- coordinate lists ------------------------------------------------------
    void ListLat1Click();
    void ListLong1Click();
    void ListLat2Click();
    void ListLong2Click();
    void ListlatdegClick();
    void ListlongdegClick();
    void RadioGroup1Click();

    // --- tray presence (TrayPresence.cpp) ------------------------------------------
    void Button2Click();   // "Minimera": hide to the notification area
    void Open1Click();     // "Öppna": show the window again
    void Close1Click();    // "Avsluta" in the menu: close the window
    void Button3Click();   // "Avsluta": close the window
    // The 4-hour mark: starts the new copy of the program, and closes only
    // when it started.
    void TimerstartaomTimer();
    // The close handler, run by every close whatever caused it.
    void FormClose();
    // The program's own file, found at start: what the 4-hour restart starts.
    QString programFile;
    // Where obpref.ini is read and saved, and the options the restarted copy gets.
    orbelin::SettingsPlace settingsPlace;
    QStringList restartArguments;

    // The visible notification-area icon with its menu, and the 28 hidden
    // holders of the phase icons (TrayIcon1 .. TrayIcon28; index 0 unused).
    components::TTrayIcon* Traymoon = nullptr;
    std::array<components::TTrayIcon*, 29> TrayIcon{};
    QMenu* PopupMenu1 = nullptr;
    QAction *Open1 = nullptr, *N1 = nullptr, *Close1 = nullptr;

    // The calendar's right-click menu (CalendarExport.cpp): the shown month's
    // events for the window's place and zone as an iCalendar file, written
    // as orbelin-almanac writes it. AskExportFile gives the file's name (the
    // toolkit's file dialog; empty: cancelled), replaceable for tests.
    QMenu* CalendarMenu = nullptr;
    QAction* ExportMonth1 = nullptr;
    std::function<QString(const QString& suggestedName)> AskExportFile;
    void ExportMonth1Click();
    // The almanac's request for the shown month, place and zone.
    almanac::TRequest MonthExport() const;

    // --- window chrome (Chrome.cpp) ----------------------------------------------------
    void ButtonHelpknappClick(); // shows or hides the help panel
    // Moves the window to the middle of a screen's available area (without
    // the panels); a window larger than the area goes to its top left corner
    // instead, so that its title bar and the buttons below it stay reachable.
    void PlaceOnScreen(const QRect& available);
    void changeknappClick();     // a week-start mark: the week-start command

    QPushButton *Button3 = nullptr, *Button2 = nullptr, *ButtonHelpknapp = nullptr;
    // The help panel over the Moon picture, hidden at start; built the first
    // time it is asked for (the first "Hjälp visa/göm"), the same panel after.
    QWidget* PanelHelp();
    orbelin::TMapPicture *Imagestrack2 = nullptr, *Imagedstrack = nullptr;
    QLabel *Label10 = nullptr, *Label3 = nullptr, *Label15 = nullptr;
    components::TUrlLabel *UrlLabel1 = nullptr, *UrlLabel2 = nullptr, *UrlLabel3 = nullptr;
    // The frame around the control that has the keyboard focus (Accessibility.cpp).
    QWidget* FocusFrame = nullptr;

    // --- shared state of the window ---------------------------------------------
    orbelin::TPhaseDate phaseDate{1, 1, 2000};
    std::uint16_t selYear = 0, selMonth = 0, selDay = 0;
    std::array<QLabel*, 32> phaseSlots{}; // slots 1..31; index 0 unused
    int startupDone = 0;
    int latDegrees = 0;  // north positive
    int longDegrees = 0; // west positive
    bool mapPointed = false;
    int minimizedToTray = 0;
    int targetSlot = 1;
    int shownSlot = 1;
    int startMinimizedPending = 0;
    bool restartPending = false;
    // The phase slot whose small icon the notification area was last given; 0 before any.
    int trayIconSlot = 0;

    // The settings store: the only in-memory copy of the settings lines.
    platform::LineStore Memospara;

    // --- controls (owned by the window) -----------------------------------------
    TNKCalendar* NKCalendar = nullptr;

    QWidget* Panel1 = nullptr;
    std::array<QLabel*, 29> Image{}; // Image1 .. Image28; index 0 unused
    QLabel* Panel1Caption = nullptr;
    QLabel *newimg = nullptr, *firstimg = nullptr, *fullimg = nullptr, *lastimg = nullptr;
    QLabel *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr,
           *Label36 = nullptr, *Label37 = nullptr;
    // The phase days: the keyboard reaches them for their tooltips.
    components::TFocusLabel *newmoon = nullptr, *firstq = nullptr, *fullmoon = nullptr,
                            *lastq = nullptr;
    QLabel *Image31 = nullptr, *Image32 = nullptr;
    QLabel *Label19 = nullptr, *OrbelinVarde = nullptr, *Label22 = nullptr, *mandistans = nullptr;
    QPushButton* Button1 = nullptr;

    QLabel *Label11 = nullptr, *Label14 = nullptr, *Label13 = nullptr, *Label16 = nullptr,
           *Label21 = nullptr, *Label18 = nullptr;
    QLabel *uppgang = nullptr, *hogstupp = nullptr, *nedgang = nullptr, *soluppgang = nullptr,
           *solhogstupp = nullptr, *solnedgang = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label4 = nullptr;
    orbelin::TListBox *ListBox1 = nullptr, *ListBox2 = nullptr;
    QCheckBox* Checkfiske = nullptr;
    QPushButton* Buttonweek = nullptr;
    QPushButton* ButtonSpara = nullptr;
    QCheckBox* CheckStart = nullptr;

    QLabel* Label17 = nullptr;
    QCheckBox *Check05 = nullptr, *Checksommar = nullptr;
    orbelin::TListBox* ListBox3 = nullptr;

    QWidget* Panelmap = nullptr;
    orbelin::TMapPicture* map = nullptr;
    orbelin::TMapRay* prick = nullptr;
    // What the pointer shows over the map, hidden until it first moves there:
    // the coordinate read-out and the cross-hair's four lines, built the first
    // time one of them is asked for, the same ones after.
    QLabel* latlongmap();
    QLabel* vansterhoger1();
    QLabel* vansterhoger2();
    QLabel* uppner1();
    QLabel* uppner2();
    // The marker's rays, which the map paints.
    orbelin::TMapRay *prickvanst = nullptr, *prickhoger = nullptr, *prickupp = nullptr, *prickner = nullptr;

    orbelin::TListBox *ListLat1 = nullptr, *ListLong1 = nullptr, *ListLat2 = nullptr,
                      *ListLong2 = nullptr;
    // The minute lists over the hundredths, shown in the degrees-and-minutes
    // notation only; built the first time either is asked for (a start in
    // that notation, or the first choice of it), the same ones after.
    orbelin::TListBox* Listlatdeg();
    orbelin::TListBox* Listlongdeg();
    orbelin::TRadioGroup* RadioGroup1 = nullptr;
    QLabel *latlongdec = nullptr, *Labeldec = nullptr, *latlongdeg = nullptr, *Labeldeg = nullptr;

    QTimer *Timer1 = nullptr, *Timer4 = nullptr, *Timer3 = nullptr, *Timerprickrorlig = nullptr,
           *Timerstartaom = nullptr;

protected:
    void paintEvent(QPaintEvent* e) override;

    // --- tray presence (TrayPresence.cpp) ------------------------------------------
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void BuildDesign();
    // The regions of the design (Layout.cpp), built in this order: what comes
    // later lies above what came before. WireEvents ties the handlers to them.
    void BuildMoonView();
    void BuildDayPanel();
    void BuildCalendar();
    void BuildTimeZone();
    void BuildMap();
    void BuildCoordinateLists();
    void BuildTimers();
    void WireEvents();
    // The parts no one sees at start, each built on its first need: hidden,
    // at its place and in its order among the controls as if the design had
    // built it with the rest, named for assistive technology, in the Tab
    // order. Until then the handlers leave it alone.
    void BuildHelpPanel();
    void BuildPointerMarks();
    void BuildMinuteLists();
    QWidget* panelHelp_ = nullptr;
    QLabel *latlongmap_ = nullptr, *vansterhoger1_ = nullptr, *vansterhoger2_ = nullptr,
           *uppner1_ = nullptr, *uppner2_ = nullptr;
    orbelin::TListBox *listlatdeg_ = nullptr, *listlongdeg_ = nullptr;
    // The minute lists' entries from the hundredths lists, once they are built.
    void ShowMinutes();
    // The calendar's record in the zone in force; with the system's zone the
    // boxes then show what it has in force at the day's noon.
    void RecalculateDay();
    // The one way a handler writes the place, the date, the week start or the
    // zone: its writes run with the calendar held (the calendar would compute
    // the day in UT for each), and when the outermost of them ends the day is
    // computed once, in the zone in force, and what they asked for is shown
    // from it: the whole day (dayShowDue) or the six times (timesShowDue).
    // While start-up still holds the calendar nothing is shown; start-up
    // shows the day once its hold ends.
    void WriteDay(const std::function<void()>& writes);
    void EndDayWrite();
    int dayWrites = 0;
    bool dayShowDue = false, timesShowDue = false;
    // The day panel's times, and the Moon view while the month list agrees
    // with the calendar.
    void ShowDay();
    // After a zone change: the day again in the new zone, shown once started.
    void ShowDayInZone();
    // The two boxes from the system's zone at the day's noon.
    void ShowZoneInForce();
    // Lines 2, 4 and 6 from the system's zone now, as a fixed zone would hold them.
    void WriteZoneLinesInForce();
    // The six rise, set and transit labels from the calendar's record, each "-"
    // when its own event does not happen on the chosen local day.
    void ShowDayTimes();
    // The rays start again from the marker's edges.
    void AnchorRays();
    // The marker part of Timer4's tick.
    void BlinkMarker();
    // The rays' and the blink's timers run while the window shows, and rest
    // while it is hidden or minimised.
    void MarkerTimersFollowWindow(bool shown);
    // The coordinate texts in both notations and the minute lists.
    void ShowCoordinateTexts();
    void ApplyListPosition();
    // No phase slot shows its picture.
    void HidePhaseSlots();
    // The notification area's hooks, for the tray presence to fill.
    void ShowPhaseInTray(int slot);
    void KeepHiddenInTray();
    // The exact phase times (PhaseTimesView.cpp): the tooltips of the four
    // phase-date rows for the month the Moon view shows and the notification
    // area's tip for its day, in the zone in force. The Moon view refresh hands
    // over its day and percentage; a zone change shows them again.
    void PhaseTimesFollowMoonView(const std::array<std::vector<int>, 4>& rowDays);
    void ShowPhaseTimes();
    struct {
        int year = 0, month = 0, day = 0, percent = 0;
        std::array<std::vector<int>, 4> rowDays; // the rows' days, by TPrincipalPhase
    } phaseTimesDay_;
    // What ShowPhaseTimes last wrote and for which month, day and zone: a
    // click within the month finds the month's phases again only for a new
    // zone, and the tray's tip only for a new day or percentage.
    struct {
        int year = 0, month = 0;
        std::shared_ptr<const NKDayEvents::TZone> zone;
    } phaseTipsShown_;
    struct {
        int year = 0, month = 0, day = 0, percent = 0;
        std::shared_ptr<const NKDayEvents::TZone> zone;
    } trayTipShown_;
    // The next new and full moon the tip last named, for the next day's tip.
    orbelin::NextPhases trayTipPhases_;
    // The Moon view's scan of the month it shows (ScanMonth), kept while the
    // month stays: a click on another day of it scans nothing.
    struct {
        int year = 0, month = 0;
        orbelin::MonthPhases phases;
    } monthShown_;
    // Whether Traymoon is shown in a notification area now.
    bool IconInTray() const;
    // A notification area came or went under Traymoon.
    void TrayIconShownChange();

    QPixmap background_;
    // A message at start closed before the window showed: once shown, the
    // window takes the focus, so that keys and tooltips work without a click.
    bool activateWhenShown_ = false;

    // --- tray presence and chrome: their parts of the design ---------------------------
    void BuildTrayPresence();
    void BuildCalendarMenu();
    void BuildChrome();
    // Names for assistive technology, the Tab order and the focus frame, once
    // every control stands (Accessibility.cpp), part by part.
    void BuildAccessibility();
    void SpeakMoonView();
    void SpeakDayPanel();
    void SpeakCalendar();
    void SpeakMapAndChrome();
    // The same for the parts built on their first need, as each is built.
    void SpeakHelpPanel();
    void SpeakPointerMarks();
    void SpeakMinuteLists();
    // The Tab order of the controls built so far.
    void SetReadingOrder();
};

// The one main window of the program; set by the program entry.
extern TForm1* Form1;

namespace orbelin {
// A label's text, the label then sized to it.
void SetLabelText(QLabel* label, const QString& text);
void SetLabelText(components::TFocusLabel* label, const QString& text);
// A timer's interval; an equal interval changes nothing (a new one restarts the countdown).
void SetTimerInterval(QTimer* timer, int ms);
// Switches a timer on or off; switching on a running timer keeps its countdown.
void SetTimerEnabled(QTimer* timer, bool on);
// The time of day of a date-time (a rise, set or transit instant of the
// calendar's record) in the locale's format with seconds.
QString TimeText(double dateTime);
// The same for the UT instant `ut` that the date-time shows in `zone`, with
// the offset it stands in when the zone's clocks show that time twice, on the
// night they go back: "02:31:56 (+2)", then "02:31:56 (+1)".
QString TimeText(double dateTime, double ut, const NKDayEvents::TZone& zone);
// The tooltip of a time label whose day holds two or more events of its kind:
// the kind's name and every time, "Månens nedgång 00:13:40 och 23:49:13"
// ("a, b och c" for three); empty for fewer than two. `ut` holds the UT
// instants the date-times `instants` show in `zone`, one for each.
QString EventListText(const QString& kind, const std::vector<double>& instants,
                      const std::vector<double>& ut, const NKDayEvents::TZone& zone);
// The times of the instants joined as the tooltips name them, "06:00:00",
// "06:00:00 och 18:00:00", "a, b och c"; "-" for none; each as TimeText
// writes it in the zone.
QString TimesText(const std::vector<double>& instants, const std::vector<double>& ut,
                  const NKDayEvents::TZone& zone);
// A sunrise or sunset label's tooltip: its list of the kind's events when
// it has one, then one line per twilight depth, name and times ("-" for a
// depth the Sun does not reach that day), "Borgerlig gryning 07:12:03";
// `ut` and `zone` as for TimesText.
QString TwilightText(const QString& listLine, const std::array<QString, 3>& names,
                     const std::array<std::vector<double>, 3>& instants,
                     const std::array<std::vector<double>, 3>& ut,
                     const NKDayEvents::TZone& zone);
} // namespace orbelin
