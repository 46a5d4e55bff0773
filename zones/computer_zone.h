#pragma once
// The computer's own time zone as the C library keeps it: TZ, else
// /etc/localtime. Its wall-clock time at an instant is LocalTimeAt
// (platform/datetime.h); this says what the zone is called and which
// abbreviations and offsets it uses.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "clock/panel_facts.h"
#include "platform/datetime.h"

namespace zonaro {

// Reads the zone setting again, so that a computer moved to another zone
// while the program runs is followed. Costs a comparison of TZ, or one
// look at /etc/localtime, when nothing changed.
void rereadComputerZone();

// The zone's name: TZ without a leading ":", else the zone that
// /etc/localtime links to ("Europe/Berlin"), else "/etc/localtime"; "UTC"
// when neither is set.
std::string computerZoneName();

// The computer's wall-clock minute at a UTC minute (whole minutes as
// clock/plan.h counts them), as `date` prints it then.
int64_t computerWallClockMinutes(int64_t utcMinute);

// The year the computer's clock shows at a UTC instant: the year whose
// boundary days the daylight-saving rules take while the clock shows it.
int computerClockYear(DateTime utc);

// The zone at one instant.
struct ZoneMoment {
    int utcOffsetMinutes = 0;
    bool daylight = false;
    std::string abbreviation;  // as the tz database writes it: "CEST", "+0545"
};
ZoneMoment computerZoneAt(DateTime utc);

// The zone over the twelve months from an instant.
struct ZoneYear {
    // Abbreviations in use, each once, in the order they first appear.
    std::vector<std::string> standard;
    std::vector<std::string> daylight;
    // The offset of standard time (the first standard period met), or the
    // offset at the start when the whole year is daylight time.
    int standardOffsetMinutes = 0;
};
ZoneYear computerZoneYear(DateTime fromUtc);

// A change of the zone's offset from UTC: the instant of the change and the
// offsets on either side of it.
struct ZoneChange {
    DateTime utc = 0.0;
    int offsetBeforeMinutes = 0;
    int offsetAfterMinutes = 0;
};
// The zone's first change of offset after an instant and no more than `days`
// days after it; nullopt when it keeps its offset that long. A change of
// abbreviation alone is none.
std::optional<ZoneChange> computerZoneNextChange(DateTime fromUtc, int days);
// The same as the panels tell it: the day and the wall-clock time that the
// clocks leave, and how far they move.
std::optional<ClockChange> computerZoneNextClockChange(DateTime fromUtc, int days);

// An abbreviation for people: a numeric one ("+0545", "-03") becomes
// "UTC+5:45", "UTC-3:00"; letters stay as they are.
std::string readableAbbreviation(const std::string& abbreviation);

// Standard abbreviations first, then daylight ones, readable, joined by "/":
// "CST/CDT", "JST", "UTC+5:45".
std::string abbreviationsText(const ZoneYear& year);

// "UTC+5:45", "UTC-6:00", "UTC+0:00".
std::string utcOffsetText(int minutes);

}  // namespace zonaro
