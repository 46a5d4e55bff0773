#pragma once
// How well a record's offset and rule code reproduce a real time zone: the
// clock engine's wall-clock time against the system's time-zone database,
// hour by hour through a year. Shared by the `fit` and `verify` commands.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zonaro {

// The zone's UTC offset in minutes at every whole UTC hour of year (8760 or
// 8784 values), from the system's tz database. Throws zonaro::Exception for
// a zone the database does not know.
std::vector<int> ZoneHourlyOffsets(const std::string& zone, int year);

// The hours of year at which a place with this offset (tenths of an hour)
// and rule shows the zone's time. The clock engine works as on a computer
// that keeps UTC and knows it, its current year being year.
int AgreeingHours(const std::vector<int>& zoneOffsets, int year, int16_t offset, int16_t rule);

struct ZoneFit {
    int16_t offset = 0;  // tenths of an hour
    int16_t rule = 3;
    int agreeingHours = 0;
    int hours = 0;
};

// The offset and rule code that agree with the zone for the most hours of
// year; on a tie no daylight-saving time (code 3) first, then the lower
// code, then the smaller offset. Nullopt when the zone keeps an offset that
// is not a whole number of tenths of an hour (six minutes) at some hour of
// the year; unrepresentableOffset then receives that offset in minutes.
std::optional<ZoneFit> FitZone(const std::vector<int>& zoneOffsets, int year,
                               int* unrepresentableOffset = nullptr);

// One place of a place list, as far as its time is concerned.
struct PlaceModel {
    std::string key;   // SOURCE|REGION|CITY
    std::string zone;  // IANA name
    int16_t offset = 0;
    int16_t rule = 3;
};

struct PlaceAgreement {
    PlaceModel place;
    int agreeingHours = 0;
    int hours = 0;
    double Share() const { return hours == 0 ? 1.0 : static_cast<double>(agreeingHours) / hours; }
};

struct Verification {
    std::vector<PlaceAgreement> places;  // in the order given
    long long agreeingHours = 0;
    long long hours = 0;
    double Share() const { return hours == 0 ? 1.0 : static_cast<double>(agreeingHours) / hours; }
    // The n places that agree least, least first (ties by key).
    std::vector<PlaceAgreement> Worst(std::size_t n) const;
};

// Every place, every hour of year. Places that share a zone, offset and
// rule are worked out once.
Verification VerifyPlaces(const std::vector<PlaceModel>& places, int year);

// A year on a command line: 1900 to 2200, or nullopt.
std::optional<int> ParseYear(const std::string& text);

// "+05:45", "-03:30".
std::string FormatUtcOffset(int minutes);

} // namespace zonaro
