#pragma once
// The program started in-process for a window's benchmarks: five U.S.
// places and London in data files of its own, a clock the benchmarks can
// move, and the tick stopped so that ticks come from the benchmarks only.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTimer>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <unistd.h>

#include "app/startup.h"
#include "locations/locations.h"
#include "platform/application.h"
#include "platform/datetime.h"
#include "state/globals.h"
#include "ui/Main.h"
#include "ui/find_component.h"

namespace zonaro::bench {

inline void writeRecords(const std::string& path,
                         std::initializer_list<std::array<uint8_t, LocationRecordSize>> records)
{
    std::ofstream out(path, std::ios::binary);
    for (const auto& record : records)
        out.write(reinterpret_cast<const char*>(record.data()), record.size());
}

// Runs the benchmarks given on the command line with the program up, its
// clock reading `clock` (1-Jul-2026 15:30:20 at first).
inline int runWithProgram(int argc, char** argv, DateTime& clock)
{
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

    clock = encodeDate(2026, 7, 1) + encodeTime(15, 30, 20, 0);
    setClockSource([&clock] { return clock; });
    MachineFacts facts;
    facts.exeDir = folder.string() + "/";
    facts.settingsPath = (folder / "ZONARO.INI").string();
    startUp(facts);
    QCoreApplication::processEvents();
    findComponent<QTimer>(frmMain, "Timer1")->stop();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    shutDown();
    setClockSource({});
    std::filesystem::remove_all(folder);
    return 0;
}

}  // namespace zonaro::bench
