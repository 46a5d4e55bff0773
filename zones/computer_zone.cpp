/*
 * Answers questions about the computer's zone by asking the C library for the local time at chosen
 * instants, with DateTime, a count of days, converted to Unix seconds and back. Offsets and
 * abbreviations are found by sampling: once a day for a year's summary, in steps and then by
 * halving for the next change. The zone rules are state of the C library shared by the whole
 * process, so rereadComputerZone has to run before the other calls can be relied on to follow a
 * new setting. The name is worked out separately, from TZ and the link itself.
 */
#include "zones/computer_zone.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string_view>

#include "clock/plan.h"

namespace zonaro {

namespace {

constexpr const char* LocalTimeFile = "/etc/localtime";

// Half a millisecond is added before rounding down, because a day fraction may come out just under
// its second: 2999.9999 gives 3000, not 2999. Using floor rather than a bare cast keeps instants
// before 1970 rounding the same way.
time_t unixSeconds(DateTime utc)
{
    static const DateTime unixEpoch = encodeDate(1970, 1, 1);
    return static_cast<time_t>(std::floor((utc - unixEpoch) * 86400.0 + 0.5 / 1000.0));
}

// "Europe/Berlin" of ".../zoneinfo/Europe/Berlin".
std::string withoutZoneFolder(const std::string& path)
{
    const std::string folder = "zoneinfo/";
    const auto at = path.rfind(folder);
    return at == std::string::npos ? path : path.substr(at + folder.size());
}

DateTime fromUnixSeconds(time_t seconds)
{
    static const DateTime unixEpoch = encodeDate(1970, 1, 1);
    return unixEpoch + static_cast<DateTime>(seconds) / 86400.0;
}

// Whole minutes, cut towards zero: an offset of 3208 seconds gives 53.
int offsetMinutesAt(time_t instant)
{
    tm local{};
    localtime_r(&instant, &local);
    return static_cast<int>(local.tm_gmtoff / 60);
}

void addOnce(std::vector<std::string>& list, const char* abbreviation)
{
    if (std::find(list.begin(), list.end(), abbreviation) == list.end())
        list.emplace_back(abbreviation);
}

}  // namespace

void rereadComputerZone()
{
    tzset();
}

std::string computerZoneName()
{
    // TZ set but empty, or only ":", means UTC; it does not fall through to the link as an unset
    // TZ does.
    if (const char* tz = std::getenv("TZ")) {
        std::string name = tz[0] == ':' ? tz + 1 : tz;
        return name.empty() ? "UTC" : withoutZoneFolder(name);
    }
    std::error_code error;
    // Fails without throwing when the file is missing or is no link; the last line tells these two
    // apart.
    const auto target = std::filesystem::read_symlink(LocalTimeFile, error);
    if (!error)
        return withoutZoneFolder(target.string());
    return std::filesystem::exists(LocalTimeFile, error) ? LocalTimeFile : "UTC";
}

int64_t computerWallClockMinutes(int64_t utcMinute)
{
    return wholeMinutes(localTimeAt(minuteValue(utcMinute)));
}

int computerClockYear(DateTime utc)
{
    int year = 0, month = 0, day = 0;
    decodeDate(localTimeAt(utc), year, month, day);
    return year;
}

ZoneMoment computerZoneAt(DateTime utc)
{
    const time_t instant = unixSeconds(utc);
    tm local{};
    localtime_r(&instant, &local);
    // A negative tm_isdst means unknown and counts as standard time.
    return {static_cast<int>(local.tm_gmtoff / 60), local.tm_isdst > 0, local.tm_zone ? local.tm_zone : ""};
}

ZoneYear computerZoneYear(DateTime fromUtc)
{
    // One look a day: a zone keeps each of its offsets for weeks at least.
    constexpr int Days = 366;
    ZoneYear year;
    bool standardSeen = false;
    const char* previous = nullptr;
    const time_t start = unixSeconds(fromUtc);
    for (int day = 0; day <= Days; ++day) {
        const time_t instant = start + static_cast<time_t>(day) * 86400;
        tm local{};
        localtime_r(&instant, &local);
        // Provisional: the first look that finds standard time replaces it, so it stays only if
        // all looks find daylight time.
        if (day == 0)
            year.standardOffsetMinutes = static_cast<int>(local.tm_gmtoff / 60);
        const bool daylight = local.tm_isdst > 0;
        if (!daylight && !standardSeen) {
            standardSeen = true;
            year.standardOffsetMinutes = static_cast<int>(local.tm_gmtoff / 60);
        }
        const char* abbreviation = local.tm_zone ? local.tm_zone : "";
        // The C library hands out the same few texts again and again.
        if (previous != nullptr && std::string_view(previous) == abbreviation)
            continue;
        previous = abbreviation;
        addOnce(daylight ? year.daylight : year.standard, abbreviation);
    }
    return year;
}

std::optional<ZoneChange> computerZoneNextChange(DateTime fromUtc, int days)
{
    // A look every six hours, then halving to the second: a zone keeps each
    // offset for weeks, and the search costs a hundred looks or so.
    constexpr time_t Step = 6 * 3600;
    const time_t start = unixSeconds(fromUtc);
    const time_t stop = start + static_cast<time_t>(days) * 86400;
    const int before = offsetMinutesAt(start);
    for (time_t earlier = start; earlier < stop;) {
        // The last step is cut short at stop, so that no change beyond the allowed days is
        // reported.
        const time_t later = std::min(earlier + Step, stop);
        if (offsetMinutesAt(later) == before) {
            earlier = later;
            continue;
        }
        // low keeps the old offset and high a different one throughout. From at most 21600 seconds
        // apart they meet in 15 halvings or fewer, and high is then the first second after the
        // change.
        time_t low = earlier, high = later;
        while (high - low > 1) {
            const time_t middle = low + (high - low) / 2;
            (offsetMinutesAt(middle) == before ? low : high) = middle;
        }
        return ZoneChange{fromUnixSeconds(high), before, offsetMinutesAt(high)};
    }
    return std::nullopt;
}

std::optional<ClockChange> computerZoneNextClockChange(DateTime fromUtc, int days)
{
    const std::optional<ZoneChange> change = computerZoneNextChange(fromUtc, days);
    if (!change)
        return std::nullopt;
    // The old offset gives the time the clocks leave: a change at 1:00 UTC from offset 60 to 120
    // leaves 2:00 and moves them by 60.
    const DateTime leaves = change->utc + change->offsetBeforeMinutes / 1440.0;
    // The day is the one of the hour the clocks leave: at midnight, going
    // back, the day that starts then.
    const DateTime day = std::floor(leaves + 0.5 / MSecsPerDay);
    return ClockChange{change->utc, day, leaves, change->offsetAfterMinutes - change->offsetBeforeMinutes};
}

std::string utcOffsetText(int minutes)
{
    // The sign is written separately, since -30 / 60 is 0 and would lose it: -30 gives "UTC-0:30".
    const int magnitude = std::abs(minutes);
    const int rest = magnitude % 60;
    return std::string("UTC") + (minutes < 0 ? "-" : "+") + std::to_string(magnitude / 60) + ":" +
        (rest < 10 ? "0" : "") + std::to_string(rest);
}

std::string readableAbbreviation(const std::string& abbreviation)
{
    // The tz database writes a zone without a name as its offset: "+05",
    // "-0330", "+0545".
    const bool numeric = (abbreviation.size() == 3 || abbreviation.size() == 5) &&
        (abbreviation[0] == '+' || abbreviation[0] == '-') &&
        std::all_of(abbreviation.begin() + 1, abbreviation.end(),
                    [](char c) { return c >= '0' && c <= '9'; });
    if (!numeric)
        return abbreviation;
    const int hours = std::stoi(abbreviation.substr(1, 2));
    const int minutes = abbreviation.size() == 5 ? std::stoi(abbreviation.substr(3, 2)) : 0;
    // The sign is applied to the sum, so that it covers the minutes too: "-0330" gives 210, then
    // -210 and "UTC-3:30".
    const int total = hours * 60 + minutes;
    return utcOffsetText(abbreviation[0] == '-' ? -total : total);
}

std::string abbreviationsText(const ZoneYear& year)
{
    std::string text;
    // Pointers, because a braced list of the vectors themselves would copy them.
    for (const auto* list : {&year.standard, &year.daylight})
        for (const std::string& abbreviation : *list) {
            if (!text.empty())
                text += '/';
            text += readableAbbreviation(abbreviation);
        }
    return text;
}

}  // namespace zonaro
