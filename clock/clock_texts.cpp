#include "clock/clock_texts.h"

namespace zonaro {

const ClockWords& englishClockWords()
{
    static const ClockWords words{
        {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
        {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
        "AM",
        "PM"};
    return words;
}

std::string weekdayAbbreviation(DateTime t, const ClockWords& words)
{
    return words.weekdays[static_cast<std::size_t>(dayOfWeek(t) - 1)];
}

std::string FormatClockDate(DateTime t, const ClockWords& words)
{
    int year = 0, month = 0, day = 0;
    decodeDate(t, year, month, day);
    return std::to_string(day) + "-" + words.months[static_cast<std::size_t>(month - 1)] + "-" +
        std::to_string(year);
}

std::string FormatClockTime(DateTime t, bool twentyFourHour, const ClockWords& words)
{
    int hour = 0, minute = 0, second = 0, msec = 0;
    decodeTime(t, hour, minute, second, msec);
    if (twentyFourHour)
        return std::to_string(hour) + ":" + TwoDigits(minute);
    const std::string* suffix = &words.am;
    if (hour >= 12) {
        hour -= 12;
        suffix = &words.pm;
    }
    if (hour == 0)
        hour = 12;
    return std::to_string(hour) + ":" + TwoDigits(minute) + " " + *suffix;
}

std::string TwoDigits(int32_t n)
{
    std::string text = std::to_string(n);
    if (text.size() < 2)
        text.insert(text.begin(), '0');
    return text;
}

}  // namespace zonaro
