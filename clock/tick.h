#pragma once
// The clock tick's arithmetic, free of any window: the main window's
// Timer1Timer and UpdateSlotDisplay call these.
#include <cstdint>
#include <string>

#include "platform/datetime.h"

namespace zonaro {

// utc_offset / 10.0 * oneHour, in that order.
TDateTime OffsetInDays(double utcOffset, TDateTime oneHour);

// The local date and time with seconds and their fractions dropped.
TDateTime TruncateToMinute(TDateTime localNow);

// The UTC minute from the computer's local time truncated to the minute and
// slot 0's offset and rule.
TDateTime UtcMinute(TDateTime localMinute, double localOffset, int16_t localRule,
                    TDateTime oneHour);

// A slot's wall-clock time at UTC minute u: its standard time, plus an hour
// while its rule is in force at that standard time.
TDateTime SlotWallClock(TDateTime u, double utcOffset, int16_t dstRule, TDateTime oneHour);

// The application title: local date, two blanks, local time.
std::string TitleText(TDateTime u, double localOffset, int16_t localRule, TDateTime oneHour,
                      bool twentyFourHour);

} // namespace zonaro
