// What a panel tells beside its time, from plain numbers: differences,
// working hours and night, the next clock change of a rule and what the
// difference then becomes.
#include "clock/panel_facts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "clock/clock_texts.h"
#include "clock/dst_rules.h"
#include "clock/tick.h"
#include "computer_clock.h"

namespace zonaro {
namespace {

constexpr DateTime OneHour = 1.0 / 24.0;
constexpr DateTime OneMinute = 1.0 / 1440.0;

std::string text(DateTime t)
{
    return FormatClockDate(t) + " " + FormatClockTime(t, true);
}

DateTime at(int year, int month, int day, int hour = 0, int minute = 0)
{
    return encodeDate(year, month, day) + encodeTime(hour, minute, 0, 0);
}

struct DifferenceCase {
    const char* name;
    int localMinutes;  // panel 0's offset from UTC
    int placeMinutes;
    int expectedMinutes;
    int expectedDays;
};

TEST(WallClockDifference, IsExactForEveryOffsetAndCountsTheDaysBetweenTheDates)
{
    // At 12:00 UTC and at 23:30 UTC, so that the dates differ across the
    // date line. Offsets as the clock works them out: tenths of an hour for
    // records, whole minutes for the computer's zone.
    const std::vector<DifferenceCase> noon{
        {"whole hours ahead", -360, 240, 600, 0},
        {"whole hours behind", 60, -300, -360, 0},
        {"same", -300, -300, 0, 0},
        {"half an hour", 0, 330, 330, 0},
        {"half an hour behind", 330, 0, -330, 0},
        {"Kathmandu computer, India", 345, 330, -15, 0},
        {"Kathmandu computer, Newfoundland", 345, -210, -555, 0},
        {"Chatham computer, Samoa", 765, 780, 15, 0},
        {"Chatham computer in summer, Baker Island", 825, -720, -1545, -1},
        {"Kiribati, Honolulu", 840, -600, -1440, -1},
        {"Honolulu, Kiribati", -600, 840, 1440, 1},
        // The furthest a record's 16-bit offset reaches either way.
        {"largest record offset", 0, 32767 * 6, 32767 * 6, 137},
        {"smallest record offset", 0, -32768 * 6, -32768 * 6, -137},
    };
    const DateTime u = at(2026, 6, 15, 12, 0);
    for (const auto& c : noon) {
        SCOPED_TRACE(c.name);
        const DateTime local = u + c.localMinutes * OneMinute;
        // Records hold tenths of an hour, worked out as the tick does.
        const DateTime place = c.placeMinutes % 6 == 0 ? slotWallClock(u, c.placeMinutes / 6.0, 3, OneHour)
                                                       : u + c.placeMinutes * OneMinute;
        const WallClockDifference d = wallClockDifference(local, place);
        EXPECT_EQ(d.minutes, c.expectedMinutes);
        EXPECT_EQ(d.days, c.expectedDays);
    }
    // Across midnight: Sydney's Saturday morning is Chicago's Friday evening.
    const DateTime late = at(2026, 7, 3, 23, 30);  // a Friday, UTC
    EXPECT_EQ(wallClockDifference(late - 5 * OneHour, late + 10 * OneHour), (WallClockDifference{900, 1}));
    EXPECT_EQ(wallClockDifference(late + 10 * OneHour, late - 5 * OneHour), (WallClockDifference{-900, -1}));
    EXPECT_EQ(wallClockDifference(late, late + 30 * OneMinute), (WallClockDifference{30, 1}));
    EXPECT_EQ(wallClockDifference(late, late + 29 * OneMinute), (WallClockDifference{29, 0}));
}

TEST(DayPart, WorkingHoursOnWeekdaysNightEveryDayAtTheirBoundaries)
{
    struct Case {
        DateTime wallClock;
        DayPart expected;
    };
    // 3 July 2026 is a Friday.
    const std::vector<Case> cases{
        {at(2026, 7, 1, 6, 59), DayPart::Night},
        {at(2026, 7, 1, 7, 0), DayPart::Other},
        {at(2026, 7, 1, 8, 59), DayPart::Other},
        {at(2026, 7, 1, 9, 0), DayPart::WorkingHours},
        {at(2026, 7, 1, 17, 59), DayPart::WorkingHours},
        {at(2026, 7, 1, 18, 0), DayPart::Other},
        {at(2026, 7, 1, 21, 59), DayPart::Other},
        {at(2026, 7, 1, 22, 0), DayPart::Night},
        {at(2026, 7, 1, 0, 0), DayPart::Night},
        {at(2026, 7, 1, 23, 59), DayPart::Night},
        // Friday evening to Monday morning.
        {at(2026, 7, 3, 17, 59), DayPart::WorkingHours},
        {at(2026, 7, 3, 18, 0), DayPart::Other},
        {at(2026, 7, 3, 22, 0), DayPart::Night},
        {at(2026, 7, 4, 10, 0), DayPart::Other},
        {at(2026, 7, 4, 23, 0), DayPart::Night},
        {at(2026, 7, 5, 12, 0), DayPart::Other},
        {at(2026, 7, 6, 6, 59), DayPart::Night},
        {at(2026, 7, 6, 8, 59), DayPart::Other},
        {at(2026, 7, 6, 9, 0), DayPart::WorkingHours},
        // A value short of 09:00 by less than half a millisecond is 09:00,
        // as the time label shows it.
        {at(2026, 7, 6, 9, 0) - 0.4 / MSecsPerDay, DayPart::WorkingHours},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dayPartAt(c.wallClock), c.expected) << text(c.wallClock);
}

struct ChangeCase {
    const char* name;
    int16_t rule;
    double utcOffset;  // tenths
    DateTime standardFrom;  // the place's standard time at u
    bool found;
    DateTime firstStandard;  // the first standard-time minute on the new time
    DateTime day;
    int minutes;
};

TEST(NextRuleChange, FindsTheSwitchDayOfNorthernAndSouthernRulesWithinTheWindow)
{
    const std::vector<ChangeCase> cases{
        {"northern forward", 2, 10.0, at(2027, 3, 20, 12, 0), true, at(2027, 3, 28), at(2027, 3, 28), 60},
        {"northern back", 2, 10.0, at(2026, 10, 20, 12, 0), true, at(2026, 10, 25), at(2026, 10, 25), -60},
        {"the last minute before", 2, 10.0, at(2027, 3, 27, 23, 59), true, at(2027, 3, 28), at(2027, 3, 28),
         60},
        {"the switch minute itself is past", 2, 10.0, at(2027, 3, 28), false, 0, 0, 0},
        {"fourteen days ahead", 2, 10.0, at(2027, 3, 14), true, at(2027, 3, 28), at(2027, 3, 28), 60},
        {"fifteen days ahead", 2, 10.0, at(2027, 3, 13), false, 0, 0, 0},
        // Over New Year the boundary instant is the old time; the minute
        // after it the new one.
        {"southern forward", 101, 100.0, at(2026, 9, 25, 8, 0), true, at(2026, 10, 4, 0, 1), at(2026, 10, 4),
         60},
        {"southern back", 101, 100.0, at(2027, 3, 25, 8, 0), true, at(2027, 4, 4, 0, 1), at(2027, 4, 4), -60},
        // At the law's hour: the start on standard time, the end on daylight
        // time; back at 24:00 the clocks show the day before again.
        {"law's hour forward", 106, -60.0, at(2027, 3, 10), true, at(2027, 3, 14, 2, 0), at(2027, 3, 14), 60},
        {"law's hour back", 107, 0.0, at(2026, 10, 20), true, at(2026, 10, 25, 1, 0), at(2026, 10, 25), -60},
        {"back at 24:00", 114, 20.0, at(2026, 10, 20), true, at(2026, 10, 29, 23, 0), at(2026, 10, 29), -60},
        {"midsummer", 2, 10.0, at(2026, 7, 1), false, 0, 0, 0},
        {"no daylight-saving time", 3, 55.0, at(2027, 3, 20), false, 0, 0, 0},
        {"undefined code", 18, 0.0, at(2027, 3, 20), false, 0, 0, 0},
        // The window runs into the next year: its rule's boundaries.
        {"southern over the year end", 7, -30.0, at(2026, 12, 28), false, 0, 0, 0},
        {"US rule in December", 100, -60.0, at(2026, 12, 25), false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DateTime offset = offsetInDays(c.utcOffset, OneHour);
        const DateTime u = c.standardFrom - offset;
        const auto change = nextRuleChange(u, c.utcOffset, c.rule, OneHour, 14);
        ASSERT_EQ(change.has_value(), c.found);
        if (!change)
            continue;
        EXPECT_NEAR(change->utc, c.firstStandard - offset, OneMinute / 100);
        EXPECT_EQ(change->day, c.day);
        EXPECT_EQ(change->minutes, c.minutes);
    }
}

TEST(NextRuleChange, CrossesTheYearEndToTheNextYearsBoundary)
{
    // A rule whose daylight time starts on the first Sunday of January.
    const DstRule rule{200, true, {false, 1, 1, 0}, {true, 1, 10, 0}};
    const auto change = nextRuleChange(at(2026, 12, 28), 0.0, rule, OneHour, 14);
    ASSERT_TRUE(change.has_value());
    EXPECT_EQ(change->day, at(2027, 1, 3));
    EXPECT_EQ(change->minutes, 60);
    EXPECT_EQ(change->leaves, at(2027, 1, 3));
    // Back, the clock leaves its daylight time: 01:00 becomes 00:00.
    const auto back = nextRuleChange(at(2026, 10, 20), 0.0, rule, OneHour, 14);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->day, at(2026, 10, 25));
    EXPECT_NEAR(back->leaves, at(2026, 10, 25, 1, 0), OneMinute / 100);
}

// Every rule of the table, against what the clock itself shows minute by
// minute through a year whose boundaries the computer's year gives.
TEST(NextRuleChange, AgreesWithTheClockForEveryRuleOfTheTable)
{
    constexpr int Year = 2025;
    ComputerClock clock(midYear(Year));
    for (const DstRule& rule : dstRuleTable()) {
        for (const double utcOffset : {0.0, -60.0, 55.0}) {
            SCOPED_TRACE("rule " + std::to_string(rule.code) + ", offset " + std::to_string(utcOffset));
            const auto shownOffset = [&](DateTime u) {
                return std::lround((slotWallClock(u, utcOffset, rule.code, OneHour) - u) * 1440.0);
            };
            // The changes the clock shows, to the minute: hour by hour, then
            // minute by minute in the hour of a change.
            std::vector<DateTime> changes;
            const DateTime first = at(Year, 1, 2);
            const DateTime last = at(Year, 12, 15);
            // Minutes as the tick makes them, not sums that drift off them.
            const auto minute = [](DateTime approx) { return truncateToMinute(approx + OneMinute / 4); };
            for (int h = 0; first + h * OneHour < last; ++h) {
                const DateTime hour = minute(first + h * OneHour);
                if (shownOffset(hour) == shownOffset(minute(hour + OneHour)))
                    continue;
                for (int m = 1; m <= 60; ++m)
                    if (const DateTime at = minute(hour + m * OneMinute);
                        shownOffset(at) != shownOffset(hour)) {
                        changes.push_back(at);
                        break;
                    }
            }
            for (int d = 0; first + d < last - 14; ++d) {
                const DateTime u = minute(first + d + (d % 24) * OneHour);
                const auto change = nextRuleChange(u, utcOffset, rule, OneHour, 14);
                const DateTime* expected = nullptr;
                for (const DateTime& c : changes)
                    if (c > u && c <= u + 14 + OneMinute / 2) {
                        expected = &c;
                        break;
                    }
                ASSERT_EQ(change.has_value(), expected != nullptr) << text(u);
                if (!change)
                    continue;
                EXPECT_NEAR(change->utc, *expected, OneMinute / 100) << text(u);
                const DateTime shown = slotWallClock(*expected, utcOffset, rule.code, OneHour);
                EXPECT_EQ(change->day, std::floor(shown + OneMinute / 2)) << text(u);
                EXPECT_EQ(change->minutes,
                          shownOffset(*expected) - shownOffset(minute(*expected - OneMinute)));
            }
        }
    }
}

TEST(NextDifference, FollowsTheFirstChangeAndTakesOneSwitchingNightAsOne)
{
    const auto change = [](DateTime utc, int minutes) {
        return ClockChange{utc, std::floor(utc), utc, minutes};
    };
    const DateTime sunday = at(2027, 3, 28);
    const DateTime earlier = at(2027, 3, 14);
    struct Case {
        const char* name;
        std::optional<ClockChange> place, local;
        std::optional<DifferenceChange> expected;
    };
    const std::vector<Case> cases{
        {"nothing changes", std::nullopt, std::nullopt, std::nullopt},
        {"the place goes forward", change(sunday, 60), std::nullopt, DifferenceChange{660, sunday, sunday}},
        {"local time goes forward", std::nullopt, change(earlier, 60),
         DifferenceChange{540, earlier, earlier}},
        {"local time first", change(sunday, 60), change(earlier, 60),
         DifferenceChange{540, earlier, earlier}},
        {"the place first", change(earlier, -60), change(sunday, 60),
         DifferenceChange{540, earlier, earlier}},
        {"the same night, an hour apart", change(sunday + OneHour, 60), change(sunday, 60), std::nullopt},
        {"the same night, opposite ways", change(sunday + OneHour, 60), change(sunday, -60),
         DifferenceChange{720, sunday, sunday}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nextDifference(600, c.place, c.local), c.expected) << c.name;
}

TEST(NotePanel, HoldsUntilAMidnightAChangeOrAChangesEntryIntoTheWindow)
{
    const DateTime u = at(2027, 3, 20, 12, 0);
    const DateTime local = u - 5 * OneHour;  // 07:00
    const DateTime place = u + 11 * OneHour;  // 23:00
    const ClockChange sunday{at(2027, 3, 27, 15, 0), at(2027, 3, 28), at(2027, 3, 28, 2, 0), 60};

    // The place's midnight comes first.
    PanelNote note = notePanel(u, place, local, sunday, std::nullopt, 14);
    EXPECT_EQ(note.difference, (WallClockDifference{960, 0}));
    EXPECT_EQ(note.change, sunday);
    EXPECT_EQ(note.nextDifference, (DifferenceChange{1020, sunday.day, sunday.utc}));
    EXPECT_TRUE(note.holdsAt(u));
    EXPECT_TRUE(note.holdsAt(u + 59 * OneMinute));
    EXPECT_FALSE(note.holdsAt(u + OneHour));
    EXPECT_FALSE(note.holdsAt(u - OneMinute));

    // Half an hour before the change, the change ends it.
    const DateTime v = sunday.utc - 30 * OneMinute;
    note = notePanel(v, v + 11 * OneHour, v - 5 * OneHour, sunday, std::nullopt, 14);
    EXPECT_EQ(note.change, sunday);
    EXPECT_NEAR(note.validUntil, sunday.utc, OneMinute / 100);

    // Two hours before the change comes within fourteen days, that moment
    // ends it.
    const DateTime w = sunday.utc - 14 - 2 * OneHour;
    note = notePanel(w, w + OneHour, w - 5 * OneHour, sunday, std::nullopt, 14);
    EXPECT_FALSE(note.change.has_value());
    EXPECT_FALSE(note.nextDifference.has_value());
    EXPECT_NEAR(note.validUntil, sunday.utc - 14, OneMinute / 100);
    EXPECT_EQ(notePanel(w + 2 * OneHour, w + 3 * OneHour, w - 3 * OneHour, sunday, std::nullopt, 14).change,
              sunday);
}

}  // namespace
}  // namespace zonaro
