#include "clock/dst_rules.h"
#include "computer_clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zonaro {
namespace {

constexpr DateTime OneMinute = 1.0 / 1440.0;

struct WeekdayCase {
    int year;
    bool last;
    int16_t weekday;
    int16_t month;
    int expectedDay;
};

TEST(WeekdayOfMonth, FindsTheDayInTheComputersYear)
{
    const std::vector<WeekdayCase> cases{
        {2001, false, 1, 4, 1},  // the 1st is the Sunday sought
        {2026, false, 1, 4, 5},  {2026, false, 7, 8, 1},  // Saturday 1 August
        {2026, false, 6, 8, 7},  // the furthest the loop walks
        {2023, true, 1, 12, 31},  // the year's last day is a Sunday
        {2026, true, 1, 12, 27},  // December: the day after is in the next year
        {2024, true, 5, 2, 29},  // leap year
        {2026, true, 7, 2, 28},  {2026, true, 1, 2, 22},
    };
    ComputerClock clock(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + (c.last ? " last " : " first ") + std::to_string(c.weekday) +
                     " of " + std::to_string(c.month));
        clock.set(midYear(c.year));
        const DateTime day =
            c.last ? LastWeekdayOfMonth(c.weekday, c.month) : FirstWeekdayOfMonth(c.weekday, c.month);
        EXPECT_EQ(day, encodeDate(c.year, c.month, c.expectedDay));
    }
}

TEST(WeekdayOfMonth, ReadsTheComputersYearAfreshOnEveryCall)
{
    ComputerClock clock(midYear(2026));
    EXPECT_EQ(FirstWeekdayOfMonth(1, 4), encodeDate(2026, 4, 5));
    clock.set(midYear(2027));
    EXPECT_EQ(FirstWeekdayOfMonth(1, 4), encodeDate(2027, 4, 4));
    EXPECT_EQ(LastWeekdayOfMonth(1, 12), encodeDate(2027, 12, 26));
}

struct MonthDay {
    int month;
    int day;
};

struct BoundaryCase {
    int16_t code;
    int year;
    MonthDay start;
    MonthDay end;
};

// Worked out independently from the rules in words.
const std::vector<BoundaryCase> BoundaryCases{
    {0, 1995, {4, 2}, {10, 29}},
    {0, 2001, {4, 1}, {10, 28}},  // start's month begins on the weekday
    {0, 2004, {4, 4}, {10, 31}},  // end's month ends on the weekday
    {0, 2026, {4, 5}, {10, 25}},
    {1, 1995, {3, 26}, {9, 24}},
    {1, 2001, {3, 25}, {9, 30}},  // end's month ends on the weekday
    {1, 2004, {3, 28}, {9, 26}},
    {1, 2026, {3, 29}, {9, 27}},
    {2, 1995, {3, 26}, {10, 29}},
    {2, 2001, {3, 25}, {10, 28}},
    {2, 2004, {3, 28}, {10, 31}},  // end's month ends on the weekday
    {2, 2026, {3, 29}, {10, 25}},
    {4, 1995, {10, 29}, {3, 26}},
    {4, 2001, {10, 28}, {3, 25}},
    {4, 2004, {10, 31}, {3, 28}},  // start's month ends on the weekday
    {4, 2026, {10, 25}, {3, 29}},
    {5, 1995, {10, 29}, {3, 5}},
    {5, 2001, {10, 28}, {3, 4}},
    {5, 2004, {10, 31}, {3, 7}},  // start's month ends on the weekday
    {5, 2026, {10, 25}, {3, 1}},  // end's month begins on the weekday
    {6, 1995, {10, 1}, {3, 26}},  // start's month begins on the weekday
    {6, 2001, {10, 7}, {3, 25}},
    {6, 2004, {10, 3}, {3, 28}},
    {6, 2026, {10, 4}, {3, 29}},
    {7, 1995, {10, 1}, {3, 19}},  // start's month begins on the weekday
    {7, 2001, {10, 7}, {3, 18}},
    {7, 2004, {10, 3}, {3, 21}},
    {7, 2026, {10, 4}, {3, 15}},  // end's month begins on the weekday
    {8, 1995, {4, 2}, {10, 1}},  // end's month begins on the weekday
    {8, 2001, {4, 1}, {10, 7}},  // start's month begins on the weekday
    {8, 2004, {4, 4}, {10, 3}},
    {8, 2026, {4, 5}, {10, 4}},
    {9, 1995, {10, 1}, {2, 5}},  // start's month begins on the weekday
    {9, 2001, {10, 7}, {2, 4}},
    {9, 2004, {10, 3}, {2, 1}},  // end's month begins on the weekday
    {9, 2026, {10, 4}, {2, 1}},  // end's month begins on the weekday
    {10, 1995, {10, 8}, {3, 12}},  // start's month begins on the weekday
    {10, 2001, {10, 14}, {3, 11}},
    {10, 2004, {10, 10}, {3, 14}},
    {10, 2026, {10, 11}, {3, 8}},  // end's month begins on the weekday
    {11, 1995, {10, 15}, {2, 19}},  // start's month begins on the weekday
    {11, 2001, {10, 21}, {2, 18}},
    {11, 2004, {10, 17}, {2, 15}},  // end's month begins on the weekday
    {11, 2026, {10, 18}, {2, 15}},  // end's month begins on the weekday
    {12, 1995, {9, 10}, {4, 16}},
    {12, 2001, {9, 9}, {4, 15}},  // end's month begins on the weekday
    {12, 2004, {9, 12}, {4, 18}},
    {12, 2026, {9, 13}, {4, 19}},
    {13, 1995, {5, 1}, {9, 24}},  // start's month begins on the weekday
    {13, 2001, {5, 7}, {9, 30}},  // end's month ends on the weekday
    {13, 2004, {5, 3}, {9, 26}},
    {13, 2026, {5, 4}, {9, 27}},
    {14, 1995, {3, 21}, {9, 15}},  // end's month begins on the weekday
    {14, 2001, {3, 20}, {9, 21}},
    {14, 2004, {3, 16}, {9, 17}},
    {14, 2026, {3, 17}, {9, 18}},
    {15, 1995, {3, 31}, {8, 27}},  // start's month ends on the weekday
    {15, 2001, {3, 30}, {8, 26}},
    {15, 2004, {3, 26}, {8, 29}},
    {15, 2026, {3, 27}, {8, 30}},
    {16, 1995, {4, 7}, {9, 8}},  // end's month begins on the weekday
    {16, 2001, {4, 6}, {9, 14}},
    {16, 2004, {4, 2}, {9, 10}},
    {16, 2026, {4, 3}, {9, 11}},
    {17, 1995, {4, 1}, {9, 24}},  // start's month begins on the weekday
    {17, 2001, {4, 7}, {9, 30}},  // end's month ends on the weekday
    {17, 2004, {4, 3}, {9, 26}},
    {17, 2026, {4, 4}, {9, 27}},
    {100, 1995, {3, 12}, {11, 5}},
    {100, 2001, {3, 11}, {11, 4}},
    {100, 2004, {3, 14}, {11, 7}},
    {100, 2026, {3, 8}, {11, 1}},  // start's month begins on the weekday; end's month begins on the weekday
    {101, 1995, {10, 1}, {4, 2}},  // start's month begins on the weekday
    {101, 2001, {10, 7}, {4, 1}},  // end's month begins on the weekday
    {101, 2004, {10, 3}, {4, 4}},
    {101, 2026, {10, 4}, {4, 5}},
    {102, 1995, {9, 24}, {4, 2}},
    {102, 2001, {9, 30}, {4, 1}},  // start's month ends on the weekday; end's month begins on the weekday
    {102, 2004, {9, 26}, {4, 4}},
    {102, 2026, {9, 27}, {4, 5}},
    {103, 1995, {9, 3}, {4, 2}},  // end's month begins on the weekday
    {103, 2001, {9, 2}, {4, 8}},  // start's month begins on the weekday
    {103, 2004, {9, 5}, {4, 4}},
    {103, 2026, {9, 6}, {4, 5}},
    {104, 1995, {3, 24}, {10, 29}},
    {104, 2001, {3, 23}, {10, 28}},
    {104, 2004, {3, 26}, {10, 31}},  // end's month ends on the weekday
    {104, 2026, {3, 27}, {10, 25}},
    {105, 1995, {4, 28}, {10, 27}},
    {105, 2001, {4, 27}, {10, 26}},
    {105, 2004, {4, 30}, {10, 29}},  // start's month ends on the weekday
    {105, 2026, {4, 24}, {10, 30}},
};

// Northern rules: the start instant is in daylight-saving time, the end
// instant is not. Southern rules (start later in the year than end): the
// reverse.
TEST(IsDaylightTime, SwitchesAtMidnightOfEachCodesBoundaryDays)
{
    ComputerClock clock(0);
    for (const auto& c : BoundaryCases) {
        SCOPED_TRACE("code " + std::to_string(c.code) + " in " + std::to_string(c.year));
        clock.set(midYear(c.year));
        const DateTime start = encodeDate(c.year, c.start.month, c.start.day);
        const DateTime end = encodeDate(c.year, c.end.month, c.end.day);
        const bool northern = start < end;
        EXPECT_FALSE(IsDaylightTime(start - OneMinute, c.code));
        EXPECT_EQ(IsDaylightTime(start, c.code), northern);
        EXPECT_TRUE(IsDaylightTime(start + OneMinute, c.code));
        EXPECT_TRUE(IsDaylightTime(end - OneMinute, c.code));
        EXPECT_EQ(IsDaylightTime(end, c.code), !northern);
        EXPECT_FALSE(IsDaylightTime(end + OneMinute, c.code));
    }
}

TEST(IsDaylightTime, EveryDefinedCodeHasItsBoundariesTested)
{
    // The codes that switch at their law's hour are checked against zones
    // compiled with zic (tests/zones).
    for (const DstRule& rule : dstRuleTable()) {
        if (!rule.observesDaylightTime || rule.atLawHour)
            continue;
        int years = 0;
        for (const auto& c : BoundaryCases)
            years += c.code == rule.code;
        EXPECT_GT(years, 0) << "code " << rule.code;
    }
}

TEST(IsDaylightTime, CodesWithoutRuleAreNeverInForce)
{
    ComputerClock clock(midYear(2026));
    for (int16_t code : {3, 18, 99, 122, -1, 32767, -32768}) {
        SCOPED_TRACE(code);
        for (DateTime t = encodeDate(2026, 1, 1); t < encodeDate(2027, 1, 1); t += 0.25)
            ASSERT_FALSE(IsDaylightTime(t, code));
    }
}

TEST(IsDaylightTime, BoundariesComeFromTheComputersYearNotFromT)
{
    ComputerClock clock(encodeDate(2026, 12, 31) + encodeTime(23, 59, 0, 0));
    // A place whose date has passed New Year while the computer's has not.
    const DateTime newYear = encodeDate(2027, 1, 1) + encodeTime(0, 30, 0, 0);
    EXPECT_TRUE(IsDaylightTime(newYear, 4));  // after Start in October 2026
    EXPECT_FALSE(IsDaylightTime(newYear, 0));
    EXPECT_TRUE(IsDaylightTime(newYear, 102));
    EXPECT_FALSE(IsDaylightTime(newYear, 100));
    // A summer of another year lies outside this year's northern rule.
    EXPECT_FALSE(IsDaylightTime(encodeDate(2027, 7, 1), 100));
    clock.set(midYear(2027));
    EXPECT_TRUE(IsDaylightTime(encodeDate(2027, 7, 1), 100));
}

TEST(DstRuleTable, DefinesTheThreeBlocksOfCodes)
{
    for (int code = -32768; code <= 32767; ++code) {
        const bool defined = (code >= 0 && code <= 17) || (code >= 100 && code <= 121);
        ASSERT_EQ(isDefinedRuleCode(static_cast<int16_t>(code)), defined) << code;
        const auto row = std::find_if(dstRuleTable().begin(), dstRuleTable().end(),
                                      [&](const DstRule& rule) { return rule.code == code; });
        if (row != dstRuleTable().end()) {
            EXPECT_EQ(row->atLawHour, code >= 106) << code;
        }
    }
}

// A switch at the law's hour, on the clock in force before it: the start on
// standard time, the end on daylight-saving time, the rule's saving ahead of
// T's (half an hour at Lord Howe, two hours at Troll).
TEST(IsDaylightTime, ACodeAtItsLawsHourSwitchesAtThatHour)
{
    struct Case {
        int16_t code;
        int year;
        int month, day, hour, minute;  // the standard time of the switch
        bool daylightFrom;  // from that minute on
    };
    const Case cases[] = {
        {106, 2027, 3, 14, 2, 0, true},   {106, 2027, 11, 7, 1, 0, false},
        {109, 2027, 3, 28, 3, 0, true},   {109, 2027, 10, 31, 3, 0, false},
        {110, 2027, 3, 27, 23, 0, true},  // the Saturday before, at 23:00
        {115, 2027, 4, 4, 2, 0, false},   {115, 2027, 10, 3, 2, 0, true},
        {118, 2027, 4, 3, 23, 0, false},  // 24:00 on daylight-saving time
        {118, 2027, 9, 5, 0, 0, true},    {117, 2027, 9, 26, 2, 45, true},
        {120, 2027, 4, 4, 1, 30, false},  // 2:00 on a clock half an hour ahead
        {120, 2027, 10, 3, 2, 0, true},   {121, 2027, 3, 28, 1, 0, true},
        {121, 2027, 10, 31, 1, 0, false},  // 3:00 on a clock two hours ahead
    };
    ComputerClock clock(0);
    for (const Case& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code) + " on " + std::to_string(c.month) + "-" +
                     std::to_string(c.day));
        clock.set(midYear(c.year));
        const DateTime at = encodeDate(c.year, c.month, c.day) + encodeTime(c.hour, c.minute, 0, 0);
        EXPECT_EQ(IsDaylightTime(at - OneMinute, c.code), !c.daylightFrom);
        EXPECT_EQ(IsDaylightTime(at, c.code), c.daylightFrom);
        // Sums of offsets and minutes that land a hair short of the minute.
        EXPECT_EQ(IsDaylightTime(at - 1e-11, c.code), c.daylightFrom);
    }
}

TEST(DstRuleName, DescribesTheRuleInWords)
{
    const std::vector<std::pair<int16_t, std::string>> cases{
        {0, "first Sunday of April to last Sunday of October"},
        {7, "first Sunday of October to third Sunday of March"},
        {14, "third Tuesday of March to third Friday of September"},
        {100, "second Sunday of March to first Sunday of November"},
        {103,
         "Sunday after the first Saturday of September to Sunday after the first Saturday "
         "of April"},
        {104, "Friday before the last Sunday of March to last Sunday of October"},
        {105, "last Friday of April to Friday after the last Thursday of October"},
        {106, "second Sunday of March at 2:00 to first Sunday of November at 2:00"},
        {110, "Saturday before the last Sunday of March at 23:00 to last Sunday of October at 0:00"},
        {112,
         "Saturday after the fourth Thursday of March at 2:00 to Saturday after the fourth Thursday "
         "of October at 2:00"},
        {114, "last Friday of April at 0:00 to last Thursday of October at 24:00"},
        {117, "last Sunday of September at 2:45 to first Sunday of April at 3:45"},
        {120, "first Sunday of October at 2:00 to first Sunday of April at 2:00, clocks 30 minutes ahead"},
        {121, "last Sunday of March at 1:00 to last Sunday of October at 3:00, clocks 2 hours ahead"},
        {3, "no daylight-saving time"},
        {18, "no daylight-saving time"},
        {-1, "no daylight-saving time"},
    };
    for (const auto& [code, name] : cases)
        EXPECT_EQ(dstRuleName(code), name) << code;
}

}  // namespace
}  // namespace zonaro
