#pragma once
// The clock tick's arithmetic, free of any window: the main window's
// Timer1Timer and UpdateSlotDisplay call these.
#include <cstdint>
#include <string>

#include "platform/datetime.h"

namespace zonaro {

// utc_offset / 10.0 * oneHour, in that order.
TDateTime OffsetInDays(double utcOffset, TDateTime oneHour);

// A date and time with seconds and their fractions dropped: the tick's UTC
// minute from the clock's UTC time.
TDateTime TruncateToMinute(TDateTime now);

// The UTC minute of a wall-clock minute at a place with this offset and
// rule: the offset taken off, and an hour more while the rule is in force at
// that wall-clock time.
TDateTime UtcMinute(TDateTime localMinute, double localOffset, int16_t localRule,
                    TDateTime oneHour);

// A slot's wall-clock time at UTC minute u: its standard time, plus an hour
// while its rule is in force at that standard time.
TDateTime SlotWallClock(TDateTime u, double utcOffset, int16_t dstRule, TDateTime oneHour);

// The application title from panel 0's wall-clock time: date, two blanks,
// time.
std::string TitleText(TDateTime localWallClock, bool twentyFourHour);

} // namespace zonaro
