#include "zones/zone_model.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <tuple>
#include <stdexcept>

#include <date/tz.h>

#include "clock/dst_rules.h"
#include "clock/tick.h"
#include "platform/datetime.h"
#include "platform/errors.h"

namespace zonaro {

namespace {

constexpr TDateTime OneHourDays = 1.0 / 24.0;
constexpr int MinutesPerTenth = 6;
constexpr int16_t NoDaylightTime = 3;
constexpr int16_t MaxOffset = 140;

// The codes a record may carry, code 3 first so that it wins a tie.
std::vector<int16_t> CandidateRules() {
    std::vector<int16_t> rules{NoDaylightTime};
    for (int code = 0; code <= 999; ++code) {
        if (code != NoDaylightTime && IsDefinedRuleCode(static_cast<int16_t>(code))) {
            rules.push_back(static_cast<int16_t>(code));
        }
    }
    return rules;
}

}  // namespace

std::vector<int> ZoneHourlyOffsets(const std::string& zone, int year) {
    const date::time_zone* tz = nullptr;
    try {
        tz = date::locate_zone(zone);
    } catch (const std::runtime_error&) {
        throw Exception("unknown time zone '" + zone + "'");
    }
    using namespace std::chrono;
    const date::sys_seconds first{date::sys_days{date::year{year} / 1 / 1}};
    const date::sys_seconds end{date::sys_days{date::year{year + 1} / 1 / 1}};
    std::vector<int> offsets;
    offsets.reserve(8784);
    date::sys_info info = tz->get_info(first);
    for (date::sys_seconds t = first; t < end; t += hours{1}) {
        if (t >= info.end) info = tz->get_info(t);
        offsets.push_back(static_cast<int>(info.offset.count() / 60));
    }
    return offsets;
}

int AgreeingHours(const std::vector<int>& zoneOffsets, int year, int16_t offset, int16_t rule) {
    // The rules' boundary days come from the computer's year, not from T.
    ScopedClockSource clock([year] { return EncodeDate(year, 7, 1); });
    const TDateTime newYear = EncodeDate(year, 1, 1);
    int agreeing = 0;
    for (std::size_t h = 0; h < zoneOffsets.size(); ++h) {
        // Built the way the tick builds a time: whole days plus a time of day.
        const TDateTime utc = newYear + static_cast<double>(h / 24) +
                              EncodeTime(static_cast<int>(h % 24), 0, 0, 0);
        // A computer that keeps UTC and has its own place set to it: the
        // tick's UTC minute is the true one.
        const TDateTime u = UtcMinute(utc, 0.0, NoDaylightTime, OneHourDays);
        const TDateTime shown = SlotWallClock(u, offset, rule, OneHourDays);
        if (std::llround((shown - u) * 1440.0) == zoneOffsets[h]) ++agreeing;
    }
    return agreeing;
}

std::optional<ZoneFit> FitZone(const std::vector<int>& zoneOffsets, int year,
                               int* unrepresentableOffset) {
    std::vector<int> distinct(zoneOffsets);
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    for (int minutes : distinct) {
        if (minutes % MinutesPerTenth != 0 || std::abs(minutes / MinutesPerTenth) > MaxOffset) {
            if (unrepresentableOffset) *unrepresentableOffset = minutes;
            return std::nullopt;
        }
    }
    const int hours = static_cast<int>(zoneOffsets.size());
    std::optional<ZoneFit> best;
    // Each offset the zone keeps is a candidate standard offset: with a
    // negative daylight saving (Europe/Dublin) the tz database's standard
    // time is the summer one, which no rule here can express.
    for (int16_t rule : CandidateRules()) {
        for (int minutes : distinct) {
            const auto offset = static_cast<int16_t>(minutes / MinutesPerTenth);
            const int agreeing = AgreeingHours(zoneOffsets, year, offset, rule);
            if (!best || agreeing > best->agreeingHours) {
                best = ZoneFit{offset, rule, agreeing, hours};
                if (agreeing == hours) return best;
            }
        }
    }
    return best;
}

std::vector<PlaceAgreement> Verification::Worst(std::size_t n) const {
    std::vector<PlaceAgreement> sorted(places);
    std::stable_sort(sorted.begin(), sorted.end(), [](const PlaceAgreement& a, const PlaceAgreement& b) {
        const double left = a.Share(), right = b.Share();
        if (left != right) return left < right;
        return a.place.key < b.place.key;
    });
    if (sorted.size() > n) sorted.resize(n);
    return sorted;
}

Verification VerifyPlaces(const std::vector<PlaceModel>& places, int year) {
    std::map<std::string, std::vector<int>> zoneOffsets;
    std::map<std::tuple<std::string, int16_t, int16_t>, int> agreeing;
    Verification result;
    result.places.reserve(places.size());
    for (const PlaceModel& place : places) {
        auto zone = zoneOffsets.find(place.zone);
        if (zone == zoneOffsets.end()) {
            zone = zoneOffsets.emplace(place.zone, ZoneHourlyOffsets(place.zone, year)).first;
        }
        const auto model = std::make_tuple(place.zone, place.offset, place.rule);
        auto known = agreeing.find(model);
        if (known == agreeing.end()) {
            known = agreeing.emplace(model, AgreeingHours(zone->second, year, place.offset, place.rule))
                        .first;
        }
        const int hours = static_cast<int>(zone->second.size());
        result.places.push_back(PlaceAgreement{place, known->second, hours});
        result.agreeingHours += known->second;
        result.hours += hours;
    }
    return result;
}

std::optional<int> ParseYear(const std::string& text) {
    int year = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, year);
    if (text.empty() || error != std::errc{} || stop != end || year < 1900 || year > 2200) {
        return std::nullopt;
    }
    return year;
}

std::string FormatUtcOffset(int minutes) {
    char text[16];
    const int magnitude = std::abs(minutes);
    std::snprintf(text, sizeof text, "%c%02d:%02d", minutes < 0 ? '-' : '+', magnitude / 60,
                  magnitude % 60);
    return text;
}

}  // namespace zonaro
