// The main window's once-a-second tick as the timer delivers it (through the
// application's event handling): its early end, which must allocate
// nothing, and the full redraw of seven panels once a minute: as the program
// starts, with a name for every panel and working hours marked, and with
// every panel's note of its difference and next change worked out anew (as
// at a midnight); and a step of a planned moment.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QCoreApplication>
#include <QTimer>
#include <QTimerEvent>

#include <string>

#include "allocation_counter.h"
#include "bench_program.h"
#include "clock/plan.h"
#include "platform/datetime.h"
#include "state/globals.h"
#include "ui/Main.h"
#include "ui/find_component.h"

namespace zonaro {
namespace {

DateTime localTime = 0.0;

void tick(QTimer* timer)
{
    QTimerEvent event(timer->timerId());
    QCoreApplication::sendEvent(timer, &event);
}

void earlyEnd(benchmark::State& state)
{
    QTimer* timer = findComponent<QTimer>(frmMain, "Timer1");
    tick(timer);
    const long before = allocationCount();
    for (auto _ : state)
        tick(timer);
    state.counters["allocs_per_tick"] = benchmark::Counter(static_cast<double>(allocationCount() - before) /
                                                           static_cast<double>(state.iterations()));
}
BENCHMARK(earlyEnd);

void redrawMinutes(benchmark::State& state, bool notesAnew)
{
    QTimer* timer = findComponent<QTimer>(frmMain, "Timer1");
    const DateTime base = localTime;
    long minute = 0;
    for (auto _ : state) {
        // A new minute each time, so every label changes.
        localTime = base + static_cast<double>(++minute % 2) / (24.0 * 60.0);
        if (notesAnew)
            LastShownUtc = 0.0;
        tick(timer);
    }
    localTime = base;
}

void minuteRedraw(benchmark::State& state)
{
    redrawMinutes(state, false);
}
BENCHMARK(minuteRedraw);

// Names and marks on, and off again afterwards.
class Marked {
public:
    Marked() : m_option(findComponent<QAction>(frmMain, "mnuOptWork"))
    {
        for (int i = 0; i < SlotCount; ++i)
            frmMain->setPanelOwnName(i, QStringLiteral("Name %1").arg(i));
        m_option->trigger();
        QCoreApplication::processEvents();
    }
    ~Marked()
    {
        for (int i = 0; i < SlotCount; ++i)
            frmMain->setPanelOwnName(i, QString());
        m_option->trigger();
        QCoreApplication::processEvents();
    }

private:
    QAction* m_option;
};

void minuteRedrawNamedAndMarked(benchmark::State& state)
{
    const Marked marked;
    redrawMinutes(state, false);
}
BENCHMARK(minuteRedrawNamedAndMarked);

void minuteRedrawWithEveryNoteAnew(benchmark::State& state)
{
    const Marked marked;
    redrawMinutes(state, true);
}
BENCHMARK(minuteRedrawWithEveryNoteAnew);

// The tick's early end while a plan is shown: it only watches for the
// plan's end, and allocates nothing either.
void earlyEndWhilePlanning(benchmark::State& state)
{
    QTimer* timer = findComponent<QTimer>(frmMain, "Timer1");
    frmMain->planStep(HourStep, 1);
    tick(timer);
    const long before = allocationCount();
    for (auto _ : state)
        tick(timer);
    state.counters["allocs_per_tick"] = benchmark::Counter(static_cast<double>(allocationCount() - before) /
                                                           static_cast<double>(state.iterations()));
    frmMain->backToNow();
}
BENCHMARK(earlyEndWhilePlanning);

// One step of a plan (Page Up, Page Down): seven moments worked out, their
// texts, the labels and the title written. The goal: at most 2 ms of CPU.
void planStep(benchmark::State& state)
{
    long step = 0;
    for (auto _ : state)
        frmMain->planStep(HourStep, ++step % 2 == 0 ? 1 : -1);
    frmMain->backToNow();
}
BENCHMARK(planStep);

// The first step from the present: the rounding on panel 0's clock too.
void planFirstStep(benchmark::State& state)
{
    for (auto _ : state) {
        frmMain->planStep(NotchStep, 1);
        state.PauseTiming();
        frmMain->backToNow();
        state.ResumeTiming();
    }
}
BENCHMARK(planFirstStep);

}  // namespace
}  // namespace zonaro

int main(int argc, char** argv)
{
    return zonaro::bench::runWithProgram(argc, argv, zonaro::localTime);
}
