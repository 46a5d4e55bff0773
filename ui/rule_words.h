#pragma once
// The words of the windows that come from the clock's numbers: a
// daylight-saving rule as a sentence, and the month abbreviations and
// 12-hour markers of the date and time texts, in the catalogue's language.
#include <QString>
#include <cstdint>

#include "clock/clock_texts.h"

namespace zonaro {

// "second Sunday of March to first Sunday of November"; "no daylight-saving
// time" for code 3 and undefined codes.
QString ruleInWords(int16_t ruleCode);

// False for a rule whose days have no words of their own yet: it is told in
// English (a new row of the rule table needs its phrases here).
bool ruleHasOwnWords(int16_t ruleCode);

// The date and time texts' words in the catalogue's language.
ClockWords translatedClockWords();

}  // namespace zonaro
