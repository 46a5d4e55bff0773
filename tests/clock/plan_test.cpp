// The arithmetic of a planned moment: the steps and their first rounding,
// a place's wall time to its UTC minute (the skipped and the repeated hour),
// the plan's idle end and the wheel's notches. Places are slots' offsets and
// rules; the computer's side is in tests/zones.
#include "clock/plan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clock/clock_texts.h"
#include "clock/tick.h"

namespace zonaro {
namespace {

// A DateTime counts days, so one hour is a twenty-fourth. It is the hour that slotWallClockInYear
// adds while a rule is in force.
constexpr DateTime OneHour = 1.0 / 24.0;

// A moment as a count of whole minutes. The count carries no zone: the same helper writes wall
// times and UTC minutes, and the field it fills decides which of the two is meant.
int64_t at(int year, int month, int day, int hour, int minute)
{
    return wholeMinutes(encodeDate(year, month, day) + encodeTime(hour, minute, 0, 0));
}

// Counts are compared as text so that a failure prints two clock faces instead of two large
// integers. Nothing is lost by it, since a count has no seconds that the text could drop.
std::string face(int64_t minute)
{
    const DateTime t = minuteValue(minute);
    return FormatClockDate(t) + " " + FormatClockTime(t, true);
}

struct Place {
    const char* name;
    // In tenths of an hour, positive ahead of UTC: -60.0 is six hours behind, and 127.5 is 12.75
    // hours, that is 12:45 ahead.
    double utcOffset;
    int16_t dstRule;
};

constexpr Place Chicago{"Chicago", -60.0, 100};
constexpr Place Sydney{"Sydney", 100.0, 101};
constexpr Place London{"London", 0.0, 104};
constexpr Place Chatham{"Chatham", 127.5, 102};

// The place's clock while the computer keeps UTC: the rules take their days
// from the year of the UTC date.
WallClock wallClockOf(const Place& place)
{
    // The place is captured by value, so the returned function does not depend on the caller's
    // object staying alive.
    return [place](int64_t u) {
        const DateTime utc = minuteValue(u);
        int year = 0, month = 0, day = 0;
        decodeDate(utc, year, month, day);
        // The year is handed over explicitly, so these tests need no set computer clock. It is the
        // year of the UTC date, which near New Year can differ from the year on the place's own
        // clock.
        return wholeMinutes(slotWallClockInYear(utc, place.utcOffset, place.dstRule, OneHour, year));
    };
}

// A minute count must turn back into exactly the double that truncateToMinute yields. The
// comparisons are therefore exact, with no tolerance: a value one rounding step away would show
// the same face and still be unequal.
TEST(PlanMinutes, AreTheTicksOwnValues)
{
    // The years 1 and 9999 stand for the far ends, where the day number is smallest and largest
    // and the rounding of the time fraction differs most.
    for (const DateTime value : {encodeDate(2026, 12, 29) + encodeTime(9, 0, 0, 0), encodeDate(1, 1, 1),
                                 encodeDate(9999, 12, 31) + encodeTime(23, 59, 0, 0),
                                 encodeDate(2026, 3, 8) + encodeTime(0, 1, 0, 0)}) {
        EXPECT_EQ(minuteValue(wholeMinutes(value)), value) << FormatClockDate(value);
        // The added 0.4 is in seconds, as a fraction of a day. Truncation has to drop it and land
        // on the same value.
        EXPECT_EQ(minuteValue(wholeMinutes(value)), truncateToMinute(value + 0.4 / 86400.0));
    }
}

// The grid is that of the clock face: from 10:37 a notch leads to 10:45 or 10:30, an hour to 11:00
// or 10:00, a day to the next or the same midnight. A time already on the grid must not stay put,
// or the first step would appear to do nothing.
TEST(PlanRounding, GoesToTheStepsGridInTheStepsDirection)
{
    const struct {
        int64_t wall;
        int step, direction;
        int64_t expected;
    } cases[] = {
        {at(2026, 12, 29, 10, 37), HourStep, 1, at(2026, 12, 29, 11, 0)},
        {at(2026, 12, 29, 10, 37), HourStep, -1, at(2026, 12, 29, 10, 0)},
        {at(2026, 12, 29, 10, 37), NotchStep, 1, at(2026, 12, 29, 10, 45)},
        {at(2026, 12, 29, 10, 37), NotchStep, -1, at(2026, 12, 29, 10, 30)},
        {at(2026, 12, 29, 10, 37), DayStep, 1, at(2026, 12, 30, 0, 0)},
        {at(2026, 12, 29, 10, 37), DayStep, -1, at(2026, 12, 29, 0, 0)},
        // On the grid already: a whole step.
        {at(2026, 12, 29, 11, 0), HourStep, 1, at(2026, 12, 29, 12, 0)},
        {at(2026, 12, 29, 11, 0), HourStep, -1, at(2026, 12, 29, 10, 0)},
        {at(2026, 12, 31, 23, 59), NotchStep, 1, at(2027, 1, 1, 0, 0)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(face(roundToStep(c.wall, c.step, c.direction)), face(c.expected))
            << face(c.wall) << " step " << c.step << " direction " << c.direction;
}

// A skipped time is resolved with the offset before the switch: 0:30 at Chicago on 8 March plus
// six hours is 6:30 UTC, when the clock there reads 1:30. A repeated time yields the earlier
// minute in utc and the one an hour later in laterUtc, here 5:30 and 6:30 UTC on 1 November.
TEST(PlanWallTime, ResolvesTheSkippedAndTheRepeatedHourAsThePanelShowsThem)
{
    const struct {
        Place place;
        int64_t wall;
        WallTimeKind kind;
        int64_t utc;
        // What the place's clock reads at utc. It equals wall except for a skipped time, where it
        // is an hour later.
        int64_t shown;
        int64_t laterUtc;  // repeated only
    } cases[] = {
        {Chicago, at(2026, 7, 15, 9, 0), WallTimeKind::Exact, at(2026, 7, 15, 14, 0), at(2026, 7, 15, 9, 0),
         0},
        {Chicago, at(2026, 1, 15, 9, 0), WallTimeKind::Exact, at(2026, 1, 15, 15, 0), at(2026, 1, 15, 9, 0),
         0},
        // Its rule moves the clock on at 00:00 of its standard time.
        {Chicago, at(2026, 3, 8, 0, 30), WallTimeKind::Skipped, at(2026, 3, 8, 6, 30), at(2026, 3, 8, 1, 30),
         0},
        {Chicago, at(2026, 3, 8, 1, 30), WallTimeKind::Exact, at(2026, 3, 8, 6, 30), at(2026, 3, 8, 1, 30),
         0},
        {Chicago, at(2026, 11, 1, 0, 30), WallTimeKind::Repeated, at(2026, 11, 1, 5, 30),
         at(2026, 11, 1, 0, 30), at(2026, 11, 1, 6, 30)},
        // A southern rule: its start instant still is standard time, its end
        // instant still daylight time.
        {Sydney, at(2026, 10, 4, 0, 0), WallTimeKind::Exact, at(2026, 10, 3, 14, 0), at(2026, 10, 4, 0, 0),
         0},
        {Sydney, at(2026, 10, 4, 0, 30), WallTimeKind::Skipped, at(2026, 10, 3, 14, 30),
         at(2026, 10, 4, 1, 30), 0},
        {Sydney, at(2026, 10, 4, 1, 0), WallTimeKind::Skipped, at(2026, 10, 3, 15, 0), at(2026, 10, 4, 2, 0),
         0},
        {Sydney, at(2026, 4, 5, 0, 0), WallTimeKind::Exact, at(2026, 4, 4, 13, 0), at(2026, 4, 5, 0, 0), 0},
        {Sydney, at(2026, 4, 5, 0, 30), WallTimeKind::Repeated, at(2026, 4, 4, 13, 30), at(2026, 4, 5, 0, 30),
         at(2026, 4, 4, 14, 30)},
        {Sydney, at(2026, 4, 5, 1, 0), WallTimeKind::Repeated, at(2026, 4, 4, 14, 0), at(2026, 4, 5, 1, 0),
         at(2026, 4, 4, 15, 0)},
        {London, at(2026, 3, 27, 0, 30), WallTimeKind::Skipped, at(2026, 3, 27, 0, 30),
         at(2026, 3, 27, 1, 30), 0},
        {London, at(2026, 10, 25, 0, 30), WallTimeKind::Repeated, at(2026, 10, 24, 23, 30),
         at(2026, 10, 25, 0, 30), at(2026, 10, 25, 0, 30)},
        // Twelve hours and three quarters ahead of UTC.
        {Chatham, at(2026, 9, 27, 0, 30), WallTimeKind::Skipped, at(2026, 9, 26, 11, 45),
         at(2026, 9, 27, 1, 30), 0},
        {Chatham, at(2026, 4, 5, 0, 30), WallTimeKind::Repeated, at(2026, 4, 4, 10, 45),
         at(2026, 4, 5, 0, 30), at(2026, 4, 4, 11, 45)},
        {Chatham, at(2026, 6, 15, 9, 0), WallTimeKind::Exact, at(2026, 6, 14, 20, 15), at(2026, 6, 15, 9, 0),
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.place.name) + " " + face(c.wall));
        const WallTimeMoment moment = wallTimeToUtc(c.wall, wallClockOf(c.place));
        EXPECT_EQ(moment.kind, c.kind);
        EXPECT_EQ(face(moment.utc), face(c.utc));
        EXPECT_EQ(face(moment.shownWall), face(c.shown));
        // The way back is checked independently of shownWall: the clock function applied to the
        // resolved minute has to read the same time.
        EXPECT_EQ(face(wallClockOf(c.place)(moment.utc)), face(c.shown));
        // For the other kinds the table's laterUtc is a mere 0, so it is compared for repeated
        // times alone.
        if (c.kind == WallTimeKind::Repeated) {
            EXPECT_EQ(face(moment.laterUtc), face(c.laterUtc));
            // The later minute must show the very time that was asked for, which is what makes the
            // hour a repeated one.
            EXPECT_EQ(face(wallClockOf(c.place)(moment.laterUtc)), face(c.wall));
        }
    }
}

TEST(PlanSteps, TheFirstRoundsOnTheWallClockAndLaterOnesMoveByTheStep)
{
    const struct {
        Place place;
        int64_t fromUtc;
        int step, direction;
        int64_t toUtc;
        int64_t toWall;
    } cases[] = {
        // 13:37 at Chatham, in its standard time.
        {Chatham, at(2026, 6, 15, 0, 52), HourStep, 1, at(2026, 6, 15, 1, 15), at(2026, 6, 15, 14, 0)},
        {Chatham, at(2026, 6, 15, 0, 52), NotchStep, 1, at(2026, 6, 15, 1, 0), at(2026, 6, 15, 13, 45)},
        {Chatham, at(2026, 6, 15, 0, 52), NotchStep, -1, at(2026, 6, 15, 0, 45), at(2026, 6, 15, 13, 30)},
        // 23:37 at Sydney: over midnight, where the date differs from UTC's.
        {Sydney, at(2026, 6, 30, 13, 37), HourStep, 1, at(2026, 6, 30, 14, 0), at(2026, 7, 1, 0, 0)},
        {Sydney, at(2026, 6, 30, 13, 37), DayStep, 1, at(2026, 6, 30, 14, 0), at(2026, 7, 1, 0, 0)},
        {Sydney, at(2026, 6, 30, 13, 37), DayStep, -1, at(2026, 6, 29, 14, 0), at(2026, 6, 30, 0, 0)},
        // 0:07 at Chicago, back over midnight.
        {Chicago, at(2026, 7, 15, 5, 7), HourStep, -1, at(2026, 7, 15, 5, 0), at(2026, 7, 15, 0, 0)},
        {Chicago, at(2026, 7, 15, 16, 0), HourStep, 1, at(2026, 7, 15, 17, 0), at(2026, 7, 15, 12, 0)},
        // The switch nights: 0:00 is skipped, so the step shows 1:00.
        {Chicago, at(2026, 3, 8, 5, 37), HourStep, 1, at(2026, 3, 8, 6, 0), at(2026, 3, 8, 1, 0)},
        {Chicago, at(2026, 3, 7, 16, 37), DayStep, 1, at(2026, 3, 8, 6, 0), at(2026, 3, 8, 1, 0)},
        // 0:37 the first time and the second: back to the 0:00 just before;
        // up from the first to the 0:00 the clock shows again 23 minutes
        // on, and from the second to 1:00.
        {Chicago, at(2026, 11, 1, 5, 37), HourStep, -1, at(2026, 11, 1, 5, 0), at(2026, 11, 1, 0, 0)},
        {Chicago, at(2026, 11, 1, 6, 37), HourStep, -1, at(2026, 11, 1, 6, 0), at(2026, 11, 1, 0, 0)},
        {Chicago, at(2026, 11, 1, 5, 37), HourStep, 1, at(2026, 11, 1, 6, 0), at(2026, 11, 1, 0, 0)},
        {Chicago, at(2026, 11, 1, 6, 37), HourStep, 1, at(2026, 11, 1, 7, 0), at(2026, 11, 1, 1, 0)},
        // London's autumn hour, 0:00 to 1:00 twice: each first step goes to
        // the nearest moment in its direction that the clock shows on the
        // grid, by the hour, the day and the notch.
        {London, at(2026, 10, 24, 23, 30), HourStep, 1, at(2026, 10, 25, 0, 0), at(2026, 10, 25, 0, 0)},
        {London, at(2026, 10, 24, 23, 30), HourStep, -1, at(2026, 10, 24, 23, 0), at(2026, 10, 25, 0, 0)},
        {London, at(2026, 10, 25, 0, 30), HourStep, -1, at(2026, 10, 25, 0, 0), at(2026, 10, 25, 0, 0)},
        {London, at(2026, 10, 24, 23, 50), NotchStep, 1, at(2026, 10, 25, 0, 0), at(2026, 10, 25, 0, 0)},
        {London, at(2026, 10, 25, 0, 10), NotchStep, -1, at(2026, 10, 25, 0, 0), at(2026, 10, 25, 0, 0)},
        {London, at(2026, 10, 24, 23, 30), DayStep, 1, at(2026, 10, 26, 0, 0), at(2026, 10, 26, 0, 0)},
        // Chicago's spring hour, 0:00 to 1:00 skipped: down from 1:10 to
        // 1:00, and by the notch from 1:00 to the 23:45 before the jump.
        {Chicago, at(2026, 3, 8, 6, 10), HourStep, -1, at(2026, 3, 8, 6, 0), at(2026, 3, 8, 1, 0)},
        {Chicago, at(2026, 3, 8, 6, 0), NotchStep, -1, at(2026, 3, 8, 5, 45), at(2026, 3, 7, 23, 45)},
        {Chicago, at(2026, 3, 8, 5, 50), NotchStep, 1, at(2026, 3, 8, 6, 0), at(2026, 3, 8, 1, 0)},
        {London, at(2026, 10, 24, 23, 37), NotchStep, 1, at(2026, 10, 24, 23, 45), at(2026, 10, 25, 0, 45)},
        {London, at(2026, 3, 26, 23, 50), NotchStep, 1, at(2026, 3, 27, 0, 0), at(2026, 3, 27, 1, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.place.name) + " from " + face(c.fromUtc) + " UTC, step " +
                     std::to_string(c.step * c.direction));
        const int64_t to = firstStep(c.fromUtc, c.step, c.direction, wallClockOf(c.place));
        EXPECT_EQ(face(to), face(c.toUtc));
        EXPECT_EQ(face(wallClockOf(c.place)(to)), face(c.toWall));
        // Later steps move by exactly the step.
        EXPECT_EQ(nextStep(to, c.step, c.direction), to + c.direction * c.step);
    }
}

// The limit itself counts as expired, and it applies in both directions of time: a clock set back
// five minutes ends the plan, one set back four does not.
TEST(PlanIdle, EndsAfterFiveMinutesWithoutAStep)
{
    // The half minute shows that idle time is measured from the moment of the step, not from its
    // truncated minute: this plan ends at 9:05:30.
    const DateTime last = encodeDate(2026, 12, 29) + encodeTime(9, 0, 30, 0);
    const struct {
        DateTime now;
        bool expired;
    } cases[] = {
        {last, false},
        {last + encodeTime(0, 4, 59, 999), false},
        {last + encodeTime(0, 5, 0, 0), true},
        {last + 1.0, true},
        // A clock set back by as much ends it too.
        {last - encodeTime(0, 4, 0, 0), false},
        {last - encodeTime(0, 5, 0, 0), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(planExpired(last, c.now), c.expired) << FormatClockTime(c.now, true);
}

// A notch is 120 units and the remainder is carried on. Four turns of 40 give 40, 80, 120 and 40,
// so the third one reports the notch. After 100 and 100 a remainder of 80 stays. In the last case
// the 100 is dropped at -30, so that -90 completes -120; had it been kept, the sum would be -20
// and no notch.
TEST(PlanWheel, AddsUpPartsOfANotch)
{
    const struct {
        std::vector<int> turns;
        std::vector<int> notches;
    } cases[] = {
        {{120}, {1}},
        {{-120}, {-1}},
        {{360}, {3}},
        {{40, 40, 40, 40}, {0, 0, 1, 0}},
        {{-60, -60, -60}, {0, -1, 0}},
        {{100, 100}, {0, 1}},
        // A turn back forgets the other way's part.
        {{100, -30, -90}, {0, 0, -1}},
    };
    for (const auto& c : cases) {
        // Each case gets its own counter, as a remainder left by the case before would shift the
        // results.
        NotchCounter counter;
        std::vector<int> got;
        for (const int turn : c.turns)
            got.push_back(counter.add(turn));
        // The answers are compared turn by turn, because a right total could hide a notch reported
        // too early or too late.
        EXPECT_EQ(got, c.notches) << ::testing::PrintToString(c.turns);
    }
}

TEST(WeekdayAbbreviation, NamesTheWeekInEnglish)
{
    // In the order of the days counted from the Sunday below; the added half day puts each value
    // at noon, so the time of day must not change the name.
    const char* expected[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    // 27 December 2026 is a Sunday.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(weekdayAbbreviation(encodeDate(2026, 12, 27) + i + 0.5), expected[i]) << i;
}

}  // namespace
}  // namespace zonaro
