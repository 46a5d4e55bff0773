/*
 * Checks how a DateTime, a day count whose fraction is the time of day, becomes clock text, how
 * typed dates are read back, and how times pass between a place's clock and UTC. Expected values
 * are mostly compared as text through face(), while a few tests compare doubles bit for bit
 * because two ticks of one minute must agree exactly. Offsets are given in tenths of an hour and
 * daylight-saving rules by number. Tests that depend on a rule's boundary days first create a
 * ComputerClock, which fixes the computer's date until the test ends, so the result does not
 * depend on the day of the run.
 */
#include "clock/clock_texts.h"
#include "clock/tick.h"
#include "computer_clock.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace zonaro {
namespace {

constexpr DateTime OneHour = 1.0 / 24.0;

// Adds a whole day number and a fraction of a day, with seconds and milliseconds at zero, so the
// result can serve as the exact expected value of a truncation to the minute.
DateTime at(int year, int month, int day, int hour, int minute)
{
    return encodeDate(year, month, day) + encodeTime(hour, minute, 0, 0);
}

// Date and 24-hour time in one text, so that failures read as clock faces.
std::string face(DateTime t)
{
    return FormatClockDate(t) + " " + FormatClockTime(t, true);
}

// The cases sit on the edges of the twelve-hour clock: hour 0 reads as 12 AM, hour 12 as 12 PM,
// and 13 is the first hour to be reduced. Minutes are padded to two digits, hours are not.
TEST(FormatClockTime, WritesTwelveAndTwentyFourHourTexts)
{
    struct Case {
        int hour, minute;
        const char* twelve;
        const char* twentyFour;
    };
    const std::vector<Case> cases{
        {0, 0, "12:00 AM", "0:00"},    {0, 5, "12:05 AM", "0:05"},   {9, 7, "9:07 AM", "9:07"},
        {11, 59, "11:59 AM", "11:59"}, {12, 0, "12:00 PM", "12:00"}, {13, 5, "1:05 PM", "13:05"},
        {23, 59, "11:59 PM", "23:59"},
    };
    for (const auto& c : cases) {
        const DateTime t = at(1995, 12, 31, c.hour, c.minute);
        EXPECT_EQ(FormatClockTime(t, false), c.twelve);
        EXPECT_EQ(FormatClockTime(t, true), c.twentyFour);
    }
}

TEST(FormatClockDate, TakesTheWordsOfTheUsersLanguage)
{
    // Starts from a full English set and replaces three words, so the patterns stay English: the
    // day still comes first and the am/pm word still follows the time. Months count from 0, which
    // puts December at index 11.
    ClockWords german = englishClockWords();
    german.months[11] = "Dez";
    german.am = "vorm.";
    german.pm = "nachm.";
    EXPECT_EQ(FormatClockDate(encodeDate(2026, 12, 25), german), "25-Dez-2026");
    EXPECT_EQ(FormatClockTime(at(2026, 12, 25, 13, 5), false, german), "1:05 nachm.");
    EXPECT_EQ(FormatClockTime(at(2026, 12, 25, 0, 5), false, german), "12:05 vorm.");
    EXPECT_EQ(titleText(at(2026, 12, 25, 13, 5), true, german), "25-Dez-2026  13:05");
}

TEST(FormatClockDate, WritesDayMonthAbbreviationAndYear)
{
    // The first and the last minute of a day must both give that day's date; rounding the day
    // number instead of cutting it would move 23:59 to the next day.
    EXPECT_EQ(FormatClockDate(at(1995, 12, 31, 0, 0)), "31-Dec-1995");
    EXPECT_EQ(FormatClockDate(at(1996, 1, 1, 23, 59)), "1-Jan-1996");
    // A year below 1000 is written without padding.
    EXPECT_EQ(FormatClockDate(encodeDate(987, 7, 4)), "4-Jul-987");
    const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(FormatClockDate(encodeDate(2026, m, 9)), std::string("9-") + months[m - 1] + "-2026");
}

TEST(ClockPatterns, PlaceTheFieldsWhereTheLanguagePutsThem)
{
    ClockWords words = englishClockWords();
    words.am = "午前";
    words.pm = "午後";
    // 7 March 2027 is a Sunday with a one-digit day and month, so {d} and {dd}, {M} and {MM}, and
    // {ddd} all give texts that can be told apart.
    const DateTime day = encodeDate(2027, 3, 7);
    struct Time {
        const char* pattern;
        bool twentyFour;
        int hour;
        const char* text;
    };
    // {h} writes the hours after midnight and noon as 12, {K} writes them as 0: hour 12 gives 12
    // with {h} and 0 with {K}, and hour 23 gives 23 - 12 = 11. The words object is shared by all
    // cases, and each case overwrites only the pattern for its own kind of clock.
    for (const Time& c :
         {Time{"{ap}{h}:{mm}", false, 9, "午前9:07"}, Time{"{ap}{h}:{mm}", false, 0, "午前12:07"},
          Time{"{ap}{h}:{mm}", false, 12, "午後12:07"}, Time{"{H}.{mm} Uhr", true, 0, "0.07 Uhr"},
          // The hours after midnight and noon as 0.
          Time{"{ap}{K}:{mm}", false, 0, "午前0:07"}, Time{"{ap}{K}:{mm}", false, 11, "午前11:07"},
          Time{"{ap}{K}:{mm}", false, 12, "午後0:07"}, Time{"{ap}{K}:{mm}", false, 23, "午後11:07"}}) {
        (c.twentyFour ? words.twentyFourHourPattern : words.twelveHourPattern) = c.pattern;
        EXPECT_EQ(FormatClockTime(day + encodeTime(c.hour, 7, 0, 0), c.twentyFour, words), c.text)
            << c.pattern;
    }
    struct Date {
        const char* pattern;
        const char* text;
    };
    for (const Date& c : {Date{"{yyyy}/{MM}/{dd}({ddd})", "2027/03/07(Sun)"},
                          Date{"{d}. {MMM} {yyyy}", "7. Mar 2027"}, Date{"{M}/{d}/{yyyy}", "3/7/2027"},
                          // Unknown and unclosed braces stand as they are.
                          Date{"{d} {x} {MMM {yyyy}", "7 {x} {MMM 2027"}}) {
        words.datePattern = c.pattern;
        EXPECT_EQ(FormatClockDate(day, words), c.text) << c.pattern;
    }
}

TEST(ClockPatterns, ADateOrATimeNeedsEachOfItsFieldsOnce)
{
    // The three flags are the expected answers of isDatePattern, then isTimePattern for the
    // twelve-hour and the 24-hour clock.
    struct Case {
        const char* pattern;
        bool date;
        bool twelve;
        bool twentyFour;
    };
    // A date needs day, month and year once each, may add the weekday, and is refused when a time
    // field is mixed in. A twelve-hour time needs {ap}, minutes and exactly one of {h} and {K}; a
    // 24-hour time needs {H} and minutes and refuses {ap}.
    for (const Case& c :
         {Case{"{d}-{MMM}-{yyyy}", true, false, false}, Case{"{ddd} {dd}.{MM}.{yyyy}", true, false, false},
          Case{"{d}-{MMM}", false, false, false}, Case{"{d}-{d}-{MMM}-{yyyy}", false, false, false},
          Case{"{d}-{MMM}-{yyyy} {h}", false, false, false}, Case{"{h}:{mm} {ap}", false, true, false},
          Case{"{ap}{h}:{mm}", false, true, false}, Case{"{H}:{mm}", false, false, true},
          Case{"{h}:{mm}", false, false, false}, Case{"{H}:{mm} {ap}", false, false, false},
          Case{"{ap}{K}:{mm}", false, true, false}, Case{"{K}:{mm}", false, false, false},
          Case{"{ap}{h}{K}:{mm}", false, false, false}, Case{"", false, false, false}}) {
        EXPECT_EQ(isDatePattern(c.pattern), c.date) << c.pattern;
        EXPECT_EQ(isTimePattern(c.pattern, false), c.twelve) << c.pattern;
        EXPECT_EQ(isTimePattern(c.pattern, true), c.twentyFour) << c.pattern;
    }
}

TEST(ParseClockDate, ReadsADateTypedAsThePatternWritesIt)
{
    // Holds the accepted spellings of each month, January at index 0, so one month can have
    // several.
    std::array<std::vector<std::string>, 12> months;
    const char* english[] = {"jan", "feb", "mar", "apr", "may", "jun",
                             "jul", "aug", "sep", "oct", "nov", "dec"};
    for (int m = 0; m < 12; ++m)
        months[static_cast<std::size_t>(m)] = {english[m]};
    months[2].push_back("march");
    // The spelling carries a dot, yet the case "1-sept-2030" types it without one and must still
    // match.
    months[8].push_back("sept.");
    const std::vector<std::string> weekdays{"sun", "mon", "tue", "mar"};
    struct Case {
        const char* pattern;
        const char* text;
        CalendarDate date;  // year 0: no date
    };
    // The pattern decides the order of ambiguous numbers: 3/12/2028 is 12 March under
    // {M}/{d}/{yyyy}. A text that begins with the year is read year first even under a day-first
    // pattern. Impossible days are refused, not carried into the next month: 2028 is a leap year,
    // while 2027 and 1900 are not. A pattern without a year gives no date at all.
    for (const Case& c : {
             Case{"{d}-{MMM}-{yyyy}", "12-mar-2028", {2028, 3, 12}},
             Case{"{d}-{MMM}-{yyyy}", "  12 march 2028 ", {2028, 3, 12}},
             Case{"{d}-{MMM}-{yyyy}", "12-3-2028", {2028, 3, 12}},
             Case{"{d}-{MMM}-{yyyy}", "2028-03-12", {2028, 3, 12}},
             Case{"{d}-{MMM}-{yyyy}", "sun 12-mar-2028", {2028, 3, 12}},
             Case{"{d}-{MMM}-{yyyy}", "1-sept-2030", {2030, 9, 1}},
             Case{"{d}-{MMM}-{yyyy}", "12mar2028", {2028, 3, 12}},
             // "mar" names March and a weekday: the month first, then the weekday.
             Case{"{d}-{MMM}-{yyyy}", "mar, 14 mar 2028", {2028, 3, 14}},
             Case{"{d}-{MMM}-{yyyy}", "29-feb-2028", {2028, 2, 29}},
             Case{"{d}-{MMM}-{yyyy}", "29-feb-2027", {}},
             Case{"{d}-{MMM}-{yyyy}", "29-feb-1900", {}},
             Case{"{d}-{MMM}-{yyyy}", "12-mar-", {}},
             Case{"{d}-{MMM}-{yyyy}", "12-mar--", {}},
             Case{"{d}-{MMM}-{yyyy}", "12-mrz-2028", {}},
             Case{"{d}-{MMM}-{yyyy}", "12-mar-jun-2028", {}},
             Case{"{d}-{MMM}-{yyyy}", "12-13-2028", {}},
             Case{"{d}-{MMM}-{yyyy}", "1-jan-99999999999999", {}},
             Case{"{d}-{MMM}-{yyyy}", "0-jan-2028", {}},
             Case{"{d}-{MMM}-{yyyy}", "", {}},
             Case{"{M}/{d}/{yyyy}", "3/12/2028", {2028, 3, 12}},
             Case{"{yyyy}/{MM}/{dd}({ddd})", "2028/3/12", {2028, 3, 12}},
             Case{"{yyyy}年{M}月{d}日", "2028年3月12日", {2028, 3, 12}},
             Case{"{d} de {MMM} de {yyyy}", "12 de mar de 2028", {2028, 3, 12}},
             Case{"{d}-{MMM}", "12-mar", {}},
         }) {
        const auto date = parseClockDate(c.text, c.pattern, months, weekdays);
        // Year 0 marks a text that must be refused. In the other branch value_or turns a missing
        // result into that empty date, so the comparison fails with a message instead of reading
        // an empty optional.
        if (c.date.year == 0)
            EXPECT_FALSE(date) << c.pattern << " " << c.text;
        else
            EXPECT_EQ(date.value_or(CalendarDate{}), c.date) << c.pattern << " " << c.text;
    }
}

TEST(TwoDigits, PadsOneCharacterTexts)
{
    // Only a text of one character gets a leading zero: -5 already has two characters, and 123 is
    // not cut.
    const std::vector<std::pair<int32_t, std::string>> cases{{0, "00"},  {7, "07"},    {10, "10"},
                                                             {59, "59"}, {123, "123"}, {-5, "-5"}};
    for (const auto& [n, text] : cases)
        EXPECT_EQ(TwoDigits(n), text);
}

TEST(Splitting, HalfAMillisecondShortOfMidnightCountsAsTheNextDay)
{
    // The days chosen end a month, a leap February and a year, so that rounding up has to carry
    // through day, month and year.
    struct Case {
        DateTime lastDay;
        double msecShort;
        const char* face;
    };
    const std::vector<Case> cases{
        {encodeDate(2026, 1, 31), 0.4, "1-Feb-2026 0:00"},
        {encodeDate(2026, 1, 31), 0.6, "31-Jan-2026 23:59"},
        {encodeDate(2024, 2, 29), 0.4, "1-Mar-2024 0:00"},
        {encodeDate(1995, 12, 31), 0.4, "1-Jan-1996 0:00"},
        {encodeDate(1995, 12, 31), 0.6, "31-Dec-1995 23:59"},
    };
    for (const auto& c : cases) {
        // Times are rounded to the nearest millisecond: 0.4 ms short of midnight becomes midnight
        // of the next day, while 0.6 ms short becomes 23:59:59.999 and stays on the old day.
        const DateTime t = c.lastDay + 1.0 - c.msecShort / MSecsPerDay;
        EXPECT_EQ(face(t), c.face) << c.msecShort;
        // Truncation must round the same way as the formatting does, or a truncated time could
        // show a different day from the time it came from.
        EXPECT_EQ(face(truncateToMinute(t)), c.face) << c.msecShort;
    }
    EXPECT_EQ(truncateToMinute(encodeDate(2026, 1, 31) + 1.0 - 0.4 / MSecsPerDay), encodeDate(2026, 2, 1));
}

TEST(TruncateToMinute, DropsSecondsSoTicksOfOneMinuteAgreeExactly)
{
    const DateTime minute = at(2026, 7, 1, 12, 34);
    EXPECT_EQ(truncateToMinute(minute + encodeTime(0, 0, 56, 789)), minute);
    ComputerClock clock(midYear(2026));
    const DateTime early = utcMinute(truncateToMinute(minute + encodeTime(0, 0, 5, 0)), -60.0, 100, OneHour);
    const DateTime late =
        utcMinute(truncateToMinute(minute + encodeTime(0, 0, 59, 999)), -60.0, 100, OneHour);
    // Compared without tolerance: two readings within one minute, at 5 and at 59.999 seconds, must
    // give the identical UTC double.
    EXPECT_EQ(early, late);
}

TEST(OffsetInDays, DividesTenthsOfAnHourIntoDays)
{
    // -60 tenths are -6 hours, a quarter of a day, which a double holds exactly; the offsets below
    // are not exact in days and are compared with a small tolerance.
    EXPECT_EQ(offsetInDays(-60.0, OneHour), -0.25);
    EXPECT_DOUBLE_EQ(offsetInDays(55.0, OneHour) * 24.0, 5.5);
    EXPECT_DOUBLE_EQ(offsetInDays(-35.0, OneHour) * 24.0, -3.5);
}

TEST(OffsetInDays, TurnsTenthsIntoHoursBeforeDays)
{
    // Tenths become hours (a division by 10.0), then days. For these offsets
    // every other order of the same arithmetic (times OneHour first, times
    // 0.1, OneHour / 10.0) lands on a neighbouring double.
    const std::vector<std::pair<double, double>> cases{
        {-132.0, -13.2}, {-33.0, -3.3}, {-3.0, -0.3}, {33.0, 3.3}, {126.0, 12.6}};
    // Division rounds correctly, so 33.0 / 10.0 is the same double as the literal 3.3, and the
    // product with OneHour must then match bit for bit.
    for (const auto& [tenths, hours] : cases)
        EXPECT_EQ(offsetInDays(tenths, OneHour), hours * OneHour) << tenths;
}

TEST(UtcMinute, TakesTheOffsetAndTheHourOfThePlacesDaylightTime)
{
    ComputerClock clock(midYear(2026));
    // UTC is the local time minus the offset and minus any saving in force: 12:00 + 6 h = 18:00 in
    // January, and 12:00 + 6 h - 1 h = 17:00 in July.
    EXPECT_EQ(face(utcMinute(at(2026, 1, 10, 12, 0), -60.0, 100, OneHour)), "10-Jan-2026 18:00");
    EXPECT_EQ(face(utcMinute(at(2026, 7, 1, 12, 0), -60.0, 100, OneHour)), "1-Jul-2026 17:00");
    EXPECT_EQ(face(utcMinute(at(2026, 7, 1, 12, 0), 55.0, 3, OneHour)), "1-Jul-2026 6:30");
    // Savings of half an hour (Lord Howe) and of two hours (Troll).
    EXPECT_EQ(face(utcMinute(at(2026, 1, 10, 23, 0), 105.0, 120, OneHour)), "10-Jan-2026 12:00");
    EXPECT_EQ(face(utcMinute(at(2026, 7, 1, 14, 0), 0.0, 121, OneHour)), "1-Jul-2026 12:00");
}

TEST(SlotWallClock, AddsTheOffsetAndTheRulesSavingWhileTheRuleIsInForce)
{
    ComputerClock clock(midYear(2026));
    const DateTime winter = at(2026, 1, 10, 12, 0);
    const DateTime summer = at(2026, 7, 1, 12, 0);
    struct Case {
        DateTime u;
        double offset;
        int16_t rule;
        const char* face;
    };
    // Under rule 102 the saving falls in January: 12:00 + 12 h + 1 h is 1:00 on the next day,
    // while July adds only the 12 hours and lands on midnight.
    const std::vector<Case> cases{
        {winter, 55.0, 3, "10-Jan-2026 17:30"},
        {winter, -35.0, 3, "10-Jan-2026 8:30"},
        {winter, 0.0, 0, "10-Jan-2026 12:00"},  // a new slot shows UTC ...
        {summer, 0.0, 0, "1-Jul-2026 13:00"},  // ... an hour later under rule 0
        {summer, -35.0, 100, "1-Jul-2026 9:30"},
        {winter, 120.0, 102, "11-Jan-2026 1:00"},
        {summer, 120.0, 102, "2-Jul-2026 0:00"},
        {winter, 105.0, 120, "10-Jan-2026 23:00"},  // Lord Howe: half an hour ...
        {summer, 105.0, 120, "1-Jul-2026 22:30"},
        {winter, 0.0, 121, "10-Jan-2026 12:00"},
        {summer, 0.0, 121, "1-Jul-2026 14:00"},  // ... and Troll: two hours
    };
    for (const auto& c : cases)
        EXPECT_EQ(face(slotWallClock(c.u, c.offset, c.rule, OneHour)), c.face)
            << c.offset << " rule " << c.rule;
}

TEST(SlotWallClock, PlaceAcrossNewYearKeepsTheComputersYearsRule)
{
    // The computer's year is still 2026; Chicago's 23:59 on 31 December is
    // already 2027 in UTC and in Auckland.
    ComputerClock clock(at(2026, 12, 31, 23, 59));
    const DateTime u = utcMinute(at(2026, 12, 31, 23, 59), -60.0, 100, OneHour);
    EXPECT_EQ(face(u), "1-Jan-2027 5:59");
    // 5:59 + 12 h + 1 h of saving = 18:59: the boundary days of 2026 still put this January date
    // inside the saving period.
    EXPECT_EQ(face(slotWallClock(u, 120.0, 102, OneHour)), "1-Jan-2027 18:59");
    EXPECT_EQ(face(slotWallClock(u, 20.0, 104, OneHour)), "1-Jan-2027 7:59");
}

TEST(TitleText, JoinsLocalDateAndTimeWithTwoSpaces)
{
    const DateTime local = at(1995, 12, 31, 0, 59);
    EXPECT_EQ(titleText(local, false), "31-Dec-1995  12:59 AM");
    EXPECT_EQ(titleText(local, true), "31-Dec-1995  0:59");
}

TEST(SlotWallClock, FirstHourOfTheStartDayIsStillStandardTime)
{
    // Rule 0 starts at 00:00 on 5 April 2026 on the place's own clock: at
    // 05:30 UTC a place six hours behind still reads 23:30 on 4 April, outside
    // daylight-saving time, and an hour later it has switched.
    ComputerClock clock(at(2026, 4, 5, 0, 30));
    // Both instants fall on 5 April in UTC, so only the place's own date can tell them apart: 5:30
    // - 6 h = 23:30 on the 4th, without saving, and 6:30 - 6 h = 0:30 on the 5th, which the saving
    // turns into 1:30.
    EXPECT_EQ(face(slotWallClock(at(2026, 4, 5, 5, 30), -60.0, 0, OneHour)), "4-Apr-2026 23:30");
    EXPECT_EQ(face(slotWallClock(at(2026, 4, 5, 6, 30), -60.0, 0, OneHour)), "5-Apr-2026 1:30");
}

}  // namespace
}  // namespace zonaro
