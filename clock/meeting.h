#pragma once
// Finding a meeting time: a day of panel 0's hours, what every place's clock
// reads at each of them and which part of the place's day that is, and the
// hours at which every place that counts is at work. Places are given as
// their wall clocks (clock/plan.h) and their working weeks as data, so that
// the arithmetic needs no window and no locale library.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "clock/panel_facts.h"
#include "clock/plan.h"

namespace zonaro {

// The days a place works on: bit d - 1 for the weekday d that dayOfWeek
// gives (1 Sunday ... 7 Saturday).
struct WorkingWeek {
    uint8_t days = 0x3e;  // Monday to Friday
    bool worksOn(int weekday) const
    {
        return weekday >= 1 && weekday <= 7 && (days >> (weekday - 1) & 1) != 0;
    }
    bool operator==(const WorkingWeek&) const = default;
};

// The working day's hours in minutes after midnight: a time counts from
// `from` up to, not including, `to` (9:00 to 18:00, so that the hour that
// starts at 17:00 still counts).
struct WorkingHours {
    int from = 9 * 60;
    int to = 18 * 60;
    bool operator==(const WorkingHours&) const = default;
};

// A time of the settings file's form "0900": four digits, hours 00 to 24
// and minutes 00 to 59 (24 only as 2400, the end of the day); nullopt for
// anything else.
std::optional<int> parseWorkTime(std::string_view text);
// Minutes after midnight in that form.
std::string workTimeText(int minutes);
// The hours stored as from and to, each in that form; the usual hours where
// either is not readable or from is not before to.
WorkingHours workingHoursFrom(std::string_view from, std::string_view to);

// Working hours on the place's working days; night from 22:00 to 06:59 on
// every day, except where the user's working hours reach into it on a
// working day; neither for the rest.
DayPart dayPartAt(DateTime wallClock, WorkingWeek week, WorkingHours hours);

// One place of the planner.
struct MeetingPlace {
    WallClock wallAt;
    WorkingWeek week;
    bool counted = true;
};

// One place's clock at one column.
struct MeetingCell {
    int64_t wall = 0;  // its wall minute
    DayPart part = DayPart::Other;
    // Its date is not panel 0's: the place's weekday is shown (1 Sunday ...
    // 7 Saturday).
    bool otherDate = false;
    int weekday = 0;
};

// A day of panel 0's hours: one column per hour its clock shows on that
// date (23 or 25 on a day its clock moves by an hour), each the UTC minute
// at which the hour begins.
struct MeetingDay {
    std::vector<int64_t> columns;
    // Panel 0's wall minute at each column: 1:00 twice on a day that
    // repeats that hour.
    std::vector<int64_t> localWall;
    // The first UTC minute of the next date on panel 0's clock: where the
    // last column ends.
    int64_t end = 0;
    // rows[place][column].
    std::vector<std::vector<MeetingCell>> rows;
    // How many counted places are in working hours at each column.
    std::vector<int> atWork;
    int counted = 0;

    // Where column c ends: the next column, or the day's end.
    int64_t columnEnd(std::size_t c) const { return c + 1 < columns.size() ? columns[c + 1] : end; }
};

// The UTC minute at which panel 0's clock first shows wall minute `wall` or
// later: the moment its day begins, for 00:00 of a date.
int64_t firstMomentAtOrAfter(int64_t wall, const WallClock& local);

// The columns of the date whose 00:00 is the wall minute dayStart.
MeetingDay meetingColumns(int64_t dayStart, const WallClock& local);
// The columns and every place's cells; places[0] is panel 0.
MeetingDay meetingDay(int64_t dayStart, const WallClock& local, const std::vector<MeetingPlace>& places,
                      WorkingHours hours);

// The columns to tell of: where every counted place is at work, or, where
// no column has them all, the columns with the most; runs of adjacent
// columns as first and last (included) index.
struct BestHours {
    bool everyone = false;
    int most = 0;  // counted places at work at the columns told of
    int counted = 0;
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    bool operator==(const BestHours&) const = default;
};
BestHours bestHours(const std::vector<int>& atWork, int counted);

}  // namespace zonaro
