// The "Find a Meeting Time" window with seven panels: its opening (the
// window built, its grid of a day filled and the first frame drawn) and a
// change of the day (the grid anew). The goals: at most 30 ms and 5 ms of
// CPU.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QEvent>
#include <QTimer>

#include <string>

#include "bench_program.h"
#include "platform/datetime.h"
#include "state/globals.h"
#include "ui/Main.h"
#include "ui/Meet.h"
#include "ui/find_component.h"

namespace zonaro {
namespace {

DateTime localTime = 0.0;

void closeMeet()
{
    if (TfrmMeet* meet = frmMain->meetWindow())
        meet->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void openPlanner(benchmark::State& state)
{
    for (auto _ : state) {
        frmMain->mnuMeetClick(frmMain);
        QCoreApplication::processEvents();
        frmMain->meetWindow()->repaint();
        state.PauseTiming();
        closeMeet();
        state.ResumeTiming();
    }
}
BENCHMARK(openPlanner)->Unit(benchmark::kMillisecond);

void changeDay(benchmark::State& state)
{
    frmMain->mnuMeetClick(frmMain);
    QCoreApplication::processEvents();
    TfrmMeet* meet = frmMain->meetWindow();
    const QDate first = meet->day();
    long step = 0;
    for (auto _ : state) {
        meet->setDay(first.addDays(++step % 2));
        QCoreApplication::processEvents();
    }
    closeMeet();
}
BENCHMARK(changeDay)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zonaro

int main(int argc, char** argv)
{
    return zonaro::bench::runWithProgram(argc, argv, zonaro::localTime);
}
