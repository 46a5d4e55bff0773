// What a lookup and a whole-file read cost in data files of 1,000 to
// 100,000 records. A lookup should grow with the logarithm of the file
// size: see the reads_per_lookup counter.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <vector>

#include "locations/keys.h"
#include "locations/locations.h"

namespace zonaro {
namespace {

// A sorted data file of count places in a folder of its own, removed at exit.
class BenchFile {
public:
    explicit BenchFile(int count)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zonaro-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        m_dir = pattern;
        // Fifty regions of equal size; names zero-padded so that the numeric
        // order is the file's order.
        const int perRegion = (count + 49) / 50;
        std::ofstream out(m_dir / "USA.DAT", std::ios::binary);
        for (int i = 0; i < count; ++i) {
            char region[21];
            char city[21];
            std::snprintf(region, sizeof region, "Region %02d", i / perRegion);
            std::snprintf(city, sizeof city, "City %07d", i % perRegion);
            const auto record = encodeLocationRecord(city, region, -60, 100);
            out.write(reinterpret_cast<const char*>(record.data()), LocationRecordSize);
            m_keys.push_back(std::string("USA|") + region + "|" + city);
        }
        out.close();
        std::ofstream(m_dir / "WORLD.DAT", std::ios::binary).close();
        OpenDataFile((m_dir / "USA.DAT").string(), usa);
        OpenDataFile((m_dir / "WORLD.DAT").string(), world);
        std::shuffle(m_keys.begin(), m_keys.end(), std::mt19937(7));
    }
    ~BenchFile()
    {
        CloseDataFile(usa);
        CloseDataFile(world);
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }

    // Keys of every record, in random order.
    const std::vector<std::string>& keys() const { return m_keys; }

    data_file usa;
    data_file world;

private:
    std::filesystem::path m_dir;
    std::vector<std::string> m_keys;
};

BenchFile& fileOf(int count)
{
    static std::map<int, std::unique_ptr<BenchFile>> files;
    auto& file = files[count];
    if (!file)
        file = std::make_unique<BenchFile>(count);
    return *file;
}

void reportReads(benchmark::State& state, uint64_t reads, const char* name)
{
    state.counters[name] = benchmark::Counter(static_cast<double>(reads), benchmark::Counter::kAvgIterations);
}

// Looks up keys in turn, round and round, and reports the record reads.
void lookUpInTurn(benchmark::State& state, BenchFile& file, const std::vector<std::string>& keys)
{
    std::size_t next = 0;
    data_obj slot;
    const uint64_t before = locationRecordReads();
    for (auto _ : state) {
        LookupLocation(keys[next], slot, file.world, file.usa);
        benchmark::DoNotOptimize(slot.region.data());
        if (++next == keys.size())
            next = 0;
    }
    reportReads(state, locationRecordReads() - before, "reads_per_lookup");
}

void BM_LookupFound(benchmark::State& state)
{
    BenchFile& file = fileOf(static_cast<int>(state.range(0)));
    lookUpInTurn(state, file, file.keys());
}

// Keys that sort between two records: the search always runs to the end test.
void BM_LookupMissing(benchmark::State& state)
{
    BenchFile& file = fileOf(static_cast<int>(state.range(0)));
    std::vector<std::string> keys;
    for (const auto& key : file.keys())
        keys.push_back(key + "5");
    lookUpInTurn(state, file, keys);
}

// What the Setup dialog does to fill a list: every record once, in order.
void BM_ReadWholeFile(benchmark::State& state)
{
    BenchFile& file = fileOf(static_cast<int>(state.range(0)));
    data_obj location;
    for (auto _ : state) {
        const int32_t count = RecordCount(file.usa);
        for (int32_t n = 1; n <= count; ++n) {
            ReadLocationRecord(file.usa, n, location);
            benchmark::DoNotOptimize(location.city.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_LookupFound)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(BM_LookupMissing)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(BM_ReadWholeFile)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zonaro

BENCHMARK_MAIN();
