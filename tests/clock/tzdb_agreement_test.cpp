// The current-law rule codes against the system's time-zone database: every
// hour of three years must give the same wall-clock time and the same UTC
// minute, except on the nights of the switches (the codes switch at 00:00,
// the law at some other hour of the same night). The years have passed, so
// a later tz database that changes a law to come cannot fail this test.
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

}  // namespace
}  // namespace zonaro
