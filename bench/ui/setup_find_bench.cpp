// Finding a place in the Setup dialog: one key press, from the field's new
// text to the list laid out and painted again, with both lists filled. The
// first letter hides most lines, the next letters narrow what shows, and
// clearing the field brings every line back; the field taking the focus
// fills the other list and works out every line's search text (reading
// NAMES.TXT, the places' other names and populations, on the way). Measured with the shipped USA.DAT,
// WORLD.DAT and NAMES.TXT when the build has made them, and with 5,000 and
// 50,000 lines in each list, made of the shipped names (the other names go
// with the first round).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTabWidget>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "controls/Tablist.h"
#include "locations/locations.h"
#include "state/globals.h"
#include "ui/Config.h"

namespace zonaro {
namespace {

std::filesystem::path buildDir()
{
    return std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / ".." / "..";
}

std::vector<data_obj> readPlaces(const std::filesystem::path& path)
{
    data_file file;
    OpenDataFile(path.string(), file);
    std::vector<data_obj> places(static_cast<std::size_t>(RecordCount(file)));
    for (int32_t i = 1; i <= RecordCount(file); ++i)
        ReadLocationRecord(file, i, places[static_cast<std::size_t>(i - 1)]);
    CloseDataFile(file);
    return places;
}

// count lines made of the shipped names, a number added to the city from
// the second round on (cut to the 20 characters a record holds).
std::string writePlaces(const std::filesystem::path& folder, const std::vector<data_obj>& names, int count)
{
    const std::string path = (folder / ("PLACES" + std::to_string(count) + ".DAT")).string();
    std::ofstream out(path, std::ios::binary);
    for (int i = 0; i < count; ++i) {
        const data_obj& place = names[static_cast<std::size_t>(i) % names.size()];
        const auto round = static_cast<std::size_t>(i) / names.size();
        std::string city = round == 0 ? place.city : place.city + " " + std::to_string(round + 1);
        const auto record =
            encodeLocationRecord(city.substr(0, 20), place.region, place.utc_offset, place.dst_rule);
        out.write(reinterpret_cast<const char*>(record.data()), record.size());
    }
    return path;
}

class ShownDialog {
public:
    ShownDialog(const std::string& usa, const std::string& world, bool searchedOnce = true)
    {
        UsaFile = std::make_unique<data_file>();
        WorldFile = std::make_unique<data_file>();
        OpenDataFile(usa, *UsaFile);
        OpenDataFile(world, *WorldFile);
        m_form = std::make_unique<TfrmConfig>();
        m_form->show();
        settle();
        // Both lists filled and searched once, as after the first letter.
        if (searchedOnce) {
            type("x");
            type("");
        }
    }
    ~ShownDialog()
    {
        m_form.reset();
        CloseDataFile(*UsaFile);
        CloseDataFile(*WorldFile);
        UsaFile.reset();
        WorldFile.reset();
    }

    // One key press: the field's new text, the search, and the list on the
    // screen laid out and painted.
    void type(const char* text)
    {
        m_form->txtFind->setText(QString::fromLatin1(text));
        settle();
        TTabListBox* list = m_form->VSIndexTab1->currentIndex() == 0 ? m_form->lstUSA : m_form->lstWorld;
        list->viewport()->repaint();
    }

    // The field taking the focus fills the list not yet filled.
    void focusField()
    {
        m_form->activateWindow();
        m_form->txtFind->setFocus();
        settle();
    }

    int lines() const { return m_form->lstUSA->count() + m_form->lstWorld->count(); }

private:
    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    std::unique_ptr<TfrmConfig> m_form;
};

// Each pass: before it (not timed) the field holds `from`; the pass types
// the text `to`.
void keyPress(benchmark::State& state, const std::string& usa, const std::string& world, const char* from,
              const char* to)
{
    ShownDialog dialog(usa, world);
    for (auto _ : state) {
        state.PauseTiming();
        dialog.type(from);
        state.ResumeTiming();
        dialog.type(to);
    }
    state.counters["lines"] = dialog.lines();
}

// The first letter typed after the dialog first showed and the field took
// the focus (which filled the world list and prepared the search).
void firstSearch(benchmark::State& state, const std::string& usa, const std::string& world)
{
    int lines = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto dialog = std::make_unique<ShownDialog>(usa, world, false);
        dialog->focusField();
        state.ResumeTiming();
        dialog->type("s");
        state.PauseTiming();
        lines = dialog->lines();
        dialog.reset();
        state.ResumeTiming();
    }
    state.counters["lines"] = lines;
}

// The field taking the focus after the dialog first showed: the world list
// fills, NAMES.TXT is read and every line gets its search text, for the
// search to come.
void fieldTakesFocus(benchmark::State& state, const std::string& usa, const std::string& world)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto dialog = std::make_unique<ShownDialog>(usa, world, false);
        state.ResumeTiming();
        dialog->focusField();
        state.PauseTiming();
        dialog.reset();
        state.ResumeTiming();
    }
}

void registerFindBenchmarks(const std::string& name, const std::string& usa, const std::string& world)
{
    benchmark::RegisterBenchmark(("FindFocus/" + name).c_str(), fieldTakesFocus, usa, world)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("FindKeyPress/" + name + "/FirstSearch").c_str(), firstSearch, usa, world)
        ->Unit(benchmark::kMillisecond);
    struct Step {
        const char* what;
        const char* from;
        const char* to;
    };
    for (const Step& s : {Step{"FirstLetter", "", "s"}, Step{"SecondLetter", "s", "sa"},
                          Step{"ThirdLetter", "sa", "san"}, Step{"Clearing", "san", ""}})
        benchmark::RegisterBenchmark(("FindKeyPress/" + name + "/" + s.what).c_str(), keyPress, usa, world,
                                     s.from, s.to)
            ->Unit(benchmark::kMillisecond);
}

}  // namespace
}  // namespace zonaro

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    const std::filesystem::path build = zonaro::buildDir();
    const std::filesystem::path usa = build / "USA.DAT";
    const std::filesystem::path world = build / "WORLD.DAT";
    if (!std::filesystem::exists(usa) || !std::filesystem::exists(world)) {
        std::fprintf(stderr, "bench_setup_find: USA.DAT and WORLD.DAT are not built in %s\n", build.c_str());
        return 1;
    }
    // NAMES.TXT is looked for beside the place lists, in the program's folder.
    zonaro::ExeDir = build.string() + "/";
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "zonaro-bench-find";
    std::filesystem::create_directories(folder);
    std::vector<zonaro::data_obj> names = zonaro::readPlaces(usa);
    const std::vector<zonaro::data_obj> worldNames = zonaro::readPlaces(world);
    names.insert(names.end(), worldNames.begin(), worldNames.end());

    zonaro::registerFindBenchmarks("shipped", usa.string(), world.string());
    for (int count : {5000, 50000}) {
        const std::string places = zonaro::writePlaces(folder, names, count);
        zonaro::registerFindBenchmarks(std::to_string(count), places, places);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(folder);
    return 0;
}
