#pragma once
// Date-time values: a double counting days, 1 January of year 1 being day 1
// (proleptic Gregorian calendar); the fraction is the time of day.
#include <cstdint>
#include <functional>
#include <string>

namespace zonaro {

using DateTime = double;

inline constexpr double MSecsPerDay = 86400000.0;

// Whole days for a civil date (1-1-1 gives 1). Throws EConvertError for a
// date that does not exist.
DateTime encodeDate(int year, int month, int day);
// Fraction of a day. Throws EConvertError outside 0..23, 0..59, 0..59, 0..999.
DateTime encodeTime(int hour, int minute, int second, int msec);

// Splitting adds half a millisecond first and then truncates, so a value
// short of a whole minute by less than half a millisecond counts as that
// minute.
void decodeDate(DateTime value, int& year, int& month, int& day);
void decodeTime(DateTime value, int& hour, int& minute, int& second, int& msec);

// 1 = Sunday ... 7 = Saturday.
int dayOfWeek(DateTime value);

// Time of day of a text "H:MM[:SS]" (24-hour). Throws EConvertError.
DateTime strToTime(const std::string& text);

// The current UTC date and time, read through the current clock source.
DateTime nowUtc();

// The computer's local date and time: nowUtc() on the computer's own clock
// (its time zone from TZ, else /etc/localtime).
DateTime now();

// The computer's wall-clock time at a UTC instant, exactly as the system's
// own clock shows it then (switch nights included).
DateTime localTimeAt(DateTime utc);

// Replaces the clock that nowUtc() and now() read (tests, benchmarks): it
// gives UTC, and the local time follows from the computer's time zone. An
// empty function restores the system clock.
using ClockSource = std::function<DateTime()>;
void setClockSource(ClockSource source);

// Sets a clock source for the lifetime of the object and restores the system
// clock afterwards.
class ScopedClockSource {
public:
    explicit ScopedClockSource(ClockSource source) { setClockSource(std::move(source)); }
    ~ScopedClockSource() { setClockSource({}); }
    ScopedClockSource(const ScopedClockSource&) = delete;
    ScopedClockSource& operator=(const ScopedClockSource&) = delete;
};

}  // namespace zonaro
