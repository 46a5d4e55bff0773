#pragma once
// The list of places that data files are built from: a UTF-8 CSV file with
// the header line source,region,city,offset,rule,zone.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zonaro::dat {

inline constexpr std::string_view SourceHeader = "source,region,city,offset,rule,zone";

// The offsets a place may have, in tenths of an hour.
inline constexpr int MinSourceOffset = -140;
inline constexpr int MaxSourceOffset = 140;

struct SourcePlace {
    int line = 0;  // in the CSV file, from 1
    std::string source;  // "USA" or "WORLD"
    std::string region;  // Windows-1252, as it goes into the record
    std::string city;  // Windows-1252
    int16_t offset = 0;  // tenths of an hour
    int16_t rule = 0;
    std::string zone;  // IANA name, UTF-8; not written to the record
};

struct SourceFault {
    int line = 0;
    std::string text;  // "FILE:LINE: message"
};

struct SourceList {
    std::vector<SourcePlace> places;  // the accepted rows, in file order
    std::vector<SourceFault> faults;  // in line order
};

// Reads and checks every row; a row with a fault is left out and named in
// faults. Raises FileError when the file cannot be read.
SourceList readSourceCsv(const std::string& path);

// The fields of one CSV line. A field may be quoted ("a, b"), with "" for a
// quote inside. nullopt for a quote that is not closed or stray text after a
// closing quote.
std::optional<std::vector<std::string>> splitCsvLine(std::string_view line);

// Why a name (Windows-1252) cannot go into a record, or nullopt when it can.
std::optional<std::string> nameFault(const std::string& name);

}  // namespace zonaro::dat
