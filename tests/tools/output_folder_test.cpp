// zonaro-dat build and refresh in an output folder that holds what a killed
// run, another program or another person left there: a record of a
// replacement, links, files of other kinds under the data files' names, and
// leftovers that are no files. Nothing outside the files the tool makes is
// ever removed, renamed or written, and every refusal says what it found.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "run_tool.h"
#include "support/location_files.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace zonaro {
namespace {

namespace fs = std::filesystem;
using test::runZonaroDat;

const std::string Header = "source,region,city,offset,rule,zone\n";
const std::string JournalName = ".zonaro-dat.replacing";

// NUL-separated fields, as the record of a replacement holds them.
std::string fields(const std::vector<std::string>& values)
{
    std::string bytes;
    for (const std::string& value : values)
        bytes += value + '\0';
    return bytes;
}

class OutputFolderTest : public ::testing::Test {
protected:
    OutputFolderTest()
    {
        test::writeFileBytes(m_dir.file("zones.txt"),
                             "Rule U 2007 max - Mar Sun>=8 2:00 1:00 D\n"
                             "Rule U 2007 max - Nov Sun>=1 2:00 0 S\n"
                             "Zone Fix/Central -6:00 U C%sT\n"
                             "Zone Fix/India 5:30 - IST\n");
        const std::string command =
            "/usr/sbin/zic -d '" + m_zoneinfo.string() + "' '" + m_dir.file("zones.txt") + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        test::writeFileBytes(m_source,
                             Header +
                                 "USA,TX,Dallas,0,0,Fix/Central\n"
                                 "WORLD,India,Mumbai,0,0,Fix/India\n");
        // What no run of the tool may touch.
        fs::create_directories(m_outside / "folder");
        test::writeFileBytes((m_outside / "secret").string(), "root:*:19000:0:99999:7:::\n");
        test::writeFileBytes((m_outside / "folder" / "inside").string(), "kept");
    }

    test::ToolResult refresh(const fs::path& out, bool force = false)
    {
        std::vector<std::string> arguments{"refresh", "--now=2027-06-01T12:00Z"};
        if (force)
            arguments.push_back("--force");
        arguments.push_back(m_source);
        arguments.push_back(out.string());
        return runZonaroDat(arguments);
    }
    test::ToolResult refresh() { return refresh(m_out); }
    test::ToolResult build() { return runZonaroDat({"build", m_source, m_out.string()}); }

    static std::string bytesOf(const fs::path& path) { return test::readFileBytes(path.string()); }

    void expectOutsideUntouched() const
    {
        EXPECT_EQ(bytesOf(m_outside / "secret"), "root:*:19000:0:99999:7:::\n");
        EXPECT_EQ(bytesOf(m_outside / "folder" / "inside"), "kept");
    }

    test::TempDir m_dir;
    fs::path m_zoneinfo = m_dir.path() / "zoneinfo";
    test::ScopedEnv m_tzdir{"TZDIR", m_zoneinfo.string()};
    std::string m_source = m_dir.file("places.csv");
    fs::path m_out = m_dir.path() / "out";
    fs::path m_outside = m_dir.path() / "outside";
    const std::string m_builtUsa = test::recordBytes("Dallas", "TX", 0, 0);
    const std::string m_builtWorld = test::recordBytes("Mumbai", "India", 0, 0);
    const std::string m_fittedUsa = test::recordBytes("Dallas", "TX", -60, 106);
    const std::string m_fittedWorld = test::recordBytes("Mumbai", "India", 55, 3);
};

// A record of a replacement that names anything but the folder's own files
// and their kept copies, or a file there that is not one of them, is refused
// whole: refresh, check and build say what they found, and nothing changes.
TEST_F(OutputFolderTest, ARecordOfAReplacementThatNamesAnythingElseIsRefusedAndNothingChanges)
{
    const std::string secret = (m_outside / "secret").string();
    const std::string folder = (m_outside / "folder").string();
    const std::string v2 = fields({"zonaro-dat replacing 2"});
    struct Case {
        const char* what;
        std::string journal;
        std::string found;  // in the message
    };
    const std::vector<Case> cases = {
        // Paths elsewhere, as a journal with paths names them.
        {"a path outside, to be removed", fields({"USA.DAT", secret, ""}), "not a record"},
        {"a folder outside, to be put back", fields({"WORLD.DAT", folder, secret}), "not a record"},
        {"a name that leads outside", v2 + fields({"../outside/secret", ""}), "../outside/secret"},
        {"a kept copy outside", v2 + fields({"USA.DAT", "../outside/secret"}), "../outside/secret"},
        {"a file of another name", v2 + fields({"notes.txt", ""}), "\"notes.txt\""},
        {"a kept copy of another name", v2 + fields({"USA.DAT", "notes.txt"}), "\"notes.txt\""},
        {"a kept copy that is a folder", v2 + fields({"USA.DAT", ".USA.DAT.old-7-7"}), "not a regular file"},
        {"a data file that is not one", v2 + fields({"WORLD.DAT", ""}), "not a data file"},
        {"one file twice", v2 + fields({"USA.DAT", "", "USA.DAT", ""}), "twice"},
        {"bytes that are no record", "\x01\x02garbage", "not a record"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(m_out);
        fs::create_directories(m_out / ".USA.DAT.old-7-7");
        test::writeFileBytes((m_out / "USA.DAT").string(), m_builtUsa);
        test::writeFileBytes((m_out / "WORLD.DAT").string(), "a note, no records\n");
        test::writeFileBytes((m_out / "notes.txt").string(), "mine");
        test::writeFileBytes((m_out / JournalName).string(), c.journal);
        const std::string journalPath = (m_out / JournalName).string();

        const auto check = runZonaroDat({"check", m_out.string()});
        EXPECT_EQ(check.exitCode, 1);
        EXPECT_NE(check.out.find(journalPath + ": "), std::string::npos) << check.out;

        for (const auto& result : {refresh(), build()}) {
            EXPECT_EQ(result.exitCode, 2) << result.out << result.err;
            EXPECT_NE(result.err.find(journalPath + ": "), std::string::npos) << result.err;
            EXPECT_NE(result.err.find(c.found), std::string::npos) << result.err;
            EXPECT_NE(result.err.find("nothing was changed"), std::string::npos) << result.err;
            EXPECT_EQ(result.out.find("put back"), std::string::npos) << result.out;
        }
        expectOutsideUntouched();
        EXPECT_EQ(bytesOf(m_out / "USA.DAT"), m_builtUsa);
        EXPECT_EQ(bytesOf(m_out / "WORLD.DAT"), "a note, no records\n");
        EXPECT_EQ(bytesOf(m_out / "notes.txt"), "mine");
        EXPECT_EQ(bytesOf(m_out / JournalName), c.journal);
        EXPECT_TRUE(fs::is_directory(m_out / ".USA.DAT.old-7-7"));
    }
}

// A refresh killed between the two renames, and its folder moved: check in
// the new place says the pair is mixed, and the next refresh there puts the
// old pair back first and then fits it; a folder that now stands at the old
// place is not touched.
TEST_F(OutputFolderTest, AFolderMovedAfterAKilledRefreshIsSettledWhereItIsNow)
{
    std::string asanOptions = "verify_asan_link_order=0";
    if (const char* old = std::getenv("ASAN_OPTIONS"))
        asanOptions = std::string(old) + ":" + asanOptions;
    const test::ScopedEnv asan("ASAN_OPTIONS", asanOptions);
    ASSERT_EQ(build().exitCode, 0);
    // The first rename puts the record of the replacement in place, the
    // second USA.DAT.
    {
        const test::ScopedEnv preload("LD_PRELOAD", ZONARO_KILL_AT_RENAME);
        const test::ScopedEnv kill("ZONARO_KILL_AT_RENAME", "2");
        ASSERT_EQ(refresh().exitCode, 128 + SIGKILL);
    }
    ASSERT_EQ(bytesOf(m_out / "USA.DAT"), m_fittedUsa);
    ASSERT_EQ(bytesOf(m_out / "WORLD.DAT"), m_builtWorld);
    const fs::path moved = m_dir.path() / "moved";
    fs::rename(m_out, moved);
    fs::create_directories(m_out);
    const std::string standing = test::recordBytes("Austin", "TX", -60, 106);
    test::writeFileBytes((m_out / "USA.DAT").string(), standing);
    test::writeFileBytes((m_out / "WORLD.DAT").string(), standing);

    const auto check = runZonaroDat({"check", moved.string()});
    EXPECT_EQ(check.exitCode, 1) << check.out << check.err;
    EXPECT_NE(check.out.find("stopped half-way"), std::string::npos) << check.out;

    const auto next = refresh(moved);
    EXPECT_EQ(next.exitCode, 0) << next.err;
    EXPECT_NE(next.out.find(moved.string() +
                            ": a run that was replacing the files here was stopped half-way; "
                            "the old USA.DAT is put back"),
              std::string::npos)
        << next.out;
    EXPECT_EQ(bytesOf(moved / "USA.DAT"), m_fittedUsa);
    EXPECT_EQ(bytesOf(moved / "WORLD.DAT"), m_fittedWorld);
    EXPECT_FALSE(fs::exists(moved / JournalName));
    EXPECT_EQ(runZonaroDat({"check", moved.string()}).exitCode, 0);
    EXPECT_EQ(bytesOf(m_out / "USA.DAT"), standing);
    EXPECT_EQ(bytesOf(m_out / "WORLD.DAT"), standing);
}

// The record of the last fit is read and written only as a file of its own
// in the folder: a link there is refused, wherever it leads, and no error
// shows a line of a file that is not such a record.
TEST_F(OutputFolderTest, TheRecordOfTheLastFitIsNeverReadOrWrittenThroughALink)
{
    const fs::path record = m_out / "LASTFIT.TXT";
    const fs::path nowhere = m_outside / "made-by-refresh";
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"a link to a secret", [&] { fs::create_symlink(m_outside / "secret", record); }},
        {"a link that leads nowhere", [&] { fs::create_symlink(nowhere, record); }},
        {"a copy of a secret", [&] { test::writeFileBytes(record.string(), bytesOf(m_outside / "secret")); }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        fs::remove_all(m_out);
        ASSERT_EQ(build().exitCode, 0);
        make();
        const auto result = refresh();
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_NE(result.err.find(record.string() + ": not a"), std::string::npos) << result.err;
        EXPECT_EQ(result.err.find("root"), std::string::npos) << result.err;
        EXPECT_EQ(bytesOf(m_out / "USA.DAT"), m_builtUsa);
        EXPECT_FALSE(fs::exists(nowhere));
        expectOutsideUntouched();
    }
}

// A file in a data file's place that is no data file (by its size or by its
// records), itself or where a link leads, is kept with a message unless the
// user forces it; a link to a data file is written through as ever.
TEST_F(OutputFolderTest, AFileInADataFilesPlaceThatIsNoneIsReplacedOnlyWhenForced)
{
    const fs::path notes = m_outside / "notes.txt";
    const std::string text = "Meeting notes, Tuesday.\n";
    // As long as a record: text, where offsets and rules should be.
    const std::string recordOfText = "Forty-four bytes of a letter, and no record.";
    ASSERT_EQ(recordOfText.size(), 44u);
    const std::vector<std::tuple<const char*, std::function<void()>, fs::path, std::string>> cases = {
        {"a link to a text file", [&] { fs::create_symlink(notes, m_out / "USA.DAT"); }, notes, text},
        {"a text file of a record's size",
         [&] { test::writeFileBytes((m_out / "USA.DAT").string(), recordOfText); }, m_out / "USA.DAT",
         recordOfText},
    };
    for (const auto& [what, make, target, bytes] : cases) {
        SCOPED_TRACE(what);
        fs::remove_all(m_out);
        fs::create_directories(m_out);
        test::writeFileBytes(notes.string(), text);
        test::writeFileBytes((m_out / "WORLD.DAT").string(), m_builtWorld);
        make();
        for (const auto& result : {refresh(), build()}) {
            EXPECT_EQ(result.exitCode, 2);
            EXPECT_NE(result.err.find(target.string() + ": is not a data file"), std::string::npos)
                << result.err;
            EXPECT_NE(result.err.find("--force"), std::string::npos) << result.err;
            EXPECT_EQ(bytesOf(target), bytes);
            EXPECT_EQ(bytesOf(m_out / "WORLD.DAT"), m_builtWorld);
        }
        const auto forced = refresh(m_out, true);
        EXPECT_EQ(forced.exitCode, 0) << forced.err;
        EXPECT_EQ(bytesOf(target), m_fittedUsa);
        EXPECT_EQ(bytesOf(m_out / "WORLD.DAT"), m_fittedWorld);
    }
}

// Leftovers named as a run names its temporaries that are no regular files
// are named and left alone; the run removes the real ones and goes on.
TEST_F(OutputFolderTest, LeftoversThatAreNoFilesAreNamedAndLeftAlone)
{
    fs::create_directories(m_out / ".USA.DAT.tmp-5-5");
    test::writeFileBytes((m_out / ".USA.DAT.tmp-5-5" / "inside").string(), "kept");
    fs::create_symlink(m_outside / "secret", m_out / ".WORLD.DAT.old-5-5");
    test::writeFileBytes((m_out / ".WORLD.DAT.tmp-6-6").string(), "half");
    for (const auto& result : {refresh(), build(), refresh()}) {
        EXPECT_EQ(result.exitCode, 0) << result.err;
        for (const char* name : {".USA.DAT.tmp-5-5", ".WORLD.DAT.old-5-5"})
            EXPECT_NE(result.err.find((m_out / name).string() + ": left as it is"), std::string::npos)
                << result.err;
    }
    EXPECT_EQ(bytesOf(m_out / ".USA.DAT.tmp-5-5" / "inside"), "kept");
    EXPECT_TRUE(fs::is_symlink(m_out / ".WORLD.DAT.old-5-5"));
    EXPECT_FALSE(fs::exists(m_out / ".WORLD.DAT.tmp-6-6"));
    EXPECT_EQ(bytesOf(m_out / "USA.DAT"), m_fittedUsa);
    expectOutsideUntouched();
}

}  // namespace
}  // namespace zonaro
