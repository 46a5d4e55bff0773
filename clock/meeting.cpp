/*
 * Lays out one date of a clock as hour columns, reads each place's clock at those moments and
 * finds the columns with the most places at work. Columns are UTC minutes, while wall minutes are
 * what a clock shows; the WallClock functions lead from the first to the second. meetingColumns
 * settles the columns, meetingDay adds cells and a tally per column, and bestHours turns that
 * tally into runs. The working hours come from four-digit texts through workingHoursFrom and reach
 * each cell through dayPartAt.
 */
#include "clock/meeting.h"

#include <algorithm>
#include <cmath>

namespace zonaro {

namespace {

constexpr int64_t MinutesPerDay = 24 * 60;
constexpr int NightFrom = 22 * 60;
constexpr int NightTo = 7 * 60;
// How far back from a skipped midnight the day's first moment may lie: the
// largest jump a clock makes.
constexpr int64_t LongestJump = 3 * 60;

// Rounds down where C++ division cuts toward zero, so wall minute -1 falls on day -1 at minute
// 1439, not on day 0.
int64_t floorDiv(int64_t a, int64_t b)
{
    return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

int minuteOfDay(int64_t wall)
{
    return static_cast<int>(wall - floorDiv(wall, MinutesPerDay) * MinutesPerDay);
}

int64_t dayOf(int64_t wall)
{
    return floorDiv(wall, MinutesPerDay);
}

}  // namespace

std::optional<int> parseWorkTime(std::string_view text)
{
    // The length is tested first, so the four digits can be indexed below.
    if (text.size() != 4 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const int hours = (text[0] - '0') * 10 + (text[1] - '0');
    const int minutes = (text[2] - '0') * 10 + (text[3] - '0');
    if (minutes > 59 || hours > 24 || (hours == 24 && minutes != 0))
        return std::nullopt;
    return hours * 60 + minutes;
}

// Two digits each hold for 0 to 5999 minutes; 1440 gives "2400", which parseWorkTime reads back.
std::string workTimeText(int minutes)
{
    const int hours = minutes / 60, rest = minutes % 60;
    return {static_cast<char>('0' + hours / 10), static_cast<char>('0' + hours % 10),
            static_cast<char>('0' + rest / 10), static_cast<char>('0' + rest % 10)};
}

WorkingHours workingHoursFrom(std::string_view from, std::string_view to)
{
    const std::optional<int> start = parseWorkTime(from);
    const std::optional<int> end = parseWorkTime(to);
    if (!start || !end || *start >= *end)
        return WorkingHours{};
    return WorkingHours{*start, *end};
}

DayPart dayPartAt(DateTime wallClock, WorkingWeek week, WorkingHours hours)
{
    const int minute = minuteOfDay(wholeMinutes(wallClock));
    // Tested before night: with hours from 6:00, 6:30 is working time on a working day and night
    // on other days.
    if (week.worksOn(dayOfWeek(wallClock)) && minute >= hours.from && minute < hours.to)
        return DayPart::WorkingHours;
    return minute >= NightFrom || minute < NightTo ? DayPart::Night : DayPart::Other;
}

int64_t firstMomentAtOrAfter(int64_t wall, const WallClock& local)
{
    const WallTimeMoment moment = wallTimeToUtc(wall, local);
    if (moment.kind != WallTimeKind::Skipped)
        return moment.utc;
    // The clock jumped over the minute: the day begins with the jump,
    // which may lie before the moment taken for the minute.
    int64_t utc = moment.utc;
    // Goes back minute by minute while the minute before already shows wall or later, at most 180
    // steps.
    for (int64_t back = 0; back < LongestJump && local(utc - 1) >= wall; ++back)
        --utc;
    return utc;
}

MeetingDay meetingColumns(int64_t dayStart, const WallClock& local)
{
    MeetingDay day;
    day.end = firstMomentAtOrAfter(dayStart + MinutesPerDay, local);
    for (int hour = 0; hour < 24; ++hour) {
        const int64_t wall = dayStart + hour * 60;
        // For a skipped 2:00, a shownWall of 3:00 drops the column (180 >= 120 + 60), while 2:30
        // keeps it (150 < 180).
        const WallTimeMoment moment = wallTimeToUtc(wall, local);
        // An hour the clock jumps over wholly is no column; one it enters
        // part of the way begins where the clock lands.
        if (moment.kind == WallTimeKind::Skipped && moment.shownWall >= wall + 60)
            continue;
        day.columns.push_back(moment.utc);
        if (moment.kind == WallTimeKind::Repeated)
            day.columns.push_back(moment.laterUtc);
    }
    // The first hour may begin before the day does (a midnight the clock
    // skips); the columns go in the order of time.
    std::sort(day.columns.begin(), day.columns.end());
    // unique drops only adjacent equals, so it relies on the sort above.
    day.columns.erase(std::unique(day.columns.begin(), day.columns.end()), day.columns.end());
    day.columns.erase(
        std::remove_if(day.columns.begin(), day.columns.end(), [&](int64_t utc) { return utc >= day.end; }),
        day.columns.end());
    day.localWall.reserve(day.columns.size());
    // Read from the clock after sorting and dropping, so that index c means the same column in
    // both vectors.
    for (const int64_t utc : day.columns)
        day.localWall.push_back(local(utc));
    return day;
}

MeetingDay meetingDay(int64_t dayStart, const WallClock& local, const std::vector<MeetingPlace>& places,
                      WorkingHours hours)
{
    MeetingDay day = meetingColumns(dayStart, local);
    day.atWork.assign(day.columns.size(), 0);
    day.rows.reserve(places.size());
    const int64_t date = dayOf(dayStart);
    for (const MeetingPlace& place : places) {
        if (place.counted)
            ++day.counted;
        std::vector<MeetingCell>& row = day.rows.emplace_back();
        row.reserve(day.columns.size());
        for (std::size_t c = 0; c < day.columns.size(); ++c) {
            MeetingCell cell;
            cell.wall = place.wallAt(day.columns[c]);
            const DateTime value = minuteValue(cell.wall);
            cell.part = dayPartAt(value, place.week, hours);
            cell.weekday = dayOfWeek(value);
            cell.otherDate = dayOf(cell.wall) != date;
            // An uncounted place still gets its row but stays out of the tally, so atWork[c] never
            // exceeds counted, as bestHours needs.
            if (place.counted && cell.part == DayPart::WorkingHours)
                ++day.atWork[c];
            row.push_back(cell);
        }
    }
    return day;
}

BestHours bestHours(const std::vector<int>& atWork, int counted)
{
    BestHours best;
    best.counted = counted;
    if (counted <= 0 || atWork.empty())
        return best;
    best.most = *std::max_element(atWork.begin(), atWork.end());
    best.everyone = best.most == counted;
    // Without this, a day with nobody at work would match everywhere and come out as one run over
    // all columns.
    if (best.most == 0)
        return best;
    // With atWork 0, 2, 2, 1, 2 and counted 3, most is 2, everyone is false and the runs are (1,
    // 2) and (4, 4).
    for (std::size_t c = 0; c < atWork.size(); ++c) {
        if (atWork[c] != best.most)
            continue;
        if (!best.runs.empty() && best.runs.back().second + 1 == c)
            best.runs.back().second = c;
        else
            best.runs.emplace_back(c, c);
    }
    return best;
}

}  // namespace zonaro
