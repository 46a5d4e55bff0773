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
        {1, 1, 1, 1},           {1, 12, 31, 365},         {2, 1, 1, 366},
        {1899, 12, 30, 693594}, {1970, 1, 1, 719163},     {2000, 3, 1, 730180},
        {9999, 12, 31, 3652059},
    };
    for (const auto& d : dates) {
        EXPECT_EQ(EncodeDate(d.year, d.month, d.day), d.serial) << d.year << "-" << d.month << "-" << d.day;
        int y, m, dd;
        DecodeDate(d.serial, y, m, dd);
        EXPECT_EQ(y, d.year);
        EXPECT_EQ(m, d.month);
        EXPECT_EQ(dd, d.day);
    }
}

// Walks the calendar one day at a time with a plain month table and checks
// that every day of years 1 to 9999 is the day after the one before.
TEST(DateTime, EveryDayFollowsTheDayBefore)
{
    const auto isLeap = [](int y) { return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0); };
    const int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    double serial = 1;
    for (int y = 1; y <= 9999; ++y)
        for (int m = 1; m <= 12; ++m) {
            const int last = monthDays[m - 1] + (m == 2 && isLeap(y) ? 1 : 0);
            for (int d = 1; d <= last; ++d, ++serial) {
                int yy, mm, dd;
                DecodeDate(serial, yy, mm, dd);
                if (yy != y || mm != m || dd != d || EncodeDate(y, m, d) != serial)
                    FAIL() << "day " << serial << " should be " << y << "-" << m << "-" << d;
            }
        }
}

TEST(DateTime, DatesThatDoNotExistAreRefused)
{
    const int bad[][3] = {{2023, 2, 29}, {1900, 2, 29}, {2000, 4, 31}, {2000, 13, 1},
                          {2000, 0, 1},  {2000, 1, 0},  {0, 1, 1},     {10000, 1, 1}};
    for (const auto& d : bad)
        EXPECT_THROW(EncodeDate(d[0], d[1], d[2]), EConvertError) << d[0] << "-" << d[1] << "-" << d[2];
    EXPECT_NO_THROW(EncodeDate(2000, 2, 29));
    EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
    EXPECT_THROW(EncodeTime(0, 60, 0, 0), EConvertError);
    EXPECT_THROW(EncodeTime(0, 0, 60, 0), EConvertError);
    EXPECT_THROW(EncodeTime(0, 0, 0, 1000), EConvertError);
}

struct Split {
    double value;
    int year, month, day, hour, minute, second, msec;
};

TEST(DateTime, SplittingAddsHalfAMillisecondThenTruncates)
{
    const double ms = 1.0 / MSecsPerDay;
    const double newYearsEve = EncodeDate(1995, 12, 31);
    const double leapDay = EncodeDate(2024, 2, 29);
    const Split cases[] = {
        {newYearsEve + EncodeTime(23, 59, 59, 999), 1995, 12, 31, 23, 59, 59, 999},
        {newYearsEve + EncodeTime(23, 59, 59, 999) + 0.4 * ms, 1995, 12, 31, 23, 59, 59, 999},
        {newYearsEve + EncodeTime(23, 59, 59, 999) + 0.6 * ms, 1996, 1, 1, 0, 0, 0, 0},
        {newYearsEve + 1 - 0.4 * ms, 1996, 1, 1, 0, 0, 0, 0},
        {leapDay + EncodeTime(13, 0, 0, 0) - 0.4 * ms, 2024, 2, 29, 13, 0, 0, 0},
        {leapDay + EncodeTime(13, 0, 0, 0) - 0.6 * ms, 2024, 2, 29, 12, 59, 59, 999},
        {leapDay + 1 - 0.3 * ms, 2024, 3, 1, 0, 0, 0, 0},
        {EncodeDate(2023, 2, 28) + 1, 2023, 3, 1, 0, 0, 0, 0},
        {EncodeDate(2026, 6, 30) + EncodeTime(12, 34, 56, 789), 2026, 6, 30, 12, 34, 56, 789},
    };
    for (const auto& c : cases) {
        Split got{c.value, 0, 0, 0, 0, 0, 0, 0};
        DecodeDate(c.value, got.year, got.month, got.day);
        DecodeTime(c.value, got.hour, got.minute, got.second, got.msec);
        EXPECT_EQ(std::tie(got.year, got.month, got.day, got.hour, got.minute, got.second, got.msec),
                  std::tie(c.year, c.month, c.day, c.hour, c.minute, c.second, c.msec))
            << "expected " << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute
            << ":" << c.second << "." << c.msec << ", got " << got.year << "-" << got.month << "-" << got.day
            << " " << got.hour << ":" << got.minute << ":" << got.second << "." << got.msec;
    }
}

TEST(DateTime, WeekdaysRunFromSundayToSaturday)
{
    EXPECT_EQ(DayOfWeek(EncodeDate(1, 1, 1)), 2);  // a Monday
    EXPECT_EQ(DayOfWeek(EncodeDate(1995, 12, 31)), 1);
    EXPECT_EQ(DayOfWeek(EncodeDate(2000, 1, 1) + EncodeTime(23, 59, 0, 0)), 7);
    EXPECT_EQ(DayOfWeek(EncodeDate(2026, 12, 22)), 3);
    EXPECT_EQ(DayOfWeek(EncodeDate(2026, 12, 26) + 1 - 0.4 / MSecsPerDay), 1);
}

TEST(DateTime, TimeTexts)
{
    EXPECT_EQ(StrToTime("01:00:00"), 1.0 / 24);
    EXPECT_EQ(StrToTime("0:00"), 0.0);
    EXPECT_EQ(StrToTime("23:59:59"), EncodeTime(23, 59, 59, 0));
    for (const char* bad : {"", "1", "24:00", "1:60", "1:00:60", "01:00:00x", "a:00", "1::00", "001:00"})
        EXPECT_THROW(StrToTime(bad), EConvertError) << '"' << bad << '"';
}

TEST(DateTime, NowReadsTheReplaceableUtcClockOnTheComputersZone)
{
    // A zone five and a half hours ahead of UTC, with no daylight time.
    test::ScopedComputerZone zone("XST-5:30");
    const double fixed = EncodeDate(1995, 12, 31) + EncodeTime(20, 59, 0, 0);
    {
        ScopedClockSource clock([&] { return fixed; });
        EXPECT_EQ(NowUtc(), fixed);
        EXPECT_EQ(Now(), EncodeDate(1996, 1, 1) + EncodeTime(2, 29, 0, 0));
    }
    EXPECT_NE(NowUtc(), fixed);
}

TEST(DateTime, NowIsTheLocalTimeOfTheComputer)
{
    test::ScopedComputerZone zone("XST-5:30");
    const double utc = 719163 + static_cast<double>(std::time(nullptr)) / 86400.0;
    EXPECT_NEAR(NowUtc() - utc, 0.0, 2.0 / 86400);
    EXPECT_NEAR(Now() - utc, 5.5 / 24, 2.0 / 86400);
}

TEST(DateTime, LocalTimeAtIsTheComputersClockAcrossItsSwitches)
{
    // Central European rules: daylight time from 01:00 UTC on the last Sunday
    // of March to 01:00 UTC on the last Sunday of October.
    test::ScopedComputerZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    const auto at = [](int month, int day, int hour, int minute, int msec = 0) {
        return EncodeDate(2030, month, day) + EncodeTime(hour, minute, 0, msec);
    };
    const struct {
        TDateTime utc;
        TDateTime local;
    } cases[] = {
        {at(3, 31, 0, 59), at(3, 31, 1, 59)},
        {at(3, 31, 1, 0), at(3, 31, 3, 0)},
        {at(10, 27, 0, 59), at(10, 27, 2, 59)},
        {at(10, 27, 1, 0), at(10, 27, 2, 0)},
        {at(12, 31, 23, 30, 250), EncodeDate(2031, 1, 1) + EncodeTime(0, 30, 0, 250)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LocalTimeAt(c.utc), c.local) << c.utc;
}

} // namespace
} // namespace zonaro
