#pragma once
// How well a record's offset and rule code reproduce a real time zone: the
// clock engine's wall-clock time against the system's time-zone database,
// hour by hour through the twelve months from a moment. Shared by the
// `fit`, `verify` and `refresh` commands.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/datetime.h"

namespace zonaro {

// The whole hours from a moment (Unix seconds, cut to the minute as the
// clock cuts it) to the same moment a year later: 8760 or 8784 of them.
struct FitWindow {
    int64_t start = 0;
    int hours = 0;
    int64_t hourAt(int hour) const { return start + int64_t{3600} * hour; }
};
FitWindow twelveMonthsFrom(int64_t unixSeconds);

// The folder of the time-zone database that is read: $TZDIR when it is set,
// else /usr/share/zoneinfo (zones/tzif.h).
std::string tzDatabaseDir();

// The zone's UTC offset in minutes at every hour of window, from the zone's
// file in tzDatabaseDir() (readZoneFile(): its transitions, then the TZ text
// at its end). Throws zonaro::Exception, naming the zone and the file, for a
// zone the database does not hold or whose file cannot be read or breaks
// the format.
std::vector<int> zoneOffsets(const std::string& zone, const FitWindow& window);

// Whether tzDatabaseDir() holds a zone file of that name. Throws, as
// zoneOffsets() does, for a file that is there and cannot be read.
bool zoneIsKnown(const std::string& zone);

// What the clock shows for a record's offset and rule at each hour of a
// window, worked out by the clock engine itself: the UTC minute as the tick
// takes it from the system clock, the rule's boundary days from the
// computer's year at that minute (now() with the clock source at it; the
// tool runs as on a computer that keeps UTC). Each pair is worked out once,
// hour by hour as needed, and kept for every zone that asks again.
class ClockModel {
public:
    explicit ClockModel(const FitWindow& window);
    const FitWindow& window() const { return m_window; }

    // One offset and rule: what is worked out of it so far.
    class Pair {
    public:
        int16_t offset = 0, rule = 3;

    private:
        friend class ClockModel;
        std::vector<int16_t>* m_shown = nullptr;
    };
    Pair pairOf(int16_t offset, int16_t rule);

    // The shown time minus UTC, in minutes.
    int shownOffset(const Pair& pair, int hour);
    int shownOffset(int16_t offset, int16_t rule, int hour)
    {
        return shownOffset(pairOf(offset, rule), hour);
    }

private:
    FitWindow m_window;
    std::vector<DateTime> m_utcMinutes;
    std::map<std::pair<int16_t, int16_t>, std::vector<int16_t>> m_shown;
};

// The hours of the window at which a place with this offset (tenths of an
// hour) and rule shows the zone's time.
int agreeingHours(const std::vector<int>& zoneOffsets, ClockModel& model, int16_t offset, int16_t rule);

struct ZoneFit {
    int16_t offset = 0;  // tenths of an hour
    int16_t rule = 3;
    int agreeingHours = 0;
    int hours = 0;
    bool rightAtStart = false;  // shows the zone's time at the moment of fitting
};

// Among the offsets and rule codes that show the zone's time at the start of
// the window (all of them when none does), the one that agrees for the most
// hours; on a tie no daylight-saving time (code 3) first, then the lower
// code, then the smaller offset. Nullopt when the zone keeps no offset that
// is a whole number of tenths of an hour (six minutes) in the window;
// unrepresentableOffset then receives the largest of them in minutes.
std::optional<ZoneFit> fitZone(const std::vector<int>& zoneOffsets, ClockModel& model,
                               int* unrepresentableOffset = nullptr);

// The fit of a zone by its name for the model's window. A zone that keeps
// the one annual rule of its file's TZ text through the window gets the
// record that rule names, right at every hour; any other zone (its law
// changes within the window, or no record follows it) gets fitZone()'s
// choice.
std::optional<ZoneFit> fitZoneNamed(const std::string& zone, ClockModel& model,
                                    int* unrepresentableOffset = nullptr);

// The first moment of the model's window (Unix seconds, a whole minute) at
// which a record with this offset and rule shows another time than the
// zone: found hour by hour as agreeingHours() counts, then to the minute
// after the last hour that agrees. Nullopt when every hour agrees.
std::optional<int64_t> firstDisagreement(const std::string& zone, ClockModel& model, int16_t offset,
                                         int16_t rule);

// One place of a place list, as far as its time is concerned.
struct PlaceModel {
    std::string key;  // SOURCE|REGION|CITY
    std::string zone;  // IANA name
    int16_t offset = 0;
    int16_t rule = 3;
};

struct PlaceAgreement {
    PlaceModel place;
    int agreeingHours = 0;
    int hours = 0;
    bool rightAtStart = false;
    double share() const { return hours == 0 ? 1.0 : static_cast<double>(agreeingHours) / hours; }
};

struct Verification {
    std::vector<PlaceAgreement> places;  // in the order given
    long long agreeingHours = 0;
    long long hours = 0;
    double share() const { return hours == 0 ? 1.0 : static_cast<double>(agreeingHours) / hours; }
    // The n places that agree least, least first (ties by key).
    std::vector<PlaceAgreement> worst(std::size_t n) const;
};

// Every place, every hour of the model's window. Places that share a zone,
// offset and rule are worked out once.
Verification verifyPlaces(const std::vector<PlaceModel>& places, ClockModel& model);

// Each place gets the fit of its zone; the zones are read once each.
// A zone that no record can hold keeps the place's own offset and rule and
// is named in unfitted.
std::vector<PlaceModel> fitPlaces(std::vector<PlaceModel> places, ClockModel& model,
                                  std::vector<std::string>* unfitted = nullptr);

// A moment on a command line, in UTC: "2027-03-14T01:30Z",
// "2027-03-14T01:30:15Z" or "@UNIXSECONDS". Nullopt for anything else.
std::optional<int64_t> parseMoment(const std::string& text);
// "2027-03-14 01:30 UTC".
std::string formatMoment(int64_t unixSeconds);

// "+05:45", "-03:30".
std::string formatUtcOffset(int minutes);

}  // namespace zonaro
