// A tray program runs for hours: the window's resident memory over a long
// session must not grow. Ten thousand rounds, each a day clicked in the
// calendar, a pointer move over the map (a click on it every 50th round), a
// step of the phase animation, of the marker's rays and (every 10th round) of
// the blink timer; once with the window shown and once hidden in the
// notification area, where every new day also puts the tray icon up anew.
//
// Reported per run: resident memory and the heap in use (malloc's, mapped
// blocks included) after start-up, after a warm-up of 1000 rounds (the
// pictures and text caches fill in it) and after all 10 000, and the growth of
// both over the last 9000. Resident memory also counts what the allocator keeps
// back after a free, so it may settle a little later than the heap.
//
// Headless it runs offscreen, where there is no notification area and hiding
// minimises. Under a display with a notification-area host it uses the real
// one, e.g.
//   xvfb-run sh -c 'trayer & sleep 1; QT_QPA_PLATFORM=xcb build/bench/app/bench_desktop'
#include "app/orbelin333Unit.h"
#include "bench/app/BenchSession.h"
#include "calendar/NKCal.h"
#include "platform/Platform.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>

namespace {

constexpr int kRounds = 10'000;
constexpr int kWarmUp = 1'000;

// A message box that shows nothing and keeps nothing.
class QuietBox final : public platform::MessageBox {
public:
    void Show(const QString&) override {}
};

struct Session : bench::BenchSession {
    Session() : BenchSession("bench_desktop") {
        platform::services().messageBox = std::make_shared<QuietBox>();
    }
};

Session& session() {
    static Session s;
    return s;
}

// Resident set size of this process, KiB.
double residentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toDouble();
    return 0;
}

// Bytes malloc has handed out and not had back, mapped blocks included.
double heapKiB() {
    const struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd) / 1024.0;
}

void round(TForm1& form, int i) {
    // A user's click on a day: the grid makes the cell current and runs its click handling.
    const int day = 1 + i % 28;
    const TGridCell cell = TNKCalendar::CellOfDay(day, form.NKCalendar->FirstDayOffset());
    form.NKCalendar->FocusCell(cell.Col, cell.Row);
    form.mapMouseMove(i % 360, (i / 360) % 180);
    if (i % 50 == 0)
        form.mapClick();
    form.Timer1Timer();
    form.TimerprickrorligTimer();
    if (i % 10 == 0)
        form.Timer4Timer();
    QCoreApplication::processEvents();
}

void LongSession(benchmark::State& state, bool hidden) {
    session();
    auto form = std::make_unique<TForm1>();
    form->show();
    form->Timer4Timer();
    QCoreApplication::processEvents();
    if (hidden)
        form->Button2Click();
    state.counters["rss_start_KiB"] = residentKiB();
    state.counters["heap_start_KiB"] = heapKiB();
    double rssWarm = 0, heapWarm = 0;
    int i = 0;
    for (auto _ : state) {
        round(*form, i);
        if (++i == kWarmUp) {
            rssWarm = residentKiB();
            heapWarm = heapKiB();
        }
    }
    state.counters["rss_warm_KiB"] = rssWarm;
    state.counters["rss_end_KiB"] = residentKiB();
    state.counters["rss_growth_KiB"] = residentKiB() - rssWarm;
    state.counters["heap_warm_KiB"] = heapWarm;
    state.counters["heap_end_KiB"] = heapKiB();
    state.counters["heap_growth_KiB"] = heapKiB() - heapWarm;
    if (hidden != (form->minimizedToTray == 1))
        state.SkipWithError("the window left the notification area");
    form.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_LongSessionShown(benchmark::State& state) { LongSession(state, false); }
void BM_LongSessionHiddenInTray(benchmark::State& state) { LongSession(state, true); }
BENCHMARK(BM_LongSessionShown)->Iterations(kRounds)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LongSessionHiddenInTray)->Iterations(kRounds)->Unit(benchmark::kMicrosecond);

} // namespace
