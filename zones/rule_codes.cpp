#include "zones/rule_codes.h"

#include <cstdio>
#include <cstdlib>
#include <span>

#include "clock/dst_rules.h"
#include "zones/tzif.h"

namespace zonaro {

namespace {

constexpr int SecondsPerHour = 3600;
constexpr int MinutesPerDay = 24 * 60;
constexpr int16_t NoDaylightTime = 3;

// A switch as the engine sees it: a weekday of a month, the minutes from
// 00:00 of that weekday's day on the place's standard time. Days and hours
// are folded into one count, so that "the first Saturday at 24:00" and "the
// Sunday after the first Saturday at 0:00" are the same switch.
struct Switch {
    bool last = false;
    int weekday = 1;  // 1 = Sunday
    int month = 1;
    long minutes = 0;
    bool operator==(const Switch&) const = default;
};

Switch switchOf(const DstBoundary& day, int minutes)
{
    return {day.last, day.weekday, day.month, long{day.extraDays} * MinutesPerDay + minutes};
}

// The start and end of a table row on the place's standard time, when the
// row switches at those instants exactly as a law does: daylight-saving
// time from the start instant on, up to the end instant. A midnight rule of
// the northern kind does; a southern one keeps its end instant in
// daylight-saving time, which no law does.
std::optional<std::pair<Switch, Switch>> lawSwitchesOf(const DstRule& rule)
{
    if (!rule.observesDaylightTime)
        return std::nullopt;
    if (rule.atLawHour)
        return std::pair{switchOf(rule.start, rule.startMinutes),
                         switchOf(rule.end, rule.endMinutes - rule.daylightMinutes)};
    if (rule.start.month >= rule.end.month)
        return std::nullopt;
    return std::pair{switchOf(rule.start, 0), switchOf(rule.end, 0)};
}

// A TZ date on the clock in force before its switch, moved by
// clockToStandard seconds onto standard time.
std::optional<Switch> switchOf(const PosixTzDate& date, int clockToStandard)
{
    const int seconds = date.timeSeconds + clockToStandard;
    if (date.form != PosixTzDate::Form::MonthWeekDay || seconds % 60 != 0)
        return std::nullopt;
    Switch s;
    s.last = date.week == 5;
    s.weekday = date.weekday + 1;
    s.month = date.month;
    s.minutes = (s.last ? 0L : 7L * (date.week - 1) * MinutesPerDay) + seconds / 60;
    return s;
}

std::string hourText(int seconds)
{
    const int magnitude = std::abs(seconds);
    char text[32] = "";
    if (magnitude % 60 != 0)
        std::snprintf(text, sizeof text, "%s%d:%02d:%02d", seconds < 0 ? "-" : "", magnitude / 3600,
                      magnitude / 60 % 60, magnitude % 60);
    else
        std::snprintf(text, sizeof text, "%s%d:%02d", seconds < 0 ? "-" : "", magnitude / 3600,
                      magnitude / 60 % 60);
    return text;
}

std::string dateText(const PosixTzDate& date)
{
    char text[32] = "";
    switch (date.form) {
    case PosixTzDate::Form::MonthWeekDay:
        std::snprintf(text, sizeof text, "M%d.%d.%d", date.month, date.week, date.weekday);
        break;
    case PosixTzDate::Form::Julian1:
        std::snprintf(text, sizeof text, "J%d", date.day);
        break;
    case PosixTzDate::Form::Julian0:
        std::snprintf(text, sizeof text, "%d", date.day);
        break;
    }
    return std::string(text) + "/" + hourText(date.timeSeconds);
}

// Whether a row of the table moves the clocks by this saving (a negative
// hour, Dublin's, as an hour).
bool hasRuleOfSaving(int savingSeconds)
{
    if (savingSeconds == -SecondsPerHour)
        return true;
    for (const DstRule& rule : dstRuleTable())
        if (rule.observesDaylightTime && rule.daylightMinutes * 60 == savingSeconds)
            return true;
    return false;
}

}  // namespace

int daylightSavingSeconds(const PosixTz& tz)
{
    return tz.hasDaylightTime ? tz.daylightOffsetSeconds - tz.standardOffsetSeconds : 0;
}

std::optional<int16_t> ruleCodeFor(const PosixTz& tz)
{
    if (!tz.hasDaylightTime)
        return NoDaylightTime;
    const int saving = daylightSavingSeconds(tz);
    std::optional<Switch> start, end;
    int ruleSaving = saving;
    if (saving > 0) {
        start = switchOf(tz.start, 0);
        end = switchOf(tz.end, -saving);
    } else if (saving == -SecondsPerHour) {
        ruleSaving = SecondsPerHour;
        // The text's daylight time is the record's standard time, and the
        // text's standard time the record's summer: its end is the summer's
        // start, on the record's standard clock already.
        start = switchOf(tz.end, 0);
        end = switchOf(tz.start, -SecondsPerHour);
    } else {
        return std::nullopt;
    }
    if (!start || !end)
        return std::nullopt;
    for (const DstRule& rule : dstRuleTable()) {
        const auto switches = lawSwitchesOf(rule);
        if (switches && rule.daylightMinutes * 60 == ruleSaving && switches->first == *start &&
            switches->second == *end)
            return rule.code;
    }
    return std::nullopt;
}

std::optional<RuleRecord> recordFor(const PosixTz& tz)
{
    const std::optional<int16_t> code = ruleCodeFor(tz);
    if (!code)
        return std::nullopt;
    const int standard = daylightSavingSeconds(tz) < 0 ? tz.daylightOffsetSeconds : tz.standardOffsetSeconds;
    constexpr int SecondsPerTenth = 360, MaxTenths = 140;
    if (standard % SecondsPerTenth != 0 || std::abs(standard / SecondsPerTenth) > MaxTenths)
        return std::nullopt;
    return RuleRecord{static_cast<int16_t>(standard / SecondsPerTenth), *code};
}

std::string posixRuleText(const PosixTz& tz)
{
    if (!tz.hasDaylightTime)
        return {};
    return dateText(tz.start) + "," + dateText(tz.end);
}

ZoneLaw zoneLawIn(const std::string& zone, const FitWindow& window)
{
    const ZoneFile file = readZoneFile(zone);
    ZoneLaw law;
    if (!file.footer) {
        // A file without a TZ text states no rule for its future.
        law.kind = ZoneLaw::Kind::ChangesInWindow;
        law.firstDifference = window.start;
        return law;
    }
    const PosixTz& tz = *file.footer;
    // After its last transition a file's time is its TZ text's; before, the
    // transitions may state another law.
    const int64_t lastTransition = file.transitions.empty() ? window.start : file.transitions.back();
    for (int h = 0; h < window.hours && window.hourAt(h) < lastTransition; ++h) {
        const int64_t t = window.hourAt(h);
        if (zoneFileOffsetAt(file, t) != posixTzAt(tz, t).offsetSeconds) {
            law.kind = ZoneLaw::Kind::ChangesInWindow;
            law.firstDifference = t;
            return law;
        }
    }
    law.savingSeconds = daylightSavingSeconds(tz);
    law.ruleText = posixRuleText(tz);
    if (!ruleCodeFor(tz)) {
        law.kind =
            hasRuleOfSaving(law.savingSeconds) ? ZoneLaw::Kind::NoRuleCode : ZoneLaw::Kind::SavingNotKept;
        return law;
    }
    const std::optional<RuleRecord> record = recordFor(tz);
    if (!record) {
        law.kind = ZoneLaw::Kind::OffsetNoTenth;
        return law;
    }
    law.record = *record;
    return law;
}

}  // namespace zonaro
