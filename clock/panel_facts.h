#pragma once
// What a panel tells beside its time, from plain numbers: how far its wall
// clock is from panel 0's, whether its hour is in working hours or at night,
// and when its clocks next change and what the difference then becomes.
#include <cstdint>
#include <optional>

#include "clock/dst_rules.h"
#include "platform/datetime.h"

namespace zonaro {

// From one wall clock (panel 0's) to another: whole minutes, and how many
// calendar days the second one's date lies after the first one's.
struct WallClockDifference {
    int minutes = 0;
    int days = 0;
    bool operator==(const WallClockDifference&) const = default;
};
WallClockDifference wallClockDifference(DateTime from, DateTime to);

// Working hours are 09:00 to 17:59 Monday to Friday, night is 22:00 to 06:59
// on every day; the rest is neither.
enum class DayPart { Other, WorkingHours, Night };
DayPart dayPartAt(DateTime wallClock);

// One change of a place's clocks.
struct ClockChange {
    DateTime utc = 0.0;  // the first UTC minute (or instant) on the new time
    DateTime day = 0.0;  // 00:00 of the day the place's clocks show the new time on
    DateTime leaves = 0.0;  // the wall-clock time that the change leaves from
    int minutes = 0;  // how far the clocks move: 60 forward, -60 back (30 or 120 for a few rules)
    bool operator==(const ClockChange&) const = default;
};

// The first change after UTC minute u, and no more than `days` days after
// it, that a place of this standard offset (tenths of an hour) shows under a
// rule: its standard time reaching the instant at which the rule's daylight
// time starts or ends (at midnight of the boundary day, or at the law's
// hour). The boundary days are those of the year in which the place's
// standard time lies then, as IsDaylightTime takes them while the
// computer's year is that year.
std::optional<ClockChange> nextRuleChange(DateTime u, double utcOffset, const DstRule& rule, DateTime oneHour,
                                          int days);
// The same by rule code; nullopt for an undefined code.
std::optional<ClockChange> nextRuleChange(DateTime u, double utcOffset, int16_t ruleCode, DateTime oneHour,
                                          int days);

// What a place's difference from panel 0 (in minutes) becomes through the
// next changes of the place's clocks and of panel 0's: the new difference
// and the day from which it holds. Two changes less than a day apart are one
// switching night (places that keep the same law switch an hour or two
// apart): only what the night leaves counts. Nullopt when nothing changes.
struct DifferenceChange {
    int minutes = 0;
    DateTime day = 0.0;
    DateTime utc = 0.0;  // the first of the changes that make it
    bool operator==(const DifferenceChange&) const = default;
};
std::optional<DifferenceChange> nextDifference(int minutes, const std::optional<ClockChange>& place,
                                               const std::optional<ClockChange>& local);

// What a panel tells of its difference and its next change at UTC minute u,
// and for how long that holds: a change is told when it lies within
// windowDays of u. ownChange and localChange are the next changes of the
// place's clocks and of panel 0's within twice windowDays (so that one that
// will enter the window is known); a panel 0 passes its own for both.
struct PanelNote {
    WallClockDifference difference;
    std::optional<ClockChange> change;
    std::optional<DifferenceChange> nextDifference;
    // The UTC minutes from which and until which (not included) this holds,
    // as far as the moment goes: the wall clocks' next midnights, the
    // changes, and a change's entry into the window.
    DateTime validFrom = 0.0;
    DateTime validUntil = 0.0;
    bool holdsAt(DateTime u) const;
};
PanelNote notePanel(DateTime u, DateTime wallClock, DateTime localWallClock,
                    const std::optional<ClockChange>& ownChange,
                    const std::optional<ClockChange>& localChange, int windowDays);

}  // namespace zonaro
