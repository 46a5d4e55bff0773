// The current-law rule codes against the laws they stand for, as the tz
// database writes them: the test writes each law in zic's source form,
// compiles it into a zoneinfo folder of its own and reads the zones back
// through the C library (which follows TZDIR), so that the answer does not
// depend on the release of the system's database. Every hour of three years
// must give the same wall-clock time and the same UTC minute. The midnight
// codes differ on the nights of the switches (they switch at 00:00, the law
// at some other hour of the same night); the codes at the laws' hours differ
// nowhere, except that a UTC minute taken from the wall clock cannot tell
// the autumn's repeated hour from itself.
#include "clock/clock_texts.h"
#include "clock/tick.h"
#include "computer_clock.h"
#include "support/zic_zones.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace zonaro {
namespace {

constexpr DateTime OneHour = 1.0 / 24.0;
constexpr int64_t HourSeconds = 3600;
// Long enough for a switch at 00:00 and one at 02:00 or 03:00 of the same
// night, short enough that a boundary one day off shows.
constexpr int64_t SwitchingNight = 4 * HourSeconds;

// Each law in force from 2000 on, so that the years under test lie well
// inside it. Names are the laws', not places': a place may change its law,
// the law written here does not.
constexpr const char* Laws = R"(# Rule NAME FROM TO - IN ON AT SAVE LETTER
Rule US 2000 max - Mar Sun>=8 2:00 1:00 D
Rule US 2000 max - Nov Sun>=1 2:00 0 S
Zone Law/US_Central -6:00 US C%sT
Zone Law/Newfoundland -3:30 US N%sT
Rule EU 2000 max - Mar lastSun 1:00u 1:00 S
Rule EU 2000 max - Oct lastSun 1:00u 0 -
Zone Law/EU_UTC0 0:00 EU GMT/BST
Zone Law/EU_UTC1 1:00 EU CE%sT
Zone Law/EU_UTC2 2:00 EU EE%sT
# Ireland's standard time is its summer time; winter saves minus an hour.
Rule Eire 2000 max - Mar lastSun 1:00u 0 -
Rule Eire 2000 max - Oct lastSun 1:00u -1:00 -
Zone Law/Eire 1:00 Eire IST/GMT
# Moldova until 2021: 02:00 and 03:00 local time on UTC+2.
Rule Moldova 2000 max - Mar lastSun 2:00 1:00 S
Rule Moldova 2000 max - Oct lastSun 3:00 0 -
Zone Law/Moldova_1997 2:00 Moldova EE%sT
Rule Lebanon 2000 max - Mar lastSun 0:00 1:00 S
Rule Lebanon 2000 max - Oct lastSun 0:00 0 -
Zone Law/Lebanon 2:00 Lebanon EE%sT
Rule Zion 2000 max - Mar Fri>=23 2:00 1:00 D
Rule Zion 2000 max - Oct lastSun 2:00 0 S
Zone Law/Israel 2:00 Zion I%sT
Rule Egypt 2000 max - Apr lastFri 0:00 1:00 S
Rule Egypt 2000 max - Oct lastThu 24:00 0 -
Zone Law/Egypt 2:00 Egypt EE%sT
Rule AN 2000 max - Apr Sun>=1 2:00s 0 S
Rule AN 2000 max - Oct Sun>=1 2:00s 1:00 D
Zone Law/New_South_Wales 10:00 AN AE%sT
Rule NZ 2000 max - Sep lastSun 2:00s 1:00 D
Rule NZ 2000 max - Apr Sun>=1 2:00s 0 S
Zone Law/New_Zealand 12:00 NZ NZ%sT
Rule Chile 2000 max - Apr Sun>=2 3:00u 0 -
Rule Chile 2000 max - Sep Sun>=2 4:00u 1:00 -
Zone Law/Chile -4:00 Chile -04/-03
Zone Law/Easter_Island -6:00 Chile -06/-05
Rule Cuba 2000 max - Mar Sun>=8 0:00s 1:00 D
Rule Cuba 2000 max - Nov Sun>=1 0:00s 0 S
Zone Law/Cuba -5:00 Cuba C%sT
)";

// The UTC offset of the C library's local time, which TZ names.
int localOffset(int64_t t)
{
    const auto time = static_cast<std::time_t>(t);
    std::tm local{};
    localtime_r(&time, &local);
    return static_cast<int>(local.tm_gmtoff);
}

// A zone's UTC offset over a span, as the C library reads its file: the
// offset at the start and every change after it, to the second.
class LawTimeline {
public:
    LawTimeline(const std::string& zone, int64_t begin, int64_t end)
    {
        test::ScopedComputerZone tz(":" + zone);
        m_start = localOffset(begin);
        int before = m_start;
        for (int64_t t = begin + HourSeconds; t <= end; t += HourSeconds) {
            const int after = localOffset(t);
            if (after == before)
                continue;
            // Down to the second within the hour (St. John's switches at :30 UTC).
            int64_t low = t - HourSeconds, high = t;
            while (high - low > 1) {
                const int64_t middle = low + (high - low) / 2;
                (localOffset(middle) == before ? low : high) = middle;
            }
            m_changes.push_back({high, before, after});
            before = after;
        }
    }

    int offsetAt(int64_t t) const
    {
        const auto next = std::upper_bound(m_changes.begin(), m_changes.end(), t,
                                           [](int64_t at, const Change& c) { return at < c.at; });
        return next == m_changes.begin() ? m_start : std::prev(next)->after;
    }
    // Whether T lies within the given seconds after a change or at most
    // that far before one.
    bool nearChange(int64_t t, int64_t within) const
    {
        return std::any_of(m_changes.begin(), m_changes.end(), [&](const Change& c) {
            return (t >= c.at && t - c.at < within) || (c.at > t && c.at - t <= within);
        });
    }
    int changes() const { return static_cast<int>(m_changes.size()); }
    // Whether a wall-clock second shows twice: after a change that turns
    // the clocks back, before the clocks reach it again.
    bool repeated(int64_t wall) const
    {
        return std::any_of(m_changes.begin(), m_changes.end(), [&](const Change& c) {
            return c.after < c.before && c.at + c.after <= wall && wall < c.at + c.before;
        });
    }

private:
    struct Change {
        int64_t at;
        int before, after;
    };
    int m_start = 0;
    std::vector<Change> m_changes;
};

// The laws' zones, compiled once for all cases.
class CompiledLaws : public testing::Environment {
public:
    void SetUp() override
    {
        zones = std::make_unique<test::ZicZones>();
        zones->compile(Laws);
    }
    void TearDown() override { zones.reset(); }
    static inline std::unique_ptr<test::ZicZones> zones;
};
const auto* const laws = testing::AddGlobalTestEnvironment(new CompiledLaws);

int64_t unixSeconds(int year, int month, int day)
{
    static const DateTime unixEpoch = encodeDate(1970, 1, 1);
    return static_cast<int64_t>(std::llround((encodeDate(year, month, day) - unixEpoch) * 86400.0));
}

DateTime fromUnixSeconds(int64_t t)
{
    static const DateTime unixEpoch = encodeDate(1970, 1, 1);
    return unixEpoch + static_cast<double>(t) / 86400.0;
}

int yearOf(int64_t t)
{
    int year = 0, month = 0, day = 0;
    decodeDate(fromUnixSeconds(t), year, month, day);
    return year;
}

std::string face(DateTime t)
{
    return FormatClockDate(t) + " " + FormatClockTime(t, true);
}

struct Place {
    const char* zone;  // under Law/
    double utcOffset;
    int16_t rule;
};

void PrintTo(const Place& place, std::ostream* os)
{
    *os << place.zone;
}

std::string caseName(const testing::TestParamInfo<Place>& info)
{
    return info.param.zone;
}

class TzdbAgreement : public testing::TestWithParam<Place> { };

TEST_P(TzdbAgreement, EveryHourOutsideTheSwitchingNightsAgrees)
{
    const Place place = GetParam();
    const int64_t begin = unixSeconds(2023, 1, 1), end = unixSeconds(2026, 1, 1);
    const LawTimeline zone(std::string("Law/") + place.zone, begin, end);
    DateTime computer = 0;
    ComputerClock clock(0);

    int exempt = 0, mismatches = 0;
    std::string firstMismatch;
    for (int64_t t = begin; t < end; t += HourSeconds) {
        // The boundary days come from the computer's year: the year under test.
        const int year = yearOf(t);
        if (computer != midYear(year))
            clock.set(computer = midYear(year));

        // Both ways: the place's clock from UTC, and UTC from a computer there.
        const DateTime lawLocal = fromUnixSeconds(t + zone.offsetAt(t));
        const std::string law = face(lawLocal) + " / UTC " + face(fromUnixSeconds(t));
        const std::string engine =
            face(slotWallClock(fromUnixSeconds(t), place.utcOffset, place.rule, OneHour)) + " / UTC " +
            face(utcMinute(lawLocal, place.utcOffset, place.rule, OneHour));
        if (law == engine)
            continue;
        if (zone.nearChange(t, SwitchingNight)) {
            ++exempt;
            continue;
        }
        if (mismatches++ == 0)
            firstMismatch = "law " + law + ", engine " + engine;
    }
    EXPECT_EQ(mismatches, 0) << firstMismatch;
    EXPECT_EQ(zone.changes(), 6) << "two switches a year in the law";
    EXPECT_LE(exempt, 3 * zone.changes());
}

INSTANTIATE_TEST_SUITE_P(CurrentLaw, TzdbAgreement,
                         testing::Values(Place{"US_Central", -60.0, 100},
                                         Place{"New_South_Wales", 100.0, 101},
                                         Place{"New_Zealand", 120.0, 102}, Place{"Chile", -40.0, 103},
                                         Place{"Israel", 20.0, 104}, Place{"Egypt", 20.0, 105}),
                         caseName);

class LawHourAgreement : public testing::TestWithParam<Place> { };

TEST_P(LawHourAgreement, EveryHourAgrees)
{
    const Place place = GetParam();
    const int64_t begin = unixSeconds(2023, 6, 1), end = unixSeconds(2026, 1, 1);
    const LawTimeline zone(std::string("Law/") + place.zone, begin, end);
    DateTime computer = 0;
    ComputerClock clock(0);

    int repeated = 0, mismatches = 0;
    std::string firstMismatch;
    for (int64_t t = begin; t < end; t += HourSeconds) {
        const int year = yearOf(t);
        if (computer != midYear(year))
            clock.set(computer = midYear(year));

        const int64_t wall = t + zone.offsetAt(t);
        const DateTime lawLocal = fromUnixSeconds(wall);
        const std::string shown =
            face(slotWallClock(fromUnixSeconds(t), place.utcOffset, place.rule, OneHour));
        if (shown != face(lawLocal) && mismatches++ == 0)
            firstMismatch =
                "at UTC " + face(fromUnixSeconds(t)) + ": law " + face(lawLocal) + ", engine " + shown;
        const std::string utc = face(utcMinute(lawLocal, place.utcOffset, place.rule, OneHour));
        if (utc == face(fromUnixSeconds(t)))
            continue;
        if (zone.repeated(wall)) {
            ++repeated;
            continue;
        }
        if (mismatches++ == 0)
            firstMismatch = "UTC " + face(fromUnixSeconds(t)) + " taken as UTC " + utc;
    }
    EXPECT_EQ(mismatches, 0) << firstMismatch;
    EXPECT_EQ(zone.changes(), 5) << "two switches a year in the law";
    EXPECT_LE(repeated, zone.changes());
}

INSTANTIATE_TEST_SUITE_P(CurrentLaw, LawHourAgreement,
                         testing::Values(Place{"US_Central", -60.0, 106}, Place{"Newfoundland", -35.0, 106},
                                         Place{"EU_UTC0", 0.0, 107}, Place{"Eire", 0.0, 107},
                                         Place{"EU_UTC1", 10.0, 108}, Place{"Moldova_1997", 20.0, 108},
                                         Place{"EU_UTC2", 20.0, 109}, Place{"Lebanon", 20.0, 111},
                                         Place{"Israel", 20.0, 113}, Place{"Egypt", 20.0, 114},
                                         Place{"New_South_Wales", 100.0, 115},
                                         Place{"New_Zealand", 120.0, 116}, Place{"Chile", -40.0, 118},
                                         Place{"Easter_Island", -60.0, 119}, Place{"Cuba", -50.0, 100}),
                         caseName);

}  // namespace
}  // namespace zonaro
