#pragma once
// The clock tick's arithmetic, free of any window: the main window's
// Timer1Timer and UpdateSlotDisplay call these.
#include <cstdint>
#include <string>

#include "clock/clock_texts.h"
#include "platform/datetime.h"

namespace zonaro {

// utc_offset / 10.0 * oneHour, in that order.
DateTime offsetInDays(double utcOffset, DateTime oneHour);

// A daylight-saving time of savingMinutes in date-time units: oneHour itself
// for an hour's (half of it at Lord Howe, twice it at Troll).
DateTime savingInDays(int savingMinutes, DateTime oneHour);

// A date and time with seconds and their fractions dropped: the tick's UTC
// minute from the clock's UTC time.
DateTime truncateToMinute(DateTime now);

// The UTC minute of a wall-clock minute at a place with this offset and
// rule: the offset taken off, and the rule's saving (an hour for most) more
// while the rule is in force at that wall-clock time.
DateTime utcMinute(DateTime localMinute, double localOffset, int16_t localRule, DateTime oneHour);

// A slot's wall-clock time at UTC minute u: its standard time, plus the
// rule's saving (an hour for most) while its rule is in force at that
// standard time.
DateTime slotWallClock(DateTime u, double utcOffset, int16_t dstRule, DateTime oneHour);
// The same while the computer's clock is in ruleYear, the year the rules take
// their boundary days from (a planned moment's year).
DateTime slotWallClockInYear(DateTime u, double utcOffset, int16_t dstRule, DateTime oneHour, int ruleYear);

// The application title from panel 0's wall-clock time: date, two blanks,
// time.
std::string titleText(DateTime localWallClock, bool twentyFourHour,
                      const ClockWords& words = englishClockWords());

}  // namespace zonaro
