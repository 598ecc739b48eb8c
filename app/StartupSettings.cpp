// Start-up, the settings store and its file, and the blink timer's start-up duties.
#include "app/orbelin333Unit.h"

#include "app/Resources.h"
#include "app/Restart.h"
#include "app/Settings.h"
#include "app/Widgets.h"
#include "calendar/DayEvents.h"
#include "calendar/NKCal.h"
#include "platform/Platform.h"
#include "platform/ProgramStart.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPixmapCache>
#include <QTimer>

TForm1* Form1 = nullptr;

namespace {
void message(const QString& text) { platform::services().messageBox->Show(text); }

// The settings file replaces the built-in lines; any line it lacks or holds
// damaged takes its built-in value later, in the repair. Temporary files that
// a save killed before its rename left beside the file go first. Until a
// first save, the desktop's place reads the home directory's file. Returns
// whether it showed a message.
bool LoadStartupLines(platform::LineStore& store, const orbelin::SettingsPlace& place) {
    platform::LineStore::RemoveStaleTemporaries(place.file);
    store.SetLines(orbelin::BuiltInSettings());
    if (std::optional<QStringList> handedOver = orbelin::restart::TakeHandedOverSettings()) {
        // A copy started by the 4-hour restart goes on with the lines the old
        // copy held, saved or not; the file is not read.
        store.SetLines(*handedOver);
    } else {
        // No file at all is a first start, no error: it says where the
        // program begins. A file that is there but cannot be read is one.
        const QFileInfo file(place.FileToRead());
        if (!file.exists() && !file.isSymLink()) {
            message(QCoreApplication::translate(
                "TForm1", "Inga sparade inställningar hittades. Orbelin börjar på 30° N 18° Ö; "
                          "välj plats och tryck Spara ändringar."));
            return true;
        }
        try {
            store.LoadFromFile(place.FileToRead());
        } catch (const platform::LineStoreError&) {
            message(QCoreApplication::translate("TForm1",
                                                "Ett fel uppstod när inställningarna lästes"));
            store.SetLines(orbelin::BuiltInSettings());
            return true;
        }
    }
    return false;
}
} // namespace

TForm1::TForm1(QWidget* parent, const orbelin::cli::Options& options)
    : QWidget(parent), programFile(orbelin::restart::OwnProgramFile()),
      settingsPlace(options.configDirFromXdg ? orbelin::SettingsPlace::FromXdg()
                                             : orbelin::SettingsPlace::CurrentDirectory()),
      restartArguments(orbelin::cli::RestartArguments(options)) {
    BuildDesign();
    FormCreate();
}

TForm1::~TForm1() {
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::FormCreate() {
    using namespace orbelin::settings;
    // 1. The shared state starts afresh.
    mapPointed = false;
    restartPending = false;
    startupDone = 0;
    startMinimizedPending = 0;

    // 2. The lines to start from. A message box shown on the way closed before
    //    the window showed, and took the focus with it.
    if (LoadStartupLines(Memospara, settingsPlace))
        activateWhenShown_ = true;
    QStringList lines = Memospara.Lines();
    const orbelin::StartupValues v = orbelin::RepairSettings(lines);
    Memospara.SetLines(lines);

    // 3 - 6. The coordinate lists; selecting from code runs no handler.
    ListLat1->SetItemIndex(v.lat1Index);
    ListLong1->SetItemIndex(v.long1Index);
    ListLat2->SetItemIndex(v.lat2Index);
    ListLong2->SetItemIndex(v.long2Index);
    // 7, 8. The zone of the offset as stored, and the zone list.
    zone = NKDayEvents::FixedZoneOfHours(v.zoneHours + v.summerHour);
    ListBox3->SetItemIndex(v.zoneIndex);
    // 9 - 12. A box switched on here runs its handler as a user's click would:
    //    the summer-time and half-hour boxes recompute the offset from the list.
    Checksommar->setChecked(v.summerTime);
    Checkfiske->setChecked(v.fishing);
    Check05->setChecked(v.halfHour);
    if (v.startMinimized) {
        CheckStart->setChecked(true);
        startMinimizedPending = 1;
    } else {
        CheckStart->setChecked(false);
    }
    // The system's zone takes the offset and the boxes from its rules.
    if (SystemZoneSelected())
        ListBox3Click();
    // 13. The first day of the week.
    NKCalendar->SetStartOfWeek(v.weekStartsSunday ? dowSunday : dowMonday);
    // 14.
    minimizedToTray = 0;

    // 15. The 31 slots over the 28 phase pictures; three pictures serve two slots.
    for (int slot = 1; slot <= 31; ++slot)
        phaseSlots[static_cast<std::size_t>(slot)] =
            Image[static_cast<std::size_t>(orbelin::resources::PictureOfSlot(slot))];
    shownSlot = 1;
    HidePhaseSlots();

    // 17. The place of the four coordinate lists goes to the calendar and the
    //     map. It comes before the Moon view, which it does not touch, so that
    //     the calendar, held since the design was read, computes its day once,
    //     for every setting and the place, before anything reads the day.
    ListLat1Click();
    NKCalendar->EndUpdate();
    ShowDayTimes();
    // 16. The Moon view; this first run also sets the year and month lists.
    Button1Click();
    // 18. The coordinate display format.
    if (v.minutesFormat) {
        RadioGroup1->SetItemIndex(1);
        RadioGroup1Click();
    }
    // 19. The blink timer; its first tick finishes start-up.
    orbelin::SetTimerEnabled(Timer4, true);
}

void TForm1::Timer4Timer() {
    BlinkMarker();
    // 20. A start minimised hides the window now, about a second after it showed.
    if (startMinimizedPending == 1) {
        startMinimizedPending = 0;
        orbelin::SetTimerEnabled(Timer1, true);
        Button2Click();
    }
    // 21. The first tick fills the day panel and refreshes the Moon view.
    if (startupDone == 0) {
        startupDone = 1;
        // A start minimised hid the window above, while start-up still needed this timer.
        if (minimizedToTray == 1 && (!isVisible() || isMinimized()))
            MarkerTimersFollowWindow(false);
        CalendarChange();
        // Once that is painted, the start is over: what it freed goes back,
        // and so do the style's cached pictures of the buttons' faces (about
        // 50 KiB), which a button paints again only when the pointer or the
        // focus comes to it, and then makes anew as it was.
        QTimer::singleShot(0, this, [] {
            QPixmapCache::clear();
            platform::ReleaseFreeHeap();
        });
    }
}

void TForm1::ButtonSparaClick() {
    // With the system's zone the file keeps the offset in force as it is saved.
    if (SystemZoneSelected())
        WriteZoneLinesInForce();
    try {
        if (!settingsPlace.PrepareFolder())
            throw platform::LineStoreError("cannot create " + settingsPlace.folder.toStdString());
        Memospara.SaveToFile(settingsPlace.file);
    } catch (const platform::LineStoreError&) {
        message(tr("Fel uppstod, går inte att spara inställningar"));
        return;
    }
    message(tr("Ändringar sparade"));
}

void TForm1::CheckStartClick() {
    Memospara.SetLine(orbelin::settings::kStartMinimized,
                      CheckStart->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}
