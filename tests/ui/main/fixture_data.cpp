/*
 * Builds the binary location files that the tests' program reads. WriteFixtureDataFiles supplies
 * the places and WriteDataFile joins their encoded records into one file.
 */
#include "fixture_data.h"

#include "locations/locations.h"
#include "support/temp_dir.h"

namespace zonaro::test {

void WriteDataFile(const std::string& path, const std::vector<Place>& places)
{
    std::string bytes;
    for (const Place& place : places) {
        // The city goes first here although Place lists the region first; both are strings, so a
        // swap would compile unnoticed.
        const auto record = EncodeLocationRecord(place.city, place.region, place.offset, place.rule);
        bytes.append(reinterpret_cast<const char*>(record.data()), record.size());
    }
    WriteFileBytes(path, bytes);
}

void WriteFixtureDataFiles(const std::string& folder)
{
    // Offsets in tenths of an hour: -60 is six hours behind UTC, 55 is 5:30 ahead.
    WriteDataFile(folder + "USA.DAT", {{"HI", "Honolulu", -100, 3},
                                       {"IL", "Park Ridge", -60, 100},
                                       {"NJ", "Parsippany", -50, 100},
                                       {"OH", "Cleveland", -50, 100},
                                       {"TX", "Dallas", -60, 100},
                                       {"WA", "Seattle", -80, 100}});
    // "S\xE3o Paulo" is Windows-1252, as the data files store names.
    WriteDataFile(folder + "WORLD.DAT", {{"Brazil", "S\xE3o Paulo", -30, 3},
                                         {"India", "Mumbai", 55, 3},
                                         {"United Kingdom", "London", 0, 104}});
}

} // namespace zonaro::test
