#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/datetime.h"

namespace zonaro {

// The words of the date and time texts: the twelve month abbreviations, the
// seven weekday abbreviations (Sunday first) and the two 12-hour markers, as
// UTF-8. The windows hand in the user's
// language; without them the texts are English.
struct ClockWords {
    std::array<std::string, 12> months;
    std::array<std::string, 7> weekdays;
    std::string am;
    std::string pm;
};

// "Jan" ... "Dec", "Sun" ... "Sat", "AM", "PM".
const ClockWords& englishClockWords();

// "31-Dec-1995": day without leading zero, month abbreviation, year.
std::string FormatClockDate(DateTime t, const ClockWords& words = englishClockWords());
// "12:59 AM" / "0:59" in 24-hour mode.
std::string FormatClockTime(DateTime t, bool twentyFourHour, const ClockWords& words = englishClockWords());
// "Tue": the weekday's three-letter name.
std::string weekdayAbbreviation(DateTime t, const ClockWords& words = englishClockWords());
// Decimal text with a "0" in front when shorter than two characters.
std::string TwoDigits(int32_t n);

}  // namespace zonaro
