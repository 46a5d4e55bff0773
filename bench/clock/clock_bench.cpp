// The once-a-second tick: its early end (most ticks) and its full work once a
// minute for seven slots.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "allocation_counter.h"
#include "clock/clock_texts.h"
#include "clock/dst_rules.h"
#include "clock/tick.h"
#include "platform/datetime.h"
#include "zones/computer_zone.h"

namespace zonaro {
namespace {

constexpr DateTime OneHour = 1.0 / 24.0;

struct Slot {
    double utcOffset;
    int16_t dstRule;
};

// Panel 0 on the computer's clock, and six places under a mix of rules.
constexpr std::array<Slot, 7> Slots{
    {{-60.0, 100}, {-50.0, 100}, {0.0, 2}, {10.0, 2}, {100.0, 101}, {120.0, 102}, {55.0, 3}}};

// One reading of the UTC clock, one split, and nothing to redraw.
void earlyExit(benchmark::State& state)
{
    const DateTime shown = truncateToMinute(nowUtc());
    const long before = allocationCount();
    for (auto _ : state) {
        const DateTime u = truncateToMinute(nowUtc());
        bool redraw = u != shown;
        benchmark::DoNotOptimize(redraw);
    }
    state.counters["allocs_per_tick"] = benchmark::Counter(static_cast<double>(allocationCount() - before),
                                                           benchmark::Counter::kAvgIterations);
}

void BM_TickEarlyExit_SystemClock(benchmark::State& state)
{
    earlyExit(state);
}
BENCHMARK(BM_TickEarlyExit_SystemClock);

// The same with a fixed clock: the engine's own share.
void BM_TickEarlyExit_FixedClock(benchmark::State& state)
{
    ScopedClockSource clock([] { return encodeDate(2026, 7, 1) + encodeTime(12, 34, 56, 789); });
    earlyExit(state);
}
BENCHMARK(BM_TickEarlyExit_FixedClock);

// A new minute: the UTC minute, panel 0 on the computer's clock, every other
// slot's wall-clock time, both texts, and the title.
void BM_TickFullPath_SevenSlots(benchmark::State& state)
{
    ScopedClockSource clock([] { return encodeDate(2026, 7, 1) + encodeTime(12, 34, 56, 789); });
    std::array<std::string, Slots.size()> dates, times;
    std::string title;
    const long before = allocationCount();
    for (auto _ : state) {
        const DateTime u = truncateToMinute(nowUtc());
        DateTime local = 0.0;
        for (std::size_t i = 0; i < Slots.size(); ++i) {
            const DateTime x =
                i == 0 ? localTimeAt(u) : slotWallClock(u, Slots[i].utcOffset, Slots[i].dstRule, OneHour);
            if (i == 0)
                local = x;
            dates[i] = FormatClockDate(x);
            times[i] = FormatClockTime(x, false);
        }
        title = titleText(local, false);
        benchmark::DoNotOptimize(dates.data());
        benchmark::DoNotOptimize(times.data());
        benchmark::DoNotOptimize(title.data());
    }
    state.counters["allocs_per_tick"] = benchmark::Counter(static_cast<double>(allocationCount() - before),
                                                           benchmark::Counter::kAvgIterations);
    state.counters["per_slot"] =
        benchmark::Counter(static_cast<double>(Slots.size()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TickFullPath_SevenSlots);

void BM_IsDaylightTime(benchmark::State& state)
{
    ScopedClockSource clock([] { return encodeDate(2026, 7, 1); });
    DateTime t = encodeDate(2026, 7, 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(IsDaylightTime(t, 100));
        t += 1e-9;
    }
}
BENCHMARK(BM_IsDaylightTime);

void BM_SystemNow(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(now());
}
BENCHMARK(BM_SystemNow);

void BM_SystemNowUtc(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(nowUtc());
}
BENCHMARK(BM_SystemNowUtc);

// Once a minute while panel 0 is the computer's zone (and once at start-up):
// the zone read again and its abbreviations over the coming year.
void BM_FollowComputerZone(benchmark::State& state)
{
    const DateTime now = nowUtc();
    std::string caption;
    for (auto _ : state) {
        rereadComputerZone();
        caption = abbreviationsText(computerZoneYear(now));
        benchmark::DoNotOptimize(caption.data());
    }
    state.SetLabel(caption);
}
BENCHMARK(BM_FollowComputerZone);

}  // namespace
}  // namespace zonaro

BENCHMARK_MAIN();
