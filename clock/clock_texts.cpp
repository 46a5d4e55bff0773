/*
 * Turns date-time values into English clock texts from fixed tables and plain number conversion,
 * so the computer's locale does not change them.
 */
#include "clock/clock_texts.h"

#include <array>

namespace zonaro {

namespace {

constexpr std::array<const char*, 12> MonthAbbreviations{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

constexpr std::array<const char*, 7> WeekdayAbbreviations{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

}  // namespace

std::string weekdayAbbreviation(DateTime t)
{
    // dayOfWeek counts from 1 for Sunday, so Tuesday, 3, reads index 2.
    return WeekdayAbbreviations[static_cast<std::size_t>(dayOfWeek(t) - 1)];
}

std::string FormatClockDate(DateTime t)
{
    int year = 0, month = 0, day = 0;
    decodeDate(t, year, month, day);
    return std::to_string(day) + "-" + MonthAbbreviations[month - 1] + "-" + std::to_string(year);
}

std::string FormatClockTime(DateTime t, bool twentyFourHour)
{
    int hour = 0, minute = 0, second = 0, msec = 0;
    decodeTime(t, hour, minute, second, msec);
    if (twentyFourHour)
        return std::to_string(hour) + ":" + TwoDigits(minute);
    const char* suffix = "AM";
    if (hour >= 12) {
        hour -= 12;
        suffix = "PM";
    }
    // Midnight and noon both arrive here as 0, noon through the subtraction: 0:59 gives 12:59 AM,
    // 12:05 gives 12:05 PM.
    if (hour == 0)
        hour = 12;
    return std::to_string(hour) + ":" + TwoDigits(minute) + " " + suffix;
}

std::string TwoDigits(int32_t n)
{
    std::string text = std::to_string(n);
    // A minus sign counts as a character: 5 becomes 05, but -5 stays -5.
    if (text.size() < 2)
        text.insert(text.begin(), '0');
    return text;
}

}  // namespace zonaro
