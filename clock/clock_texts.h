#pragma once
#include <cstdint>
#include <string>

#include "platform/datetime.h"

namespace zonaro {

// "31-Dec-1995": day without leading zero, English month abbreviation, year.
std::string FormatClockDate(DateTime t);
// "12:59 AM" / "0:59" in 24-hour mode.
std::string FormatClockTime(DateTime t, bool twentyFourHour);
// "Tue": the weekday's English three-letter name.
std::string weekdayAbbreviation(DateTime t);
// Decimal text with a "0" in front when shorter than two characters.
std::string TwoDigits(int32_t n);

}  // namespace zonaro
