// Filling one of the Setup dialog's lists from a data file on disk: 5,000
// places (one positioned read and one line each), first with the list
// hidden, then shown, with the layout and the first paint that follow the
// fill. The shipped USA.DAT is measured too when the build has made it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "controls/Tablist.h"
#include "locations/locations.h"
#include "state/globals.h"
#include "ui/Config.h"

namespace zonaro {
namespace {

constexpr int PlaceCount = 5000;

std::string writePlaces(const std::filesystem::path& folder)
{
    const std::string path = (folder / "PLACES.DAT").string();
    std::ofstream out(path, std::ios::binary);
    char region[8];
    char city[24];
    for (int i = 0; i < PlaceCount; ++i) {
        std::snprintf(region, sizeof region, "R%03d", i / 50);
        std::snprintf(city, sizeof city, "City number %05d", i);
        const auto record = encodeLocationRecord(city, region, -60, 0);
        out.write(reinterpret_cast<const char*>(record.data()), record.size());
    }
    return path;
}

void fill(benchmark::State& state, const std::string& path, bool shown)
{
    // The dialog's activation fills its U.S. list from UsaFile, as in the
    // program.
    UsaFile = std::make_unique<data_file>();
    OpenDataFile(path, *UsaFile);
    data_file& source = *UsaFile;
    TfrmConfig form;
    if (shown) {
        form.show();
        QCoreApplication::processEvents();
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto list = std::make_unique<TTabListBox>(form.VSIndexTab1->widget(0));
        list->setGeometry(16, 24, 281, 340);
        list->SetTabPercentages("20");
        if (shown)
            list->show();
        state.ResumeTiming();

        form.FillLocationList(*list, source);
        if (shown) {
            list->repaint();
            QCoreApplication::processEvents();
        }
        benchmark::DoNotOptimize(list->count());

        state.PauseTiming();
        list.reset();
        state.ResumeTiming();
    }
    state.counters["places"] = RecordCount(source);
    CloseDataFile(source);
    UsaFile.reset();
}

}  // namespace
}  // namespace zonaro

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "zonaro-bench-setup";
    std::filesystem::create_directories(folder);
    const std::string places = zonaro::writePlaces(folder);
    benchmark::RegisterBenchmark("FillLocationList/5000/hidden", zonaro::fill, places, false)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("FillLocationList/5000/shown", zonaro::fill, places, true)
        ->Unit(benchmark::kMillisecond);
    const std::filesystem::path usa =
        std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / ".." / ".." / "USA.DAT";
    if (std::filesystem::exists(usa))
        benchmark::RegisterBenchmark("FillLocationList/USA.DAT/shown", zonaro::fill, usa.string(), true)
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(folder);
    return 0;
}
