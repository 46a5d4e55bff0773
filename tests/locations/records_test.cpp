// Reading location records: names without their padding, numbers as stored,
// whole records only, and every read positioned on its own.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <iterator>

#include "locations/locations.h"
#include "platform/errors.h"
#include "support/io_error.h"
#include "support/location_files.h"
#include "support/temp_dir.h"

namespace zonaro {
namespace {

using test::IoErrorCodeOf;
using test::RecordBytes;

class RecordsTest : public ::testing::Test {
protected:
    // Opens a data file holding exactly these bytes.
    void Open(const std::string& bytes)
    {
        test::WriteFileBytes(path, bytes);
        OpenDataFile(path, file);
    }

    test::TempDir dir;
    std::string path = dir.file("TEST.DAT");
    data_file file;
};

TEST_F(RecordsTest, NamesLoseOnlyTheirPadding)
{
    struct Case {
        const char* what;
        std::string field;     // the 20 bytes as stored
        std::string expected;
    };
    const Case cases[] = {
        {"full 20 bytes", "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRST"},
        {"NUL padding", test::NameFieldBytes("Dallas"), "Dallas"},
        {"blank padding", test::NameFieldBytes("Dallas", " "), "Dallas"},
        {"mixed padding", test::NameFieldBytes("Dallas", std::string(" \0", 2)), "Dallas"},
        {"NUL then blanks", test::NameFieldBytes("Dallas", std::string("\0  ", 3)), "Dallas"},
        {"all blanks", std::string(20, ' '), ""},
        {"all NULs", std::string(20, '\0'), ""},
        {"inner blank", test::NameFieldBytes("Park Ridge"), "Park Ridge"},
        {"leading blank kept", test::NameFieldBytes(" Leading"), " Leading"},
        {"inner NUL kept", test::NameFieldBytes(std::string("A\0B", 3)), std::string("A\0B", 3)},
        {"tab is no padding", test::NameFieldBytes("Tab\t"), "Tab\t"},
        {"high bytes kept", test::NameFieldBytes("Z\xFCrich"), "Z\xFCrich"},
    };
    std::string bytes;
    for (const Case& c : cases)
        bytes += c.field + test::NameFieldBytes("United Kingdom", " ") + test::Int16Bytes(0) +
                 test::Int16Bytes(0);
    Open(bytes);
    data_obj location;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        ReadLocationRecord(file, static_cast<int32_t>(i + 1), location);
        EXPECT_EQ(location.city, cases[i].expected);
        EXPECT_EQ(location.region, "United Kingdom");
    }
}

TEST_F(RecordsTest, NumbersAreSignedLittleEndian)
{
    const std::pair<int16_t, int16_t> cases[] = {
        {-60, 1}, {55, 3}, {INT16_MIN, -1}, {INT16_MAX, 0x1234}};
    std::string bytes;
    for (const auto& [offset, rule] : cases)
        bytes += RecordBytes("City", "Region", offset, rule);
    Open(bytes);
    data_obj location;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        ReadLocationRecord(file, static_cast<int32_t>(i + 1), location);
        EXPECT_EQ(location.utc_offset, static_cast<double>(cases[i].first));
        EXPECT_EQ(location.dst_rule, cases[i].second);
    }
}

TEST_F(RecordsTest, ReadingReplacesEverythingAndKeepsTheRawBytes)
{
    const std::string record = RecordBytes("Seattle", "WA", -80, 100, " ");
    Open(RecordBytes("Dallas", "TX", -60, 100) + record);
    data_obj location;
    ReadLocationRecord(file, 1, location);
    ReadLocationRecord(file, 2, location);
    EXPECT_EQ(location.city, "Seattle");
    EXPECT_EQ(location.region, "WA");
    EXPECT_EQ(location.utc_offset, -80.0);
    EXPECT_EQ(location.dst_rule, 100);
    EXPECT_EQ(std::string(location.raw_record.begin(), location.raw_record.end()), record);
}

TEST_F(RecordsTest, EveryReadPositionsItself)
{
    Open(RecordBytes("One", "A", 1, 0) + RecordBytes("Two", "A", 2, 0) +
         RecordBytes("Three", "A", 3, 0));
    data_obj location;
    for (int32_t n : {3, 1, 1, 2, 3, 2, 1}) {
        ReadLocationRecord(file, n, location);
        EXPECT_EQ(location.utc_offset, n);
    }
}

TEST_F(RecordsTest, TrailingPartialRecordIsNeitherCountedNorRead)
{
    // 100 bytes: two records and 12 bytes of a third.
    const std::string two = RecordBytes("One", "A", 1, 0) + RecordBytes("Two", "A", 2, 0);
    const std::string partial = RecordBytes("Three", "B", 3, 7).substr(0, 12);
    Open(two + partial);
    EXPECT_EQ(RecordCount(file), 2);

    data_obj location;
    ReadLocationRecord(file, 2, location);
    EXPECT_EQ(IoErrorCodeOf([&] { ReadLocationRecord(file, 3, location); }), 100);
    // The names and numbers stay; the raw bytes hold what could be read.
    EXPECT_EQ(location.city, "Two");
    EXPECT_EQ(location.utc_offset, 2.0);
    EXPECT_EQ(std::string(location.raw_record.begin(), location.raw_record.begin() + 12), partial);
    EXPECT_EQ(IoErrorCodeOf([&] { ReadLocationRecord(file, 9, location); }), 100);
    EXPECT_EQ(location.city, "Two");
}

TEST_F(RecordsTest, EmptyFileHasNoRecords)
{
    Open("");
    EXPECT_EQ(RecordCount(file), 0);
    data_obj location;
    EXPECT_EQ(IoErrorCodeOf([&] { ReadLocationRecord(file, 1, location); }), 100);
}

TEST_F(RecordsTest, MissingFileRaisesCodeTwo)
{
    EXPECT_EQ(IoErrorCodeOf([&] { OpenDataFile(dir.file("NONE.DAT"), file); }), 2);
}

// Sparse files: their size costs no disk space.
TEST_F(RecordsTest, AFileOfMoreRecordsThanASigned32BitNumberCountsIsRefusedAtOpen)
{
    constexpr int64_t Largest = 2147483647;
    struct Case {
        int64_t records;
        bool opens;
    };
    for (const Case c : {Case{Largest, true}, Case{Largest + 1, false}, Case{Largest * 3, false}}) {
        SCOPED_TRACE(c.records);
        test::WriteFileBytes(path, RecordBytes("Park Ridge", "IL", -60, 100));
        std::filesystem::resize_file(path, static_cast<std::uintmax_t>(c.records) * LocationRecordSize + 43);
        data_file big;
        try {
            OpenDataFile(path, big);
            EXPECT_TRUE(c.opens);
            EXPECT_EQ(RecordCount(big), Largest);
            data_obj last;
            ReadLocationRecord(big, static_cast<int32_t>(Largest), last);
            EXPECT_EQ(last.region, "");
            CloseDataFile(big);
        } catch (const EInOutError& error) {
            EXPECT_FALSE(c.opens) << error.Message();
            EXPECT_EQ(error.ErrorCode, EFBIG);
            EXPECT_EQ(error.Message(), "I/O error 27 opening " + path + ": it is too large: " +
                                           std::to_string(c.records) +
                                           " records, at most 2147483647 can be read");
            EXPECT_FALSE(big.file.IsOpen());
        }
    }
}

TEST_F(RecordsTest, PositioningFailureReadsAsAnEmptyPlace)
{
    Open(RecordBytes("Dallas", "TX", -60, 1));
    data_obj location;
    ReadLocationRecord(file, 1, location);
    const auto raw = location.raw_record;
    CloseDataFile(file);
    // A closed file cannot be positioned: no error, an empty place, raw bytes kept.
    EXPECT_EQ(IoErrorCodeOf([&] { ReadLocationRecord(file, 1, location); }), 0);
    EXPECT_EQ(location.city, "");
    EXPECT_EQ(location.region, "");
    EXPECT_EQ(location.utc_offset, 0.0);
    EXPECT_EQ(location.dst_rule, 0);
    EXPECT_EQ(location.raw_record, raw);
    // Closing twice is a failure of its own, and it is raised.
    EXPECT_EQ(IoErrorCodeOf([&] { CloseDataFile(file); }), 103);
    EXPECT_NE(IoErrorCodeOf([&] { RecordCount(file); }), 0);
}

TEST(CopyLocationTest, CopiesTheFieldsButNotTheRawRecord)
{
    data_obj source;
    source.city = "London";
    source.region = "United Kingdom";
    source.utc_offset = 0.0;
    source.dst_rule = 2;
    source.raw_record.fill(0xAA);
    data_obj destination;
    destination.city = "Dallas";
    destination.region = "TX";
    destination.utc_offset = -60.0;
    destination.dst_rule = 100;
    destination.raw_record.fill(0x55);

    CopyLocation(source, destination);
    EXPECT_EQ(destination.city, "London");
    EXPECT_EQ(destination.region, "United Kingdom");
    EXPECT_EQ(destination.utc_offset, 0.0);
    EXPECT_EQ(destination.dst_rule, 2);
    for (uint8_t byte : destination.raw_record)
        EXPECT_EQ(byte, 0x55);
}

TEST(TrimRightTest, RemovesTrailingBlanksOnly)
{
    const std::pair<std::string, std::string> cases[] = {
        {"Park Ridge  ", "Park Ridge"},
        {"  IL", "  IL"},
        {"IL\t", "IL\t"},
        {std::string("IL\0", 3), std::string("IL\0", 3)},
        {"IL \t ", "IL \t"},
        {"   ", ""},
        {"", ""},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(TrimRight(text), expected) << '"' << text << '"';
}

TEST(EncodeLocationRecordTest, MatchesTheFileFormat)
{
    const auto record = EncodeLocationRecord("ABCDEFGHIJKLMNOPQRST", "United Kingdom", -35, 105);
    EXPECT_EQ(std::string(record.begin(), record.end()),
              RecordBytes("ABCDEFGHIJKLMNOPQRST", "United Kingdom", -35, 105));
    EXPECT_THROW(EncodeLocationRecord(std::string(21, 'A'), "X", 0, 0), ERangeError);
    EXPECT_THROW(EncodeLocationRecord("X", std::string(21, 'A'), 0, 0), ERangeError);
}

} // namespace
} // namespace zonaro
