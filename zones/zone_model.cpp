/*
 * Weighs a record's offset and rule code against a real time zone by comparing two series of
 * minutes east of UTC, one read from the zone's file and one worked out by the clock engine. Both
 * are indexed by the same hour of a FitWindow, so a zone's series must be built for the window of
 * the ClockModel it is compared with. The model keeps what it has worked out, and fitting,
 * verifying and the search for the first disagreement all draw on that store through Pair handles.
 * Moments are parsed and formatted separately, at the end.
 */
#include "zones/zone_model.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <limits>
#include <set>
#include <tuple>

#include "clock/dst_rules.h"
#include "clock/tick.h"
#include "platform/errors.h"
#include "zones/rule_codes.h"
#include "zones/tzif.h"

namespace zonaro {

namespace {

constexpr int MinutesPerTenth = 6;
constexpr int16_t NoDaylightTime = 3;
constexpr int16_t MaxOffset = 140;
// Marks an hour not yet worked out. As minutes it would be more than 22 days, far outside the 14
// hours either way that a fit tries.
constexpr int16_t NotWorkedOut = std::numeric_limits<int16_t>::min();

// The codes a record may carry, code 3 first so that it wins a tie.
const std::vector<int16_t>& candidateRules()
{
    // Built once, on the first call. fitZone() tries the codes in this order and keeps the earlier
    // of two equals, so the order decides ties.
    static const std::vector<int16_t> rules = [] {
        std::vector<int16_t> codes{NoDaylightTime};
        for (const DstRule& rule : dstRuleTable())
            if (rule.code != NoDaylightTime)
                codes.push_back(rule.code);
        return codes;
    }();
    return rules;
}

tm utcFields(int64_t unixSeconds)
{
    const time_t t = static_cast<time_t>(unixSeconds);
    tm fields{};
    gmtime_r(&t, &fields);
    return fields;
}

// The UTC minute as the tick builds it from the system clock: whole days
// plus the time of day.
DateTime utcMinuteAt(int64_t unixSeconds)
{
    const tm f = utcFields(unixSeconds);
    // The seconds are left out, so 01:30:59 gives the same minute as 01:30:00.
    return encodeDate(f.tm_year + 1900, f.tm_mon + 1, f.tm_mday) + encodeTime(f.tm_hour, f.tm_min, 0, 0);
}

// The shown time minus UTC, in minutes, of a record at one moment, as
// ClockModel works it out for its hours.
int shownOffsetAt(int64_t unixSeconds, int16_t offset, int16_t rule)
{
    // Nothing is stored here, because ClockModel keeps whole hours only and firstDisagreement()
    // also asks for the minutes between them. The clock source has to stay in place while
    // slotWallClock() runs. The difference is a fraction of a day, so it is rounded: a product a
    // hair off -210 must still give -210.
    static constexpr DateTime OneHourDays = 1.0 / 24.0;
    const DateTime u = utcMinuteAt(unixSeconds);
    ScopedClockSource clock([u] { return u; });
    return static_cast<int>(std::llround((slotWallClock(u, offset, rule, OneHourDays) - u) * 1440.0));
}

// An offset of 345 minutes leaves 3 over and is refused; -210 gives -35 tenths; 840 gives 140, the
// last value allowed.
bool isRepresentable(int minutes)
{
    return minutes % MinutesPerTenth == 0 && std::abs(minutes / MinutesPerTenth) <= MaxOffset;
}

}  // namespace

FitWindow twelveMonthsFrom(int64_t unixSeconds)
{
    FitWindow window;
    // The double remainder rounds down before 1970 too: for -30 it yields 30, so the start is -60
    // and not 0.
    window.start = unixSeconds - ((unixSeconds % 60) + 60) % 60;
    tm later = utcFields(window.start);
    later.tm_year += 1;  // 29 February gives 1 March
    const int64_t end = static_cast<int64_t>(::timegm(&later));
    // A part of an hour would count as a whole one. An ordinary year gives 365 * 24 = 8760; the
    // end itself is not among the hours, which run from hourAt(0) to hourAt(hours - 1).
    window.hours = static_cast<int>((end - window.start + 3599) / 3600);
    return window;
}

bool zoneIsKnown(const std::string& zone)
{
    return readZoneFileIfPresent(zone).has_value();
}

std::vector<int> zoneOffsets(const std::string& zone, const FitWindow& window)
{
    const ZoneFile file = readZoneFile(zone);
    std::vector<int> offsets(static_cast<std::size_t>(window.hours));
    // The file counts in seconds, and the division cuts toward zero: -17762 seconds become -296
    // minutes.
    for (int h = 0; h < window.hours; ++h)
        offsets[static_cast<std::size_t>(h)] = zoneFileOffsetAt(file, window.hourAt(h)) / 60;
    return offsets;
}

ClockModel::ClockModel(const FitWindow& window) : m_window(window)
{
    // The UTC minutes do not depend on offset or rule, so they are worked out once here and shared
    // by all pairs.
    m_utcMinutes.reserve(static_cast<std::size_t>(window.hours));
    for (int h = 0; h < window.hours; ++h)
        m_utcMinutes.push_back(utcMinuteAt(window.hourAt(h)));
}

// The handle points into m_shown. A std::map does not move its elements when others are added, and
// the vector has its full size from the start, so earlier handles stay valid. A Pair serves only
// the model that made it, and a default-made one has no store behind it.
ClockModel::Pair ClockModel::pairOf(int16_t offset, int16_t rule)
{
    auto found = m_shown.find({offset, rule});
    if (found == m_shown.end()) {
        found = m_shown
                    .emplace(std::pair{offset, rule},
                             std::vector<int16_t>(static_cast<std::size_t>(m_window.hours), NotWorkedOut))
                    .first;
    }
    Pair pair;
    pair.offset = offset;
    pair.rule = rule;
    pair.m_shown = &found->second;
    return pair;
}

int ClockModel::shownOffset(const Pair& pair, int hour)
{
    // A reference, so that the assignment below lands in the store. The hour is not checked: it
    // must be from 0 to hours - 1.
    int16_t& shown = (*pair.m_shown)[static_cast<std::size_t>(hour)];
    if (shown == NotWorkedOut) {
        static constexpr DateTime OneHourDays = 1.0 / 24.0;
        const DateTime u = m_utcMinutes[static_cast<std::size_t>(hour)];
        // The engine takes its year from now(): here the simulated minute's.
        ScopedClockSource clock([u] { return u; });
        const DateTime wallClock = slotWallClock(u, pair.offset, pair.rule, OneHourDays);
        shown = static_cast<int16_t>(std::llround((wallClock - u) * 1440.0));
    }
    return shown;
}

// Needs one zone offset for each hour of the model's window; the length is not checked.
int agreeingHours(const std::vector<int>& zoneOffsets, ClockModel& model, int16_t offset, int16_t rule)
{
    int agreeing = 0;
    const ClockModel::Pair pair = model.pairOf(offset, rule);
    for (int h = 0; h < model.window().hours; ++h)
        if (model.shownOffset(pair, h) == zoneOffsets[static_cast<std::size_t>(h)])
            ++agreeing;
    return agreeing;
}

std::optional<ZoneFit> fitZone(const std::vector<int>& zoneOffsets, ClockModel& model,
                               int* unrepresentableOffset)
{
    // Offsets come in long runs, so comparing with the hour before spares most of the searches.
    // Sorting does two jobs: the smaller offset wins a tie later, and the last unrepresentable one
    // written is the largest. A zone at -300 and -240 minutes yields the offsets -50 and -40.
    std::vector<int> distinct;
    for (std::size_t h = 0; h < zoneOffsets.size(); ++h)
        if ((h == 0 || zoneOffsets[h] != zoneOffsets[h - 1]) &&
            std::find(distinct.begin(), distinct.end(), zoneOffsets[h]) == distinct.end())
            distinct.push_back(zoneOffsets[h]);
    std::sort(distinct.begin(), distinct.end());
    std::vector<int16_t> offsets;
    for (int minutes : distinct) {
        if (isRepresentable(minutes))
            offsets.push_back(static_cast<int16_t>(minutes / MinutesPerTenth));
        else if (unrepresentableOffset)
            *unrepresentableOffset = minutes;
    }
    // Also ends the work for an empty series, before front() is called on it.
    if (offsets.empty())
        return std::nullopt;

    // Each offset the zone keeps is a candidate standard offset: with a
    // negative daylight saving (Europe/Dublin) the tz database's standard
    // time is the summer one, which no rule here can express.
    std::vector<ClockModel::Pair> candidates, rightAtStart;
    // Rules outside and offsets inside: a tie goes first to the earlier rule, then to the smaller
    // offset.
    for (int16_t rule : candidateRules()) {
        for (int16_t offset : offsets) {
            candidates.push_back(model.pairOf(offset, rule));
            if (model.shownOffset(candidates.back(), 0) == zoneOffsets.front())
                rightAtStart.push_back(candidates.back());
        }
    }
    // Being right at the start outranks the count of hours: a candidate wrong at hour 0 is
    // considered only when no other is right there.
    if (!rightAtStart.empty())
        candidates = std::move(rightAtStart);

    const int hours = model.window().hours;
    std::optional<ZoneFit> best;
    // One more than the possible misses, so that the first candidate is taken even if it misses
    // every hour.
    int bestMisses = hours + 1;
    for (const ClockModel::Pair& c : candidates) {
        // A candidate is dropped as soon as it misses as often as the best.
        int misses = 0;
        for (int h = 0; h < hours && misses < bestMisses; ++h)
            if (model.shownOffset(c, h) != zoneOffsets[static_cast<std::size_t>(h)])
                ++misses;
        // A candidate that was cut short has exactly bestMisses and fails this test, so the
        // earlier one keeps a tie, and an accepted count is complete. With a best of 10, the next
        // candidate stops at its tenth miss.
        if (misses < bestMisses) {
            bestMisses = misses;
            best = ZoneFit{c.offset, c.rule, hours - misses, hours,
                           model.shownOffset(c, 0) == zoneOffsets.front()};
            if (misses == 0)
                break;
        }
    }
    return best;
}

std::optional<ZoneFit> fitZoneNamed(const std::string& zone, ClockModel& model, int* unrepresentableOffset)
{
    const std::vector<int> offsets = zoneOffsets(zone, model.window());
    const ZoneLaw law = zoneLawIn(zone, model.window());
    if (law.kind == ZoneLaw::Kind::OneRule) {
        // Checked hour by hour all the same: the search below stands behind
        // any mismatch between the engine and the rule's code.
        const int hours = model.window().hours;
        // Full agreement includes hour 0, hence the fixed true below. On this path
        // unrepresentableOffset is not written.
        if (agreeingHours(offsets, model, law.record.offset, law.record.rule) == hours)
            return ZoneFit{law.record.offset, law.record.rule, hours, hours, true};
    }
    return fitZone(offsets, model, unrepresentableOffset);
}

std::optional<int64_t> firstDisagreement(const std::string& zone, ClockModel& model, int16_t offset,
                                         int16_t rule)
{
    const std::vector<int> offsets = zoneOffsets(zone, model.window());
    const ClockModel::Pair pair = model.pairOf(offset, rule);
    const FitWindow& window = model.window();
    for (int h = 0; h < window.hours; ++h) {
        if (model.shownOffset(pair, h) == offsets[static_cast<std::size_t>(h)])
            continue;
        if (h == 0)
            return window.start;
        // The hour before agreed and this one does not, so the 59 minutes between are tried in
        // turn. With hours at 01:20 and 02:20 and a change at 02:00, the scan starts at 01:21 and
        // returns 02:00. If all 59 agree, the hour itself is the answer.
        const ZoneFile file = readZoneFile(zone);
        for (int64_t t = window.hourAt(h - 1) + 60; t < window.hourAt(h); t += 60)
            if (shownOffsetAt(t, offset, rule) != zoneFileOffsetAt(file, t) / 60)
                return t;
        return window.hourAt(h);
    }
    return std::nullopt;
}

std::vector<PlaceAgreement> Verification::worst(std::size_t n) const
{
    // Sorts a copy, so places keeps the order given.
    std::vector<PlaceAgreement> sorted(places);
    std::stable_sort(sorted.begin(), sorted.end(), [](const PlaceAgreement& a, const PlaceAgreement& b) {
        const double left = a.share(), right = b.share();
        if (left != right)
            return left < right;
        return a.place.key < b.place.key;
    });
    if (sorted.size() > n)
        sorted.resize(n);
    return sorted;
}

Verification verifyPlaces(const std::vector<PlaceModel>& places, ClockModel& model)
{
    std::map<std::string, std::vector<int>> offsetsByZone;
    // Holds the agreeing hours and whether hour 0 is right, by zone, offset and rule.
    std::map<std::tuple<std::string, int16_t, int16_t>, std::pair<int, bool>> agreeing;
    Verification result;
    result.places.reserve(places.size());
    for (const PlaceModel& place : places) {
        auto zone = offsetsByZone.find(place.zone);
        if (zone == offsetsByZone.end())
            zone = offsetsByZone.emplace(place.zone, zoneOffsets(place.zone, model.window())).first;
        const auto key = std::make_tuple(place.zone, place.offset, place.rule);
        auto known = agreeing.find(key);
        if (known == agreeing.end()) {
            const int hours = agreeingHours(zone->second, model, place.offset, place.rule);
            const bool right = model.shownOffset(place.offset, place.rule, 0) == zone->second.front();
            known = agreeing.emplace(key, std::pair{hours, right}).first;
        }
        const int hours = model.window().hours;
        result.places.push_back(PlaceAgreement{place, known->second.first, hours, known->second.second});
        // The totals count places, not distinct records: three places sharing one record over 8760
        // hours add 26280.
        result.agreeingHours += known->second.first;
        result.hours += hours;
    }
    return result;
}

std::vector<PlaceModel> fitPlaces(std::vector<PlaceModel> places, ClockModel& model,
                                  std::vector<std::string>* unfitted)
{
    std::map<std::string, std::optional<ZoneFit>> fits;
    for (PlaceModel& place : places) {
        auto fit = fits.find(place.zone);
        if (fit == fits.end()) {
            // A failed fit is stored as well, so its zone is tried once and named once in
            // unfitted, however many places share it.
            fit = fits.emplace(place.zone, fitZoneNamed(place.zone, model)).first;
            if (!fit->second && unfitted)
                unfitted->push_back(place.zone);
        }
        if (fit->second) {
            place.offset = fit->second->offset;
            place.rule = fit->second->rule;
        }
    }
    return places;
}

std::optional<int64_t> parseMoment(const std::string& text)
{
    if (text.size() > 1 && text.front() == '@') {
        char* end = nullptr;
        const long long seconds = std::strtoll(text.c_str() + 1, &end, 10);
        // strtoll() would itself accept a sign or a leading space, so these are refused by hand.
        // For "@abc" it stops at the "a", which is not the end of the text.
        if (*end != '\0' || text[1] == '-' || text[1] == '+' || text[1] == ' ')
            return std::nullopt;
        return seconds;
    }
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, used = 0;
    const bool withSeconds = text.size() == 20;
    const char* format = withSeconds ? "%4d-%2d-%2dT%2d:%2d:%2dZ%n" : "%4d-%2d-%2dT%2d:%2dZ%n";
    const int fields = withSeconds
        ? std::sscanf(text.c_str(), format, &year, &month, &day, &hour, &minute, &second, &used)
        : std::sscanf(text.c_str(), format, &year, &month, &day, &hour, &minute, &used);
    // sscanf() reports all fields even when the closing Z is absent; only used, set by %n after
    // the Z, shows that the whole text matched. The length check refuses unpadded forms such as
    // "2027-3-14T01:30Z", which would otherwise scan in full.
    if (fields != (withSeconds ? 6 : 5) || used != static_cast<int>(text.size()) ||
        (text.size() != 17 && text.size() != 20))
        return std::nullopt;
    // The day has no upper limit here; the check after timegm() catches it.
    if (year < 1970 || year > 9998 || month < 1 || month > 12 || day < 1 || hour > 23 || minute > 59 ||
        second > 59 || hour < 0 || minute < 0 || second < 0)
        return std::nullopt;
    tm civil{};
    civil.tm_year = year - 1900;
    civil.tm_mon = month - 1;
    civil.tm_mday = day;
    civil.tm_hour = hour;
    civil.tm_min = minute;
    civil.tm_sec = second;
    // timegm() normalises the fields in place: 31 April comes back as 1 May, so a changed day
    // betrays a date that does not exist.
    const int64_t seconds = static_cast<int64_t>(::timegm(&civil));
    if (civil.tm_mday != day)
        return std::nullopt;  // 31 April
    return seconds;
}

std::string formatMoment(int64_t unixSeconds)
{
    const tm f = utcFields(unixSeconds);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d UTC", f.tm_year + 1900, f.tm_mon + 1,
                  f.tm_mday, f.tm_hour, f.tm_min);
    return text;
}

std::string formatUtcOffset(int minutes)
{
    char text[16];
    // The sign is written separately, since -30 / 60 is 0 and would lose it: -30 gives "-00:30".
    const int magnitude = std::abs(minutes);
    std::snprintf(text, sizeof text, "%c%02d:%02d", minutes < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
    return text;
}

}  // namespace zonaro
