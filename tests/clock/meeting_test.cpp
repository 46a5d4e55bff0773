// The meeting planner's arithmetic on plain numbers: the hours of work from
// the settings file, the part of a place's day under its working week, a
// day's grid for places given by offset and rule, and the best hours. The
// grid against the tz database (switch days, zones of zic's) is in
// tests/zones.
#include "clock/meeting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clock/clock_texts.h"
#include "clock/tick.h"

namespace zonaro {
namespace {

constexpr DateTime OneHour = 1.0 / 24.0;

int64_t at(int year, int month, int day, int hour = 0, int minute = 0)
{
    return wholeMinutes(encodeDate(year, month, day) + encodeTime(hour, minute, 0, 0));
}

// A slot's clock while the computer keeps UTC.
WallClock slotClock(double utcOffset, int16_t rule)
{
    return [utcOffset, rule](int64_t u) {
        const DateTime utc = minuteValue(u);
        int year = 0, month = 0, day = 0;
        decodeDate(utc, year, month, day);
        return wholeMinutes(slotWallClockInYear(utc, utcOffset, rule, OneHour, year));
    };
}

WallClock utcClock()
{
    return [](int64_t u) { return u; };
}

std::string timeOf(int64_t wall)
{
    return FormatClockTime(minuteValue(wall), true);
}

// Sunday first, as the week's bits are.
WorkingWeek weekOf(std::initializer_list<int> weekdays)
{
    WorkingWeek week{0};
    for (const int day : weekdays)
        week.days |= static_cast<uint8_t>(1u << (day - 1));
    return week;
}

constexpr int Sun = 1, Mon = 2, Tue = 3, Wed = 4, Thu = 5, Fri = 6, Sat = 7;

TEST(WorkTimes, ReadStrictlyWithTheUsualHoursForAnythingElse)
{
    const struct {
        const char* from;
        const char* to;
        WorkingHours expected;
    } cases[] = {
        {"0900", "1800", {540, 1080}},   {"0730", "1615", {450, 975}},  {"0000", "2400", {0, 1440}},
        {"", "", {540, 1080}},  // not stored
        {"1800", "0900", {540, 1080}},  // not before
        {"0900", "0900", {540, 1080}},   {"900", "1800", {540, 1080}},  // three digits
        {"09:00", "18:00", {540, 1080}}, {"0960", "1800", {540, 1080}}, {"2401", "2400", {540, 1080}},
        {"-900", "1800", {540, 1080}},   {"0900", "18OO", {540, 1080}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(workingHoursFrom(c.from, c.to), c.expected) << c.from << " " << c.to;
    EXPECT_EQ(workTimeText(540), "0900");
    EXPECT_EQ(workTimeText(1440), "2400");
    EXPECT_EQ(workTimeText(975), "1615");
}

TEST(DayPart, FollowsThePlacesWeekAndTheHoursOfWork)
{
    const WorkingWeek mondayToFriday = weekOf({Mon, Tue, Wed, Thu, Fri});
    const WorkingWeek sundayToThursday = weekOf({Sun, Mon, Tue, Wed, Thu});
    const WorkingHours usual;
    const WorkingHours early{6 * 60, 15 * 60};
    // 2027-01-03 is a Sunday, 2027-01-08 a Friday.
    const struct {
        int64_t wall;
        WorkingWeek week;
        WorkingHours hours;
        DayPart expected;
    } cases[] = {
        {at(2027, 1, 3, 10), mondayToFriday, usual, DayPart::Other},
        {at(2027, 1, 3, 10), sundayToThursday, usual, DayPart::WorkingHours},
        {at(2027, 1, 8, 10), sundayToThursday, usual, DayPart::Other},
        {at(2027, 1, 8, 10), mondayToFriday, usual, DayPart::WorkingHours},
        {at(2027, 1, 8, 9), mondayToFriday, usual, DayPart::WorkingHours},
        {at(2027, 1, 8, 8, 59), mondayToFriday, usual, DayPart::Other},
        {at(2027, 1, 8, 17, 59), mondayToFriday, usual, DayPart::WorkingHours},
        {at(2027, 1, 8, 18), mondayToFriday, usual, DayPart::Other},
        {at(2027, 1, 8, 22), mondayToFriday, usual, DayPart::Night},
        {at(2027, 1, 8, 6, 59), mondayToFriday, usual, DayPart::Night},
        {at(2027, 1, 8, 7), mondayToFriday, usual, DayPart::Other},
        {at(2027, 1, 3, 3), mondayToFriday, usual, DayPart::Night},  // a day off has nights too
        // Work that starts before 7:00 is work on a working day, night on
        // a day off.
        {at(2027, 1, 8, 6), mondayToFriday, early, DayPart::WorkingHours},
        {at(2027, 1, 3, 6), mondayToFriday, early, DayPart::Night},
        {at(2027, 1, 8, 5, 59), mondayToFriday, early, DayPart::Night},
        {at(2027, 1, 8, 15), mondayToFriday, early, DayPart::Other},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dayPartAt(minuteValue(c.wall), c.week, c.hours), c.expected)
            << FormatClockDate(minuteValue(c.wall)) << " " << timeOf(c.wall) << " days " << int(c.week.days);
    // The usual week and hours are what the marks always were.
    for (int64_t m = at(2027, 1, 3); m < at(2027, 1, 10); m += 30)
        ASSERT_EQ(dayPartAt(minuteValue(m), WorkingWeek{}, WorkingHours{}), dayPartAt(minuteValue(m)))
            << FormatClockDate(minuteValue(m)) << " " << timeOf(m);
}

// The grid of 2027-01-08 (a Friday) in UTC with places by offset and rule.
TEST(MeetingDay, ShowsEachPlacesClockAndItsOwnDate)
{
    const std::vector<MeetingPlace> places = {
        {utcClock(), WorkingWeek{}, true},
        {slotClock(57.5, 3), WorkingWeek{}, true},  // Kathmandu, +5:45
        {slotClock(127.5, 102), WorkingWeek{}, true},  // Chatham, +12:45 and summer time in January
        {slotClock(140.0, 3), WorkingWeek{}, true},  // Kiritimati, +14
        {slotClock(-110.0, 3), WorkingWeek{}, true},  // Niue, -11
    };
    const MeetingDay day = meetingDay(at(2027, 1, 8), utcClock(), places, WorkingHours{});
    ASSERT_EQ(day.columns.size(), 24u);
    EXPECT_EQ(day.columns.front(), at(2027, 1, 8));
    EXPECT_EQ(day.end, at(2027, 1, 9));
    const struct {
        std::size_t place, column;
        const char* time;
        bool otherDate;
        int weekday;
        DayPart part;
    } cells[] = {
        {0, 9, "9:00", false, Fri, DayPart::WorkingHours},  {1, 0, "5:45", false, Fri, DayPart::Night},
        {1, 3, "8:45", false, Fri, DayPart::Other},         {1, 4, "9:45", false, Fri, DayPart::WorkingHours},
        {1, 18, "23:45", false, Fri, DayPart::Night},       {1, 19, "0:45", true, Sat, DayPart::Night},
        {2, 0, "13:45", false, Fri, DayPart::WorkingHours}, {2, 11, "0:45", true, Sat, DayPart::Night},
        {2, 20, "9:45", true, Sat, DayPart::Other},  // Saturday is no working day
        {3, 0, "14:00", false, Fri, DayPart::WorkingHours}, {3, 10, "0:00", true, Sat, DayPart::Night},
        {4, 0, "13:00", true, Thu, DayPart::WorkingHours},  {4, 11, "0:00", false, Fri, DayPart::Night},
        {4, 20, "9:00", false, Fri, DayPart::WorkingHours},
    };
    for (const auto& c : cells) {
        const MeetingCell& cell = day.rows[c.place][c.column];
        EXPECT_EQ(timeOf(cell.wall), c.time) << c.place << " " << c.column;
        EXPECT_EQ(cell.otherDate, c.otherDate) << c.place << " " << c.column;
        EXPECT_EQ(cell.weekday, c.weekday) << c.place << " " << c.column;
        EXPECT_EQ(cell.part, c.part) << c.place << " " << c.column;
    }
    // At 9:00 UTC Kathmandu works too (14:45); Chatham, Kiritimati and Niue
    // are in their nights.
    EXPECT_EQ(day.counted, 5);
    EXPECT_EQ(day.atWork[9], 2);
    EXPECT_EQ(day.atWork[20], 1);  // Niue alone
}

// A slot's clock changes when its standard time reaches the start of the
// boundary day: in spring that day has no 0:00 hour, in autumn (daylight
// time reaching 1:00 goes back to 0:00) it has two.
TEST(MeetingDay, HasTheHoursPanel0sClockShowsOnItsSwitchDays)
{
    const WallClock chicago = slotClock(-60.0, 100);
    const struct {
        int64_t day;
        const char* hours;
    } cases[] = {
        {at(2027, 3, 13),
         "0:00 1:00 2:00 3:00 4:00 5:00 6:00 7:00 8:00 9:00 10:00 11:00 12:00 13:00 14:00 15:00 "
         "16:00 17:00 18:00 19:00 20:00 21:00 22:00 23:00"},
        {at(2027, 3, 14),
         "1:00 2:00 3:00 4:00 5:00 6:00 7:00 8:00 9:00 10:00 11:00 12:00 13:00 14:00 15:00 "
         "16:00 17:00 18:00 19:00 20:00 21:00 22:00 23:00"},
        {at(2027, 11, 6),
         "0:00 1:00 2:00 3:00 4:00 5:00 6:00 7:00 8:00 9:00 10:00 11:00 12:00 13:00 14:00 15:00 "
         "16:00 17:00 18:00 19:00 20:00 21:00 22:00 23:00"},
        {at(2027, 11, 7),
         "0:00 0:00 1:00 2:00 3:00 4:00 5:00 6:00 7:00 8:00 9:00 10:00 11:00 12:00 13:00 14:00 15:00 "
         "16:00 17:00 18:00 19:00 20:00 21:00 22:00 23:00"},
    };
    for (const auto& c : cases) {
        const MeetingDay day = meetingColumns(c.day, chicago);
        std::string hours;
        for (const int64_t wall : day.localWall)
            hours += (hours.empty() ? "" : " ") + timeOf(wall);
        EXPECT_EQ(hours, c.hours) << FormatClockDate(minuteValue(c.day));
        // An hour apart, from the day's first moment to the next day's.
        for (std::size_t i = 0; i < day.columns.size(); ++i)
            EXPECT_EQ(day.columnEnd(i) - day.columns[i], 60)
                << FormatClockDate(minuteValue(c.day)) << " " << i;
        EXPECT_EQ(chicago(day.columns.front() - 1) < c.day, true);
        EXPECT_EQ(chicago(day.end - 1) < c.day + 24 * 60, true);
    }
}

TEST(BestHours, TellsTheHoursOfEveryoneElseTheMost)
{
    using Runs = std::vector<std::pair<std::size_t, std::size_t>>;
    const struct {
        const char* name;
        std::vector<int> atWork;
        int counted;
        BestHours expected;
    } cases[] = {
        {"all seven", {0, 7, 7, 3, 7, 0}, 7, {true, 7, 7, Runs{{1, 2}, {4, 4}}}},
        {"none at work", {0, 0, 0}, 7, {false, 0, 7, Runs{}}},
        {"nobody counts", {0, 0, 0}, 0, {false, 0, 0, Runs{}}},
        {"ties of the most", {1, 5, 5, 2, 5, 4}, 7, {false, 5, 7, Runs{{1, 2}, {4, 4}}}},
        {"one place", {0, 1, 1, 1, 0}, 1, {true, 1, 1, Runs{{1, 3}}}},
        {"to the day's end", {2, 1, 2, 2}, 2, {true, 2, 2, Runs{{0, 0}, {2, 3}}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bestHours(c.atWork, c.counted), c.expected) << c.name;
}

TEST(MeetingDay, CountsOnlyThePlacesThatCount)
{
    // Friday 2027-01-08 in UTC: Tel Aviv (+2, Sunday to Thursday) is off,
    // so only leaving it out gives everyone.
    const WorkingWeek sundayToThursday = weekOf({Sun, Mon, Tue, Wed, Thu});
    for (const bool telAvivCounts : {true, false}) {
        const std::vector<MeetingPlace> places = {
            {utcClock(), WorkingWeek{}, true},
            {slotClock(20.0, 3), sundayToThursday, telAvivCounts},
        };
        const MeetingDay day = meetingDay(at(2027, 1, 8), utcClock(), places, WorkingHours{});
        const BestHours best = bestHours(day.atWork, day.counted);
        EXPECT_EQ(best.everyone, !telAvivCounts);
        EXPECT_EQ(best.runs, (std::vector<std::pair<std::size_t, std::size_t>>{{9, 17}}));
    }
}

}  // namespace
}  // namespace zonaro
