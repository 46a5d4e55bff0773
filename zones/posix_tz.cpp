#include "zones/posix_tz.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace zonaro {

namespace {

constexpr int SecondsPerHour = 3600;
constexpr int64_t SecondsPerDay = 86400;
constexpr int MaxOffsetHours = 24;
constexpr int MaxRuleHours = 167;

// Reads a TZ text from left to right; every part either matches whole or
// the text is refused.
class TzText {
public:
    explicit TzText(std::string_view text) : m_text(text) { }

    bool atEnd() const { return m_at == m_text.size(); }
    char peek() const { return atEnd() ? '\0' : m_text[m_at]; }
    bool take(char c)
    {
        if (peek() != c)
            return false;
        ++m_at;
        return true;
    }

    // An abbreviation: three or more letters, or "<...>" with three or more
    // letters, digits, '+' or '-'.
    std::optional<std::string> abbreviation()
    {
        const std::size_t begin = m_at;
        if (take('<')) {
            while (isLetter(peek()) || isDigit(peek()) || peek() == '+' || peek() == '-')
                ++m_at;
            const std::size_t length = m_at - begin - 1;
            if (!take('>') || length < 3)
                return std::nullopt;
            return std::string(m_text.substr(begin + 1, length));
        }
        while (isLetter(peek()))
            ++m_at;
        if (m_at - begin < 3)
            return std::nullopt;
        return std::string(m_text.substr(begin, m_at - begin));
    }

    // [+-]h[h...][:mm[:ss]] with at most maxHours hours, in seconds.
    std::optional<int> signedTime(int maxHours)
    {
        int sign = 1;
        if (take('-'))
            sign = -1;
        else
            take('+');
        const auto hours = number(3);
        if (!hours || *hours > maxHours)
            return std::nullopt;
        int seconds = *hours * SecondsPerHour;
        for (int unit : {60, 1}) {
            if (!take(':'))
                break;
            const std::size_t begin = m_at;
            const auto part = number(2);
            if (!part || m_at - begin != 2 || *part > 59)
                return std::nullopt;
            seconds += *part * unit;
        }
        return sign * seconds;
    }

    // Jn, n or Mm.w.d, then an optional /time.
    std::optional<PosixTzDate> date()
    {
        PosixTzDate d;
        if (take('J')) {
            const auto day = number(3);
            if (!day || *day < 1 || *day > 365)
                return std::nullopt;
            d.form = PosixTzDate::Form::Julian1;
            d.day = *day;
        } else if (take('M')) {
            const auto month = number(2);
            if (!month || *month < 1 || *month > 12 || !take('.'))
                return std::nullopt;
            const auto week = number(1);
            if (!week || *week < 1 || *week > 5 || !take('.'))
                return std::nullopt;
            const auto weekday = number(1);
            if (!weekday || *weekday > 6)
                return std::nullopt;
            d.form = PosixTzDate::Form::MonthWeekDay;
            d.month = *month;
            d.week = *week;
            d.weekday = *weekday;
        } else {
            const auto day = number(3);
            if (!day || *day > 365)
                return std::nullopt;
            d.form = PosixTzDate::Form::Julian0;
            d.day = *day;
        }
        if (take('/')) {
            const auto time = signedTime(MaxRuleHours);
            if (!time)
                return std::nullopt;
            d.timeSeconds = *time;
        }
        return d;
    }

private:
    static bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    // One to maxDigits decimal digits.
    std::optional<int> number(int maxDigits)
    {
        int value = 0, digits = 0;
        while (digits < maxDigits && isDigit(peek())) {
            value = value * 10 + (m_text[m_at++] - '0');
            ++digits;
        }
        if (digits == 0)
            return std::nullopt;
        return value;
    }

    std::string_view m_text;
    std::size_t m_at = 0;
};

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
int64_t daysFromCivil(int64_t year, int month, int day)
{
    year -= month <= 2;
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

bool isLeapYear(int64_t year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int64_t yearOfDay(int64_t days)
{
    int64_t year = 1970 + days / 366;
    while (daysFromCivil(year + 1, 1, 1) <= days)
        ++year;
    while (daysFromCivil(year, 1, 1) > days)
        --year;
    return year;
}

// The local date (days from 1970) of one end of daylight time in a year.
int64_t dayOf(const PosixTzDate& date, int64_t year)
{
    const int64_t newYear = daysFromCivil(year, 1, 1);
    switch (date.form) {
    case PosixTzDate::Form::Julian1:
        return newYear + date.day - 1 + (isLeapYear(year) && date.day >= 60 ? 1 : 0);
    case PosixTzDate::Form::Julian0:
        return newYear + date.day;
    case PosixTzDate::Form::MonthWeekDay:
        break;
    }
    const int64_t first = daysFromCivil(year, date.month, 1);
    const int64_t next =
        date.month == 12 ? daysFromCivil(year + 1, 1, 1) : daysFromCivil(year, date.month + 1, 1);
    const int firstWeekday = static_cast<int>(((first + 4) % 7 + 7) % 7);  // 1970-01-01 was a Thursday
    int64_t day = first + (date.weekday - firstWeekday + 7) % 7 + int64_t{7} * (date.week - 1);
    while (day >= next)
        day -= 7;
    return day;
}

}  // namespace

std::optional<PosixTz> parsePosixTz(std::string_view text)
{
    TzText in(text);
    PosixTz tz;
    const auto standard = in.abbreviation();
    if (!standard)
        return std::nullopt;
    const auto standardOffset = in.signedTime(MaxOffsetHours);
    if (!standardOffset)
        return std::nullopt;
    tz.standardAbbreviation = *standard;
    tz.standardOffsetSeconds = -*standardOffset;
    if (in.atEnd())
        return tz;

    const auto daylight = in.abbreviation();
    if (!daylight)
        return std::nullopt;
    tz.hasDaylightTime = true;
    tz.daylightAbbreviation = *daylight;
    tz.daylightOffsetSeconds = tz.standardOffsetSeconds + SecondsPerHour;
    if (in.peek() != ',') {
        const auto daylightOffset = in.signedTime(MaxOffsetHours);
        if (!daylightOffset)
            return std::nullopt;
        tz.daylightOffsetSeconds = -*daylightOffset;
    }
    if (!in.take(','))
        return std::nullopt;
    const auto start = in.date();
    if (!start || !in.take(','))
        return std::nullopt;
    const auto end = in.date();
    if (!end || !in.atEnd())
        return std::nullopt;
    tz.start = *start;
    tz.end = *end;
    return tz;
}

PosixTzMoment posixTzAt(const PosixTz& tz, int64_t unixSeconds)
{
    if (!tz.hasDaylightTime)
        return {tz.standardOffsetSeconds, false};

    // The calendar, weekdays included, repeats every 400 years: the instant
    // is moved into 1970-2370 first, so that nothing overflows far out.
    constexpr int64_t FourCenturies = 146097 * SecondsPerDay;
    int64_t t = unixSeconds % FourCenturies;
    if (t < 0)
        t += FourCenturies;

    // The changes of the years around the instant, in order; the last one
    // at or before it decides. A change can lie up to a week outside its own
    // year.
    struct Change {
        int64_t at;
        bool daylight;
    };
    std::array<Change, 8> changes{};
    const int64_t year = yearOfDay(t / SecondsPerDay);
    std::size_t n = 0;
    for (int64_t y = year - 2; y <= year + 1; ++y) {
        changes[n++] = {dayOf(tz.start, y) * SecondsPerDay + tz.start.timeSeconds - tz.standardOffsetSeconds,
                        true};
        changes[n++] = {dayOf(tz.end, y) * SecondsPerDay + tz.end.timeSeconds - tz.daylightOffsetSeconds,
                        false};
    }
    // On a tie the start comes last: a year of daylight time that ends
    // where the next one begins ("0/0,J365/25") stays daylight time.
    std::stable_sort(changes.begin(), changes.end(), [](const Change& a, const Change& b) {
        return a.at < b.at || (a.at == b.at && !a.daylight && b.daylight);
    });
    bool daylight = false;
    for (const Change& c : changes)
        if (c.at <= t)
            daylight = c.daylight;
    return {daylight ? tz.daylightOffsetSeconds : tz.standardOffsetSeconds, daylight};
}

}  // namespace zonaro
