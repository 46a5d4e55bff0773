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

using test::ioErrorCodeOf;
using test::TempDir;
using test::writeFileBytes;

constexpr std::size_t RecordSize = 44;

// n records, each filled with the letter 'A' + its index, then tail bytes.
std::string records(int n, std::size_t tail = 0)
{
    std::string bytes;
    for (int i = 0; i < n; ++i)
        bytes += std::string(RecordSize, static_cast<char>('A' + i));
    return bytes + std::string(tail, 'z');
}

TEST(RecordFile, ReadsWholeRecordsAndIgnoresAPartialTrailingOne)
{
    TempDir dir;
    writeFileBytes(dir.file("LOC.DAT"), records(2, 12));  // 100 bytes
    RecordFile file;
    file.open(dir.file("LOC.DAT"), RecordSize);
    EXPECT_EQ(file.sizeInRecords(), 2);

    std::string record(RecordSize, '\0');
    ASSERT_TRUE(file.seek(1));
    EXPECT_EQ(file.sizeInRecords(), 2);  // counting leaves the position alone
    file.read(record.data());
    EXPECT_EQ(record, std::string(RecordSize, 'B'));
    ASSERT_TRUE(file.seek(0));
    file.read(record.data());
    EXPECT_EQ(record, std::string(RecordSize, 'A'));

    EXPECT_TRUE(file.seek(2));  // positioning past the end succeeds
    EXPECT_EQ(ioErrorCodeOf([&] { file.read(record.data()); }), 100);
    EXPECT_TRUE(file.seek(50));
    EXPECT_EQ(ioErrorCodeOf([&] { file.read(record.data()); }), 100);
    file.close();
    EXPECT_FALSE(file.isOpen());
}

TEST(RecordFile, ExactAndEmptyFiles)
{
    TempDir dir;
    writeFileBytes(dir.file("EXACT.DAT"), records(2));
    writeFileBytes(dir.file("EMPTY.DAT"), "");
    std::string record(RecordSize, '\0');
    RecordFile exact, empty;
    exact.open(dir.file("EXACT.DAT"), RecordSize);
    empty.open(dir.file("EMPTY.DAT"), RecordSize);
    EXPECT_EQ(exact.sizeInRecords(), 2);
    EXPECT_EQ(empty.sizeInRecords(), 0);
    exact.seek(2);
    empty.seek(0);
    EXPECT_EQ(ioErrorCodeOf([&] { exact.read(record.data()); }), 100);
    EXPECT_EQ(ioErrorCodeOf([&] { empty.read(record.data()); }), 100);
}

TEST(RecordFile, FailuresCarryTheirCodes)
{
    TempDir dir;
    RecordFile file;
    char record[RecordSize];
    EXPECT_EQ(ioErrorCodeOf([&] { file.open(dir.file("MISSING.DAT"), RecordSize); }), 2);
    EXPECT_FALSE(file.isOpen());
    EXPECT_FALSE(file.seek(0));
    EXPECT_EQ(ioErrorCodeOf([&] { file.read(record); }), 103);
    EXPECT_EQ(ioErrorCodeOf([&] { file.sizeInRecords(); }), 103);
    EXPECT_EQ(ioErrorCodeOf([&] { file.close(); }), 103);

    // The system opens a folder read-only as if it were a file; the open
    // refuses it, so a folder in a data file's place fails at once rather
    // than at its first read, with a record count made up from the folder's
    // size.
    EXPECT_EQ(ioErrorCodeOf([&] { file.open(dir.path().string(), RecordSize); }), EISDIR);
    EXPECT_FALSE(file.isOpen());
    writeFileBytes(dir.file("LOC.DAT"), records(1));
    file.open(dir.file("LOC.DAT"), RecordSize);
    EXPECT_EQ(ioErrorCodeOf([&] { file.open(dir.path().string(), RecordSize); }), EISDIR);
    EXPECT_FALSE(file.isOpen());
}

// The text of the I/O error an operation raises, "" when it raises none.
std::string ioErrorTextOf(const std::function<void()>& operation)
{
    try {
        operation();
    } catch (const EInOutError& error) {
        return error.message();
    }
    return "";
}

TEST(RecordFile, FailuresNameTheFileWhatWasDoneAndWhyBesideTheCode)
{
    TempDir dir;
    const std::string missing = dir.file("MISSING.DAT");
    const std::string shortFile = dir.file("SHORT.DAT");
    writeFileBytes(shortFile, records(1, 10));
    RecordFile file;
    EXPECT_EQ(ioErrorTextOf([&] { file.open(missing, RecordSize); }),
              "I/O error 2 opening " + missing + ": No such file or directory");
    EXPECT_EQ(ioErrorTextOf([&] { file.open(dir.path().string(), RecordSize); }),
              "I/O error 21 opening " + dir.path().string() + ": Is a directory");
    file.open(shortFile, RecordSize);
    char record[RecordSize];
    ASSERT_TRUE(file.seek(1));
    EXPECT_EQ(ioErrorTextOf([&] { file.read(record); }),
              "I/O error 100 reading record 2 of " + shortFile + ": read beyond the end of the file");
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

class RecordFileNotRegular : public testing::TestWithParam<NotAFile> { };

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
    const std::string text = ioErrorTextOf([&] { file.open(path, RecordSize); });
    done = true;
    writer.join();
    EXPECT_EQ(text, "I/O error 22 opening " + path + ": it is " + GetParam().kind + ", not a regular file");
    EXPECT_FALSE(file.isOpen());
}

const NotAFile notFiles[] = {
    {"Fifo", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, "a FIFO"},
    {"LinkToADevice", [](const std::string& path) { ASSERT_EQ(::symlink("/dev/null", path.c_str()), 0); },
     "a character device"},
};
INSTANTIATE_TEST_SUITE_P(RecordFile, RecordFileNotRegular, testing::ValuesIn(notFiles),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zonaro
