// zonaro-dat list, lookup, check and its usage: output lines, exit codes and
// the operating system's codes of I/O errors.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "run_tool.h"
#include "support/location_files.h"
#include "support/temp_dir.h"

namespace zonaro {
namespace {

using test::recordBytes;
using test::runZonaroDat;

bool holds(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

class CommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::writeLocationFile(m_dir.file("WORLD.DAT"),
                                {{"Switzerland", "Z\xFCrich", 10, 2}, {"United Kingdom", "London", 0, 2}});
        test::writeFileBytes(m_dir.file("USA.DAT"),
                             recordBytes("Park Ridge", "IL", -60, 100, " ") +
                                 recordBytes("Dallas", "TX", -60, 100) +
                                 recordBytes("Seattle", "WA", -80, 100));
    }

    std::string dir() const { return m_dir.path().string(); }

    test::TempDir m_dir;
};

TEST_F(CommandsTest, ListPrintsEveryRecordInFileOrder)
{
    const auto result = runZonaroDat({"list", m_dir.file("WORLD.DAT")});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out,
              "1\tSwitzerland\tZürich\t10\t2\n"
              "2\tUnited Kingdom\tLondon\t0\t2\n");
    // A trailing partial record is not listed.
    test::writeFileBytes(m_dir.file("X.DAT"), recordBytes("Dallas", "TX", -60, 100) + "partial");
    EXPECT_EQ(runZonaroDat({"list", m_dir.file("X.DAT")}).out, "1\tTX\tDallas\t-60\t100\n");
    test::writeFileBytes(m_dir.file("EMPTY.DAT"), "");
    const auto empty = runZonaroDat({"list", m_dir.file("EMPTY.DAT")});
    EXPECT_EQ(empty.exitCode, 0);
    EXPECT_EQ(empty.out, "");
}

TEST_F(CommandsTest, LookupPrintsThePlaceAsStored)
{
    struct Case {
        std::string key;
        int exitCode;
        std::string out;
    };
    const Case cases[] = {
        {"USA|IL|Park Ridge", 0, "IL\tPark Ridge\t-60\t100\n"},
        {"usa|il|park ridge ", 0, "IL\tPark Ridge\t-60\t100\n"},
        {"World|united kingdom|LONDON", 0, "United Kingdom\tLondon\t0\t2\n"},
        {"WORLD|SWITZERLAND|zürich", 0, "Switzerland\tZürich\t10\t2\n"},
        {"WORLD|Switzerland|ZÜRICH", 1, "not found\n"},  // Ü is no ASCII letter
        {"USA|TX|Seattle", 1, "not found\n"},
        {"USA|IL", 1, "not found\n"},
        {"", 1, "not found\n"},
    };
    for (const Case& c : cases) {
        const auto result = runZonaroDat({"lookup", dir(), c.key});
        EXPECT_EQ(result.exitCode, c.exitCode) << c.key << "\n" << result.err;
        EXPECT_EQ(result.out, c.out) << c.key;
    }
}

TEST_F(CommandsTest, LookupReportsIoErrorsWithTheSystemCode)
{
    test::TempDir other;
    const auto missing = runZonaroDat({"lookup", other.path().string(), "USA|TX|Dallas"});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_TRUE(
        holds(missing.err, "I/O error 2 opening " + other.file("WORLD.DAT") + ": No such file or directory"))
        << missing.err;

    // WORLD.DAT is there, USA.DAT is not: the second open fails.
    test::writeFileBytes(other.file("WORLD.DAT"), "");
    const auto noUsa = runZonaroDat({"lookup", other.path().string(), "WORLD|A|B"});
    EXPECT_EQ(noUsa.exitCode, 2);
    EXPECT_TRUE(
        holds(noUsa.err, "I/O error 2 opening " + other.file("USA.DAT") + ": No such file or directory"))
        << noUsa.err;

    // An empty file cannot be searched: its record 1 is beyond the end.
    test::writeFileBytes(other.file("USA.DAT"), recordBytes("Dallas", "TX", -60, 100));
    const auto empty = runZonaroDat({"lookup", other.path().string(), "WORLD|A|B"});
    EXPECT_EQ(empty.exitCode, 2);
    EXPECT_TRUE(holds(empty.err,
                      "I/O error 100 reading record 1 of " + other.file("WORLD.DAT") +
                          ": read beyond the end of the file"))
        << empty.err;
    EXPECT_EQ(empty.out, "");
    EXPECT_EQ(runZonaroDat({"lookup", other.path().string(), "USA|TX|Dallas"}).exitCode, 0);
}

TEST_F(CommandsTest, CheckPassesAGoodPairOfFiles)
{
    const auto result = runZonaroDat({"check", dir()});
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    EXPECT_EQ(result.out, "");
}

TEST_F(CommandsTest, CheckReportsEveryKindOfFault)
{
    test::writeFileBytes(m_dir.file("USA.DAT"),
                         recordBytes("Dallas", "TX", -60, 100) +  // 1
                             recordBytes("Chicago", "IL", -60, 100) +  // 2: before 1
                             recordBytes("Park\tRidge", "IL", -60, 100) +
                             recordBytes("DALLAS", "tx", -60, 100) +  // 4: equals 1
                             recordBytes("Seattle", "WA|OR", -80, 100) + "12345");
    const auto result = runZonaroDat({"check", dir()});
    EXPECT_EQ(result.exitCode, 1);
    const std::string usa = m_dir.file("USA.DAT") + ": ";
    for (const std::string& expected :
         {usa + "records 1 and 2 are out of order", usa + "records 1 and 4 compare equal",
          usa + "record 3: city \"Park\tRidge\" holds a TAB",
          usa + "record 5: region \"WA|OR\" holds a \"|\"", usa + "5 bytes after the last whole record"})
        EXPECT_TRUE(holds(result.out, expected)) << expected << "\nin\n" << result.out;
    EXPECT_FALSE(holds(result.out, m_dir.file("WORLD.DAT")));
}

TEST_F(CommandsTest, CheckOfAMissingFileIsAnIoError)
{
    std::filesystem::remove(m_dir.file("USA.DAT"));
    const auto result = runZonaroDat({"check", dir()});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_TRUE(
        holds(result.err, "I/O error 2 opening " + m_dir.file("USA.DAT") + ": No such file or directory"))
        << result.err;
}

TEST_F(CommandsTest, CheckReportsEverythingBuildWouldRefuse)
{
    test::writeFileBytes(m_dir.file("USA.DAT"),
                         recordBytes("Adak", "AK", 30000, 100) +  // 1
                             recordBytes("Barrow", "AK", -32768, 100) +  // 2
                             recordBytes("Juneau", "AK", -90, 999) +  // 3
                             recordBytes("Nome", "AK", -90, -5) +  // 4
                             recordBytes(" Sitka", "AK", -90, 100) +  // 5
                             recordBytes("Yakutat", "AK", -90, 100) +  // 6
                             recordBytes("Dallas", "TX", -60, 100) +  // 7
                             std::string(44, '\0'));  // 8
    test::writeFileBytes(m_dir.file("WORLD.DAT"), "");
    const auto result = runZonaroDat({"check", dir()});
    EXPECT_EQ(result.exitCode, 1);
    const std::string usa = m_dir.file("USA.DAT") + ": ";
    for (const std::string& expected :
         {usa + "record 1: offset 30000 is not from -140 to 140 tenths of an hour",
          usa + "record 2: offset -32768 is not from -140 to 140",
          usa + "record 3: rule 999 is not a defined daylight-saving rule code",
          usa + "record 4: rule -5 is not a defined", usa + "record 5: city \" Sitka\" starts with a blank",
          usa + "record 6: city \"Yak\\x01utat\" holds a control character",
          usa + "record 7: region \"T\\x7FX\" holds a control character", usa + "record 8 is all NUL bytes",
          m_dir.file("WORLD.DAT") + ": holds no records; the clock cannot start with an empty data file"})
        EXPECT_TRUE(holds(result.out, expected)) << expected << "\nin\n" << result.out;
}

// What is not a regular file, in the place of a data file: refused at once.
TEST_F(CommandsTest, AFifoInThePlaceOfADataFileIsRefusedWithoutWaiting)
{
    std::filesystem::remove(m_dir.file("USA.DAT"));
    ASSERT_EQ(::mkfifo(m_dir.file("USA.DAT").c_str(), 0600), 0);
    const std::string refusal =
        "I/O error 22 opening " + m_dir.file("USA.DAT") + ": it is a FIFO, not a regular file";
    for (const std::vector<std::string>& command : {std::vector<std::string>{"check", dir()},
                                                    {"list", m_dir.file("USA.DAT")},
                                                    {"lookup", dir(), "USA|TX|Dallas"}}) {
        const auto result = runZonaroDat(command);
        EXPECT_EQ(result.exitCode, 2) << command[0];
        EXPECT_TRUE(holds(result.err, refusal)) << command[0] << ": " << result.err;
    }
}

TEST_F(CommandsTest, AFileOfMoreThanTwoToTheThirtyOneRecordsIsRefusedAsTooLarge)
{
    // Sparse: it takes no disk space.
    std::filesystem::resize_file(m_dir.file("USA.DAT"), 44ull * 2147483648ull);
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"list", m_dir.file("USA.DAT")}, {"lookup", dir(), "USA|TX|Dallas"}}) {
        const auto result = runZonaroDat(command);
        EXPECT_EQ(result.exitCode, 2) << command[0];
        EXPECT_TRUE(holds(result.err, "I/O error 27 opening " + m_dir.file("USA.DAT") + ": it is too large"))
            << command[0] << ": " << result.err;
        EXPECT_EQ(result.out, "");
    }
}

TEST_F(CommandsTest, OutputThatCannotBeWrittenIsAFailure)
{
    for (const std::vector<std::string>& command : {std::vector<std::string>{"list", m_dir.file("USA.DAT")},
                                                    {"lookup", dir(), "USA|TX|Dallas"},
                                                    {"lookup", dir(), "USA|TX|Nowhere"},
                                                    {"--help"}}) {
        const auto result = runZonaroDat(command, "/dev/full");
        EXPECT_EQ(result.exitCode, 2) << command[0];
        EXPECT_TRUE(holds(result.err, "zonaro-dat: cannot write the output: No space left on device"))
            << command[0] << ": " << result.err;
    }
}

TEST(UsageTest, HelpAndBadCommandLines)
{
    const auto help = runZonaroDat({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* command : {"build", "list", "lookup", "check"})
        EXPECT_TRUE(holds(help.out, command)) << help.out;
    EXPECT_EQ(help.err, "");

    const std::vector<std::string> bad[] = {
        {},
        {"frobnicate"},
        {"build"},
        {"build", "a.csv"},
        {"list"},
        {"list", "a", "b"},
        {"lookup", "dir"},
        {"check"},
        {"lookup", ".", "\xFF"},
    };
    for (const auto& arguments : bad) {
        const auto result = runZonaroDat(arguments);
        EXPECT_EQ(result.exitCode, 2) << (arguments.empty() ? "" : arguments[0]);
        EXPECT_TRUE(holds(result.err, "usage: zonaro-dat")) << result.err;
        EXPECT_EQ(result.out, "");
    }
}

}  // namespace
}  // namespace zonaro
