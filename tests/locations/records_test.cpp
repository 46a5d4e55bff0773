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

using test::ioErrorCodeOf;
using test::recordBytes;

// Every test gets its own directory and file. open() writes the given bytes and opens them into
// m_file, so a test states the file's content byte for byte and then reads it through
// ReadLocationRecord().
class RecordsTest : public ::testing::Test {
protected:
    // Opens a data file holding exactly these bytes.
    void open(const std::string& bytes)
    {
        // The file has to exist before it is opened: OpenDataFile() raises code 2 for a missing
        // one.
        test::writeFileBytes(m_path, bytes);
        OpenDataFile(m_path, m_file);
    }

    // Declared before m_path, whose initializer calls m_dir.file(). Members are built in this
    // order and destroyed in reverse, so m_file goes before the directory.
    test::TempDir m_dir;
    std::string m_path = m_dir.file("TEST.DAT");
    data_file m_file;
};

TEST_F(RecordsTest, NamesLoseOnlyTheirPadding)
{
    // The texts are std::string, built with a length where they hold a NUL, because a plain
    // character pointer would end at the first one.
    struct Case {
        const char* what;
        std::string field;  // the 20 bytes as stored
        std::string expected;
    };
    // Blanks and NULs are dropped in any mixture, but from the right only: "A\0B" keeps its NUL,
    // so the name is not simply cut at the first one.
    const Case cases[] = {
        {"full 20 bytes", "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRST"},
        {"NUL padding", test::nameFieldBytes("Dallas"), "Dallas"},
        {"blank padding", test::nameFieldBytes("Dallas", " "), "Dallas"},
        {"mixed padding", test::nameFieldBytes("Dallas", std::string(" \0", 2)), "Dallas"},
        {"NUL then blanks", test::nameFieldBytes("Dallas", std::string("\0  ", 3)), "Dallas"},
        {"all blanks", std::string(20, ' '), ""},
        {"all NULs", std::string(20, '\0'), ""},
        {"inner blank", test::nameFieldBytes("Park Ridge"), "Park Ridge"},
        {"leading blank kept", test::nameFieldBytes(" Leading"), " Leading"},
        {"inner NUL kept", test::nameFieldBytes(std::string("A\0B", 3)), std::string("A\0B", 3)},
        {"tab is no padding", test::nameFieldBytes("Tab\t"), "Tab\t"},
        {"high bytes kept", test::nameFieldBytes("Z\xFCrich"), "Z\xFCrich"},
    };
    // All cases go into one file, each as the city of its own record.
    std::string bytes;
    for (const Case& c : cases)
        bytes +=
            c.field + test::nameFieldBytes("United Kingdom", " ") + test::int16Bytes(0) + test::int16Bytes(0);
    open(bytes);
    data_obj location;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        // Records are numbered from 1, so case 0 is record 1.
        ReadLocationRecord(m_file, static_cast<int32_t>(i + 1), location);
        EXPECT_EQ(location.city, cases[i].expected);
        // The region follows the city directly. A full 20-byte city has no terminator, and this
        // shows that neither name runs into the other.
        EXPECT_EQ(location.region, "United Kingdom");
    }
}

TEST_F(RecordsTest, NumbersAreSignedLittleEndian)
{
    // -60 is stored as C4 FF and would read as 65476 if taken as unsigned. 0x1234 is stored as 34
    // 12 and would read as 0x3412 with its bytes swapped.
    const std::pair<int16_t, int16_t> cases[] = {{-60, 1}, {55, 3}, {INT16_MIN, -1}, {INT16_MAX, 0x1234}};
    std::string bytes;
    for (const auto& [offset, rule] : cases)
        bytes += recordBytes("City", "Region", offset, rule);
    open(bytes);
    data_obj location;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        ReadLocationRecord(m_file, static_cast<int32_t>(i + 1), location);
        EXPECT_EQ(location.utc_offset, static_cast<double>(cases[i].first));
        EXPECT_EQ(location.dst_rule, cases[i].second);
    }
}

TEST_F(RecordsTest, ReadingReplacesEverythingAndKeepsTheRawBytes)
{
    // Padded with blanks, so the last check also shows that raw_record keeps the padding that city
    // and region lose.
    const std::string record = recordBytes("Seattle", "WA", -80, 100, " ");
    open(recordBytes("Dallas", "TX", -60, 100) + record);
    data_obj location;
    ReadLocationRecord(m_file, 1, location);
    ReadLocationRecord(m_file, 2, location);
    EXPECT_EQ(location.city, "Seattle");
    EXPECT_EQ(location.region, "WA");
    EXPECT_EQ(location.utc_offset, -80.0);
    EXPECT_EQ(location.dst_rule, 100);
    EXPECT_EQ(std::string(location.raw_record.begin(), location.raw_record.end()), record);
}

TEST_F(RecordsTest, EveryReadPositionsItself)
{
    open(recordBytes("One", "A", 1, 0) + recordBytes("Two", "A", 2, 0) + recordBytes("Three", "A", 3, 0));
    data_obj location;
    // The order jumps ahead, goes back, repeats a record and steps forward. A read that went on
    // from where the last one ended would return record 2 for the second 1.
    for (int32_t n : {3, 1, 1, 2, 3, 2, 1}) {
        ReadLocationRecord(m_file, n, location);
        // Each record carries its own number as its offset, so the offset tells which one was
        // read.
        EXPECT_EQ(location.utc_offset, n);
    }
}

TEST_F(RecordsTest, TrailingPartialRecordIsNeitherCountedNorRead)
{
    // 100 bytes: two records and 12 bytes of a third.
    const std::string two = recordBytes("One", "A", 1, 0) + recordBytes("Two", "A", 2, 0);
    const std::string partial = recordBytes("Three", "B", 3, 7).substr(0, 12);
    open(two + partial);
    // A record takes 44 bytes, and 100 / 44 is 2 with 12 bytes left over.
    EXPECT_EQ(RecordCount(m_file), 2);

    data_obj location;
    // Fills location first, so that the checks below can tell fields left alone from fields
    // cleared.
    ReadLocationRecord(m_file, 2, location);
    EXPECT_EQ(ioErrorCodeOf([&] { ReadLocationRecord(m_file, 3, location); }), 100);
    // The names and numbers stay; the raw bytes hold what could be read.
    EXPECT_EQ(location.city, "Two");
    EXPECT_EQ(location.utc_offset, 2.0);
    EXPECT_EQ(std::string(location.raw_record.begin(), location.raw_record.begin() + 12), partial);
    // Record 9 would start at byte 352, far beyond the end. The positioning still succeeds, and it
    // is the read that fails, with the same code as for a partial record.
    EXPECT_EQ(ioErrorCodeOf([&] { ReadLocationRecord(m_file, 9, location); }), 100);
    EXPECT_EQ(location.city, "Two");
}

TEST_F(RecordsTest, EmptyFileHasNoRecords)
{
    open("");
    EXPECT_EQ(RecordCount(m_file), 0);
    data_obj location;
    EXPECT_EQ(ioErrorCodeOf([&] { ReadLocationRecord(m_file, 1, location); }), 100);
}

TEST_F(RecordsTest, MissingFileRaisesCodeTwo)
{
    EXPECT_EQ(ioErrorCodeOf([&] { OpenDataFile(m_dir.file("NONE.DAT"), m_file); }), 2);
}

// Sparse files: their size costs no disk space.
TEST_F(RecordsTest, AFileOfMoreRecordsThanASigned32BitNumberCountsIsRefusedAtOpen)
{
    // Record numbers are passed as int32_t, so a record beyond this one could not be asked for.
    constexpr int64_t Largest = 2147483647;
    struct Case {
        int64_t records;
        bool opens;
    };
    // The two refused sizes fail differently if the count is cut to 32 bits: Largest + 1 turns
    // negative, but Largest * 3 becomes 2147483645, which looks like a valid count. The check
    // therefore has to be made on the wide number.
    for (const Case c : {Case{Largest, true}, Case{Largest + 1, false}, Case{Largest * 3, false}}) {
        SCOPED_TRACE(c.records);
        test::writeFileBytes(m_path, recordBytes("Park Ridge", "IL", -60, 100));
        // The 43 extra bytes are one short of another record, so the count must round down: the
        // largest allowed file still opens with them. The cast keeps the multiplication in 64
        // bits.
        std::filesystem::resize_file(m_path,
                                     static_cast<std::uintmax_t>(c.records) * LocationRecordSize + 43);
        data_file big;
        try {
            OpenDataFile(m_path, big);
            // Reached only when the open succeeded, so this fails for a size that should have been
            // refused; the catch block holds the opposite check.
            EXPECT_TRUE(c.opens);
            EXPECT_EQ(RecordCount(big), Largest);
            data_obj last;
            ReadLocationRecord(big, static_cast<int32_t>(Largest), last);
            // Growing the file fills it with zero bytes, so the last record's names are all
            // padding and read as empty.
            EXPECT_EQ(last.region, "");
            CloseDataFile(big);
        } catch (const EInOutError& error) {
            EXPECT_FALSE(c.opens) << error.message();
            // The same number appears as the 27 in the message below.
            EXPECT_EQ(error.errorCode, EFBIG);
            EXPECT_EQ(error.message(),
                      "I/O error 27 opening " + m_path + ": it is too large: " + std::to_string(c.records) +
                          " records, at most 2147483647 can be read");
            // A refused open must not leave the file open behind it.
            EXPECT_FALSE(big.file.isOpen());
        }
    }
}

TEST_F(RecordsTest, PositioningFailureReadsAsAnEmptyPlace)
{
    open(recordBytes("Dallas", "TX", -60, 1));
    data_obj location;
    ReadLocationRecord(m_file, 1, location);
    // A copy, because location is read into again below.
    const auto raw = location.raw_record;
    CloseDataFile(m_file);
    // A closed file cannot be positioned: no error, an empty place, raw bytes kept.
    EXPECT_EQ(ioErrorCodeOf([&] { ReadLocationRecord(m_file, 1, location); }), 0);
    // This differs from a failed read, which raises code 100 and leaves names and numbers as they
    // were. Here the old place must not remain, since no error tells the caller that nothing was
    // read.
    EXPECT_EQ(location.city, "");
    EXPECT_EQ(location.region, "");
    EXPECT_EQ(location.utc_offset, 0.0);
    EXPECT_EQ(location.dst_rule, 0);
    EXPECT_EQ(location.raw_record, raw);
    // Closing twice is a failure of its own, and it is raised.
    EXPECT_EQ(ioErrorCodeOf([&] { CloseDataFile(m_file); }), 103);
    // RecordCount() does raise on a closed file, unlike ReadLocationRecord(); which code it raises
    // is left open here.
    EXPECT_NE(ioErrorCodeOf([&] { RecordCount(m_file); }), 0);
}

TEST(CopyLocationTest, CopiesTheFieldsButNotTheRawRecord)
{
    data_obj source;
    source.city = "London";
    source.region = "United Kingdom";
    source.utc_offset = 0.0;
    source.dst_rule = 2;
    // The two fills differ, so a raw record copied along with the fields would show up in the loop
    // at the end.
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
    // Narrower than the trimming of stored names: a trailing NUL stays here. Trimming stops at the
    // first character that is not a blank, so "IL \t " loses only its last one.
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
    // A city of exactly 20 bytes fills its field with no terminator. One byte more is refused with
    // ERangeError in either field, not cut short.
    const auto record = encodeLocationRecord("ABCDEFGHIJKLMNOPQRST", "United Kingdom", -35, 105);
    EXPECT_EQ(std::string(record.begin(), record.end()),
              recordBytes("ABCDEFGHIJKLMNOPQRST", "United Kingdom", -35, 105));
    EXPECT_THROW(encodeLocationRecord(std::string(21, 'A'), "X", 0, 0), ERangeError);
    EXPECT_THROW(encodeLocationRecord("X", std::string(21, 'A'), 0, 0), ERangeError);
}

}  // namespace
}  // namespace zonaro
