// The tray's share of the minute: the tooltip's seven lines built from the
// texts the main window worked out and handed to the icon (goal: at most
// 50 us of CPU), and the minute's whole redraw with the icon on beside the
// same redraw with it off. The icon lives on the offscreen platform, where
// no tray takes it: what is measured is the program's own work.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QCoreApplication>
#include <QSignalBlocker>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QTimerEvent>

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
#include "ui/Tray.h"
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

TTrayIcon* tray()
{
    return findComponent<TTrayIcon>(frmMain, "Tray");
}

void tick()
{
    QTimer* timer = findComponent<QTimer>(frmMain, "Timer1");
    QTimerEvent event(timer->timerId());
    QCoreApplication::sendEvent(timer, &event);
}

// Two minutes in turn, so that every line changes each time.
void nextMinute(long& minute, DateTime base)
{
    localTime = base + static_cast<double>(++minute % 2) / (24.0 * 60.0);
}

// The tray's own work once the window has its minute: the lines built
// from the present's texts and the icon's tooltip set.
void toolTipUpdate(benchmark::State& state)
{
    const DateTime base = localTime;
    long minute = 0;
    for (auto _ : state) {
        state.PauseTiming();
        nextMinute(minute, base);
        {
            // The window's minute without the tray listening.
            const QSignalBlocker quiet(frmMain);
            tick();
        }
        state.ResumeTiming();
        emit frmMain->presentMinuteShown();
    }
    localTime = base;
    if (tray()->icon()->toolTip().count('\n') != SlotCount - 1)
        state.SkipWithError("the tooltip does not have seven lines");
}

void minuteRedraw(benchmark::State& state, bool trayOn)
{
    if (findComponent<QAction>(tray(), "mnuOptTray")->isChecked() != trayOn)
        tray()->mnuOptTrayClick(nullptr);
    const DateTime base = localTime;
    long minute = 0;
    for (auto _ : state) {
        nextMinute(minute, base);
        tick();
    }
    localTime = base;
}

void minuteRedrawTrayOff(benchmark::State& state)
{
    minuteRedraw(state, false);
}

void minuteRedrawTrayOn(benchmark::State& state)
{
    minuteRedraw(state, true);
}

}  // namespace
}  // namespace zonaro

int main(int argc, char** argv)
{
    using namespace zonaro;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    Application app(argc, argv);
    app.setReportsInMessageBox(false);

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zonaro-tray-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    writeRecords((folder / "USA.DAT").string(),
                 {encodeLocationRecord("Park Ridge", "IL", -60, 100),
                  encodeLocationRecord("Parsippany", "NJ", -50, 100),
                  encodeLocationRecord("Cleveland", "OH", -50, 100),
                  encodeLocationRecord("Dallas", "TX", -60, 100),
                  encodeLocationRecord("Seattle", "WA", -80, 100)});
    writeRecords((folder / "WORLD.DAT").string(), {encodeLocationRecord("London", "United Kingdom", 0, 104)});
    // Late in the evening in Chicago: London's line has its weekday too.
    std::ofstream((folder / "ZONARO.INI").string()) << "[Options]\nTray=Y\n";

    localTime = encodeDate(2026, 7, 1) + encodeTime(20, 30, 20, 0);
    setClockSource([] { return localTime; });
    MachineFacts facts;
    facts.exeDir = folder.string() + "/";
    facts.settingsPath = (folder / "ZONARO.INI").string();
    facts.autostartPath = (folder / "autostart/zonaro.desktop").string();
    facts.program = "/usr/bin/zonaro";
    startUp(facts);
    QCoreApplication::processEvents();
    findComponent<QTimer>(frmMain, "Timer1")->stop();  // ticks come from the benchmark only

    benchmark::RegisterBenchmark("toolTipUpdate", toolTipUpdate);
    benchmark::RegisterBenchmark("minuteRedrawTrayOn", minuteRedrawTrayOn);
    benchmark::RegisterBenchmark("minuteRedrawTrayOff", minuteRedrawTrayOff);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    shutDown();
    setClockSource({});
    std::filesystem::remove_all(folder);
    return 0;
}
