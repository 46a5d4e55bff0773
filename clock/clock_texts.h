#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/datetime.h"

namespace zonaro {

// The words and shapes of the date and time texts: the twelve month
// abbreviations, the seven weekday abbreviations (Sunday first), the two
// 12-hour markers, as UTF-8, and the patterns that place them. The windows
// hand in the user's language; without them the texts are English.
//
// A pattern is text with fields in braces: {d} the day, {dd} the day with a
// leading zero, {M} and {MM} the month's number, {MMM} its abbreviation,
// {yyyy} the year (all its digits), {ddd} the weekday's abbreviation, {H}
// the hour 0 to 23, {h} the hour 1 to 12, {K} the hour 0 to 11 (for the
// languages that write the hours after midnight and noon as 0, 午前0:37),
// {mm} the minute with a leading zero and {ap} the 12-hour marker. Anything
// else stands as it is.
struct ClockWords {
    std::array<std::string, 12> months;
    std::array<std::string, 7> weekdays;
    std::string am;
    std::string pm;
    // The panels' date: "{d}-{MMM}-{yyyy}".
    std::string datePattern;
    // A weekday and a date, as the tooltips and the copied times give it:
    // "{ddd} {d}-{MMM}-{yyyy}".
    std::string dayPattern;
    // "{h}:{mm} {ap}" and "{H}:{mm}"; the 12-hour one may take {K} for {h}.
    std::string twelveHourPattern;
    std::string twentyFourHourPattern;
};

// "Jan" ... "Dec", "Sun" ... "Sat", "AM", "PM" and the patterns above.
const ClockWords& englishClockWords();

// Whether the pattern has a field for each of day, month and year (a date)
// or for the hour, the minute and, for 12 hours, the marker (a time). A
// 12-hour time's hour is {h} or {K}, a 24-hour time's {H}.
bool isDatePattern(const std::string& pattern);
bool isTimePattern(const std::string& pattern, bool twentyFourHour);

// One piece of a formatted text: a field's value or the pattern's own text
// between the fields.
enum class ClockField { Text, Day, Month, Year, Weekday, Hour, Minute, Marker };
struct ClockPiece {
    ClockField field;
    std::string text;
};
// The pattern's pieces at t.
std::vector<ClockPiece> clockPieces(DateTime t, const std::string& pattern, const ClockWords& words);

// "31-Dec-1995" in English: the date by words.datePattern.
std::string FormatClockDate(DateTime t, const ClockWords& words = englishClockWords());
// "Sun 31-Dec-1995" in English: the weekday and the date by words.dayPattern.
std::string FormatClockDay(DateTime t, const ClockWords& words = englishClockWords());
// "12:59 AM" / "0:59" in 24-hour mode.
std::string FormatClockTime(DateTime t, bool twentyFourHour, const ClockWords& words = englishClockWords());
// "Tue": the weekday's three-letter name.
std::string weekdayAbbreviation(DateTime t, const ClockWords& words = englishClockWords());
// Decimal text with a "0" in front when shorter than two characters.
std::string TwoDigits(int32_t n);

struct CalendarDate {
    int year = 0;
    int month = 0;
    int day = 0;
    bool operator==(const CalendarDate&) const = default;
};

// A date typed as the pattern shows it: the day, the month as a word or a
// number, and the year, in the pattern's order, with spaces and signs
// between them. monthNames holds, for each month, the words that name it;
// the pattern's own words ("年") and a weekday's name in weekdayNames may
// stand anywhere and are passed over. Three numbers with the first of three
// or more digits are year, month and day whatever the pattern.
// The caller compares words as it likes: the text and the names come
// folded alike. Nothing when the text is not a date of the calendar.
std::optional<CalendarDate> parseClockDate(const std::string& text, const std::string& pattern,
                                           const std::array<std::vector<std::string>, 12>& monthNames,
                                           const std::vector<std::string>& weekdayNames);

}  // namespace zonaro
