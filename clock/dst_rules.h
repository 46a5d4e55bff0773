#pragma once
// Daylight-saving rules: is daylight-saving time in force at T, a place's
// standard time, under a rule code? The boundary days always come from the
// computer's current year.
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

// The minutes by which a rule's daylight-saving time moves the clocks: 60
// for most rules, 30 for Lord Howe's, 120 for Troll's; 0 for code 3 and
// undefined codes.
int daylightSavingMinutes(int16_t ruleCode);

// True for every code that a data file may carry: the codes of the rule
// table and code 3 (never in force).
bool isDefinedRuleCode(int16_t ruleCode);

// The rule in words, for tooltips ("second Sunday of March to first Sunday
// of November"; "second Sunday of March at 2:00 to first Sunday of November
// at 2:00" for a rule that switches at its law's hour, each hour local time
// before the switch, and ", clocks 30 minutes ahead" after a rule whose
// saving is not one hour; "no daylight-saving time" for code 3 and
// undefined codes).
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
//
// A rule that switches at midnight (codes 0-17 and 100-105) switches at
// 00:00 of its boundary days, on the same clock as T; a southern one keeps
// its end instant in daylight-saving time and its start instant out of it.
// A rule that switches at its law's hour switches at startMinutes after
// 00:00 of the start day on standard time and at endMinutes after 00:00 of
// the end day on daylight-saving time (each the local time on the clock in
// force before the switch, as laws and the tz database give them; they may
// be negative or past 24:00), and in both hemispheres daylight-saving time
// runs from its start instant up to its end instant. Daylight-saving time
// moves the clocks by daylightMinutes: one hour, except for a few rules at
// their law's hour (half an hour at Lord Howe, two hours at Troll).
struct DstRule {
    int16_t code;
    bool observesDaylightTime;  // false for code 3
    DstBoundary start;
    DstBoundary end;
    bool atLawHour = false;
    int16_t startMinutes = 0;
    int16_t endMinutes = 0;
    int16_t daylightMinutes = 60;
};

// Every defined code, code 3 included, in ascending order.
std::span<const DstRule> dstRuleTable();

// The rule of a code, or nullptr for an undefined one.
const DstRule* findDstRule(int16_t ruleCode);

// 00:00 of a boundary day in a given year: what IsDaylightTime takes while
// the computer's year is that year.
DateTime dstBoundaryDay(const DstBoundary& boundary, int year);

}  // namespace zonaro
