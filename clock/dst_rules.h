#pragma once
// Daylight-saving rules: is daylight-saving time in force at T under a rule
// code? The boundary days always come from the computer's current year.
#include <cstdint>
#include <string>

#include "platform/datetime.h"

namespace zonaro {

// 00:00 of the first / last day of Month in the current year whose weekday
// (1 = Sunday) is Weekday.
TDateTime FirstWeekdayOfMonth(int16_t weekday, int16_t month);
TDateTime LastWeekdayOfMonth(int16_t weekday, int16_t month);

bool IsDaylightTime(TDateTime t, int16_t ruleCode);

// True for every code that a data file may carry: the codes of the rule
// table and code 3 (never in force).
bool IsDefinedRuleCode(int16_t ruleCode);

// The rule in words, for tooltips ("second Sunday of March to first Sunday
// of November"; "no daylight-saving time" for code 3 and undefined codes).
std::string DstRuleName(int16_t ruleCode);

} // namespace zonaro
