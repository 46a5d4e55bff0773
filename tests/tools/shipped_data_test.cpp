// The data files that the build puts beside the program hold the places
// that a first start names, and pass the tool's own check.
#include <gtest/gtest.h>

#include <cstdlib>

#include "locations/keys.h"
#include "run_tool.h"

namespace zonaro {
namespace {

TEST(ShippedDataTest, HoldsTheDefaultPlaces)
{
    const std::string buildDir = std::getenv("ZONARO_BUILD_DIR");
    data_file world;
    data_file usa;
    OpenDataFile(buildDir + "/WORLD.DAT", world);
    OpenDataFile(buildDir + "/USA.DAT", usa);
    for (const char* key : {"USA|IL|Park Ridge", "USA|NJ|Parsippany", "USA|OH|Cleveland", "USA|TX|Dallas",
                            "USA|WA|Seattle", "WORLD|United Kingdom|London"}) {
        data_obj slot;
        LookupLocation(key, slot, world, usa);
        EXPECT_NE(slot.region, "") << key;
        EXPECT_EQ("USA|" + slot.region + "|" + slot.city == key ||
                      "WORLD|" + slot.region + "|" + slot.city == key,
                  true)
            << key;
    }
}

TEST(ShippedDataTest, PassesCheck)
{
    const auto result = test::runZonaroDat({"check", std::getenv("ZONARO_BUILD_DIR")});
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
}

}  // namespace
}  // namespace zonaro
