#pragma once
// The location data files: flat runs of 44-byte records sorted by
// (region, city), and the objects that reach them.
#include <array>
#include <cstdint>
#include <string>

#include "platform/recordfile.h"

namespace zonaro {

inline constexpr int LocationRecordSize = 44;
inline constexpr int LocationNameSize = 20;

// One location.
struct data_obj {
    std::string city;  // up to 21 bytes; a record supplies at most 20
    std::string region;
    double utc_offset = 0.0;  // tenths of an hour
    int16_t dst_rule = 0;
    std::array<uint8_t, LocationRecordSize> raw_record{};
    // Set by the lookup of a key: the record is one of USA.DAT's, a place in
    // the United States (its region is a state's code, not a country).
    bool usaRecord = false;
};

// One open location data file.
struct data_file {
    RecordFile file;
};

void OpenDataFile(const std::string& name, data_file& file);
void CloseDataFile(data_file& file);
int32_t RecordCount(data_file& file);
// Fills location from record n (counted from 1).
void ReadLocationRecord(data_file& file, int32_t n, data_obj& location);
// Copies city, region, utc_offset and dst_rule; raw_record stays.
void CopyLocation(const data_obj& source, data_obj& destination);
// Without trailing blanks (0x20 only).
std::string TrimRight(const std::string& text);

// The 44 bytes of a record: names NUL-padded, numbers little-endian. Raises
// ERangeError for a name longer than 20 bytes.
std::array<uint8_t, LocationRecordSize>
encodeLocationRecord(const std::string& city, const std::string& region, int16_t offset, int16_t rule);

// How many times ReadLocationRecord has run in this process. Lets benchmarks
// and tests see the cost of a lookup in records read.
uint64_t locationRecordReads();

}  // namespace zonaro
