// The current-law rule codes against the system's time-zone database: every
// hour of three years must give the same wall-clock time and the same UTC
// minute. The midnight codes differ on the nights of the switches (they
// switch at 00:00, the law at some other hour of the same night); the codes
// at the laws' hours differ nowhere, except that a UTC minute taken from
// the wall clock cannot tell the autumn's repeated hour from itself. The
// years have passed, so a later tz database that changes a law to come
// cannot fail this test.
#include "clock/clock_texts.h"
#include "clock/tick.h"
#include "computer_clock.h"

#include <date/tz.h>
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

namespace zonaro {
namespace {

using date::sys_seconds;
using std::chrono::hours;

constexpr DateTime OneHour = 1.0 / 24.0;
// Long enough for a switch at 00:00 and one at 02:00 or 03:00 of the same
// night, short enough that a boundary one day off shows.
constexpr hours SwitchingNight{4};

DateTime fromSysSeconds(sys_seconds t)
{
    static const DateTime unixEpoch = encodeDate(1970, 1, 1);
    return unixEpoch + static_cast<double>(t.time_since_epoch().count()) / 86400.0;
}

std::string face(DateTime t)
{
    return FormatClockDate(t) + " " + FormatClockTime(t, true);
}

struct Place {
    const char* zone;
    double utcOffset;
    int16_t rule;
};

void PrintTo(const Place& place, std::ostream* os)
{
    *os << place.zone;
}

class TzdbAgreement : public testing::TestWithParam<Place> { };

TEST_P(TzdbAgreement, EveryHourOutsideTheSwitchingNightsAgrees)
{
    const Place place = GetParam();
    const date::time_zone* zone = date::locate_zone(place.zone);
    DateTime computer = 0;
    ComputerClock clock(0);

    int switches = 0, exempt = 0, mismatches = 0;
    std::string firstMismatch;
    const sys_seconds begin = date::sys_days{date::year{2023} / 1 / 1};
    const sys_seconds end = date::sys_days{date::year{2026} / 1 / 1};
    for (sys_seconds t = begin; t < end; t += hours{1}) {
        const date::sys_info info = zone->get_info(t);
        if (t == info.begin)
            ++switches;
        // The boundary days come from the computer's year: the year under test.
        const int year = static_cast<int>(date::year_month_day{date::floor<date::days>(t)}.year());
        if (computer != midYear(year))
            clock.set(computer = midYear(year));

        // Both ways: the place's clock from UTC, and UTC from a computer there.
        const DateTime lawLocal = fromSysSeconds(t + info.offset);
        const std::string law = face(lawLocal) + " / UTC " + face(fromSysSeconds(t));
        const std::string engine =
            face(slotWallClock(fromSysSeconds(t), place.utcOffset, place.rule, OneHour)) + " / UTC " +
            face(utcMinute(lawLocal, place.utcOffset, place.rule, OneHour));
        if (law == engine)
            continue;
        if (t - info.begin < SwitchingNight || info.end - t <= SwitchingNight) {
            ++exempt;
            continue;
        }
        if (mismatches++ == 0)
            firstMismatch = "law " + law + ", engine " + engine;
    }
    EXPECT_EQ(mismatches, 0) << firstMismatch;
    EXPECT_EQ(switches, 6) << "two switches a year in the database";
    EXPECT_LE(exempt, 3 * switches);
}

INSTANTIATE_TEST_SUITE_P(
    CurrentLaw, TzdbAgreement,
    testing::Values(Place{"America/Chicago", -60.0, 100}, Place{"Australia/Sydney", 100.0, 101},
                    Place{"Pacific/Auckland", 120.0, 102}, Place{"America/Santiago", -40.0, 103},
                    Place{"Asia/Jerusalem", 20.0, 104}, Place{"Africa/Cairo", 20.0, 105}),
    [](const testing::TestParamInfo<Place>& info) {
        std::string name = info.param.zone;
        for (char& c : name)
            if (c == '/')
                c = '_';
        return name;
    });

class LawHourAgreement : public testing::TestWithParam<Place> { };

TEST_P(LawHourAgreement, EveryHourAgrees)
{
    const Place place = GetParam();
    const date::time_zone* zone = date::locate_zone(place.zone);
    DateTime computer = 0;
    ComputerClock clock(0);

    int switches = 0, repeated = 0, mismatches = 0;
    std::string firstMismatch;
    sys_seconds periodBegin{};
    const sys_seconds begin = date::sys_days{date::year{2023} / 6 / 1};
    const sys_seconds end = date::sys_days{date::year{2026} / 1 / 1};
    for (sys_seconds t = begin; t < end; t += hours{1}) {
        const date::sys_info info = zone->get_info(t);
        // Counted where the hours pass one (St. John's switches at :30 UTC).
        if (info.begin != periodBegin && t != begin)
            ++switches;
        periodBegin = info.begin;
        const int year = static_cast<int>(date::year_month_day{date::floor<date::days>(t)}.year());
        if (computer != midYear(year))
            clock.set(computer = midYear(year));

        const DateTime lawLocal = fromSysSeconds(t + info.offset);
        const std::string wall = face(slotWallClock(fromSysSeconds(t), place.utcOffset, place.rule, OneHour));
        if (wall != face(lawLocal) && mismatches++ == 0)
            firstMismatch =
                "at UTC " + face(fromSysSeconds(t)) + ": law " + face(lawLocal) + ", engine " + wall;
        const std::string utc = face(utcMinute(lawLocal, place.utcOffset, place.rule, OneHour));
        if (utc == face(fromSysSeconds(t)))
            continue;
        const date::local_seconds local{(t + info.offset).time_since_epoch()};
        if (zone->get_info(local).result == date::local_info::ambiguous) {
            ++repeated;
            continue;
        }
        if (mismatches++ == 0)
            firstMismatch = "UTC " + face(fromSysSeconds(t)) + " taken as UTC " + utc;
    }
    EXPECT_EQ(mismatches, 0) << firstMismatch;
    EXPECT_EQ(switches, 5) << "two switches a year in the database";
    EXPECT_LE(repeated, switches);
}

INSTANTIATE_TEST_SUITE_P(
    CurrentLaw, LawHourAgreement,
    testing::Values(Place{"America/Chicago", -60.0, 106}, Place{"America/St_Johns", -35.0, 106},
                    Place{"Europe/London", 0.0, 107}, Place{"Europe/Dublin", 0.0, 107},
                    Place{"Europe/Berlin", 10.0, 108}, Place{"Europe/Chisinau", 20.0, 108},
                    Place{"Europe/Helsinki", 20.0, 109}, Place{"Asia/Beirut", 20.0, 111},
                    Place{"Asia/Jerusalem", 20.0, 113}, Place{"Africa/Cairo", 20.0, 114},
                    Place{"Australia/Sydney", 100.0, 115}, Place{"Pacific/Auckland", 120.0, 116},
                    Place{"America/Santiago", -40.0, 118}, Place{"Pacific/Easter", -60.0, 119},
                    Place{"America/Havana", -50.0, 100}),
    [](const testing::TestParamInfo<Place>& info) {
        std::string name = info.param.zone;
        for (char& c : name)
            if (c == '/')
                c = '_';
        return name;
    });

}  // namespace
}  // namespace zonaro
