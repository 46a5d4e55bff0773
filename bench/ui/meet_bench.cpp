// The "Find a Meeting Time" window with seven panels: its opening (the
// window built, its grid of a day filled and the first frame drawn) and a
// change of the day (the grid anew). The goals: at most 30 ms and 5 ms of
// CPU.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QEvent>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/startup.h"
#include "locations/locations.h"
#include "platform/application.h"
#include "platform/datetime.h"
#include "state/globals.h"
#include "ui/Main.h"
#include "ui/Meet.h"
#include "ui/find_component.h"

namespace zonaro {
namespace {

DateTime localTime = 0.0;

void writeRecords(const std::string& path,
                  std::initializer_list<std::array<uint8_t, LocationRecordSize>> records)
{
    std::ofstream out(path, std::ios::binary);
    for (const auto& record : records)
        out.write(reinterpret_cast<const char*>(record.data()), record.size());
}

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
    using namespace zonaro;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    Application app(argc, argv);
    app.setReportsInMessageBox(false);

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zonaro-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    writeRecords((folder / "USA.DAT").string(),
                 {encodeLocationRecord("Park Ridge", "IL", -60, 100),
                  encodeLocationRecord("Parsippany", "NJ", -50, 100),
                  encodeLocationRecord("Cleveland", "OH", -50, 100),
                  encodeLocationRecord("Dallas", "TX", -60, 100),
                  encodeLocationRecord("Seattle", "WA", -80, 100)});
    writeRecords((folder / "WORLD.DAT").string(), {encodeLocationRecord("London", "United Kingdom", 0, 104)});

    localTime = encodeDate(2026, 7, 1) + encodeTime(15, 30, 20, 0);
    setClockSource([] { return localTime; });
    MachineFacts facts;
    facts.exeDir = folder.string() + "/";
    facts.settingsPath = (folder / "ZONARO.INI").string();
    startUp(facts);
    QCoreApplication::processEvents();
    findComponent<QTimer>(frmMain, "Timer1")->stop();  // ticks come from the benchmark only

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    shutDown();
    setClockSource({});
    std::filesystem::remove_all(folder);
    return 0;
}
