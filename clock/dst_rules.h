#pragma once
// Daylight-saving rules: is daylight-saving time in force at T under a rule
// code? The boundary days always come from the computer's current year.
#include <cstdint>
#include <span>
#include <string>

#include "platform/datetime.h"

namespace zonaro {

// 00:00 of the first / last day of Month in the current year whose weekday
// (1 = Sunday) is Weekday.
DateTime FirstWeekdayOfMonth(int16_t weekday, int16_t month);
DateTime LastWeekdayOfMonth(int16_t weekday, int16_t month);

bool IsDaylightTime(DateTime t, int16_t ruleCode);
// The same with the boundary days of a given year: the answer IsDaylightTime
// gives while the computer's clock is in that year (for a planned moment).
bool isDaylightTimeInYear(DateTime t, int16_t ruleCode, int year);

// True for every code that a data file may carry: the codes of the rule
// table and code 3 (never in force).
bool isDefinedRuleCode(int16_t ruleCode);

// The rule in words, for tooltips ("second Sunday of March to first Sunday
// of November"; "no daylight-saving time" for code 3 and undefined codes).
std::string dstRuleName(int16_t ruleCode);

// A day on which daylight-saving time starts or ends, at 00:00: the first or
// last Weekday of Month in the current year, moved on by ExtraDays (which may
// be negative).
struct DstBoundary {
    bool last;
    int16_t weekday;
    int16_t month;
    int16_t extraDays;
};

// One row of the rule table. A rule whose Start is not earlier than its End
// runs over New Year (southern hemisphere).
struct DstRule {
    int16_t code;
    bool observesDaylightTime;  // false for code 3
    DstBoundary start;
    DstBoundary end;
};

// Every defined code, code 3 included, in ascending order.
std::span<const DstRule> dstRuleTable();

// The rule of a code, or nullptr for an undefined one.
const DstRule* findDstRule(int16_t ruleCode);

// 00:00 of a boundary day in a given year: what IsDaylightTime takes while
// the computer's year is that year.
DateTime dstBoundaryDay(const DstBoundary& boundary, int year);

}  // namespace zonaro
