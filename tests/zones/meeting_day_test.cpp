// The meeting planner's day against zones of the tz database's own form,
// compiled by zic from the sources below: panel 0 is the computer's zone
// (its switch days have 23 and 25 hours, one skips its midnight), the
// places are zone files read by the zones' reader. And the country of a
// place, from tables written into the test's own zoneinfo folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clock/clock_texts.h"
#include "clock/meeting.h"
#include "support/computer_zone.h"
#include "support/temp_dir.h"
#include "support/zic_zones.h"
#include "zones/computer_zone.h"
#include "zones/tzif.h"
#include "zones/zone_territory.h"

namespace zonaro {
namespace {

const char* const Zones = R"(# name	from	to	-	in	on	at	save	letter
Rule	Tst	2030	only	-	Mar	31	2:00	1:00	S
Rule	Tst	2030	only	-	Oct	27	3:00	0	-
Zone	Test/Spring	1:00	Tst	TST/TDT
Rule	Mid	2030	only	-	Mar	31	0:00	1:00	S
Rule	Mid	2030	only	-	Oct	27	0:00	0	-
Zone	Test/Midnight	-4:00	Mid	MST/MDT
Rule	Oth	2030	only	-	Jun	2	2:00	1:00	S
Rule	Oth	2030	only	-	Oct	6	2:00	0	-
Zone	Test/Other	-5:00	Oth	OST/ODT
Rule	Cht	2029	only	-	Sep	30	2:45s	1:00	D
Rule	Cht	2030	only	-	Apr	7	2:45s	0	S
Zone	Test/Chatham	12:45	Cht	CHST/CHDT
Zone	Test/Kathmandu	5:45	-	+0545
Zone	Test/Kiritimati	14:00	-	+14
Zone	Test/Niue	-11:00	-	-11
)";

int64_t at(int year, int month, int day, int hour = 0, int minute = 0)
{
    return wholeMinutes(encodeDate(year, month, day) + encodeTime(hour, minute, 0, 0));
}

// A place's clock from its zone file.
WallClock zoneClock(const std::string& zone)
{
    const ZoneFile file = readZoneFile(zone);
    const int64_t epoch = at(1970, 1, 1);
    return [file, epoch](int64_t u) { return u + zoneFileOffsetAt(file, (u - epoch) * 60) / 60; };
}

std::string timeOf(int64_t wall)
{
    return FormatClockTime(minuteValue(wall), true);
}

class MeetingDayInZones : public ::testing::Test {
protected:
    void SetUp() override { m_zones.compile(Zones); }
    test::ZicZones m_zones;
};

TEST_F(MeetingDayInZones, HasAColumnPerHourOfPanel0sDate)
{
    const struct {
        const char* computerZone;
        int64_t day;
        std::size_t columns;
        const char* firstHours;  // panel 0's clock at the first five columns
        int64_t firstUtc;
    } cases[] = {
        {"Test/Spring", at(2030, 3, 30), 24, "0:00 1:00 2:00 3:00 4:00", at(2030, 3, 29, 23)},
        {"Test/Spring", at(2030, 3, 31), 23, "0:00 1:00 3:00 4:00 5:00", at(2030, 3, 30, 23)},
        {"Test/Spring", at(2030, 10, 27), 25, "0:00 1:00 2:00 2:00 3:00", at(2030, 10, 26, 22)},
        // The clock skips its midnight: the day begins at 1:00.
        {"Test/Midnight", at(2030, 3, 31), 23, "1:00 2:00 3:00 4:00 5:00", at(2030, 3, 31, 4)},
        // And shows 23:00 to 23:59 of the day before twice.
        {"Test/Midnight", at(2030, 10, 26), 25, "0:00 1:00 2:00 3:00 4:00", at(2030, 10, 26, 3)},
        {"Test/Kathmandu", at(2030, 1, 10), 24, "0:00 1:00 2:00 3:00 4:00", at(2030, 1, 9, 18, 15)},
    };
    for (const auto& c : cases) {
        test::ScopedComputerZone zone(c.computerZone);
        const WallClock local = [](int64_t u) { return computerWallClockMinutes(u); };
        const MeetingDay day = meetingColumns(c.day, local);
        const std::string name = std::string(c.computerZone) + " " + FormatClockDate(minuteValue(c.day));
        ASSERT_EQ(day.columns.size(), c.columns) << name;
        std::string hours;
        for (std::size_t i = 0; i < 5; ++i)
            hours += (i == 0 ? "" : " ") + timeOf(day.localWall[i]);
        EXPECT_EQ(hours, c.firstHours) << name;
        EXPECT_EQ(day.columns.front(), c.firstUtc) << name;
        // The columns cover the date and nothing else.
        EXPECT_LT(local(day.columns.front() - 1), c.day) << name;
        EXPECT_GE(local(day.end), c.day + 24 * 60) << name;
        EXPECT_LT(local(day.end - 1), c.day + 24 * 60) << name;
        for (std::size_t i = 0; i + 1 < day.columns.size(); ++i)
            EXPECT_EQ(day.columns[i + 1] - day.columns[i], 60) << name << " " << i;
    }
}

TEST_F(MeetingDayInZones, ShowsEveryPlacesClockAtPanel0sHours)
{
    test::ScopedComputerZone zone("Test/Spring");
    const WallClock local = [](int64_t u) { return computerWallClockMinutes(u); };
    const struct {
        const char* place;
        int64_t day;
        std::size_t column;
        const char* time;
        bool otherDate;
    } cases[] = {
        // Test/Other moves forward at its 2:00 (panel 0's 9:00, on its
        // summer time).
        {"Test/Other", at(2030, 6, 2), 8, "1:00", false},
        {"Test/Other", at(2030, 6, 2), 9, "3:00", false},
        {"Test/Other", at(2030, 6, 2), 0, "17:00", true},
        // Panel 0 loses 2:00 on its spring day; Kathmandu keeps its hour.
        {"Test/Kathmandu", at(2030, 3, 31), 1, "5:45", false},
        {"Test/Kathmandu", at(2030, 3, 31), 2, "6:45", false},
        {"Test/Kathmandu", at(2030, 3, 31), 22, "2:45", true},
        // Chatham's summer time, 12:45 ahead of panel 0's winter.
        {"Test/Chatham", at(2030, 1, 10), 0, "12:45", false},
        {"Test/Chatham", at(2030, 1, 10), 11, "23:45", false},
        {"Test/Chatham", at(2030, 1, 10), 12, "0:45", true},
        // Across the date line: Kiritimati a day ahead, Niue a day behind.
        {"Test/Kiritimati", at(2030, 1, 10), 10, "23:00", false},
        {"Test/Kiritimati", at(2030, 1, 10), 11, "0:00", true},
        {"Test/Niue", at(2030, 1, 10), 0, "12:00", true},
        {"Test/Niue", at(2030, 1, 10), 12, "0:00", false},
    };
    for (const auto& c : cases) {
        const std::vector<MeetingPlace> places = {{local, WorkingWeek{}, true},
                                                  {zoneClock(c.place), WorkingWeek{}, true}};
        const MeetingDay day = meetingDay(c.day, local, places, WorkingHours{});
        const std::string name = std::string(c.place) + " " + FormatClockDate(minuteValue(c.day)) +
            " column " + std::to_string(c.column);
        ASSERT_LT(c.column, day.columns.size()) << name;
        const MeetingCell& cell = day.rows[1][c.column];
        EXPECT_EQ(timeOf(cell.wall), c.time) << name;
        EXPECT_EQ(cell.otherDate, c.otherDate) << name;
    }
}

class Territories : public ::testing::Test {
protected:
    test::TempDir m_dir;
    test::ScopedEnv m_tzdir{"TZDIR", m_dir.path().string()};
};

TEST_F(Territories, ComeFromTheTablesOfTheTzDatabase)
{
    test::writeFileBytes(m_dir.file("iso3166.tab"),
                         "# comment\nDE\tGermany\nGB\tBritain (UK)\nIL\tIsrael\nCI\tC\xc3\xb4te d'Ivoire\n"
                         "xx\tBroken\nAE United Arab Emirates\n");
    test::writeFileBytes(m_dir.file("zone.tab"),
                         "DE\t+5230+01322\tEurope/Berlin\nNO\t+5955+01045\tEurope/Oslo\n");
    test::writeFileBytes(
        m_dir.file("zone1970.tab"),
        "DE,DK,NO,SE,SJ\t+5230+01322\tEurope/Berlin\nAE,OM,RE,SC,TF\t+2518+05518\tAsia/Dubai\n");
    const struct {
        const char* name;
        const char* code;
    } countries[] = {
        {"Germany", "DE"},
        {"Britain (UK)", "GB"},
        {"United Kingdom", "GB"},  // the place list's common name
        {"Israel", "IL"},
        {"C\xc3\xb4te d'Ivoire", "CI"},
        {"Broken", ""},  // not a code
        {"United Arab Emirates", ""},  // not tab-separated
        {"germany", ""},
        {"", ""},
    };
    for (const auto& c : countries)
        EXPECT_EQ(territoryOfCountryName(c.name), c.code) << c.name;
    const struct {
        const char* zone;
        const char* code;
    } zones[] = {
        {"Europe/Berlin", "DE"},
        {"Europe/Oslo", "NO"},  // zone.tab's own country, though zone1970.tab lists Oslo under Berlin
        {"posix/Europe/Oslo", "NO"},
        {"Asia/Dubai", "AE"},  // only in zone1970.tab: its first country
        {"Etc/UTC", ""},
        {"/etc/localtime", ""},
    };
    for (const auto& c : zones)
        EXPECT_EQ(territoryOfZone(c.zone), c.code) << c.zone;
}

}  // namespace
}  // namespace zonaro
