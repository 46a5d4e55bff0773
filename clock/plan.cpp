#include "clock/plan.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace zonaro {

namespace {

constexpr int64_t MinutesPerDay = 24 * 60;
constexpr int NotchAngle = 120;
// Further than any offset from UTC, so that the offsets found there are the
// ones before and after a change of the clock near the time looked for.
constexpr int64_t ProbeMinutes = 36 * 60;
// No clock is set back or on by more than this at once.
constexpr int64_t MaxClockChangeMinutes = 3 * 60;

int64_t floorDiv(int64_t a, int64_t b)
{
    const int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace

int64_t wholeMinutes(DateTime value)
{
    return std::llround(value * static_cast<double>(MinutesPerDay));
}

DateTime minuteValue(int64_t minutes)
{
    const int64_t day = floorDiv(minutes, MinutesPerDay);
    const int64_t ofDay = minutes - day * MinutesPerDay;
    // As encodeDate + encodeTime: whole days plus milliseconds over a day.
    return static_cast<double>(day) + static_cast<double>(ofDay * 60000) / MSecsPerDay;
}

int64_t roundToStep(int64_t wall, int step, int direction)
{
    const int64_t below = floorDiv(wall, step) * step;
    if (direction > 0)
        return below + step;
    return below == wall ? wall - step : below;
}

WallTimeMoment wallTimeToUtc(int64_t wall, const WallClock& clockAt)
{
    // A clock is asked only within planning's range: beyond it a clock's
    // date may not exist. Near the range's ends the moment found may then lie
    // outside it, which the caller refuses.
    const auto within = [](int64_t utc) { return std::clamp(utc, firstPlanMinute(), lastPlanMinute()); };
    const auto wallAt = [&](int64_t utc) { return clockAt(within(utc)); };
    const int64_t early = within(wall - ProbeMinutes), late = within(wall + ProbeMinutes);
    const int64_t before = wallAt(early) - early;
    const int64_t after = wallAt(late) - late;
    const int64_t first = wall - before;
    const int64_t second = wall - after;
    const bool firstShows = wallAt(first) == wall;
    const bool secondShows = first != second && wallAt(second) == wall;

    WallTimeMoment moment;
    if (firstShows && secondShows) {
        moment.kind = WallTimeKind::Repeated;
        moment.utc = std::min(first, second);
        moment.laterUtc = std::max(first, second);
    } else if (firstShows || secondShows) {
        moment.utc = firstShows ? first : second;
    } else {
        // The offset from before the change, read on the clock after it.
        moment.kind = WallTimeKind::Skipped;
        moment.utc = first;
    }
    moment.shownWall = wallAt(moment.utc);
    return moment;
}

int64_t firstStep(int64_t utc, int step, int direction, const WallClock& wallAt)
{
    const int64_t wall = roundToStep(wallAt(utc), step, direction);
    const auto ahead = [&](int64_t moment) { return direction > 0 ? moment > utc : moment < utc; };
    std::optional<int64_t> nearest;
    const auto consider = [&](int64_t moment) {
        if (ahead(moment) && (!nearest || std::llabs(moment - utc) < std::llabs(*nearest - utc)))
            nearest = moment;
    };
    // The grid's minute next on the clock, and those behind it that a clock
    // set back shows once more: in the repeated hour the next one in real
    // time may be one the clock showed before (2:30 the first time goes up
    // to 2:00 the second time, half an hour on, and not to 3:00). A day's
    // step goes to the next day all the same.
    const int64_t behind = MaxClockChangeMinutes / step;
    for (int64_t k = 0; k <= behind; ++k) {
        const WallTimeMoment moment = wallTimeToUtc(wall - direction * k * step, wallAt);
        if (moment.kind == WallTimeKind::Skipped && k > 0)
            continue;
        consider(moment.utc);
        if (moment.kind == WallTimeKind::Repeated)
            consider(moment.laterUtc);
    }
    // A change of the clock can put every such minute behind the step's
    // direction; the step then moves by itself.
    return nearest ? *nearest : nextStep(utc, step, direction);
}

int64_t nextStep(int64_t utc, int step, int direction)
{
    return utc + (direction > 0 ? step : -step);
}

int64_t firstPlanMinute()
{
    return wholeMinutes(encodeDate(1900, 1, 2));
}

int64_t lastPlanMinute()
{
    return wholeMinutes(encodeDate(9999, 12, 30)) + MinutesPerDay - 1;
}

std::optional<int64_t> stepsWithinRange(int64_t utc, int step, int64_t count)
{
    if (count == 0 || !withinPlanRange(utc))
        return std::nullopt;
    const int64_t room = (count > 0 ? lastPlanMinute() - utc : utc - firstPlanMinute()) / step;
    const int64_t steps = std::min<int64_t>(room, count > 0 ? count : -count);
    if (steps == 0)
        return std::nullopt;
    return utc + (count > 0 ? steps : -steps) * step;
}

bool planExpired(DateTime lastActivityUtc, DateTime nowUtc)
{
    const long long msecs = std::llround((nowUtc - lastActivityUtc) * MSecsPerDay);
    return std::llabs(msecs) >= static_cast<long long>(PlanIdleMinutes) * 60 * 1000;
}

int NotchCounter::add(int angleDelta)
{
    // A turn back starts afresh: what was left of the other way is not owed.
    if ((angleDelta > 0 && m_rest < 0) || (angleDelta < 0 && m_rest > 0))
        m_rest = 0;
    // Added in 64 bits: the part left over and the largest turn one event
    // can tell together overflow an int.
    const int64_t total = int64_t{m_rest} + angleDelta;
    const int64_t notches = total / NotchAngle;
    m_rest = static_cast<int>(total - notches * NotchAngle);
    return static_cast<int>(notches);
}

}  // namespace zonaro
