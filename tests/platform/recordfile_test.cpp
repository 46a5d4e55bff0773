#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

#include "platform/errors.h"
#include "platform/recordfile.h"
#include "support/io_error.h"
#include "support/temp_dir.h"

namespace zonaro {
namespace {

using test::IoErrorCodeOf;
using test::TempDir;
using test::WriteFileBytes;

constexpr std::size_t RecordSize = 44;

// n records, each filled with the letter 'A' + its index, then tail bytes.
std::string Records(int n, std::size_t tail = 0)
{
    std::string bytes;
    for (int i = 0; i < n; ++i)
        bytes += std::string(RecordSize, static_cast<char>('A' + i));
    return bytes + std::string(tail, 'z');
}

TEST(RecordFile, ReadsWholeRecordsAndIgnoresAPartialTrailingOne)
{
    TempDir dir;
    WriteFileBytes(dir.file("LOC.DAT"), Records(2, 12));  // 100 bytes
    RecordFile file;
    file.Open(dir.file("LOC.DAT"), RecordSize);
    EXPECT_EQ(file.SizeInRecords(), 2);

    std::string record(RecordSize, '\0');
    ASSERT_TRUE(file.Seek(1));
    EXPECT_EQ(file.SizeInRecords(), 2);  // counting leaves the position alone
    file.Read(record.data());
    EXPECT_EQ(record, std::string(RecordSize, 'B'));
    ASSERT_TRUE(file.Seek(0));
    file.Read(record.data());
    EXPECT_EQ(record, std::string(RecordSize, 'A'));

    EXPECT_TRUE(file.Seek(2));  // positioning past the end succeeds
    EXPECT_EQ(IoErrorCodeOf([&] { file.Read(record.data()); }), 100);
    EXPECT_TRUE(file.Seek(50));
    EXPECT_EQ(IoErrorCodeOf([&] { file.Read(record.data()); }), 100);
    file.Close();
    EXPECT_FALSE(file.IsOpen());
}

TEST(RecordFile, ExactAndEmptyFiles)
{
    TempDir dir;
    WriteFileBytes(dir.file("EXACT.DAT"), Records(2));
    WriteFileBytes(dir.file("EMPTY.DAT"), "");
    std::string record(RecordSize, '\0');
    RecordFile exact, empty;
    exact.Open(dir.file("EXACT.DAT"), RecordSize);
    empty.Open(dir.file("EMPTY.DAT"), RecordSize);
    EXPECT_EQ(exact.SizeInRecords(), 2);
    EXPECT_EQ(empty.SizeInRecords(), 0);
    exact.Seek(2);
    empty.Seek(0);
    EXPECT_EQ(IoErrorCodeOf([&] { exact.Read(record.data()); }), 100);
    EXPECT_EQ(IoErrorCodeOf([&] { empty.Read(record.data()); }), 100);
}

TEST(RecordFile, FailuresCarryTheirCodes)
{
    TempDir dir;
    RecordFile file;
    char record[RecordSize];
    EXPECT_EQ(IoErrorCodeOf([&] { file.Open(dir.file("MISSING.DAT"), RecordSize); }), 2);
    EXPECT_FALSE(file.IsOpen());
    EXPECT_FALSE(file.Seek(0));
    EXPECT_EQ(IoErrorCodeOf([&] { file.Read(record); }), 103);
    EXPECT_EQ(IoErrorCodeOf([&] { file.SizeInRecords(); }), 103);
    EXPECT_EQ(IoErrorCodeOf([&] { file.Close(); }), 103);

    // The system opens a folder read-only as if it were a file; the open
    // refuses it, so a folder in a data file's place fails at once rather
    // than at its first read, with a record count made up from the folder's
    // size.
    EXPECT_EQ(IoErrorCodeOf([&] { file.Open(dir.path().string(), RecordSize); }), EISDIR);
    EXPECT_FALSE(file.IsOpen());
    WriteFileBytes(dir.file("LOC.DAT"), Records(1));
    file.Open(dir.file("LOC.DAT"), RecordSize);
    EXPECT_EQ(IoErrorCodeOf([&] { file.Open(dir.path().string(), RecordSize); }), EISDIR);
    EXPECT_FALSE(file.IsOpen());
}

} // namespace
} // namespace zonaro
