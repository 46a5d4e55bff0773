// Sorted files of random sizes: every record is found, whatever the case of
// its key, and keys that fall between records are not; no lookup reads
// outside the file or more records than the halving needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <random>
#include <set>

#include "locations/keys.h"
#include "support/location_files.h"
#include "support/temp_dir.h"

namespace zonaro {
namespace {

using test::FixtureRecord;

// A small alphabet with blanks, both cases and a high byte, so that names
// often share prefixes, differ only in case, or differ in one unsigned byte.
std::string randomName(std::mt19937& random)
{
    static const std::string alphabet = "AaBb Zz\xE9\xC9_";
    std::uniform_int_distribution<std::size_t> length(1, 4);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string name;
    for (std::size_t i = length(random); i > 0; --i)
        name += alphabet[pick(random)];
    // The reader drops trailing blanks; such a name could not come back.
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    return name;
}

std::string randomCase(std::string text, std::mt19937& random)
{
    for (char& c : text)
        if (std::isalpha(static_cast<unsigned char>(c)) && (random() & 1))
            c = static_cast<char>(c ^ 0x20);
    return text;
}

struct PlaceOrder {
    bool operator()(const FixtureRecord& a, const FixtureRecord& b) const
    {
        return CompareLocation(a.region, a.city, b.region, b.city) < 0;
    }
};

using PlaceSet = std::set<FixtureRecord, PlaceOrder>;

PlaceSet randomPlaces(std::size_t count, std::mt19937& random)
{
    PlaceSet places;
    std::size_t attempts = 0;
    while (places.size() < count && ++attempts < count * 50) {
        FixtureRecord place{randomName(random), randomName(random), static_cast<int16_t>(places.size()), 0};
        if (!place.region.empty() && !place.city.empty())
            places.insert(place);
    }
    return places;
}

// Most passes narrow by half; each reads three records, the last one two.
uint64_t mostReads(std::size_t records)
{
    return 3 * static_cast<uint64_t>(std::bit_width(records)) + 2;
}

TEST(LookupRandomTest, FindsEveryRecordAndMissesKeysBetweenThem)
{
    std::mt19937 random(20260101);
    test::TempDir dir;
    std::vector<std::size_t> sizes = {1, 2, 3, 4, 5, 7, 8, 9, 15, 16, 17};
    std::uniform_int_distribution<std::size_t> size(1, 400);
    for (int i = 0; i < 40; ++i)
        sizes.push_back(size(random));

    for (const std::size_t wanted : sizes) {
        const PlaceSet places = randomPlaces(wanted, random);
        const std::vector<FixtureRecord> records(places.begin(), places.end());
        SCOPED_TRACE("file of " + std::to_string(records.size()) + " records");
        test::writeLocationFile(dir.file("USA.DAT"), records);
        test::writeLocationFile(dir.file("WORLD.DAT"), {});
        data_file usa;
        data_file world;
        OpenDataFile(dir.file("USA.DAT"), usa);
        OpenDataFile(dir.file("WORLD.DAT"), world);

        for (const FixtureRecord& record : records) {
            const std::string key =
                "USA|" + randomCase(record.region, random) + "|" + randomCase(record.city, random);
            data_obj slot;
            const uint64_t before = locationRecordReads();
            LookupLocation(key, slot, world, usa);
            ASSERT_LE(locationRecordReads() - before, mostReads(records.size())) << key;
            ASSERT_EQ(slot.region, record.region) << key;
            ASSERT_EQ(slot.city, record.city) << key;
            ASSERT_EQ(slot.utc_offset, record.offset) << key;

            // Names hold no byte below a blank, so this key sorts after the
            // record and before the next one.
            data_obj between;
            LookupLocation(key + "\x01", between, world, usa);
            ASSERT_EQ(between.region, "") << key;
        }

        // Random keys: found exactly when they compare equal to a record.
        for (int i = 0; i < 200; ++i) {
            const FixtureRecord probe{randomName(random), randomName(random), 0, 0};
            const auto match = places.find(probe);
            data_obj slot;
            slot.utc_offset = -1.0;
            LookupLocation("USA|" + probe.region + "|" + probe.city, slot, world, usa);
            if (match == places.end()) {
                ASSERT_EQ(slot.region, "") << probe.region << "|" << probe.city;
                ASSERT_EQ(slot.utc_offset, -1.0);
            } else {
                ASSERT_EQ(slot.city, match->city) << probe.region << "|" << probe.city;
                ASSERT_EQ(slot.utc_offset, match->offset);
            }
        }
    }
}

}  // namespace
}  // namespace zonaro
