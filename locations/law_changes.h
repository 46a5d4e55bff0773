#pragma once
// When a place's record stops showing the place's time: the record of the
// last fit (LASTFIT.TXT, beside the data files) names, for each place whose
// offset and rule stop agreeing with the tz database within the twelve
// months they were fitted for, the first such moment:
//   law-change 1825477200 WORLD|Cuba|Havana
// (Unix seconds, then the place's location key in UTF-8). The fit chooses
// the law that covers most hours, so from that moment on the place's panel
// is wrong until the files are fitted again.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/datetime.h"

namespace zonaro {

inline constexpr std::string_view LawChangeKey = "law-change";

struct LawChange {
    int64_t unixSeconds = 0;
    std::string key;  // SOURCE|REGION|CITY, UTF-8
    bool operator==(const LawChange&) const = default;
};

// The line's text after "law-change ": nullopt unless it is the moment in
// Unix seconds (digits only, no later than year 9999), one space and a key
// of three nonempty fields without control characters.
std::optional<LawChange> parseLawChange(std::string_view text);
// "law-change SECONDS KEY\n".
std::string lawChangeLine(const LawChange& change);

// The place-hours that agreed and the law changes of a record's text.
// Nullopt for a text that is no such record: a line that is neither a
// comment, nor "agreeing-place-hours N", "place-hours N" (each once) or a
// law change, or either count missing. A record of an older fit has no law
// changes. why, when given, receives the reason in words, which names a
// line by its number and never repeats its text.
struct FitRecord {
    long long agreeingHours = 0;
    long long hours = 0;
    std::map<std::string, int64_t> lawChanges;  // by key
};
std::optional<FitRecord> parseFitRecord(std::string_view text, std::string* why = nullptr);

// The largest record a fit may leave.
inline constexpr std::size_t MaxFitRecordBytes = 1 << 20;

// The record in a folder of data files; an empty one when there is none, or
// when it cannot be read or is no record (the panels then tell no law
// changes, as with files fitted before they were recorded).
FitRecord readFitRecordIn(const std::string& folder);

// A law change's moment as a date-time value in UTC.
DateTime lawChangeUtc(int64_t unixSeconds);

// The key that a law change names for a record from USA.DAT or WORLD.DAT
// (region and city as the record holds them, in Windows-1252).
std::string lawChangeKeyOf(bool worldFile, const std::string& region, const std::string& city);

}  // namespace zonaro
