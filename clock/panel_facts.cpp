#include "clock/panel_facts.h"

#include <algorithm>
#include <cmath>

#include "clock/tick.h"

namespace zonaro {

namespace {

constexpr DateTime OneMinute = 1.0 / 1440.0;
// Half a minute: whole minutes computed in doubles compare within it.
constexpr DateTime HalfMinute = OneMinute / 2.0;

// The day count of a value, split as the date texts split it.
int64_t dayNumber(DateTime value)
{
    return static_cast<int64_t>(std::floor(std::floor(value * MSecsPerDay + 0.5) / MSecsPerDay));
}

int yearOf(DateTime value)
{
    int year = 0, month = 0, day = 0;
    decodeDate(value, year, month, day);
    return year;
}

}  // namespace

WallClockDifference wallClockDifference(DateTime from, DateTime to)
{
    return {static_cast<int>(std::lround((to - from) * 1440.0)),
            static_cast<int>(dayNumber(to) - dayNumber(from))};
}

DayPart dayPartAt(DateTime wallClock)
{
    int hour = 0, minute = 0, second = 0, msec = 0;
    decodeTime(wallClock, hour, minute, second, msec);
    if (hour >= 22 || hour < 7)
        return DayPart::Night;
    const int weekday = dayOfWeek(wallClock);
    const bool workday = weekday >= 2 && weekday <= 6;  // Monday to Friday
    return workday && hour >= 9 && hour < 18 ? DayPart::WorkingHours : DayPart::Other;
}

std::optional<ClockChange> nextRuleChange(DateTime u, double utcOffset, const DstRule& rule, DateTime oneHour,
                                          int days)
{
    if (!rule.observesDaylightTime)
        return std::nullopt;
    const DateTime offset = offsetInDays(utcOffset, oneHour);
    const DateTime standard = u + offset;
    const DateTime saving = savingInDays(rule.daylightMinutes, oneHour);
    std::optional<ClockChange> next;
    // The first minute of standard time on the new time, and which way the
    // clocks go.
    const auto consider = [&](DateTime first, bool forward) {
        if (first <= standard + HalfMinute || first > standard + days + HalfMinute)
            return;
        if (next && first - offset >= next->utc)
            return;
        // Forward, the clock leaves its standard time; back, its daylight
        // time the saving later. The day is the one the clock shows from
        // then on (back at midnight, the day before).
        const DateTime leaves = forward ? first : first + saving;
        const DateTime after = forward ? first + saving : first;
        next = ClockChange{first - offset, std::floor(after + HalfMinute), leaves,
                           forward ? rule.daylightMinutes : -rule.daylightMinutes};
    };
    // A window of up to a year reaches the boundaries of the years around,
    // where the calendar has them.
    constexpr int FirstYear = 1, LastYear = 9999;
    const int year = yearOf(standard);
    for (int y = std::max(year - 1, FirstYear); y <= year + 1 && y <= LastYear; ++y) {
        DateTime start = dstBoundaryDay(rule.start, y);
        DateTime end = dstBoundaryDay(rule.end, y);
        if (rule.atLawHour) {
            // At the law's hour: the start on standard time, the end on
            // daylight time, so the saving earlier on standard time; in both
            // hemispheres the start instant is daylight time and the end
            // instant is not.
            start += rule.startMinutes * OneMinute;
            end += (rule.endMinutes - rule.daylightMinutes) * OneMinute;
            if (std::fabs(start - end) < HalfMinute)
                continue;
            consider(start, true);
            consider(end, false);
            continue;
        }
        if (start == end)
            continue;  // in force all year or never: nothing changes
        // At midnight within one year the start instant is daylight time and
        // the end instant is not; over New Year the reverse, so that the
        // change shows from the minute after.
        const DateTime late = start < end ? 0.0 : OneMinute;
        consider(start + late, true);
        consider(end + late, false);
    }
    return next;
}

std::optional<ClockChange> nextRuleChange(DateTime u, double utcOffset, int16_t ruleCode, DateTime oneHour,
                                          int days)
{
    const DstRule* rule = findDstRule(ruleCode);
    if (rule == nullptr)
        return std::nullopt;
    return nextRuleChange(u, utcOffset, *rule, oneHour, days);
}

std::optional<DifferenceChange> nextDifference(int minutes, const std::optional<ClockChange>& place,
                                               const std::optional<ClockChange>& local)
{
    if (place && local && std::fabs(place->utc - local->utc) < 1.0) {
        const int after = minutes + place->minutes - local->minutes;
        if (after == minutes)
            return std::nullopt;
        return DifferenceChange{after, place->day, std::min(place->utc, local->utc)};
    }
    const bool placeFirst = place && (!local || place->utc < local->utc);
    if (placeFirst)
        return DifferenceChange{minutes + place->minutes, place->day, place->utc};
    if (local)
        return DifferenceChange{minutes - local->minutes, local->day, local->utc};
    return std::nullopt;
}

bool PanelNote::holdsAt(DateTime u) const
{
    return u > validFrom - HalfMinute && u < validUntil - HalfMinute;
}

PanelNote notePanel(DateTime u, DateTime wallClock, DateTime localWallClock,
                    const std::optional<ClockChange>& ownChange,
                    const std::optional<ClockChange>& localChange, int windowDays)
{
    PanelNote note;
    note.difference = wallClockDifference(localWallClock, wallClock);
    note.validFrom = u;
    // The dates are compared until either clock's next midnight.
    const auto untilMidnight = [](DateTime clock) {
        return static_cast<DateTime>(dayNumber(clock) + 1) - clock;
    };
    note.validUntil = u + std::min(untilMidnight(wallClock), untilMidnight(localWallClock));
    const DateTime windowEnd = u + windowDays;
    const auto inWindow = [&](const std::optional<ClockChange>& change) -> std::optional<ClockChange> {
        if (!change) {
            // None within twice the window: none enters it for a window.
            note.validUntil = std::min(note.validUntil, windowEnd);
            return std::nullopt;
        }
        if (change->utc <= windowEnd + HalfMinute) {
            note.validUntil = std::min(note.validUntil, change->utc);
            return change;
        }
        note.validUntil = std::min(note.validUntil, change->utc - windowDays);
        return std::nullopt;
    };
    note.change = inWindow(ownChange);
    inWindow(localChange);
    // Worked out over both changes as far as they are known, so that a
    // switching night that the window cuts in two still counts as one.
    const auto next = nextDifference(note.difference.minutes, ownChange, localChange);
    if (next && next->utc <= windowEnd + HalfMinute)
        note.nextDifference = next;
    return note;
}

}  // namespace zonaro
