#pragma once
// Small location data files written by the tests themselves. The bytes are
// laid out here independently of the program's own record encoder, so that
// tests of the reader do not trust the writer.
#include <cstdint>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace zonaro::test {

struct FixtureRecord {
    std::string region;
    std::string city;
    int16_t offset = 0;
    int16_t rule = 0;
};

// name in a 20-byte field, followed by padding bytes taken in turn from pad
// (for example "\0" or " " or std::string(" \0", 2)).
inline std::string nameFieldBytes(const std::string& name, const std::string& pad = std::string(1, '\0'))
{
    std::string field = name.substr(0, 20);
    for (std::size_t i = 0; field.size() < 20; ++i)
        field += pad[i % pad.size()];
    return field;
}

inline std::string int16Bytes(int16_t value)
{
    const auto bits = static_cast<uint16_t>(value);
    return {static_cast<char>(bits & 0xFF), static_cast<char>(bits >> 8)};
}

// One 44-byte record.
inline std::string recordBytes(const std::string& city, const std::string& region, int16_t offset,
                               int16_t rule, const std::string& pad = std::string(1, '\0'))
{
    return nameFieldBytes(city, pad) + nameFieldBytes(region, pad) + int16Bytes(offset) + int16Bytes(rule);
}

inline std::string fileBytes(const std::vector<FixtureRecord>& records)
{
    std::string bytes;
    for (const auto& r : records)
        bytes += recordBytes(r.city, r.region, r.offset, r.rule);
    return bytes;
}

inline void writeLocationFile(const std::string& path, const std::vector<FixtureRecord>& records)
{
    writeFileBytes(path, fileBytes(records));
}

// The places of the six defaults and a few more, in USA.DAT and WORLD.DAT
// in folder (which ends with "/").
inline void writeFixtureDataFiles(const std::string& folder)
{
    writeLocationFile(folder + "USA.DAT",
                      {{"HI", "Honolulu", -100, 3},
                       {"IL", "Park Ridge", -60, 100},
                       {"NJ", "Parsippany", -50, 100},
                       {"OH", "Cleveland", -50, 100},
                       {"TX", "Dallas", -60, 100},
                       {"WA", "Seattle", -80, 100}});
    // "S\xE3o Paulo" is Windows-1252, as the data files store names.
    writeLocationFile(folder + "WORLD.DAT",
                      {{"Brazil", "S\xE3o Paulo", -30, 3},
                       {"India", "Mumbai", 55, 3},
                       {"United Kingdom", "London", 0, 104}});
}

}  // namespace zonaro::test
