/*
 * Converts between day-count doubles and calendar fields, parses times of day and reads the clock.
 * Splitting a value goes through totalMSecs first, so date, time and weekday agree on which day a
 * value near midnight belongs to. Calendar arithmetic runs on whole days from 1970 and is shifted
 * by UnixEpochDay at the edges. The one shared state is the clock source in currentClock: nowUtc
 * asks it, or the system when it is empty, and now passes the result to localTimeAt.
 */
#include "platform/datetime.h"

#include <cmath>
#include <cstdint>
#include <ctime>

#include "platform/errors.h"

namespace zonaro {
namespace {

constexpr int64_t MSecsPerDayInt = 86400000;

// Day 1 is 1 January of year 1; the civil-date arithmetic below counts from
// 1 January 1970, which is day 719163 on our scale.
constexpr int64_t UnixEpochDay = 719163;

bool isLeapYear(int64_t year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int daysInMonth(int64_t year, int month)
{
    // Indexed without a check, so callers must have made sure that month is 1..12.
    static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

// Days since 1970-01-01 of a proleptic Gregorian date, in 400-year eras that
// start on 1 March so that the leap day falls at the end of each year.
int64_t daysFromCivil(int64_t year, int month, int day)
{
    // January and February count as the end of the year before. 1 March 2000 is then day 0 of era
    // 5: 5 * 146097 - 719468 = 11017 days after 1970-01-01.
    year -= month <= 2 ? 1 : 0;
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;  // 0..399
    // (153 * m + 2) / 5 gives the days before month m counted from March: 0, 31, 61, 92 and so on.
    const int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;  // 0..365
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;  // 0..146096
    return era * 146097 + dayOfEra - 719468;
}

void civilFromDays(int64_t days, int& year, int& month, int& day)
{
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t dayOfEra = days - era * 146097;  // 0..146096
    // Taking out the leap days passed so far leaves years of 365 days. Day 1460, a 29 February,
    // becomes 1459 and stays in year 3, where a plain division would give 4.
    const int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;  // 0..399
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);  // 0..365
    const int64_t monthIndex = (5 * dayOfYear + 2) / 153;  // 0..11, March first
    day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

// Division rounding down, where C++ rounds towards zero: -1 ms over a day's length gives day -1,
// not day 0. The remainder callers compute from it is thus never negative.
int64_t floorDiv(int64_t a, int64_t b)
{
    const int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Whole milliseconds of a value, rounded by adding half a millisecond and
// truncating towards the earlier instant.
int64_t totalMSecs(DateTime value)
{
    return static_cast<int64_t>(std::floor(value * MSecsPerDay + 0.5));
}

DateTime fromUnixMSecs(int64_t msecs)
{
    const int64_t days = floorDiv(msecs, MSecsPerDayInt);
    const int64_t msOfDay = msecs - days * MSecsPerDayInt;
    return static_cast<double>(days + UnixEpochDay) + static_cast<double>(msOfDay) / MSecsPerDay;
}

DateTime systemNowUtc()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    // The nanoseconds are cut, not rounded, to whole milliseconds.
    return fromUnixMSecs(static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000);
}

// Holds the replaceable clock, created empty on first use; an empty source means the system clock.
ClockSource& currentClock()
{
    static ClockSource source;
    return source;
}

}  // namespace

DateTime encodeDate(int year, int month, int day)
{
    // The month is tested before daysInMonth uses it as an index; the order of the conditions
    // matters.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month))
        throw EConvertError("Invalid date " + std::to_string(year) + "-" + std::to_string(month) + "-" +
                            std::to_string(day));
    return static_cast<double>(daysFromCivil(year, month, day) + UnixEpochDay);
}

DateTime encodeTime(int hour, int minute, int second, int msec)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || msec < 0 ||
        msec > 999)
        throw EConvertError("Invalid time " + std::to_string(hour) + ":" + std::to_string(minute) + ":" +
                            std::to_string(second) + "." + std::to_string(msec));
    // The result is below 1, so it can be added to an encodeDate value: 6:00 gives 21600000 /
    // 86400000 = 0.25.
    return static_cast<double>(((hour * 60LL + minute) * 60 + second) * 1000 + msec) / MSecsPerDay;
}

void decodeDate(DateTime value, int& year, int& month, int& day)
{
    civilFromDays(floorDiv(totalMSecs(value), MSecsPerDayInt) - UnixEpochDay, year, month, day);
}

void decodeTime(DateTime value, int& hour, int& minute, int& second, int& msec)
{
    const int64_t total = totalMSecs(value);
    // The remainder from the floor is 0..86399999 even for negative values: -0.25 gives 18:00 of
    // day -1.
    int64_t ms = total - floorDiv(total, MSecsPerDayInt) * MSecsPerDayInt;
    msec = static_cast<int>(ms % 1000);
    ms /= 1000;
    second = static_cast<int>(ms % 60);
    ms /= 60;
    minute = static_cast<int>(ms % 60);
    hour = static_cast<int>(ms / 60);
}

int dayOfWeek(DateTime value)
{
    // Day 1 (1 January of year 1) was a Monday.
    const int64_t day = floorDiv(totalMSecs(value), MSecsPerDayInt);
    // The second remainder keeps days before day 0 in 0..6. Day 7, a Sunday, gives 0 + 1 = 1, and
    // day 1 gives 2, Monday.
    return static_cast<int>(((day % 7) + 7) % 7) + 1;
}

DateTime strToTime(const std::string& text)
{
    const auto fail = [&]() -> DateTime { throw EConvertError("'" + text + "' is not a valid time"); };
    std::size_t pos = 0;
    const auto skipBlanks = [&] {
        while (pos < text.size() && text[pos] == ' ')
            ++pos;
    };
    // Up to two digits; -1 when there are none or too many.
    const auto number = [&]() -> int {
        int value = 0;
        std::size_t digits = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            value = value * 10 + (text[pos] - '0');
            ++pos;
            // Stopping at the third digit also keeps value from overflowing on long input.
            if (++digits > 2)
                return -1;
        }
        return digits == 0 ? -1 : value;
    };
    skipBlanks();
    const int hour = number();
    // Blanks are skipped only around the whole time, so "7 :05" fails here, while "7:5" passes as
    // 7:05.
    if (hour < 0 || pos >= text.size() || text[pos] != ':')
        return fail();
    ++pos;
    const int minute = number();
    if (minute < 0)
        return fail();
    int second = 0;
    if (pos < text.size() && text[pos] == ':') {
        ++pos;
        second = number();
        if (second < 0)
            return fail();
    }
    skipBlanks();
    // Ranges are checked here so that bad text gets this function's message, not the one from
    // encodeTime.
    if (pos != text.size() || hour > 23 || minute > 59 || second > 59)
        return fail();
    return encodeTime(hour, minute, second, 0);
}

DateTime nowUtc()
{
    const ClockSource& source = currentClock();
    return source ? source() : systemNowUtc();
}

DateTime now()
{
    return localTimeAt(nowUtc());
}

DateTime localTimeAt(DateTime utc)
{
    const int64_t msecs = totalMSecs(utc) - UnixEpochDay * MSecsPerDayInt;
    // localtime_r takes whole seconds; rounding down leaves 0..999 ms to add back, before 1970
    // too.
    const int64_t seconds = floorDiv(msecs, 1000);
    const time_t instant = static_cast<time_t>(seconds);
    tm local{};
    localtime_r(&instant, &local);
    // tm_gmtoff is the offset that the system's clock applies at that
    // instant; the date and time it gives are what `date` prints.
    return fromUnixMSecs((seconds + local.tm_gmtoff) * 1000 + (msecs - seconds * 1000));
}

void setClockSource(ClockSource source)
{
    currentClock() = std::move(source);
}

}  // namespace zonaro
