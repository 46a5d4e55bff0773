#include "zones/zone_model.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <set>
#include <tuple>

#include "clock/dst_rules.h"
#include "clock/tick.h"
#include "platform/errors.h"

namespace zonaro {

namespace {

constexpr int MinutesPerTenth = 6;
constexpr int16_t NoDaylightTime = 3;
constexpr int16_t MaxOffset = 140;
constexpr int16_t NotWorkedOut = std::numeric_limits<int16_t>::min();

// The codes a record may carry, code 3 first so that it wins a tie.
const std::vector<int16_t>& CandidateRules() {
    static const std::vector<int16_t> rules = [] {
        std::vector<int16_t> codes{NoDaylightTime};
        for (const DstRule& rule : DstRuleTable())
            if (rule.code != NoDaylightTime) codes.push_back(rule.code);
        return codes;
    }();
    return rules;
}

tm UtcFields(int64_t unixSeconds) {
    const time_t t = static_cast<time_t>(unixSeconds);
    tm fields{};
    gmtime_r(&t, &fields);
    return fields;
}

// The UTC minute as the tick builds it from the system clock: whole days
// plus the time of day.
TDateTime UtcMinuteAt(int64_t unixSeconds) {
    const tm f = UtcFields(unixSeconds);
    return EncodeDate(f.tm_year + 1900, f.tm_mon + 1, f.tm_mday) + EncodeTime(f.tm_hour, f.tm_min, 0, 0);
}

// A zone name as a file below the database folder: no way out of it.
bool IsPlainZoneName(const std::string& zone) {
    if (zone.empty() || zone.front() == '/' || zone.back() == '/') return false;
    std::size_t start = 0;
    while (start <= zone.size()) {
        const std::size_t slash = std::min(zone.find('/', start), zone.size());
        const std::string part = zone.substr(start, slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = slash + 1;
    }
    return zone.find_first_of(",:\n\t") == std::string::npos;
}

// TZ set to one zone's file for as long as the object lives; the earlier
// TZ comes back afterwards, so that the process's own local time is kept.
class ZoneAsLocalTime {
public:
    explicit ZoneAsLocalTime(const std::string& file) {
        if (const char* old = std::getenv("TZ")) saved_ = old;
        ::setenv("TZ", (":" + file).c_str(), 1);
        ::tzset();
    }
    ~ZoneAsLocalTime() {
        if (saved_) ::setenv("TZ", saved_->c_str(), 1);
        else ::unsetenv("TZ");
        ::tzset();
    }
    ZoneAsLocalTime(const ZoneAsLocalTime&) = delete;
    ZoneAsLocalTime& operator=(const ZoneAsLocalTime&) = delete;

private:
    std::optional<std::string> saved_;
};

bool IsRepresentable(int minutes) {
    return minutes % MinutesPerTenth == 0 && std::abs(minutes / MinutesPerTenth) <= MaxOffset;
}

}  // namespace

FitWindow TwelveMonthsFrom(int64_t unixSeconds) {
    FitWindow window;
    window.start = unixSeconds - ((unixSeconds % 60) + 60) % 60;
    tm later = UtcFields(window.start);
    later.tm_year += 1;  // 29 February gives 1 March
    const int64_t end = static_cast<int64_t>(::timegm(&later));
    window.hours = static_cast<int>((end - window.start + 3599) / 3600);
    return window;
}

std::string TzDatabaseDir() {
    const char* dir = std::getenv("TZDIR");
    return dir != nullptr && *dir != '\0' ? dir : "/usr/share/zoneinfo";
}

namespace {

uint32_t BigEndian32(const unsigned char* p) {
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | uint32_t{p[3]};
}

// The transitions of a TZif file (RFC 8536), from its 64-bit block when it
// has one, and the POSIX TZ text at its end that rules after the last one.
struct ZoneFile {
    std::vector<int64_t> transitions;
    std::vector<int> transitionOffsets;  // seconds, after each transition
    int firstOffset = 0;                 // before the first transition
    bool hasFooter = false;
    bool footerHasRules = false;
};

std::optional<ZoneFile> ParseZoneFile(const std::string& bytes) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t at = 0;
    const auto need = [&](std::size_t n) { return at + n <= bytes.size(); };
    struct Counts {
        uint32_t isut, isstd, leap, time, type, chars;
    };
    const auto header = [&](Counts& c) {
        if (!need(44) || bytes.compare(at, 4, "TZif") != 0) return false;
        c = {BigEndian32(data + at + 20), BigEndian32(data + at + 24), BigEndian32(data + at + 28),
             BigEndian32(data + at + 32), BigEndian32(data + at + 36), BigEndian32(data + at + 40)};
        at += 44;
        return c.type > 0;
    };
    Counts c{};
    if (!header(c)) return std::nullopt;
    const char version = bytes[4];
    std::size_t timeSize = 4;
    if (version >= '2') {
        // Skip the 32-bit block for the 64-bit one behind it.
        at += c.time * 5 + c.type * 6 + c.chars + c.leap * 8 + c.isstd + c.isut;
        if (!header(c)) return std::nullopt;
        timeSize = 8;
    }
    const std::size_t block = c.time * (timeSize + 1) + c.type * 6 + c.chars + c.leap * (timeSize + 4) + c.isstd + c.isut;
    if (!need(block)) return std::nullopt;
    ZoneFile zone;
    const unsigned char* times = data + at;
    const unsigned char* indices = times + c.time * timeSize;
    const unsigned char* types = indices + c.time;
    const auto typeOffset = [&](uint32_t index) {
        return static_cast<int>(static_cast<int32_t>(BigEndian32(types + index * 6)));
    };
    for (uint32_t i = 0; i < c.time; ++i) {
        int64_t t = 0;
        if (timeSize == 8)
            t = static_cast<int64_t>(uint64_t{BigEndian32(times + i * 8)} << 32 | BigEndian32(times + i * 8 + 4));
        else
            t = static_cast<int32_t>(BigEndian32(times + i * 4));
        if (indices[i] >= c.type) return std::nullopt;
        zone.transitions.push_back(t);
        zone.transitionOffsets.push_back(typeOffset(indices[i]));
    }
    zone.firstOffset = typeOffset(0);
    at += block;
    if (version >= '2' && need(3) && bytes[at] == '\n') {
        const std::size_t end = bytes.find('\n', at + 1);
        const std::string footer = bytes.substr(at + 1, end == std::string::npos ? 0 : end - at - 1);
        zone.hasFooter = !footer.empty();
        // A TZ text without a rule part keeps one offset for ever.
        zone.footerHasRules = footer.find(',') != std::string::npos;
    }
    return zone;
}

std::optional<ZoneFile> ReadZoneFile(const std::string& zone, const std::string& file) {
    if (!IsPlainZoneName(zone)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) return std::nullopt;
    return ParseZoneFile(bytes);
}

}  // namespace

bool ZoneIsKnown(const std::string& zone) {
    return ReadZoneFile(zone, TzDatabaseDir() + "/" + zone).has_value();
}

std::vector<int> ZoneOffsets(const std::string& zone, const FitWindow& window) {
    const std::string file = TzDatabaseDir() + "/" + zone;
    const std::optional<ZoneFile> parsed = ReadZoneFile(zone, file);
    if (!parsed) throw Exception("unknown time zone '" + zone + "' (no zone file " + file + ")");

    std::vector<int> offsets(static_cast<std::size_t>(window.hours));
    std::size_t next = 0;  // the first transition after the hour
    int offset = parsed->firstOffset;
    int h = 0;
    const auto& times = parsed->transitions;
    for (; h < window.hours; ++h) {
        const int64_t t = window.HourAt(h);
        while (next < times.size() && times[next] <= t) offset = parsed->transitionOffsets[next++];
        if (next == times.size() && parsed->hasFooter) break;
        offsets[static_cast<std::size_t>(h)] = offset / 60;
    }
    if (h < window.hours) {
        // After the last transition the file's TZ text rules; the C library
        // works it out.
        ZoneAsLocalTime local(file);
        const bool constant = !parsed->footerHasRules;
        int minutes = 0;
        for (int first = h; h < window.hours; ++h) {
            if (!constant || h == first) {
                const time_t t = static_cast<time_t>(window.HourAt(h));
                tm fields{};
                localtime_r(&t, &fields);
                minutes = static_cast<int>(fields.tm_gmtoff / 60);
            }
            offsets[static_cast<std::size_t>(h)] = minutes;
        }
    }
    return offsets;
}

ClockModel::ClockModel(const FitWindow& window) : window_(window) {
    utcMinutes_.reserve(static_cast<std::size_t>(window.hours));
    for (int h = 0; h < window.hours; ++h) utcMinutes_.push_back(UtcMinuteAt(window.HourAt(h)));
}

ClockModel::Pair ClockModel::PairOf(int16_t offset, int16_t rule) {
    auto found = shown_.find({offset, rule});
    if (found == shown_.end()) {
        found = shown_
                    .emplace(std::pair{offset, rule},
                             std::vector<int16_t>(static_cast<std::size_t>(window_.hours), NotWorkedOut))
                    .first;
    }
    Pair pair;
    pair.offset = offset;
    pair.rule = rule;
    pair.shown = &found->second;
    return pair;
}

int ClockModel::ShownOffset(const Pair& pair, int hour) {
    int16_t& shown = (*pair.shown)[static_cast<std::size_t>(hour)];
    if (shown == NotWorkedOut) {
        static constexpr TDateTime OneHourDays = 1.0 / 24.0;
        const TDateTime u = utcMinutes_[static_cast<std::size_t>(hour)];
        // The engine takes its year from Now(): here the simulated minute's.
        ScopedClockSource clock([u] { return u; });
        const TDateTime wallClock = SlotWallClock(u, pair.offset, pair.rule, OneHourDays);
        shown = static_cast<int16_t>(std::llround((wallClock - u) * 1440.0));
    }
    return shown;
}

int AgreeingHours(const std::vector<int>& zoneOffsets, ClockModel& model, int16_t offset,
                  int16_t rule) {
    int agreeing = 0;
    const ClockModel::Pair pair = model.PairOf(offset, rule);
    for (int h = 0; h < model.Window().hours; ++h)
        if (model.ShownOffset(pair, h) == zoneOffsets[static_cast<std::size_t>(h)]) ++agreeing;
    return agreeing;
}

std::optional<ZoneFit> FitZone(const std::vector<int>& zoneOffsets, ClockModel& model,
                               int* unrepresentableOffset, bool rightAtStartFirst) {
    std::vector<int> distinct;
    for (std::size_t h = 0; h < zoneOffsets.size(); ++h)
        if ((h == 0 || zoneOffsets[h] != zoneOffsets[h - 1]) &&
            std::find(distinct.begin(), distinct.end(), zoneOffsets[h]) == distinct.end())
            distinct.push_back(zoneOffsets[h]);
    std::sort(distinct.begin(), distinct.end());
    std::vector<int16_t> offsets;
    for (int minutes : distinct) {
        if (IsRepresentable(minutes)) offsets.push_back(static_cast<int16_t>(minutes / MinutesPerTenth));
        else if (unrepresentableOffset) *unrepresentableOffset = minutes;
    }
    if (offsets.empty()) return std::nullopt;

    // Each offset the zone keeps is a candidate standard offset: with a
    // negative daylight saving (Europe/Dublin) the tz database's standard
    // time is the summer one, which no rule here can express.
    std::vector<ClockModel::Pair> candidates, rightAtStart;
    for (int16_t rule : CandidateRules()) {
        for (int16_t offset : offsets) {
            candidates.push_back(model.PairOf(offset, rule));
            if (model.ShownOffset(candidates.back(), 0) == zoneOffsets.front())
                rightAtStart.push_back(candidates.back());
        }
    }
    const bool anyRightAtStart = !rightAtStart.empty();
    const bool keepRightAtStart = anyRightAtStart && rightAtStartFirst;
    if (keepRightAtStart) candidates = std::move(rightAtStart);

    const int hours = model.Window().hours;
    std::optional<ZoneFit> best;
    int bestMisses = hours + 1;
    for (const ClockModel::Pair& c : candidates) {
        // A candidate is dropped as soon as it misses as often as the best.
        int misses = 0;
        for (int h = 0; h < hours && misses < bestMisses; ++h)
            if (model.ShownOffset(c, h) != zoneOffsets[static_cast<std::size_t>(h)]) ++misses;
        if (misses < bestMisses) {
            bestMisses = misses;
            best = ZoneFit{c.offset, c.rule, hours - misses, hours,
                           model.ShownOffset(c, 0) == zoneOffsets.front()};
            if (misses == 0) break;
        }
    }
    return best;
}

bool SwitchesNear(const std::string& zone, int64_t moment) {
    const FitWindow night{moment - int64_t{3600} * SwitchingNightHours, 2 * SwitchingNightHours + 1};
    const std::vector<int> offsets = ZoneOffsets(zone, night);
    return std::adjacent_find(offsets.begin(), offsets.end(), std::not_equal_to<>()) != offsets.end();
}

std::optional<ZoneFit> FitZoneNamed(const std::string& zone, ClockModel& model,
                                    int* unrepresentableOffset) {
    return FitZone(ZoneOffsets(zone, model.Window()), model, unrepresentableOffset,
                   !SwitchesNear(zone, model.Window().start));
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

Verification VerifyPlaces(const std::vector<PlaceModel>& places, ClockModel& model) {
    std::map<std::string, std::vector<int>> zoneOffsets;
    std::map<std::tuple<std::string, int16_t, int16_t>, std::pair<int, bool>> agreeing;
    Verification result;
    result.places.reserve(places.size());
    for (const PlaceModel& place : places) {
        auto zone = zoneOffsets.find(place.zone);
        if (zone == zoneOffsets.end())
            zone = zoneOffsets.emplace(place.zone, ZoneOffsets(place.zone, model.Window())).first;
        const auto key = std::make_tuple(place.zone, place.offset, place.rule);
        auto known = agreeing.find(key);
        if (known == agreeing.end()) {
            const int hours = AgreeingHours(zone->second, model, place.offset, place.rule);
            const bool right = model.ShownOffset(place.offset, place.rule, 0) == zone->second.front();
            known = agreeing.emplace(key, std::pair{hours, right}).first;
        }
        const int hours = model.Window().hours;
        result.places.push_back(PlaceAgreement{place, known->second.first, hours, known->second.second});
        result.agreeingHours += known->second.first;
        result.hours += hours;
    }
    return result;
}

std::vector<PlaceModel> FitPlaces(std::vector<PlaceModel> places, ClockModel& model,
                                  std::vector<std::string>* unfitted) {
    std::map<std::string, std::optional<ZoneFit>> fits;
    for (PlaceModel& place : places) {
        auto fit = fits.find(place.zone);
        if (fit == fits.end()) {
            fit = fits.emplace(place.zone, FitZoneNamed(place.zone, model)).first;
            if (!fit->second && unfitted) unfitted->push_back(place.zone);
        }
        if (fit->second) {
            place.offset = fit->second->offset;
            place.rule = fit->second->rule;
        }
    }
    return places;
}

std::optional<int64_t> ParseMoment(const std::string& text) {
    if (text.size() > 1 && text.front() == '@') {
        char* end = nullptr;
        const long long seconds = std::strtoll(text.c_str() + 1, &end, 10);
        if (*end != '\0' || text[1] == '-' || text[1] == '+' || text[1] == ' ') return std::nullopt;
        return seconds;
    }
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, used = 0;
    const bool withSeconds = text.size() == 20;
    const char* format = withSeconds ? "%4d-%2d-%2dT%2d:%2d:%2dZ%n" : "%4d-%2d-%2dT%2d:%2dZ%n";
    const int fields = withSeconds ? std::sscanf(text.c_str(), format, &year, &month, &day, &hour,
                                                 &minute, &second, &used)
                                   : std::sscanf(text.c_str(), format, &year, &month, &day, &hour,
                                                 &minute, &used);
    if (fields != (withSeconds ? 6 : 5) || used != static_cast<int>(text.size()) ||
        (text.size() != 17 && text.size() != 20))
        return std::nullopt;
    if (year < 1970 || year > 9998 || month < 1 || month > 12 || day < 1 || hour > 23 ||
        minute > 59 || second > 59 || hour < 0 || minute < 0 || second < 0)
        return std::nullopt;
    tm fields_{};
    fields_.tm_year = year - 1900;
    fields_.tm_mon = month - 1;
    fields_.tm_mday = day;
    fields_.tm_hour = hour;
    fields_.tm_min = minute;
    fields_.tm_sec = second;
    const int64_t seconds = static_cast<int64_t>(::timegm(&fields_));
    if (fields_.tm_mday != day) return std::nullopt;  // 31 April
    return seconds;
}

std::string FormatMoment(int64_t unixSeconds) {
    const tm f = UtcFields(unixSeconds);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d UTC", f.tm_year + 1900, f.tm_mon + 1,
                  f.tm_mday, f.tm_hour, f.tm_min);
    return text;
}

std::string FormatUtcOffset(int minutes) {
    char text[16];
    const int magnitude = std::abs(minutes);
    std::snprintf(text, sizeof text, "%c%02d:%02d", minutes < 0 ? '-' : '+', magnitude / 60,
                  magnitude % 60);
    return text;
}

}  // namespace zonaro
