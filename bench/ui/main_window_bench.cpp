// The main window's once-a-second tick as the timer delivers it (through the
// application's event handling): its early end, which must allocate
// nothing, and the full redraw of seven panels once a minute.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTimer>
#include <QTimerEvent>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "allocation_counter.h"
#include "state/globals.h"
#include "app/startup.h"
#include "locations/locations.h"
#include "platform/application.h"
#include "platform/datetime.h"
#include "ui/Main.h"
#include "ui/find_component.h"

namespace zonaro {
namespace {

TDateTime localTime = 0.0;

void WriteRecords(const std::string& path, std::initializer_list<std::array<uint8_t, LocationRecordSize>> records)
{
    std::ofstream out(path, std::ios::binary);
    for (const auto& record : records)
        out.write(reinterpret_cast<const char*>(record.data()), record.size());
}

void Tick(QTimer* timer)
{
    QTimerEvent event(timer->timerId());
    QCoreApplication::sendEvent(timer, &event);
}

void EarlyEnd(benchmark::State& state)
{
    QTimer* timer = FindComponent<QTimer>(frmMain, "Timer1");
    Tick(timer);
    const long before = AllocationCount();
    for (auto _ : state)
        Tick(timer);
    state.counters["allocs_per_tick"] =
        benchmark::Counter(static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(EarlyEnd);

void MinuteRedraw(benchmark::State& state)
{
    QTimer* timer = FindComponent<QTimer>(frmMain, "Timer1");
    const TDateTime base = localTime;
    long minute = 0;
    for (auto _ : state) {
        // A new minute each time, so every label changes.
        localTime = base + static_cast<double>(++minute % 2) / (24.0 * 60.0);
        Tick(timer);
    }
    localTime = base;
}
BENCHMARK(MinuteRedraw);

} // namespace
} // namespace zonaro

int main(int argc, char** argv)
{
    using namespace zonaro;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    TApplication app(argc, argv);
    app.SetReportsInMessageBox(false);

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zonaro-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    WriteRecords((folder / "USA.DAT").string(),
                 {EncodeLocationRecord("Park Ridge", "IL", -60, 100), EncodeLocationRecord("Parsippany", "NJ", -50, 100),
                  EncodeLocationRecord("Cleveland", "OH", -50, 100), EncodeLocationRecord("Dallas", "TX", -60, 100),
                  EncodeLocationRecord("Seattle", "WA", -80, 100)});
    WriteRecords((folder / "WORLD.DAT").string(), {EncodeLocationRecord("London", "United Kingdom", 0, 104)});

    localTime = EncodeDate(2026, 7, 1) + EncodeTime(15, 30, 20, 0);
    SetClockSource([] { return localTime; });
    MachineFacts facts;
    facts.exeDir = folder.string() + "/";
    facts.settingsPath = (folder / "ZONARO.INI").string();
    StartUp(facts);
    QCoreApplication::processEvents();
    FindComponent<QTimer>(frmMain, "Timer1")->stop();  // ticks come from the benchmark only

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    ShutDown();
    SetClockSource({});
    std::filesystem::remove_all(folder);
    return 0;
}
