// Any bytes as obpref.ini: the window starts, finishes its first blink tick
// and saves, every list the place and zone come from has a selection, the
// offset lies in its range, and the saved zone lines in the file's. The
// system's zone is one of a few, the extreme ones among them, chosen by the
// file's size.
#include "app/Settings.h"
#include "app/Widgets.h"
#include "app/orbelin333Unit.h"
#include "calendar/DayEvents.h"
#include "calendar/NKCal.h"
#include "calendar/NKUtils.h"
#include "platform/Fakes.h"
#include "platform/LineStore.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <memory>

namespace {

void check(bool ok) {
    if (!ok)
        std::abort();
}

struct World {
    World() {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QApplication>(argc, argv);
        check(dir.isValid());
        check(QDir::setCurrent(dir.path()));
    }
    int argc = 1;
    char name[8] = "fuzz";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QApplication> app;
    QTemporaryDir dir;
    platform::ScopedFakes fakes{36538.5}; // 2000-01-14 12:00
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World world;
    {
        QFile f(QStringLiteral("obpref.ini"));
        check(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    world.fakes.messageBox->shown.clear();
    // The fake notification area notes every call, pictures and all.
    world.fakes.notifyIcons->calls.clear();
    world.fakes.notifyIcons->popups.clear();
    static const char* const zones[] = {"Europe/Stockholm", "Asia/Kathmandu", "Pacific/Kiritimati",
                                        "Etc/GMT+12", "XXX-25", "XXX+25", "Nowhere/Else"};
    world.fakes.timeZone->id = zones[size % std::size(zones)];
    {
        TForm1 form;
        form.Timer4Timer();
        check(form.startupDone == 1);
        for (const orbelin::TListBox* list :
             {form.ListLat1, form.ListLong1, form.ListLat2, form.ListLong2, form.ListBox3,
              form.ListBox1, form.ListBox2})
            check(list->ItemIndex() >= 0);
        // The offset of the zone in force at the day's noon, seconds east.
        const long double noon = form.zone->UtOf(
            static_cast<long double>(NKUtils::DatePart(form.NKCalendar->SelectedDate())) + 0.5L);
        const long seconds = std::lround(form.zone->OffsetAt(noon) * 86400);
        if (form.SystemZoneSelected())
            check(seconds >= -12 * 3600 && seconds <= 14 * 3600);
        else
            check(seconds >= -12 * 3600 && seconds <= 13 * 3600 + 1800);
        check(form.Memospara.Count() >= 12);
        form.ButtonSparaClick();
    }
    check(!world.fakes.messageBox->shown.empty());
    // A save refused (lines the next start would not read) leaves the file.
    if (world.fakes.messageBox->shown.back() != QStringLiteral("Ändringar sparade"))
        return 0;
    // What was saved reads back with its zone lines in range, as written.
    platform::LineStore saved;
    saved.LoadFromFile(QStringLiteral("obpref.ini"));
    const std::optional<int> hours = orbelin::ParseWholeNumber(saved.Line(orbelin::settings::kZoneHours));
    check(hours && *hours >= -12 && *hours <= 13);
    QStringList lines = saved.Lines();
    orbelin::RepairSettings(lines);
    check(lines == saved.Lines());
    return 0;
}
