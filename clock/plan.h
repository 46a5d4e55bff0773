#pragma once
// A planned moment: the main window can show every panel at a moment the
// user steps to or types in, instead of the present. The arithmetic works on
// whole minutes counted from the date-time origin (minute 0 is 00:00 of day
// 0). A place is given as its wall clock: a function from a UTC minute to
// the minute its clock shows then, so that the same code serves a slot's
// offset and rule and the computer's own zone.
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/datetime.h"

namespace zonaro {

// The whole minute that a date-time value on a minute stands for.
int64_t wholeMinutes(DateTime value);
// A whole minute as a date-time value, the same double that a date and a
// time of day encoded and added give (the tick's UTC minute is built so).
DateTime minuteValue(int64_t minutes);

// The steps, in minutes.
inline constexpr int HourStep = 60;
inline constexpr int DayStep = 24 * 60;
inline constexpr int NotchStep = 15;
// The UTC minutes that planning reaches over: from 2-Jan-1900 0:00 to
// 30-Dec-9999 23:59, so that every clock, which is less than a day from UTC,
// shows a date from 1-Jan-1900 to 31-Dec-9999 at any of them.
int64_t firstPlanMinute();
int64_t lastPlanMinute();
inline bool withinPlanRange(int64_t utc)
{
    return utc >= firstPlanMinute() && utc <= lastPlanMinute();
}

// count steps (its sign their direction) from a moment already planned, as
// far as the range allows in whole steps; nothing when not even the first
// step fits.
std::optional<int64_t> stepsWithinRange(int64_t utc, int step, int64_t count);

// A plan without a step or a typed moment for this long ends.
inline constexpr int PlanIdleMinutes = 5;

using WallClock = std::function<int64_t(int64_t utcMinute)>;

// The wall minute on the step's grid next after (direction > 0) or next
// before (direction < 0) wall: 10:37 gives 11:00 up and 10:00 down by the
// hour; 11:00 gives 12:00 up.
int64_t roundToStep(int64_t wall, int step, int direction);

// How a typed wall time came out at a place.
enum class WallTimeKind {
    Exact,  // the place's clock shows it once
    Skipped,  // its clock jumps over it (a spring change)
    Repeated,  // its clock shows it twice (an autumn change)
};

struct WallTimeMoment {
    WallTimeKind kind = WallTimeKind::Exact;
    // The moment taken: for a repeated time the first of the two; for a
    // skipped one the moment that is as far past the change as the time
    // typed is past the clock's jump, so that the place's clock then shows
    // the typed time moved on by the jump (2:30 skipped by an hour shows
    // 3:30).
    int64_t utc = 0;
    // What the place's clock shows at utc.
    int64_t shownWall = 0;
    // Repeated: the second moment.
    int64_t laterUtc = 0;
};

// The UTC minute at which the place's clock reads wall. Offsets from UTC are
// taken to stay within a day and a half, and a place's clock to change at
// most once within three days.
WallTimeMoment wallTimeToUtc(int64_t wall, const WallClock& wallAt);

// The first step from the present moment utc: to the place's next (or
// previous) wall minute on the step's grid, the one nearest in the step's
// direction when the place's clock shows it twice.
int64_t firstStep(int64_t utc, int step, int direction, const WallClock& wallAt);
// Every later step: exactly the step.
int64_t nextStep(int64_t utc, int step, int direction);

// True once the plan has gone without a step or a typed moment for
// PlanIdleMinutes (or the clock has been set back by as much).
bool planExpired(DateTime lastActivityUtc, DateTime nowUtc);

// A wheel's turns added up to notches: a notch is 120 units of angle (one
// eighth of a degree each), and a high-resolution wheel or a touchpad sends
// parts of one.
class NotchCounter {
public:
    // Adds a turn (positive away from the user) and returns the whole notches
    // it completes, with their sign.
    int add(int angleDelta);
    void reset() { m_rest = 0; }

private:
    int m_rest = 0;
};

}  // namespace zonaro
