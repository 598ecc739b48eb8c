// The main window's costs: a day clicked in the calendar (the Moon view with
// the old day, the new day's record in the zone, the six times, the Moon view
// again), with and without the repaint that follows; the mean-phase month
// scan; and the window's construction with its start-up.
//
// Start-up to the first shown frame and the idle CPU use are measured from
// outside the process: bench/app/startup.sh and bench/app/idle-cpu.sh.
#include "app/MeanPhase.h"
#include "app/orbelin333Unit.h"
#include "bench/app/BenchSession.h"
#include "calendar/NKCal.h"
#include "platform/Fakes.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <memory>

namespace {

// One offscreen application and a settings file for every benchmark.
struct World : bench::BenchSession {
    World() : BenchSession("bench_window") {}
    platform::ScopedFakes fakes{36538.5}; // 2000-01-14 12:00
};

World& world() {
    static World w;
    return w;
}

// A user's click on day `day` of the shown month: the grid makes the cell current, then
// its click handling runs (the window's Moon view first, then the calendar's day change).
void clickDay(TNKCalendar& calendar, int day) {
    const TGridCell cell = TNKCalendar::CellOfDay(day, calendar.FirstDayOffset());
    calendar.FocusCell(cell.Col, cell.Row);
}

void BM_DayClick(benchmark::State& state) {
    world();
    TForm1 form;
    form.Timer4Timer();
    int day = 10;
    for (auto _ : state) {
        day = day == 10 ? 20 : 10;
        clickDay(*form.NKCalendar, day);
        benchmark::DoNotOptimize(form.uppgang->text());
    }
    if (form.NKCalendar->Day() != day)
        state.SkipWithError("the click did not select the day");
}
BENCHMARK(BM_DayClick)->Unit(benchmark::kMillisecond);

void BM_DayClickWithRepaint(benchmark::State& state) {
    world();
    TForm1 form;
    form.show();
    form.Timer4Timer();
    QApplication::processEvents();
    int day = 10;
    for (auto _ : state) {
        day = day == 10 ? 20 : 10;
        clickDay(*form.NKCalendar, day);
        form.repaint();
    }
}
BENCHMARK(BM_DayClickWithRepaint)->Unit(benchmark::kMillisecond);

// A day click and the repaint it asks for: what the window paints again
// because of the click, as the toolkit paints it once the event loop runs.
void BM_DayClickThenPaint(benchmark::State& state) {
    world();
    TForm1 form;
    form.show();
    form.Timer4Timer();
    QApplication::processEvents();
    orbelin::SetTimerEnabled(form.Timerprickrorlig, false);
    orbelin::SetTimerEnabled(form.Timer4, false);
    int day = 10;
    for (auto _ : state) {
        day = day == 10 ? 20 : 10;
        clickDay(*form.NKCalendar, day);
        // The picture walks one slot a tick later; only the click's own repaint counts.
        orbelin::SetTimerEnabled(form.Timer1, false);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_DayClickThenPaint)->Unit(benchmark::kMillisecond);

// One step of the phase animation, as its timer takes it, with the repaint of
// the picture panel that follows: the frame going out and the one coming in.
// Steps of the phase animation between two pictures far apart, back and
// forth, on a window shown and started; `stopped` are the timers that do not
// run meanwhile, and `paint` paints after each step.
void AnimationSteps(benchmark::State& state, std::initializer_list<QTimer* TForm1::*> stopped,
                    void (*paint)(TForm1&)) {
    world();
    TForm1 form;
    form.show();
    form.Timer4Timer();
    QApplication::processEvents();
    for (QTimer* TForm1::*t : stopped)
        orbelin::SetTimerEnabled(form.*t, false);
    int from = 2, to = 15;
    form.shownSlot = from;
    form.targetSlot = to;
    for (auto _ : state) {
        if (form.shownSlot == form.targetSlot) {
            std::swap(from, to);
            form.targetSlot = to;
        }
        form.Timer1Timer();
        paint(form);
    }
}

void BM_AnimationStep(benchmark::State& state) {
    AnimationSteps(state, {&TForm1::Timer1}, [](TForm1& form) { form.Panel1->repaint(); });
}
BENCHMARK(BM_AnimationStep)->Unit(benchmark::kMillisecond);

// One step of the phase animation as the event loop paints it: the frame
// coming in over what the frame going out leaves, and what lies over them.
void BM_AnimationStepThenPaint(benchmark::State& state) {
    AnimationSteps(state, {&TForm1::Timer1, &TForm1::Timer4, &TForm1::Timerprickrorlig},
                   [](TForm1&) { QApplication::processEvents(); });
}
BENCHMARK(BM_AnimationStepThenPaint)->Unit(benchmark::kMillisecond);

// One tick of the marker's rays, as the window shows them all the time: the
// four rays a pixel further out, and the repaint of what they left and reached.
void BM_RayStep(benchmark::State& state) {
    world();
    TForm1 form;
    form.show();
    form.Timer4Timer();
    QApplication::processEvents();
    orbelin::SetTimerEnabled(form.Timerprickrorlig, false);
    orbelin::SetTimerEnabled(form.Timer4, false);
    for (auto _ : state) {
        form.TimerprickrorligTimer();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_RayStep)->Unit(benchmark::kMicrosecond);

void BM_MonthScan(benchmark::State& state) {
    int month = 0;
    for (auto _ : state) {
        month = month % 12 + 1;
        benchmark::DoNotOptimize(orbelin::ScanMonth(2000, month));
    }
}
BENCHMARK(BM_MonthScan)->Unit(benchmark::kMicrosecond);

void BM_WindowStartUp(benchmark::State& state) {
    world();
    for (auto _ : state) {
        TForm1 form;
        form.Timer4Timer();
        benchmark::DoNotOptimize(form.startupDone);
    }
}
BENCHMARK(BM_WindowStartUp)->Unit(benchmark::kMillisecond);

} // namespace
