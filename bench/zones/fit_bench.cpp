// What fitting the shipped place list to the tz database costs, as the build
// and the package's trigger do it: every place's zone read and fitted for
// the twelve months from now. It should stay well under a second.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>

#include "tools/zonaro-dat/source_csv.h"
#include "tools/zonaro-dat/verify.h"
#include "zones/zone_model.h"

namespace zonaro {
namespace {

const std::vector<PlaceModel>& shippedPlaces()
{
    static const std::vector<PlaceModel> places = placeModels(dat::readSourceCsv(ZONARO_PLACE_LIST));
    return places;
}

void BM_FitShippedPlaces(benchmark::State& state)
{
    // As the tool runs: on a computer that keeps UTC.
    ::setenv("TZ", "UTC", 1);
    for (auto _ : state) {
        ClockModel model(twelveMonthsFrom(static_cast<int64_t>(std::time(nullptr))));
        benchmark::DoNotOptimize(fitPlaces(shippedPlaces(), model));
    }
    state.counters["places"] = static_cast<double>(shippedPlaces().size());
}
BENCHMARK(BM_FitShippedPlaces)->Unit(benchmark::kMillisecond);

void BM_VerifyShippedPlaces(benchmark::State& state)
{
    ::setenv("TZ", "UTC", 1);
    for (auto _ : state) {
        ClockModel model(twelveMonthsFrom(static_cast<int64_t>(std::time(nullptr))));
        benchmark::DoNotOptimize(verifyPlaces(shippedPlaces(), model));
    }
}
BENCHMARK(BM_VerifyShippedPlaces)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zonaro

BENCHMARK_MAIN();
