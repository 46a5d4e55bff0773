#pragma once
// The TZ texts that close a zone file of the tz database: which offset and
// whether daylight-saving time holds at any instant after its last
// transition.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zonaro {

// One end of daylight-saving time in a TZ rule: "M3.2.0/2", "J60", "59/-1".
struct PosixTzDate {
    enum class Form { MonthWeekDay, Julian1, Julian0 };  // Mm.w.d, Jn (1-365, no 29 February), n (0-365)
    Form form = Form::MonthWeekDay;
    int month = 0;  // 1-12 (Mm.w.d)
    int week = 0;  // 1-5, 5 meaning the last one (Mm.w.d)
    int weekday = 0;  // 0-6, 0 meaning Sunday (Mm.w.d)
    int day = 0;  // Jn: 1-365; n: 0-365
    int timeSeconds = 7200;  // local time of day of the change, -167:59:59 to 167:59:59,
                             // on the clock in force before the change
    bool operator==(const PosixTzDate&) const = default;
};

// A TZ text as the footer of a zone file holds it ("CST6CDT,M3.2.0,M11.1.0", "<+0545>-5:45").
struct PosixTz {
    std::string standardAbbreviation;
    int standardOffsetSeconds = 0;  // east of UTC (the text's sign is the reverse)
    bool hasDaylightTime = false;
    std::string daylightAbbreviation;
    int daylightOffsetSeconds = 0;  // east of UTC; standard + 3600 when the text gives none
    PosixTzDate start, end;  // only with hasDaylightTime
    bool operator==(const PosixTz&) const = default;
};

// Strict (POSIX as RFC 8536 section 3.3 extends it: rule hours -167..167): the whole text or nothing.
// A daylight part without rules is refused.
std::optional<PosixTz> parsePosixTz(std::string_view text);

// The offset east of UTC in seconds, and whether daylight time is in force, at an instant.
struct PosixTzMoment {
    int offsetSeconds = 0;
    bool daylight = false;
};
PosixTzMoment posixTzAt(const PosixTz& tz, int64_t unixSeconds);

}  // namespace zonaro
