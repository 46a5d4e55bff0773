#pragma once
// Which record follows a zone's law: the rule code whose switches are those
// of the TZ text at the end of the zone's file, and whether the zone keeps
// that one annual rule through a window.
#include <cstdint>
#include <optional>
#include <string>

#include "zones/posix_tz.h"
#include "zones/zone_model.h"

namespace zonaro {

// The daylight-saving time the text moves the clock by, in seconds: its
// daylight offset minus its standard offset (negative for Europe/Dublin,
// whose summer time is the tz database's standard time); 0 without
// daylight-saving time.
int daylightSavingSeconds(const PosixTz& tz);

// The rule code that switches where the text's rule does, on the same days
// at the same hours by the same saving: 3 for a text without daylight-saving
// time. Nullopt when no code can (a day given by its number in the year, a
// switch at no whole minute, a negative saving other than Dublin's hour) or
// when the table has no code for the rule yet.
std::optional<int16_t> ruleCodeFor(const PosixTz& tz);

// The offset in tenths of an hour and the rule code of a record that shows
// the text's time at every instant. Nullopt when ruleCodeFor() has no code
// or the standard offset is no whole tenth of an hour.
struct RuleRecord {
    int16_t offset = 0;
    int16_t rule = 3;
};
std::optional<RuleRecord> recordFor(const PosixTz& tz);

// The text's daylight-saving rule as the text writes it, every hour given:
// "M3.2.0/2:00,M11.1.0/2:00"; empty without daylight-saving time.
std::string posixRuleText(const PosixTz& tz);

// Whether a zone keeps the one annual rule of its TZ text through a window,
// and if it does, whether a record can follow it.
struct ZoneLaw {
    enum class Kind {
        OneRule,  // a record follows it: record holds it
        ChangesInWindow,  // its offsets differ from its TZ text's at some hour (firstDifference)
        SavingNotKept,  // daylight-saving time of savingSeconds, which no rule code keeps
        OffsetNoTenth,  // a standard offset that no record holds (Kathmandu)
        NoRuleCode,  // one annual rule that the table has no code for (ruleText)
    };
    Kind kind = Kind::OneRule;
    RuleRecord record;
    int64_t firstDifference = 0;
    int savingSeconds = 0;
    std::string ruleText;
};
ZoneLaw zoneLawIn(const std::string& zone, const FitWindow& window);

}  // namespace zonaro
