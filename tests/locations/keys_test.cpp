// Location keys and the lookup by halving.
#include <gtest/gtest.h>

#include "locations/keys.h"
#include "platform/errors.h"
#include "support/location_files.h"
#include "support/temp_dir.h"

namespace zonaro {
namespace {

using test::FixtureRecord;

// Fields count from 1. A number below 1 or past the last field gives an empty string, the same
// result as a field that is present but empty, so a caller cannot tell these apart from the return
// value.
TEST(GetKeyFieldTest, CountsFieldsBetweenBars)
{
    struct Case {
        std::string text;
        int16_t n;
        std::string expected;
    };
    const Case cases[] = {
        {"USA|IL|Park Ridge", 1, "USA"},
        {"USA|IL|Park Ridge", 2, "IL"},
        {"USA|IL|Park Ridge", 3, "Park Ridge"},
        {"USA|IL|Park Ridge", 4, ""},
        {"USA|IL|Park Ridge", 0, ""},
        {"USA|IL|Park Ridge", -1, ""},
        {"USA||Park Ridge", 2, ""},
        {"USA||Park Ridge", 3, "Park Ridge"},
        {"USA|IL|Park Ridge|extra", 3, "Park Ridge"},
        {"USA|IL|Park Ridge|extra", 4, "extra"},
        {"USA|IL|", 3, ""},
        {"", 1, ""},
        {" USA | IL ", 2, " IL "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetKeyField(c.text, c.n), c.expected) << c.text << " field " << c.n;
}

// The result is the order of the record relative to the key: -1 when the record sorts before it, 1
// when after, 0 when they match. The city matters only when the regions are equal, which is why IL
// Zion comes before NJ Albany.
TEST(CompareLocationTest, RegionFirstThenCityAsciiCaseOnlyUnsignedBytes)
{
    struct Case {
        std::string recordRegion, recordCity, keyRegion, keyCity;
        int16_t expected;
    };
    const Case cases[] = {
        {"IL", "Park Ridge", "IL", "PARK RIDGE", 0},
        {"il", "park ridge", "IL", "Park Ridge", 0},
        {"IL", "Zion", "NJ", "Albany", -1},
        {"NJ", "Albany", "IL", "Zion", 1},
        {"IL", "Park", "IL", "Park Ridge", -1},  // a proper prefix first
        {"IL", "Park Ridge", "IL", "Parker", -1},  // a blank below any letter
        {"IL", "Parker", "IL", "Park Ridge", 1},
        {"TX", "McAllen", "TX", "MCALLEN", 0},
        {"X", "Z", "X", "\xC9", -1},  // 0xC9 above 'Z': unsigned bytes
        {"X", "\xE9", "X", "\xC9", 1},  // no upper-casing beyond a to z
        {"X", "_", "X", "a", 1},  // 'a' is compared as 'A' (0x41 < 0x5F)
        {"", "", "", "", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompareLocation(c.recordRegion, c.recordCity, c.keyRegion, c.keyCity), c.expected)
            << c.recordRegion << "|" << c.recordCity << " vs " << c.keyRegion << "|" << c.keyCity;
}

// Gives each test a small WORLD.DAT and USA.DAT in its own folder, both open. Tests that need
// other records call writeUsa, which replaces the USA file while the world file stays open.
class LookupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // WORLD.DAT has to be written before writeUsa runs, because writeUsa is also what opens
        // it.
        test::writeLocationFile(
            m_dir.file("WORLD.DAT"),
            {{"France", "Paris", 10, 2}, {"Japan", "Tokyo", 90, 3}, {"United Kingdom", "London", 0, 2}});
        // Sorted by region, then city, as the halving requires; new records must keep that order.
        writeUsa({{"IL", "Chicago", -60, 100},
                  {"IL", "Park Ridge", -60, 100},
                  {"NJ", "Parsippany", -50, 100},
                  {"OH", "Cleveland", -50, 100},
                  {"TX", "Dallas", -60, 100},
                  {"WA", "Seattle", -80, 100}});
    }

    void writeUsa(const std::vector<FixtureRecord>& records)
    {
        // A USA file left open by an earlier call is closed before its path is rewritten, then
        // opened again on the new records.
        if (m_usa.file.isOpen())
            CloseDataFile(m_usa);
        test::writeLocationFile(m_dir.file("USA.DAT"), records);
        OpenDataFile(m_dir.file("USA.DAT"), m_usa);
        if (!m_world.file.isOpen())
            OpenDataFile(m_dir.file("WORLD.DAT"), m_world);
    }

    // The slot after looking key up in a fresh slot.
    data_obj lookup(const std::string& key)
    {
        // A new slot starts with empty names, offset 0 and rule 0, so an empty region after the
        // lookup means a miss and nothing carries over from an earlier key.
        data_obj slot;
        LookupLocation(key, slot, m_world, m_usa);
        return slot;
    }

    // Record reads that one lookup of key costs.
    uint64_t readsFor(const std::string& key)
    {
        // The counter keeps running across lookups, so only the difference belongs to this key.
        const uint64_t before = locationRecordReads();
        lookup(key);
        return locationRecordReads() - before;
    }

    // Declared before the data files, so it is destroyed after them.
    test::TempDir m_dir;
    data_file m_world;
    data_file m_usa;
};

// Trailing blanks in a key field are ignored, leading blanks are not, and fields after the third
// have no effect. Only a first field equal to WORLD, in any letter case and after dropping
// trailing blanks, selects the world file.
TEST_F(LookupTest, FindsKeysAsTheyAreWrittenInSettings)
{
    struct Case {
        std::string key;
        std::string region, city;  // empty region: not found
    };
    // A region or city must match in full: neither "Park" nor "Park Ridge Heights" finds Park
    // Ridge. The last key has a city of 21 letters, longer than any city in the fixture.
    const Case cases[] = {
        {"USA|IL|Park Ridge", "IL", "Park Ridge"},
        {"usa|il|park ridge", "IL", "Park Ridge"},
        {"USA|IL|Park Ridge ", "IL", "Park Ridge"},
        {"USA|IL  |Park Ridge  ", "IL", "Park Ridge"},
        {"USA| IL|Park Ridge", "", ""},
        {"USA|IL| Park Ridge", "", ""},
        {"USA|IL|Park Ridge|fourth", "IL", "Park Ridge"},
        {"USA|IL", "", ""},
        {"USA|IL|", "", ""},
        {"", "", ""},
        {"USA|IL|Park", "", ""},
        {"USA|IL|Park Ridge Heights", "", ""},
        {"USA|IL|Park\tRidge", "", ""},
        {"USA|WA|Seattle", "WA", "Seattle"},
        {"USA|IL|Chicago", "IL", "Chicago"},
        {"WORLD|United Kingdom|London", "United Kingdom", "London"},
        {"World|United Kingdom|London", "United Kingdom", "London"},
        {"world  |united kingdom|LONDON", "United Kingdom", "London"},
        {"WORLD|France|Paris", "France", "Paris"},
        // Any other first field means USA.DAT.
        {"USA|United Kingdom|London", "", ""},
        {"|United Kingdom|London", "", ""},
        {" WORLD|United Kingdom|London", "", ""},
        {"WORLDS|United Kingdom|London", "", ""},
        {"XYZ|TX|Dallas", "TX", "Dallas"},
        {"|TX|Dallas", "TX", "Dallas"},
        {"WORLD|TX|Dallas", "", ""},
        {"USA|TX|" + std::string(21, 'D'), "", ""},
    };
    for (const Case& c : cases) {
        const data_obj slot = lookup(c.key);
        EXPECT_EQ(slot.region, c.region) << c.key;
        EXPECT_EQ(slot.city, c.city) << c.key;
    }
}

// The names come back in the record's spelling, not the key's. The 0x5A fill makes any write to
// raw_record visible.
TEST_F(LookupTest, FoundCopiesTheRecordAndLeavesTheRawRecord)
{
    data_obj slot;
    slot.raw_record.fill(0x5A);
    LookupLocation("usa|wa|seattle", slot, m_world, m_usa);
    EXPECT_EQ(slot.city, "Seattle");
    EXPECT_EQ(slot.region, "WA");
    EXPECT_EQ(slot.utc_offset, -80.0);
    EXPECT_EQ(slot.dst_rule, 100);
    for (uint8_t byte : slot.raw_record)
        EXPECT_EQ(byte, 0x5A);
}

// After a miss the offset and rule still belong to the previous lookup: here Austin leaves the -60
// and 100 of Dallas in place. A caller that reuses a slot must therefore recognise a miss by the
// empty names, not by the offset.
TEST_F(LookupTest, NotFoundEmptiesOnlyTheNames)
{
    data_obj slot;
    LookupLocation("USA|TX|Dallas", slot, m_world, m_usa);
    LookupLocation("USA|TX|Austin", slot, m_world, m_usa);
    EXPECT_EQ(slot.city, "");
    EXPECT_EQ(slot.region, "");
    EXPECT_EQ(slot.utc_offset, -60.0);
    EXPECT_EQ(slot.dst_rule, 100);

    const data_obj fresh = lookup("USA|TX|Austin");
    EXPECT_EQ(fresh.utc_offset, 0.0);
    EXPECT_EQ(fresh.dst_rule, 0);
}

// With one or two records there is no middle to narrow to, so both ends are read and compared. A
// single record is both ends and is read twice, which explains the count of 2 for a hit and a miss
// alike.
TEST_F(LookupTest, OneAndTwoRecordFilesGoStraightToTheEndTest)
{
    writeUsa({{"IL", "Park Ridge", -60, 100}});
    EXPECT_EQ(lookup("USA|IL|Park Ridge").city, "Park Ridge");
    EXPECT_EQ(lookup("USA|IL|Chicago").region, "");
    EXPECT_EQ(lookup("USA|OH|Cleveland").region, "");
    EXPECT_EQ(readsFor("USA|IL|Park Ridge"), 2u);
    EXPECT_EQ(readsFor("USA|IL|Chicago"), 2u);

    writeUsa({{"IL", "Park Ridge", -60, 100}, {"NJ", "Parsippany", -50, 100}});
    EXPECT_EQ(lookup("USA|IL|Park Ridge").city, "Park Ridge");
    EXPECT_EQ(lookup("USA|NJ|Parsippany").city, "Parsippany");
    EXPECT_EQ(lookup("USA|IL|Zion").region, "");
    EXPECT_EQ(readsFor("USA|NJ|Parsippany"), 2u);
}

// These counts fix the cost of a lookup and so the shape of the search. A pass costs three reads
// and drops the middle record from the range that remains; the end test costs two.
TEST_F(LookupTest, ReadsThreeRecordsPerNarrowingPassAndTwoAtTheEnd)
{
    writeUsa({{"A", "1", 1, 0},
              {"A", "2", 2, 0},
              {"A", "3", 3, 0},
              {"A", "4", 4, 0},
              {"A", "5", 5, 0},
              {"A", "6", 6, 0},
              {"A", "7", 7, 0}});
    EXPECT_EQ(readsFor("USA|A|4"), 3u);  // the middle of the first pass
    EXPECT_EQ(readsFor("USA|A|2"), 6u);  // 1..7 mid 4, then 1..3 mid 2
    EXPECT_EQ(readsFor("USA|A|1"), 8u);  // 1..7, 1..3, then the end test on 1..1
    // Record 7 mirrors record 1: 1..7 with middle 4, then 5..7 with middle 6, then the end test on
    // 7..7, so 3 + 3 + 2 = 8.
    EXPECT_EQ(readsFor("USA|A|7"), 8u);
    EXPECT_EQ(readsFor("USA|A|0"), 8u);  // a miss below the first record
    EXPECT_EQ(readsFor("USA|B|0"), 8u);  // and above the last
}

// Names that differ only in letter case compare as equal, so the distinct rule numbers are what
// show which record was taken.
TEST_F(LookupTest, EqualRecordsTheFirstOneMetWins)
{
    // Two equal records: the end test takes the record at low.
    writeUsa({{"TX", "McAllen", -60, 1}, {"TX", "MCALLEN", -60, 2}});
    EXPECT_EQ(lookup("USA|TX|mcallen").dst_rule, 1);
    EXPECT_EQ(lookup("USA|TX|mcallen").city, "McAllen");
    // Three: the middle record of the first pass.
    writeUsa({{"TX", "mcallen", -60, 1}, {"TX", "McAllen", -60, 2}, {"TX", "MCALLEN", -60, 3}});
    EXPECT_EQ(lookup("USA|TX|MCALLEN").dst_rule, 2);
}

// An empty file is not treated as a miss: the lookup raises error 100, and the names in the slot
// survive, whereas a miss would have emptied them.
TEST_F(LookupTest, EmptyFileRaisesReadBeyondEndAndKeepsTheSlot)
{
    writeUsa({});
    data_obj slot;
    slot.city = "Seattle";
    slot.region = "WA";
    slot.utc_offset = -80.0;
    try {
        LookupLocation("USA|WA|Seattle", slot, m_world, m_usa);
        // Reached only if the lookup returns normally; without it the test could pass with no
        // error raised.
        FAIL() << "no I/O error";
    } catch (const EInOutError& error) {
        EXPECT_EQ(error.errorCode, 100);
    }
    EXPECT_EQ(slot.city, "Seattle");
    EXPECT_EQ(slot.region, "WA");
    EXPECT_EQ(slot.utc_offset, -80.0);
}

// The listing and the lookups share m_usa, so the lookup between two reads moves around in the
// same file. ReadLocationRecord must go by the record number it is given, not by where the last
// read ended.
TEST_F(LookupTest, LookupsAndWholeFileReadsInterleave)
{
    data_obj listed;
    const int32_t count = RecordCount(m_usa);
    for (int32_t n = 1; n <= count; ++n) {
        ReadLocationRecord(m_usa, n, listed);
        const data_obj slot = lookup("USA|" + listed.region + "|" + listed.city);
        EXPECT_EQ(slot.city, listed.city);
        EXPECT_EQ(slot.utc_offset, listed.utc_offset);
    }
}

TEST_F(LookupTest, UnsortedFileMakesLookupsMiss)
{
    // Not a feature, but what the order is for: the halving skips Alton.
    writeUsa({{"IL", "Chicago", -60, 100},
              {"TX", "Dallas", -60, 100},
              {"WA", "Seattle", -80, 100},
              {"AK", "Alton", -90, 100},
              {"WA", "Yakima", -80, 100}});
    // The middle of 1..5 is record 3, Seattle. AK sorts before WA, so the search goes on in 1..2
    // and cannot reach Alton at 4. Yakima sorts after Seattle, so 4..5 remains and the end test
    // finds it at 5.
    EXPECT_EQ(lookup("USA|AK|Alton").region, "");
    EXPECT_EQ(lookup("USA|WA|Yakima").region, "WA");
}

}  // namespace
}  // namespace zonaro
