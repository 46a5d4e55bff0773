/*
 * Checks dates held as a double: whole days counted from 1 January of year 1 as day 1, with the
 * time of day as the fraction. Encoding and decoding are tested against each other, against known
 * day numbers and against a calendar walked day by day. The clock tests replace the UTC source or
 * the computer's zone through scoped objects, which have to stay alive while now() or
 * localTimeAt() is called.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <tuple>

#include "platform/datetime.h"
#include "platform/errors.h"
#include "support/computer_zone.h"

namespace zonaro {
namespace {

struct CivilDate {
    int year, month, day;
    double serial;
};

TEST(DateTime, KnownDatesHaveTheirDayNumbers)
{
    const CivilDate dates[] = {
        {1, 1, 1, 1},         {1, 12, 31, 365},     {2, 1, 1, 366},          {1899, 12, 30, 693594},
        {1970, 1, 1, 719163}, {2000, 3, 1, 730180}, {9999, 12, 31, 3652059},
    };
    for (const auto& d : dates) {
        EXPECT_EQ(encodeDate(d.year, d.month, d.day), d.serial) << d.year << "-" << d.month << "-" << d.day;
        int y, m, dd;
        decodeDate(d.serial, y, m, dd);
        EXPECT_EQ(y, d.year);
        EXPECT_EQ(m, d.month);
        EXPECT_EQ(dd, d.day);
    }
}

// Walks the calendar one day at a time with a plain month table and checks
// that every day of years 1 to 9999 is the day after the one before.
TEST(DateTime, EveryDayFollowsTheDayBefore)
{
    // Leap years are worked out here on their own, so an error in the tested code cannot hide in
    // the expected dates.
    const auto isLeap = [](int y) { return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0); };
    const int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    double serial = 1;
    for (int y = 1; y <= 9999; ++y)
        for (int m = 1; m <= 12; ++m) {
            const int last = monthDays[m - 1] + (m == 2 && isLeap(y) ? 1 : 0);
            for (int d = 1; d <= last; ++d, ++serial) {
                int yy, mm, dd;
                decodeDate(serial, yy, mm, dd);
                // A plain condition with FAIL() ends the test at the first wrong day; otherwise
                // one slip could report millions of them.
                if (yy != y || mm != m || dd != d || encodeDate(y, m, d) != serial)
                    FAIL() << "day " << serial << " should be " << y << "-" << m << "-" << d;
            }
        }
}

TEST(DateTime, DatesThatDoNotExistAreRefused)
{
    // 1900 is divisible by 100 but not by 400, so it has no 29 February; 2000 has one, as checked
    // below.
    const int bad[][3] = {{2023, 2, 29}, {1900, 2, 29}, {2000, 4, 31}, {2000, 13, 1},
                          {2000, 0, 1},  {2000, 1, 0},  {0, 1, 1},     {10000, 1, 1}};
    for (const auto& d : bad)
        EXPECT_THROW(encodeDate(d[0], d[1], d[2]), EConvertError) << d[0] << "-" << d[1] << "-" << d[2];
    EXPECT_NO_THROW(encodeDate(2000, 2, 29));
    EXPECT_THROW(encodeTime(24, 0, 0, 0), EConvertError);
    EXPECT_THROW(encodeTime(0, 60, 0, 0), EConvertError);
    EXPECT_THROW(encodeTime(0, 0, 60, 0), EConvertError);
    EXPECT_THROW(encodeTime(0, 0, 0, 1000), EConvertError);
}

struct Split {
    double value;
    int year, month, day, hour, minute, second, msec;
};

TEST(DateTime, SplittingAddsHalfAMillisecondThenTruncates)
{
    // One millisecond as a fraction of a day.
    const double ms = 1.0 / MSecsPerDay;
    const double newYearsEve = encodeDate(1995, 12, 31);
    const double leapDay = encodeDate(2024, 2, 29);
    // At 999 ms, 0.4 ms more gives 999.9 after the added half and stays 999; 0.6 ms more gives
    // 1000.1 and carries through to the next year.
    const Split cases[] = {
        {newYearsEve + encodeTime(23, 59, 59, 999), 1995, 12, 31, 23, 59, 59, 999},
        {newYearsEve + encodeTime(23, 59, 59, 999) + 0.4 * ms, 1995, 12, 31, 23, 59, 59, 999},
        {newYearsEve + encodeTime(23, 59, 59, 999) + 0.6 * ms, 1996, 1, 1, 0, 0, 0, 0},
        {newYearsEve + 1 - 0.4 * ms, 1996, 1, 1, 0, 0, 0, 0},
        {leapDay + encodeTime(13, 0, 0, 0) - 0.4 * ms, 2024, 2, 29, 13, 0, 0, 0},
        {leapDay + encodeTime(13, 0, 0, 0) - 0.6 * ms, 2024, 2, 29, 12, 59, 59, 999},
        {leapDay + 1 - 0.3 * ms, 2024, 3, 1, 0, 0, 0, 0},
        {encodeDate(2023, 2, 28) + 1, 2023, 3, 1, 0, 0, 0, 0},
        {encodeDate(2026, 6, 30) + encodeTime(12, 34, 56, 789), 2026, 6, 30, 12, 34, 56, 789},
    };
    for (const auto& c : cases) {
        Split got{c.value, 0, 0, 0, 0, 0, 0, 0};
        // Date and time are split by separate calls, so both must round alike. Otherwise a value
        // just before midnight could give 00:00 on the old day.
        decodeDate(c.value, got.year, got.month, got.day);
        decodeTime(c.value, got.hour, got.minute, got.second, got.msec);
        EXPECT_EQ(std::tie(got.year, got.month, got.day, got.hour, got.minute, got.second, got.msec),
                  std::tie(c.year, c.month, c.day, c.hour, c.minute, c.second, c.msec))
            << "expected " << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute
            << ":" << c.second << "." << c.msec << ", got " << got.year << "-" << got.month << "-" << got.day
            << " " << got.hour << ":" << got.minute << ":" << got.second << "." << got.msec;
    }
}

TEST(DateTime, WeekdaysRunFromSundayToSaturday)
{
    EXPECT_EQ(dayOfWeek(encodeDate(1, 1, 1)), 2);  // a Monday
    EXPECT_EQ(dayOfWeek(encodeDate(1995, 12, 31)), 1);
    EXPECT_EQ(dayOfWeek(encodeDate(2000, 1, 1) + encodeTime(23, 59, 0, 0)), 7);
    EXPECT_EQ(dayOfWeek(encodeDate(2026, 12, 22)), 3);
    // 0.4 ms before the end of a Saturday rounds up, so the weekday is already Sunday, as the
    // decoded date would be.
    EXPECT_EQ(dayOfWeek(encodeDate(2026, 12, 26) + 1 - 0.4 / MSecsPerDay), 1);
}

TEST(DateTime, TimeTexts)
{
    EXPECT_EQ(strToTime("01:00:00"), 1.0 / 24);
    EXPECT_EQ(strToTime("0:00"), 0.0);
    EXPECT_EQ(strToTime("23:59:59"), encodeTime(23, 59, 59, 0));
    // Hours and minutes are required, an hour has at most two digits, and nothing may follow the
    // seconds.
    for (const char* bad : {"", "1", "24:00", "1:60", "1:00:60", "01:00:00x", "a:00", "1::00", "001:00"})
        EXPECT_THROW(strToTime(bad), EConvertError) << '"' << bad << '"';
}

TEST(DateTime, NowReadsTheReplaceableUtcClockOnTheComputersZone)
{
    // A zone five and a half hours ahead of UTC, with no daylight time.
    test::ScopedComputerZone zone("XST-5:30");
    const double fixed = encodeDate(1995, 12, 31) + encodeTime(20, 59, 0, 0);
    {
        // Replaces the clock until the end of this block; the last check shows that the real one
        // is back.
        ScopedClockSource clock([&] { return fixed; });
        EXPECT_EQ(nowUtc(), fixed);
        // 20:59 plus 5:30 is 26:29, which is 2:29 on the next day and here in the next year.
        EXPECT_EQ(now(), encodeDate(1996, 1, 1) + encodeTime(2, 29, 0, 0));
    }
    EXPECT_NE(nowUtc(), fixed);
}

TEST(DateTime, NowIsTheLocalTimeOfTheComputer)
{
    test::ScopedComputerZone zone("XST-5:30");
    // 719163 is the day number of 1 January 1970, from which time() counts its seconds.
    const double utc = 719163 + static_cast<double>(std::time(nullptr)) / 86400.0;
    // The two clocks are read one after the other, so they may differ by up to two seconds.
    EXPECT_NEAR(nowUtc() - utc, 0.0, 2.0 / 86400);
    EXPECT_NEAR(now() - utc, 5.5 / 24, 2.0 / 86400);
}

TEST(DateTime, LocalTimeAtIsTheComputersClockAcrossItsSwitches)
{
    // Central European rules: daylight time from 01:00 UTC on the last Sunday
    // of March to 01:00 UTC on the last Sunday of October.
    test::ScopedComputerZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    const auto at = [](int month, int day, int hour, int minute, int msec = 0) {
        return encodeDate(2030, month, day) + encodeTime(hour, minute, 0, msec);
    };
    // In March 00:59 UTC is 01:59 local and a minute later it is 03:00. In October 02:59 is
    // followed by 02:00, so the hour from 2 to 3 occurs twice and only the UTC time tells which is
    // meant. The last case crosses into a new year and keeps its milliseconds.
    const struct {
        DateTime utc;
        DateTime local;
    } cases[] = {
        {at(3, 31, 0, 59), at(3, 31, 1, 59)},
        {at(3, 31, 1, 0), at(3, 31, 3, 0)},
        {at(10, 27, 0, 59), at(10, 27, 2, 59)},
        {at(10, 27, 1, 0), at(10, 27, 2, 0)},
        {at(12, 31, 23, 30, 250), encodeDate(2031, 1, 1) + encodeTime(0, 30, 0, 250)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(localTimeAt(c.utc), c.local) << c.utc;
}

}  // namespace
}  // namespace zonaro
