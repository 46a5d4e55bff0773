#include "clock/dst_rules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace zonaro {

namespace {

constexpr bool First = false;
constexpr bool Last = true;

constexpr int16_t Sunday = 1, Monday = 2, Tuesday = 3, Thursday = 5, Friday = 6, Saturday = 7;
constexpr bool AtLawHour = true;
constexpr int16_t hours(int h, int m = 0)
{
    return static_cast<int16_t>(h * 60 + (h < 0 ? -m : m));
}
constexpr int16_t Feb = 2, Mar = 3, Apr = 4, May = 5, Aug = 8, Sep = 9, Oct = 10, Nov = 11;

constexpr DstBoundary NoBoundary{First, Sunday, 1, 0};

// Codes that data files carry. A later change of law is one row here.
constexpr std::array<DstRule, 40> Rules{{
    {0, true, {First, Sunday, Apr, 0}, {Last, Sunday, Oct, 0}},
    {1, true, {Last, Sunday, Mar, 0}, {Last, Sunday, Sep, 0}},
    {2, true, {Last, Sunday, Mar, 0}, {Last, Sunday, Oct, 0}},
    {3, false, NoBoundary, NoBoundary},
    {4, true, {Last, Sunday, Oct, 0}, {Last, Sunday, Mar, 0}},
    {5, true, {Last, Sunday, Oct, 0}, {First, Sunday, Mar, 0}},
    {6, true, {First, Sunday, Oct, 0}, {Last, Sunday, Mar, 0}},
    {7, true, {First, Sunday, Oct, 0}, {First, Sunday, Mar, 14}},
    {8, true, {First, Sunday, Apr, 0}, {First, Sunday, Oct, 0}},
    {9, true, {First, Sunday, Oct, 0}, {First, Sunday, Feb, 0}},
    {10, true, {First, Sunday, Oct, 7}, {First, Sunday, Mar, 7}},
    {11, true, {First, Sunday, Oct, 14}, {First, Sunday, Feb, 14}},
    {12, true, {First, Sunday, Sep, 7}, {First, Sunday, Apr, 14}},
    {13, true, {First, Monday, May, 0}, {Last, Sunday, Sep, 0}},
    {14, true, {First, Tuesday, Mar, 14}, {First, Friday, Sep, 14}},
    {15, true, {Last, Friday, Mar, 0}, {Last, Sunday, Aug, 0}},
    {16, true, {First, Friday, Apr, 0}, {First, Friday, Sep, 7}},
    {17, true, {First, Saturday, Apr, 0}, {Last, Sunday, Sep, 0}},
    // Today's laws. The codes above never change, so that a data file that
    // names one keeps the meaning it was written with.
    {100, true, {First, Sunday, Mar, 7}, {First, Sunday, Nov, 0}},
    {101, true, {First, Sunday, Oct, 0}, {First, Sunday, Apr, 0}},
    {102, true, {Last, Sunday, Sep, 0}, {First, Sunday, Apr, 0}},
    {103, true, {First, Saturday, Sep, 1}, {First, Saturday, Apr, 1}},
    {104, true, {Last, Sunday, Mar, -2}, {Last, Sunday, Oct, 0}},
    {105, true, {Last, Friday, Apr, 0}, {Last, Thursday, Oct, 1}},
    // Today's laws at their own hours: one code for each rule that the tz
    // database has in force, the European Union's switch at 01:00 UTC once
    // for each offset that keeps it. In order: the U.S. and Canada; the
    // European Union's switch on UTC+0, UTC+1 (and Moldova's), UTC+2 and
    // UTC-2 (Greenland); Lebanon, Palestine, Israel, Egypt; south-eastern
    // Australia, New Zealand, Chatham, Chile, Easter Island; Lord Howe
    // Island, whose summer is half an hour ahead, and Troll, whose summer is
    // two hours ahead.
    {106, true, {First, Sunday, Mar, 7}, {First, Sunday, Nov, 0}, AtLawHour, hours(2), hours(2)},
    {107, true, {Last, Sunday, Mar, 0}, {Last, Sunday, Oct, 0}, AtLawHour, hours(1), hours(2)},
    {108, true, {Last, Sunday, Mar, 0}, {Last, Sunday, Oct, 0}, AtLawHour, hours(2), hours(3)},
    {109, true, {Last, Sunday, Mar, 0}, {Last, Sunday, Oct, 0}, AtLawHour, hours(3), hours(4)},
    {110, true, {Last, Sunday, Mar, 0}, {Last, Sunday, Oct, 0}, AtLawHour, hours(-1), hours(0)},
    {111, true, {Last, Sunday, Mar, 0}, {Last, Sunday, Oct, 0}, AtLawHour, hours(0), hours(0)},
    {112, true, {First, Thursday, Mar, 21}, {First, Thursday, Oct, 21}, AtLawHour, hours(50), hours(50)},
    {113, true, {First, Thursday, Mar, 21}, {Last, Sunday, Oct, 0}, AtLawHour, hours(26), hours(2)},
    {114, true, {Last, Friday, Apr, 0}, {Last, Thursday, Oct, 0}, AtLawHour, hours(0), hours(24)},
    {115, true, {First, Sunday, Oct, 0}, {First, Sunday, Apr, 0}, AtLawHour, hours(2), hours(3)},
    {116, true, {Last, Sunday, Sep, 0}, {First, Sunday, Apr, 0}, AtLawHour, hours(2), hours(3)},
    {117, true, {Last, Sunday, Sep, 0}, {First, Sunday, Apr, 0}, AtLawHour, hours(2, 45), hours(3, 45)},
    {118, true, {First, Saturday, Sep, 0}, {First, Saturday, Apr, 0}, AtLawHour, hours(24), hours(24)},
    {119, true, {First, Saturday, Sep, 0}, {First, Saturday, Apr, 0}, AtLawHour, hours(22), hours(22)},
    {120, true, {First, Sunday, Oct, 0}, {First, Sunday, Apr, 0}, AtLawHour, hours(2), hours(2), 30},
    {121, true, {Last, Sunday, Mar, 0}, {Last, Sunday, Oct, 0}, AtLawHour, hours(1), hours(3), 120},
}};

static_assert(std::is_sorted(Rules.begin(), Rules.end(),
                             [](const DstRule& a, const DstRule& b) { return a.code < b.code; }),
              "FindRule searches by halving");

const DstRule* findRule(int16_t code)
{
    auto it = std::lower_bound(Rules.begin(), Rules.end(), code,
                               [](const DstRule& rule, int16_t c) { return rule.code < c; });
    return it != Rules.end() && it->code == code ? &*it : nullptr;
}

int currentYear()
{
    int year = 0, month = 0, day = 0;
    decodeDate(now(), year, month, day);
    return year;
}

DateTime firstWeekdayInYear(int year, int16_t weekday, int16_t month)
{
    DateTime day = encodeDate(year, month, 1);
    while (dayOfWeek(day) != weekday)
        day += 1.0;
    return day;
}

DateTime lastWeekdayInYear(int year, int16_t weekday, int16_t month)
{
    int next = month + 1;
    if (next > 12) {
        next = 1;
        ++year;
    }
    DateTime day = encodeDate(year, next, 1) - 1.0;
    while (dayOfWeek(day) != weekday)
        day -= 1.0;
    return day;
}

DateTime boundaryDay(const DstBoundary& b, int year)
{
    DateTime day =
        b.last ? lastWeekdayInYear(year, b.weekday, b.month) : firstWeekdayInYear(year, b.weekday, b.month);
    return day + b.extraDays;
}

// Whole minutes since the date-time origin, split as every date-time value
// is (half a millisecond added, then cut), so that a place's time and a
// switch instant compare exactly, whatever the rounding of the sums that
// made them.
int64_t minuteOf(DateTime t)
{
    return static_cast<int64_t>(std::floor(t * 1440.0 + 0.5 / 60000.0));
}

bool isDaylightTimeAtLawHour(DateTime t, const DstRule& rule, int year)
{
    const int64_t start = minuteOf(boundaryDay(rule.start, year)) + rule.startMinutes;
    // The end's hour is on daylight-saving time, T on standard time.
    const int64_t end = minuteOf(boundaryDay(rule.end, year)) + rule.endMinutes - rule.daylightMinutes;
    const int64_t minute = minuteOf(t);
    if (start < end)
        return start <= minute && minute < end;
    return minute >= start || minute < end;
}

constexpr std::array<const char*, 8> WeekdayNames{"",          "Sunday",   "Monday", "Tuesday",
                                                  "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 13> MonthNames{"",        "January",  "February", "March",  "April",
                                                 "May",     "June",     "July",     "August", "September",
                                                 "October", "November", "December"};
constexpr std::array<const char*, 5> Ordinals{"first", "second", "third", "fourth", "fifth"};

int16_t weekdayAfter(int16_t weekday, int days)
{
    return static_cast<int16_t>(((weekday - 1 + days) % 7 + 7) % 7 + 1);
}

std::string boundaryName(const DstBoundary& b)
{
    std::string base =
        std::string(b.last ? "last " : "first ") + WeekdayNames[b.weekday] + " of " + MonthNames[b.month];
    int days = b.extraDays;
    if (!b.last && days >= 7 && days / 7 < static_cast<int>(Ordinals.size())) {
        // Whole weeks on from the first weekday name the nth one.
        base = std::string(Ordinals[days / 7]) + " " + WeekdayNames[b.weekday] + " of " + MonthNames[b.month];
        days %= 7;
    }
    if (days == 0)
        return base;
    if (std::abs(days) < 7)
        return std::string(WeekdayNames[weekdayAfter(b.weekday, days)]) +
            (days > 0 ? " after the " : " before the ") + base;
    return base + (days > 0 ? " plus " : " minus ") + std::to_string(std::abs(days)) + " days";
}

// The day and the hour of a switch at its law's hour, the hour brought into
// 0:00 to 24:00 by whole days.
std::string switchName(DstBoundary day, int minutes)
{
    constexpr int MinutesPerDay = 24 * 60;
    const int days = minutes < 0 ? -((-minutes + MinutesPerDay - 1) / MinutesPerDay)
                                 : (minutes > MinutesPerDay ? (minutes - 1) / MinutesPerDay : 0);
    day.extraDays = static_cast<int16_t>(day.extraDays + days);
    minutes -= days * MinutesPerDay;
    std::string time =
        std::to_string(minutes / 60) + ":" + (minutes % 60 < 10 ? "0" : "") + std::to_string(minutes % 60);
    return boundaryName(day) + " at " + time;
}

}  // namespace

DateTime FirstWeekdayOfMonth(int16_t weekday, int16_t month)
{
    return firstWeekdayInYear(currentYear(), weekday, month);
}

DateTime LastWeekdayOfMonth(int16_t weekday, int16_t month)
{
    return lastWeekdayInYear(currentYear(), weekday, month);
}

bool IsDaylightTime(DateTime t, int16_t ruleCode)
{
    const DstRule* rule = findRule(ruleCode);
    if (rule == nullptr || !rule->observesDaylightTime)
        return false;
    return isDaylightTimeInYear(t, ruleCode, currentYear());
}

bool isDaylightTimeInYear(DateTime t, int16_t ruleCode, int year)
{
    const DstRule* rule = findRule(ruleCode);
    if (rule == nullptr || !rule->observesDaylightTime)
        return false;
    if (rule->atLawHour)
        return isDaylightTimeAtLawHour(t, *rule, year);
    const DateTime start = boundaryDay(rule->start, year);
    const DateTime end = boundaryDay(rule->end, year);
    if (start < end)
        return start <= t && t < end;
    // Over New Year the end instant belongs to daylight-saving time and the
    // start instant does not.
    return t <= end || t > start;
}

int daylightSavingMinutes(int16_t ruleCode)
{
    const DstRule* rule = findRule(ruleCode);
    return rule != nullptr && rule->observesDaylightTime ? rule->daylightMinutes : 0;
}

DateTime dstBoundaryDay(const DstBoundary& boundary, int year)
{
    return boundaryDay(boundary, year);
}

const DstRule* findDstRule(int16_t ruleCode)
{
    return findRule(ruleCode);
}

bool isDefinedRuleCode(int16_t ruleCode)
{
    return findRule(ruleCode) != nullptr;
}

std::string dstRuleName(int16_t ruleCode)
{
    const DstRule* rule = findRule(ruleCode);
    if (rule == nullptr || !rule->observesDaylightTime)
        return "no daylight-saving time";
    if (!rule->atLawHour)
        return boundaryName(rule->start) + " to " + boundaryName(rule->end);
    std::string name =
        switchName(rule->start, rule->startMinutes) + " to " + switchName(rule->end, rule->endMinutes);
    if (rule->daylightMinutes == 60)
        return name;
    const int minutes = rule->daylightMinutes;
    return name + ", clocks " +
        (minutes % 60 == 0 ? std::to_string(minutes / 60) + " hours" : std::to_string(minutes) + " minutes") +
        " ahead";
}

std::span<const DstRule> dstRuleTable()
{
    return Rules;
}

}  // namespace zonaro
