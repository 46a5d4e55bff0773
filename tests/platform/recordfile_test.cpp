#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <functional>
#include <thread>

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

// The text of the I/O error an operation raises, "" when it raises none.
std::string IoErrorTextOf(const std::function<void()>& operation)
{
    try {
        operation();
    } catch (const EInOutError& error) {
        return error.Message();
    }
    return "";
}

TEST(RecordFile, FailuresNameTheFileWhatWasDoneAndWhyBesideTheCode)
{
    TempDir dir;
    const std::string missing = dir.file("MISSING.DAT");
    const std::string short_ = dir.file("SHORT.DAT");
    WriteFileBytes(short_, Records(1, 10));
    RecordFile file;
    EXPECT_EQ(IoErrorTextOf([&] { file.Open(missing, RecordSize); }),
              "I/O error 2 opening " + missing + ": No such file or directory");
    EXPECT_EQ(IoErrorTextOf([&] { file.Open(dir.path().string(), RecordSize); }),
              "I/O error 21 opening " + dir.path().string() + ": Is a directory");
    file.Open(short_, RecordSize);
    char record[RecordSize];
    ASSERT_TRUE(file.Seek(1));
    EXPECT_EQ(IoErrorTextOf([&] { file.Read(record); }),
              "I/O error 100 reading record 2 of " + short_ + ": read beyond the end of the file");
}

// Files that are not regular ones, made in a folder under a name.
struct NotAFile {
    const char* name;
    std::function<void(const std::string&)> make;
    const char* kind;
};

void PrintTo(const NotAFile& n, std::ostream* out)
{
    *out << n.name;
}

class RecordFileNotRegular : public testing::TestWithParam<NotAFile> {};

TEST_P(RecordFileNotRegular, IsRefusedAtOnceWithoutWaiting)
{
    TempDir dir;
    const std::string path = dir.file("WORLD.DAT");
    GetParam().make(path);
    // Should the open wait (for a FIFO's writer), one comes after a while,
    // the open succeeds, and the test fails instead of hanging.
    std::atomic<bool> done = false;
    std::thread writer([&] {
        for (int i = 0; i < 100 && !done; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        }
    });
    RecordFile file;
    const std::string text = IoErrorTextOf([&] { file.Open(path, RecordSize); });
    done = true;
    writer.join();
    EXPECT_EQ(text, "I/O error 22 opening " + path + ": it is " + GetParam().kind + ", not a regular file");
    EXPECT_FALSE(file.IsOpen());
}

const NotAFile notFiles[] = {
    {"Fifo", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, "a FIFO"},
    {"LinkToADevice", [](const std::string& path) { ASSERT_EQ(::symlink("/dev/null", path.c_str()), 0); },
     "a character device"},
};
INSTANTIATE_TEST_SUITE_P(RecordFile, RecordFileNotRegular, testing::ValuesIn(notFiles),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zonaro
