/*
 * Turns one event into iCalendar text through libical and stores it through replaceFileContent.
 * Everything added to the calendar component belongs to it, so freeing the calendar frees the
 * event and its properties too.
 */
#include "platform/calendar_file.h"

#include <libical/ical.h>

#include <cstdlib>
#include <memory>

#include "platform/inifile.h"

namespace zonaro {

namespace {

// The 0 asks for a time of day and not a bare date, and the UTC zone makes libical write the
// trailing Z: 0 seconds gives 19700101T000000Z.
icaltimetype utcTime(int64_t seconds)
{
    return icaltime_from_timet_with_zone(static_cast<time_t>(seconds), 0, icaltimezone_get_utc_timezone());
}

struct ComponentFree {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};

}  // namespace

std::string calendarText(const CalendarEvent& event)
{
    std::unique_ptr<icalcomponent, ComponentFree> calendar(icalcomponent_new_vcalendar());
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid("-//Zonaro//Zonaro//EN"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
    icalcomponent* vevent = icalcomponent_new_vevent();
    icalcomponent_add_property(vevent, icalproperty_new_uid(event.uid.c_str()));
    icalcomponent_add_property(vevent, icalproperty_new_dtstamp(utcTime(event.stampUtc)));
    icalcomponent_add_property(vevent, icalproperty_new_dtstart(utcTime(event.startUtc)));
    icalcomponent_add_property(vevent, icalproperty_new_dtend(utcTime(event.endUtc)));
    icalcomponent_add_property(vevent, icalproperty_new_summary(event.summary.c_str()));
    icalcomponent_add_property(vevent, icalproperty_new_description(event.description.c_str()));
    icalcomponent_add_component(calendar.get(), vevent);
    // The _r form returns memory the caller must free, hence the copy into result before
    // std::free.
    char* text = icalcomponent_as_ical_string_r(calendar.get());
    const std::string result = text != nullptr ? text : "";
    std::free(text);
    return result;
}

void writeCalendarFile(const std::string& path, const CalendarEvent& event)
{
    const std::string text = calendarText(event);
    // The old content is ignored, so an existing file is replaced whole, not merged.
    replaceFileContent(path, [&](const std::string&) { return text; });
}

}  // namespace zonaro
