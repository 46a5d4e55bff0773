// The computer's own zone: its name, its abbreviations over a year and how
// people read them. Zones are given as POSIX TZ rules or by name; the named
// ones are the tests' own (support/named_zones.h), so that every case holds
// with any tz database.
#include "zones/computer_zone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "clock/plan.h"
#include "support/computer_zone.h"
#include "support/named_zones.h"

namespace zonaro {
namespace {

using test::ScopedComputerZone;

// Only a sign followed by exactly two or four digits is rewritten: the hours lose their leading
// zero and missing minutes become "00", so "-03" reads "UTC-3:00". Everything else comes back
// untouched, letters and the empty string as well as near misses such as "+5" with one digit and
// "+05a" with a letter at the end.
TEST(ReadableAbbreviation, WritesNumericAbbreviationsAsOffsetsFromUtc)
{
    const std::vector<std::pair<std::string, std::string>> cases{
        {"+0545", "UTC+5:45"},
        {"-03", "UTC-3:00"},
        {"+00", "UTC+0:00"},
        {"-0930", "UTC-9:30"},
        {"+1345", "UTC+13:45"},
        {"-12", "UTC-12:00"},
        {"CET", "CET"},
        {"UTC", "UTC"},
        {"+5", "+5"},
        {"+05a", "+05a"},
        {"", ""},
    };
    for (const auto& [abbreviation, readable] : cases)
        EXPECT_EQ(readableAbbreviation(abbreviation), readable) << '"' << abbreviation << '"';
}

// One zone and the year to look at. POSIX rules count hours west of UTC as positive, while
// standardOffsetMinutes counts minutes east, so the signs are opposite: "EST5EDT" expects -300 and
// "XST-5:30" expects 330.
struct YearCase {
    // Becomes the suffix of the test's name, where GoogleTest takes letters, digits and
    // underscores only; the zone strings hold commas, slashes and brackets, so they can't serve.
    // It must be unique within the suite.
    const char* name;
    const char* tz;
    DateTime from;  // UTC
    const char* abbreviations;
    int standardOffsetMinutes;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// YearCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const YearCase& c, std::ostream* out)
{
    *out << c.tz;
}

class ZoneYearTest : public testing::TestWithParam<YearCase> { };

// The standard abbreviation has to come first whatever season the year starts in: the same rule is
// tried from January and from July, and the southern zone starts in daylight time. A zone without
// daylight time gives one abbreviation and no slash.
TEST_P(ZoneYearTest, NamesStandardThenDaylightAbbreviations)
{
    const YearCase& c = GetParam();
    // Declared before the zone so that it is destroyed after it; the named zones must be there for
    // as long as a zone name is in use.
    const test::NamedZones named;
    ScopedComputerZone zone(c.tz);
    const ZoneYear year = computerZoneYear(c.from);
    EXPECT_EQ(abbreviationsText(year), c.abbreviations);
    EXPECT_EQ(year.standardOffsetMinutes, c.standardOffsetMinutes);
}

const DateTime January2030 = encodeDate(2030, 1, 10);
const DateTime July2030 = encodeDate(2030, 7, 10);
const DateTime July2025 = encodeDate(2025, 7, 1);

INSTANTIATE_TEST_SUITE_P(
    Zones, ZoneYearTest,
    testing::Values(YearCase{"PosixNorthernInWinter", "EST5EDT,M3.2.0,M11.1.0", January2030, "EST/EDT", -300},
                    YearCase{"PosixNorthernInSummer", "EST5EDT,M3.2.0,M11.1.0", July2030, "EST/EDT", -300},
                    YearCase{"PosixSouthernInDaylightTime", "AEST-10AEDT,M10.1.0,M4.1.0/3", January2030,
                             "AEST/AEDT", 600},
                    YearCase{"PosixNoDaylightTime", "XST-5:30", July2030, "XST", 330},
                    YearCase{"PosixNumeric", "<+0545>-5:45", July2030, "UTC+5:45", 345},
                    YearCase{"PosixNumericWithDaylightTime", "<-03>3<-02>,M3.5.0/-2,M10.5.0/-1", January2030,
                             "UTC-3:00/UTC-2:00", -180},
                    YearCase{"Chicago", "America/Chicago", July2025, "CST/CDT", -360},
                    YearCase{"Berlin", "Europe/Berlin", July2025, "CET/CEST", 60},
                    YearCase{"Tokyo", "Asia/Tokyo", July2025, "JST", 540},
                    YearCase{"Utc", "UTC", July2025, "UTC", 0},
                    YearCase{"Kathmandu", "Asia/Kathmandu", July2025, "UTC+5:45", 345},
                    YearCase{"Chatham", "Pacific/Chatham", July2025, "UTC+12:45/UTC+13:45", 765}),
    [](const auto& info) { return std::string(info.param.name); });

// The offset in force includes daylight time: in July it is -300 + 60 = -240, in January the plain
// -300.
TEST(ComputerZoneAt, GivesTheOffsetAndAbbreviationInForce)
{
    ScopedComputerZone zone("EST5EDT,M3.2.0,M11.1.0");
    const ZoneMoment summer = computerZoneAt(July2030);
    EXPECT_EQ(summer.utcOffsetMinutes, -240);
    EXPECT_TRUE(summer.daylight);
    EXPECT_EQ(summer.abbreviation, "EDT");
    const ZoneMoment winter = computerZoneAt(January2030);
    EXPECT_EQ(winter.utcOffsetMinutes, -300);
    EXPECT_FALSE(winter.daylight);
    EXPECT_EQ(winter.abbreviation, "EST");
}

TEST(ComputerZoneName, ComesFromTzWithoutItsFolder)
{
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Europe/Berlin", "Europe/Berlin"},
        {":Asia/Tokyo", "Asia/Tokyo"},
        {"/usr/share/zoneinfo/Asia/Kathmandu", "Asia/Kathmandu"},
        {"EST5EDT,M3.2.0,M11.1.0", "EST5EDT,M3.2.0,M11.1.0"},
        {"", "UTC"},
    };
    // One scope holds for the whole loop; each case then replaces the zone inside it through
    // set().
    ScopedComputerZone zone("UTC");
    for (const auto& [tz, name] : cases) {
        ScopedComputerZone::set(tz);
        EXPECT_EQ(computerZoneName(), name) << '"' << tz << '"';
    }
}

// The variable is set directly here, not through the test helper, so the new zone has to be picked
// up by rereadComputerZone() itself. The lookup before it makes sure that the old zone, at 330
// minutes, was really in use.
TEST(RereadComputerZone, FollowsAChangedZone)
{
    ScopedComputerZone zone("XST-5:30");
    EXPECT_EQ(computerZoneAt(July2030).utcOffsetMinutes, 330);
    setenv("TZ", "<+0545>-5:45", 1);
    rereadComputerZone();
    EXPECT_EQ(computerZoneAt(July2030).utcOffsetMinutes, 345);
}

// Where found is false the remaining values are zeros that the test doesn't read. The wall time
// left is the change's UTC time plus the offset before it: 8:00 UTC with -360 minutes is 2:00.
struct ChangeCase {
    const char* tz;
    DateTime from;  // UTC
    bool found;
    DateTime utc;
    int before, after;
    DateTime leaves;  // the wall-clock time the clocks leave
};

TEST(ComputerZoneNextChange, FindsTheInstantTheOffsetChangesWithinTheDays)
{
    const auto at = [](int y, int mo, int d, int h, int mi) {
        return encodeDate(y, mo, d) + encodeTime(h, mi, 0, 0);
    };
    // Both ends of the 14 days are tried. A search starting exactly at a change doesn't return
    // that change, while one starting on February 24 at 8:00 finds the change exactly 14 days
    // later, on March 10 at 8:00.
    const std::vector<ChangeCase> cases{
        // Forward at 2:00 on the second Sunday of March, back at 2:00 on the
        // first Sunday of November.
        {"CST6CDT,M3.2.0,M11.1.0", at(2030, 3, 1, 12, 0), true, at(2030, 3, 10, 8, 0), -360, -300,
         at(2030, 3, 10, 2, 0)},
        {"CST6CDT,M3.2.0,M11.1.0", at(2030, 10, 25, 0, 0), true, at(2030, 11, 3, 7, 0), -300, -360,
         at(2030, 11, 3, 2, 0)},
        {"CST6CDT,M3.2.0,M11.1.0", at(2030, 3, 10, 8, 0), false, 0, 0, 0, 0},  // just past
        {"CST6CDT,M3.2.0,M11.1.0", at(2030, 2, 23, 7, 59), false, 0, 0, 0, 0},  // a minute too early
        {"CST6CDT,M3.2.0,M11.1.0", at(2030, 2, 24, 8, 0), true, at(2030, 3, 10, 8, 0), -360, -300,
         at(2030, 3, 10, 2, 0)},
        // Southern: back at 3:00 on the first Sunday of April.
        {"AEST-10AEDT,M10.1.0,M4.1.0/3", at(2030, 3, 30, 0, 0), true, at(2030, 4, 6, 16, 0), 660, 600,
         at(2030, 4, 7, 3, 0)},
        // Half an hour, at a quarter-hour offset.
        {"<+1245>-12:45<+1345>,M9.5.0/2:45,M4.1.0/3:45", at(2030, 9, 20, 0, 0), true, at(2030, 9, 28, 14, 0),
         765, 825, at(2030, 9, 29, 2, 45)},
        {"<+1030>-10:30<+11>-11,M10.1.0,M4.1.0", at(2030, 9, 28, 0, 0), true, at(2030, 10, 5, 15, 30), 630,
         660, at(2030, 10, 6, 2, 0)},
        {"<+0545>-5:45", at(2030, 3, 20, 0, 0), false, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tz) + " from " + std::to_string(c.from));
        ScopedComputerZone zone(c.tz);
        const auto change = computerZoneNextChange(c.from, 14);
        // The assertion must stop the test before the values are dereferenced below; the same
        // holds for the clock change, which has to be found in just the same cases.
        ASSERT_EQ(change.has_value(), c.found);
        const auto clockChange = computerZoneNextClockChange(c.from, 14);
        ASSERT_EQ(clockChange.has_value(), c.found);
        if (!change)
            continue;
        // Times are fractions of a day, and sums of them are not exact, hence the tolerance of
        // half a second.
        EXPECT_NEAR(change->utc, c.utc, 0.5 / 86400.0);
        EXPECT_EQ(change->offsetBeforeMinutes, c.before);
        EXPECT_EQ(change->offsetAfterMinutes, c.after);
        EXPECT_NEAR(clockChange->leaves, c.leaves, 0.5 / 86400.0);
        // The day is the local one that the clocks leave, not UTC's: the southern change at 16:00
        // UTC on April 6 belongs to April 7. It is a whole number, so it is compared exactly.
        EXPECT_EQ(clockChange->day, std::floor(c.leaves));
        // Positive when the clocks go forward, -300 - (-360) = 60, and negative when they go back.
        EXPECT_EQ(clockChange->minutes, c.after - c.before);
    }
}

// The sign belongs to hours and minutes together: -570 is 9 hours 30 minutes west, not -10 hours
// and 30 minutes. Hours are not padded, minutes have two digits.
TEST(UtcOffsetText, WritesHoursAndMinutes)
{
    EXPECT_EQ(utcOffsetText(0), "UTC+0:00");
    EXPECT_EQ(utcOffsetText(-360), "UTC-6:00");
    EXPECT_EQ(utcOffsetText(345), "UTC+5:45");
    EXPECT_EQ(utcOffsetText(-570), "UTC-9:30");
    EXPECT_EQ(utcOffsetText(765), "UTC+12:45");
}

namespace plan {

// Carries no zone, so the same helper writes both UTC and wall-clock minutes in the cases below;
// which one is meant depends on the field it fills.
int64_t at(int year, int month, int day, int hour, int minute)
{
    return wholeMinutes(encodeDate(year, month, day) + encodeTime(hour, minute, 0, 0));
}

// Comparing these texts instead of minute counts makes a failure show two readable dates. Seconds
// are decoded but left out, as the values are whole minutes.
std::string face(int64_t minute)
{
    int year = 0, month = 0, day = 0, hour = 0, min = 0, second = 0, msec = 0;
    decodeDate(minuteValue(minute), year, month, day);
    decodeTime(minuteValue(minute), hour, min, second, msec);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", year, month, day, hour, min);
    return text;
}

// A planned moment on the computer's own clock: a step's first rounding,
// and a typed wall time that the clock skips or shows twice.
TEST(ComputerWallClock, PlansOnTheComputersOwnClock)
{
    const test::NamedZones named;
    // The rounding happens on the wall clock, and the result is given in UTC. For the day step in
    // Kathmandu, 10:37 goes up to local midnight, which is 18:15 UTC, not to the same time a day
    // later.
    const struct {
        const char* tz;
        int64_t fromUtc;
        int step, direction;
        int64_t toUtc;
        int64_t toWall;
    } steps[] = {
        // 10:37 in Kathmandu, five and three quarter hours ahead.
        {"Asia/Kathmandu", at(2025, 6, 15, 4, 52), HourStep, 1, at(2025, 6, 15, 5, 15),
         at(2025, 6, 15, 11, 0)},
        {"Asia/Kathmandu", at(2025, 6, 15, 4, 52), NotchStep, -1, at(2025, 6, 15, 4, 45),
         at(2025, 6, 15, 10, 30)},
        {"Asia/Kathmandu", at(2025, 6, 15, 4, 52), DayStep, 1, at(2025, 6, 15, 18, 15),
         at(2025, 6, 16, 0, 0)},
        // 1:37 in Berlin on its spring night: 2:00 is skipped, the step shows 3:00.
        {"Europe/Berlin", at(2025, 3, 30, 0, 37), HourStep, 1, at(2025, 3, 30, 1, 0), at(2025, 3, 30, 3, 0)},
        // 2:37 the second time on its autumn night: back to its 2:00.
        {"Europe/Berlin", at(2025, 10, 26, 1, 37), HourStep, -1, at(2025, 10, 26, 1, 0),
         at(2025, 10, 26, 2, 0)},
        // 2:30 the first time: up to the 2:00 the clock shows again half an
        // hour on, not to the 3:00 an hour and a half on; the second time,
        // up to 3:00.
        {"Europe/Berlin", at(2025, 10, 26, 0, 30), HourStep, 1, at(2025, 10, 26, 1, 0),
         at(2025, 10, 26, 2, 0)},
        {"Europe/Berlin", at(2025, 10, 26, 1, 30), HourStep, 1, at(2025, 10, 26, 2, 0),
         at(2025, 10, 26, 3, 0)},
    };
    for (const auto& c : steps) {
        SCOPED_TRACE(std::string(c.tz) + " from " + face(c.fromUtc) + " UTC");
        ScopedComputerZone zone(c.tz);
        const int64_t to = firstStep(c.fromUtc, c.step, c.direction, computerWallClockMinutes);
        // The UTC minute is checked as well as the wall time because the face alone can't tell a
        // repeated hour: on the autumn night 0:00 and 1:00 UTC both show 2:00 in Berlin.
        EXPECT_EQ(face(to), face(c.toUtc));
        EXPECT_EQ(face(computerWallClockMinutes(to)), face(c.toWall));
    }

    ScopedComputerZone zone("Europe/Berlin");
    // A skipped time is read with the offset before the change: 2:30 less one hour is 1:30 UTC,
    // which the clock, by then two hours ahead, shows as 3:30.
    const WallTimeMoment skipped = wallTimeToUtc(at(2025, 3, 30, 2, 30), computerWallClockMinutes);
    EXPECT_EQ(skipped.kind, WallTimeKind::Skipped);
    EXPECT_EQ(face(skipped.utc), face(at(2025, 3, 30, 1, 30)));
    EXPECT_EQ(face(skipped.shownWall), face(at(2025, 3, 30, 3, 30)));
    // For a repeated time utc is the first occurrence, 2:30 less two hours, and laterUtc the
    // second, 2:30 less one hour.
    const WallTimeMoment repeated = wallTimeToUtc(at(2025, 10, 26, 2, 30), computerWallClockMinutes);
    EXPECT_EQ(repeated.kind, WallTimeKind::Repeated);
    EXPECT_EQ(face(repeated.utc), face(at(2025, 10, 26, 0, 30)));
    EXPECT_EQ(face(repeated.laterUtc), face(at(2025, 10, 26, 1, 30)));
    const WallTimeMoment exact = wallTimeToUtc(at(2025, 12, 29, 9, 0), computerWallClockMinutes);
    EXPECT_EQ(exact.kind, WallTimeKind::Exact);
    EXPECT_EQ(face(exact.utc), face(at(2025, 12, 29, 8, 0)));

    // The year the rules take their days from is the one the computer's
    // clock shows, not UTC's.
    EXPECT_EQ(computerClockYear(minuteValue(at(2025, 12, 31, 23, 30))), 2026);
    // Takes over from the Berlin zone, which is still in scope. Here the local year lags behind:
    // 3:00 UTC on January 1 is 21:00 on December 31, whereas in Berlin 23:30 UTC was already 0:30
    // of the new year.
    ScopedComputerZone chicago("America/Chicago");
    EXPECT_EQ(computerClockYear(minuteValue(at(2026, 1, 1, 3, 0))), 2025);
}

}  // namespace plan

}  // namespace
}  // namespace zonaro
