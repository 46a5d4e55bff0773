#pragma once
// Small location data files for the program's tests, written by the tests.
#include <cstdint>
#include <string>
#include <vector>

namespace zonaro::test {

struct Place {
    std::string region;
    std::string city;
    int16_t offset;  // tenths of an hour
    int16_t rule;
};

// Writes the places as 44-byte records, in the order given (sorted by
// region, then city, as the lookup expects).
void WriteDataFile(const std::string& path, const std::vector<Place>& places);

// The places of the six defaults and a few more, in USA.DAT and WORLD.DAT
// in folder (which ends with "/").
void WriteFixtureDataFiles(const std::string& folder);

} // namespace zonaro::test
