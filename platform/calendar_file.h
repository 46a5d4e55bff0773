#pragma once
// A calendar file (iCalendar, RFC 5545) of one event, as calendar programs
// import it, made by libical and written all or nothing.
#include <cstdint>
#include <string>

namespace zonaro {

struct CalendarEvent {
    // Seconds since 1970-01-01 00:00 UTC.
    int64_t startUtc = 0;
    int64_t endUtc = 0;
    int64_t stampUtc = 0;  // when the invitation was made
    std::string uid;
    std::string summary;  // UTF-8
    std::string description;  // UTF-8, lines separated by '\n'
};

// The file's text: one VCALENDAR holding one VEVENT, times in UTC.
std::string calendarText(const CalendarEvent& event);

// Writes the text to path as the settings file is written: the file holds
// all of it or, after a failure, what it held before. Raises
// EIniFileException "Unable to write to <path>: <why>".
void writeCalendarFile(const std::string& path, const CalendarEvent& event);

}  // namespace zonaro
