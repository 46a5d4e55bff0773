// zonaro-dat refresh: the records get their offsets and rules from the tz
// database the tool is pointed at, and the pair of files is replaced whole
// or not at all, for refresh and build alike.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include <filesystem>
#include <optional>
#include <thread>
#include <utility>

#include "run_tool.h"
#include "support/location_files.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace zonaro {
namespace {

using test::runZonaroDat;

// build copies the offset and rule columns into the records, while refresh works them out from the
// zone column, so one list gives each command a different, recognisable result.
const std::string Header = "source,region,city,offset,rule,zone\n";

// Each test gets a temporary folder with its own tz database, place list and output folder, runs
// the tool as a separate process and compares the bytes and names it left. The members are
// initialised in the order they are declared, and m_zoneinfo, m_tzdir, m_source and m_out are
// built from m_dir, so m_dir has to stay first.
class RefreshTest : public ::testing::Test {
protected:
    RefreshTest()
    {
        // A database of two zones of the test's own.
        test::writeFileBytes(m_dir.file("zones.txt"),
                             "Rule U 2007 max - Mar Sun>=8 2:00 1:00 D\n"
                             "Rule U 2007 max - Nov Sun>=1 2:00 0 S\n"
                             "Zone Fix/Central -6:00 U C%sT\n"
                             "Zone Fix/India 5:30 - IST\n");
        // zic compiles the text rules into the folder that TZDIR names. The paths are in single
        // quotes because the command goes through a shell.
        const std::string command =
            "/usr/sbin/zic -d '" + m_zoneinfo.string() + "' '" + m_dir.file("zones.txt") + "'";
        // An ASSERT cannot stand in a constructor because it returns from the function, so a
        // failed zic is reported here and the test body still runs.
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
    }

    // Writes the list afresh before running the command, so it must not be called from several
    // threads at once: they would share m_source.
    test::ToolResult Run(const std::string& command, const std::string& csv)
    {
        test::writeFileBytes(m_source, csv);
        // The fixed --now pins the twelve months that are fitted, so the expected offsets and
        // rules do not depend on the day the test runs. build fits nothing and gets no such
        // argument.
        if (command == "refresh")
            return runZonaroDat({"refresh", "--now=2027-06-01T12:00Z", m_source, m_out.string()});
        return runZonaroDat({command, m_source, m_out.string()});
    }

    std::string usaBytes() const { return test::readFileBytes((m_out / "USA.DAT").string()); }
    std::string worldBytes() const { return test::readFileBytes((m_out / "WORLD.DAT").string()); }

    // Names whatever is in the output folder, dot files included, so comparing the whole list also
    // catches a temporary or a record of a replacement left behind.
    std::vector<std::string> outputNames() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_out))
            names.push_back(entry.path().filename().string());
        // A directory iterator promises no order, and the tests compare with lists in alphabetical
        // order.
        std::sort(names.begin(), names.end());
        return names;
    }

    test::TempDir m_dir;
    std::filesystem::path m_zoneinfo = m_dir.path() / "zoneinfo";
    test::ScopedEnv m_tzdir{"TZDIR", m_zoneinfo.string()};
    std::string m_source = m_dir.file("places.csv");
    std::filesystem::path m_out = m_dir.path() / "out";
    // Offset and rule are 0 in both lines, so other values in the output can only come from the
    // fit.
    const std::string m_places = Header +
        "USA,TX,Dallas,0,0,Fix/Central\n"
        "WORLD,India,Mumbai,0,0,Fix/India\n";
};

TEST_F(RefreshTest, FitsEveryPlaceInPlaceOfTheListsColumns)
{
    const auto result = Run("refresh", m_places);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // Offsets are held in tenths of an hour: -6:00 becomes -60, and 5:30 becomes 55. Dallas gets
    // rule 106 for the zone with daylight time, Mumbai 3 for the one without.
    EXPECT_EQ(usaBytes(), test::recordBytes("Dallas", "TX", -60, 106));
    EXPECT_EQ(worldBytes(), test::recordBytes("Mumbai", "India", 55, 3));
    EXPECT_NE(result.out.find("fitted to " + m_zoneinfo.string() +
                              " for 2027-06-01 12:00 UTC to 2028-06-01 12:00 UTC"),
              std::string::npos)
        << result.out;
    EXPECT_EQ(result.err, "");
}

TEST_F(RefreshTest, AFailedFitLeavesBothOldFilesWholeAndSaysWhy)
{
    // The first refresh has to succeed, so that there is a fitted pair and a LASTFIT.TXT for the
    // failing one to leave alone.
    ASSERT_EQ(Run("refresh", m_places).exitCode, 0);
    const std::string usa = usaBytes(), world = worldBytes();
    // The added line has a usable offset and rule of its own, but refresh does not fall back on
    // them when the zone is unknown.
    const auto result = Run("refresh", m_places + "WORLD,Mars,Olympus,0,3,Mars/Olympus\n");
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find("unknown time zone 'Mars/Olympus'"), std::string::npos) << result.err;
    EXPECT_EQ(usaBytes(), usa);
    EXPECT_EQ(worldBytes(), world);
    EXPECT_EQ(outputNames(), (std::vector<std::string>{"LASTFIT.TXT", "USA.DAT", "WORLD.DAT"}));
}

// The second file cannot be replaced: the first is not replaced either.
TEST_F(RefreshTest, ThePairIsReplacedTogetherOrNotAtAll)
{
    for (const std::string command : {"build", "refresh"}) {
        SCOPED_TRACE(command);
        std::filesystem::remove_all(m_out);
        // A folder under the data file's name cannot be replaced by a file, which makes the second
        // half of the pair fail.
        std::filesystem::create_directories(m_out / "WORLD.DAT");
        // Austin is not in the list, so a USA.DAT that had been replaced would differ from these
        // bytes.
        const std::string old = test::recordBytes("Austin", "TX", -60, 106);
        test::writeFileBytes((m_out / "USA.DAT").string(), old);
        const auto result = Run(command, m_places);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_NE(result.err.find((m_out / "WORLD.DAT").string()), std::string::npos) << result.err;
        EXPECT_EQ(usaBytes(), old);
        EXPECT_TRUE(std::filesystem::is_directory(m_out / "WORLD.DAT"));
        // There is no LASTFIT.TXT here: a refresh that replaced nothing records no fit either.
        EXPECT_EQ(outputNames(), (std::vector<std::string>{"USA.DAT", "WORLD.DAT"}));
    }
}

// A termination signal (Ctrl-C during a build, a service stop) that arrives
// just after the first file was replaced ends the tool only once the second
// is in place too, and leaves no temporaries behind.
TEST_F(RefreshTest, ASignalToStopBetweenTheTwoRenamesComesAfterBoth)
{
    // In a build with AddressSanitizer, its runtime stops a program that has another library
    // preloaded ahead of it. This option turns that check off; it goes after the options already
    // set because the later setting wins.
    std::string asanOptions = "verify_asan_link_order=0";
    if (const char* old = std::getenv("ASAN_OPTIONS"))
        asanOptions = std::string(old) + ":" + asanOptions;
    const test::ScopedEnv asan("ASAN_OPTIONS", asanOptions);
    for (const std::string command : {"build", "refresh"}) {
        SCOPED_TRACE(command);
        std::filesystem::remove_all(m_out);
        std::filesystem::create_directories(m_out);
        test::writeFileBytes((m_out / "USA.DAT").string(), test::recordBytes("Austin", "TX", -60, 106));
        test::writeFileBytes((m_out / "WORLD.DAT").string(), test::recordBytes("Pune", "India", 55, 3));
        test::ToolResult result;
        {
            // The dynamic linker reads LD_PRELOAD when a program starts, so this acts on the tool
            // and not on the running test. The block ends the setting before anything else is run.
            const test::ScopedEnv preload("LD_PRELOAD", ZONARO_TERMINATE_AFTER_FIRST_RENAME);
            result = Run(command, m_places);
        }
        EXPECT_EQ(result.exitCode, 128 + SIGTERM) << result.err;
        // build writes the list's own columns, refresh the fit.
        const bool fitted = command == "refresh";
        // Both files must be new although the signal came between them: after build Dallas holds 0
        // and 0, after refresh -60 and 106.
        EXPECT_EQ(usaBytes(), test::recordBytes("Dallas", "TX", fitted ? -60 : 0, fitted ? 106 : 0));
        EXPECT_EQ(worldBytes(), test::recordBytes("Mumbai", "India", fitted ? 55 : 0, fitted ? 3 : 0));
        const std::vector<std::string> names = fitted
            ? std::vector<std::string>{"LASTFIT.TXT", "USA.DAT", "WORLD.DAT"}
            : std::vector<std::string>{"USA.DAT", "WORLD.DAT"};
        EXPECT_EQ(outputNames(), names);
    }
}

// SIGKILL, which no program can hold back, at any rename of a refresh, just
// before it or just after it: the pair is whole, or it is mixed and check
// says so; the next refresh, even one that fails, leaves a whole pair and
// nothing else.
TEST_F(RefreshTest, AKillAtAnyRenameLeavesNothingTheNextRefreshDoesNotPutRight)
{
    std::string asanOptions = "verify_asan_link_order=0";
    if (const char* old = std::getenv("ASAN_OPTIONS"))
        asanOptions = std::string(old) + ":" + asanOptions;
    const test::ScopedEnv asan("ASAN_OPTIONS", asanOptions);
    // build writes the list's own columns: the old pair; refresh the new.
    const std::pair<std::string, std::string> oldPair{test::recordBytes("Dallas", "TX", 0, 0),
                                                      test::recordBytes("Mumbai", "India", 0, 0)};
    // The two pairs differ in both files, so the bytes alone tell which run each file came from.
    const std::pair<std::string, std::string> newPair{test::recordBytes("Dallas", "TX", -60, 106),
                                                      test::recordBytes("Mumbai", "India", 55, 3)};
    const std::vector<std::string> pairOnly{"USA.DAT", "WORLD.DAT"};
    const std::vector<std::string> pairAndRecord{"LASTFIT.TXT", "USA.DAT", "WORLD.DAT"};
    int kills = 0, mixed = 0;
    // Goes one rename further each time until the refresh has fewer than that many. The bound of
    // 20 only keeps the loop finite.
    for (int at = 1; at < 20; ++at) {
        int finished = 0;
        for (const bool before : {true, false}) {
            SCOPED_TRACE("killed " + std::string(before ? "before" : "after") + " rename " +
                         std::to_string(at));
            std::filesystem::remove_all(m_out);
            // Starts each case from a whole old pair, built without the preload so that its own
            // renames are not counted.
            ASSERT_EQ(Run("build", m_places).exitCode, 0);
            test::ToolResult result;
            {
                const test::ScopedEnv preload("LD_PRELOAD", ZONARO_KILL_AT_RENAME);
                const test::ScopedEnv kill("ZONARO_KILL_AT_RENAME", std::to_string(at));
                // The preloaded rename asks only whether ZONARO_KILL_BEFORE is set, not what it
                // holds, so for a kill after the rename it must not be set at all.
                std::optional<test::ScopedEnv> killBefore;
                if (before)
                    killBefore.emplace("ZONARO_KILL_BEFORE", "1");
                result = Run("refresh", m_places);
            }
            // Success means the run ended before reaching that rename, so there was no kill and
            // nothing to put right.
            if (result.exitCode == 0) {
                ++finished;
                continue;
            }
            ++kills;
            // A killed process returns no exit code of its own; the result shows 128 plus the
            // signal number, 137 for SIGKILL.
            ASSERT_EQ(result.exitCode, 128 + SIGKILL) << result.err;
            const std::pair<std::string, std::string> left{usaBytes(), worldBytes()};
            // With the record of the replacement renamed first and USA.DAT second, a kill after
            // rename 2 leaves the new USA.DAT beside the old WORLD.DAT: neither pair, so mixed.
            const bool isMixed = left != oldPair && left != newPair;
            if (isMixed) {
                ++mixed;
                // Mixed may only mean one whole old file and one whole new one, not a file cut
                // short.
                EXPECT_TRUE(left == std::pair(newPair.first, oldPair.second) ||
                            left == std::pair(oldPair.first, newPair.second));
            }
            const auto check = runZonaroDat({"check", m_out.string()});
            EXPECT_EQ(check.exitCode, isMixed ? 1 : 0) << check.out << check.err;
            if (isMixed) {
                EXPECT_NE(check.out.find("stopped half-way"), std::string::npos) << check.out;
                // A refresh that fails at its fit still puts the old pair back.
                const auto failed = Run("refresh", m_places + "WORLD,Mars,Olympus,0,3,Mars/Olympus\n");
                // This run has to come before the good refresh below, which would settle the
                // folder itself and hide whether a failing run does so.
                EXPECT_EQ(failed.exitCode, 2);
                EXPECT_NE(failed.out.find("put back"), std::string::npos) << failed.out;
                EXPECT_EQ(std::pair(usaBytes(), worldBytes()), oldPair);
                EXPECT_EQ(outputNames(), pairOnly);
            }
            // Run for whole pairs too, since a kill can leave temporaries or a record even when
            // both data files are from one run.
            const auto next = Run("refresh", m_places);
            EXPECT_EQ(next.exitCode, 0) << next.err;
            EXPECT_EQ(std::pair(usaBytes(), worldBytes()), newPair);
            EXPECT_EQ(outputNames(), pairAndRecord);
            EXPECT_EQ(runZonaroDat({"check", m_out.string()}).exitCode, 0);
        }
        // Neither the kill before nor the kill after took place, so the refresh has no rename with
        // this number and higher ones would test nothing.
        if (finished == 2)
            break;
    }
    // Without these counts the test would pass if the preload had no effect: both runs would
    // finish at the first rename and the loop would end with nothing checked.
    EXPECT_GE(kills, 4);
    EXPECT_GE(mixed, 1);
}

// Temporaries named as a run names them beside the files go; every other
// file stays.
TEST_F(RefreshTest, ARefreshRemovesTheTemporariesThatKilledRunsLeft)
{
    std::filesystem::create_directories(m_out);
    const char* strays[] = {".USA.DAT.tmp-4242-0", ".WORLD.DAT.tmp-17-3", ".USA.DAT.old-4242-0",
                            ".zonaro-dat.replacing.tmp-4242"};
    // Each name misses the pattern in one way: a letter where the number belongs, no leading dot,
    // another file's name, another ending, or no likeness at all.
    const char* others[] = {".USA.DAT.tmp-x-0", "USA.DAT.tmp-1-0", ".OTHER.DAT.tmp-1-0", ".USA.DAT.bak",
                            "notes.txt"};
    for (const char* name : strays)
        test::writeFileBytes((m_out / name).string(), "half");
    for (const char* name : others)
        test::writeFileBytes((m_out / name).string(), "kept");
    ASSERT_EQ(Run("refresh", m_places).exitCode, 0);
    for (const char* name : strays)
        EXPECT_FALSE(std::filesystem::exists(m_out / name)) << name;
    for (const char* name : others)
        EXPECT_EQ(test::readFileBytes((m_out / name).string()), "kept") << name;
}

// Runs into one folder at once take turns: none removes another's
// temporaries, and the pair is always one run's whole pair.
TEST_F(RefreshTest, RunsAtOnceIntoOneFolderLeaveOneRunsWholePair)
{
    // Written once, before the threads start, and the tool is called directly: Run would rewrite
    // the list while another run reads it.
    test::writeFileBytes(m_source, m_places);
    const std::pair<std::string, std::string> built{test::recordBytes("Dallas", "TX", 0, 0),
                                                    test::recordBytes("Mumbai", "India", 0, 0)};
    const std::pair<std::string, std::string> fitted{test::recordBytes("Dallas", "TX", -60, 106),
                                                     test::recordBytes("Mumbai", "India", 55, 3)};
    // The folder is not emptied between rounds, so the first round creates the files and the later
    // ones replace them, each with whatever order the runs happen to take.
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Each thread fills its own element, and they are read only after the joins, so no lock is
        // needed.
        test::ToolResult results[3];
        {
            std::thread a([&] {
                results[0] = runZonaroDat({"refresh", "--now=2027-06-01T12:00Z", m_source, m_out.string()});
            });
            std::thread b([&] { results[1] = runZonaroDat({"build", m_source, m_out.string()}); });
            std::thread c([&] {
                results[2] = runZonaroDat({"refresh", "--now=2027-06-01T12:00Z", m_source, m_out.string()});
            });
            a.join();
            b.join();
            c.join();
        }
        for (const auto& result : results)
            EXPECT_EQ(result.exitCode, 0) << result.err;
        const std::pair<std::string, std::string> left{usaBytes(), worldBytes()};
        EXPECT_TRUE(left == built || left == fitted);
        // LASTFIT.TXT is there whichever run came last: two of the three are refreshes, and build
        // leaves it in place.
        EXPECT_EQ(outputNames(), (std::vector<std::string>{"LASTFIT.TXT", "USA.DAT", "WORLD.DAT"}));
    }
}

TEST_F(RefreshTest, AProgramThatHasTheOldFileOpenKeepsReadingIt)
{
    // The list gives Dallas -50 and 3, which build copies, so the old file differs from the fitted
    // -60 and 106.
    ASSERT_EQ(Run("build",
                  Header +
                      "USA,TX,Dallas,-50,3,Fix/Central\n"
                      "WORLD,India,Mumbai,0,0,Fix/India\n")
                  .exitCode,
              0);
    const std::string old = usaBytes();
    // The descriptor stays with the file it opened. Replacing by rename gives the name to a new
    // file, whereas writing into the old one would change what is read here.
    const int fd = ::open((m_out / "USA.DAT").c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(Run("refresh", m_places).exitCode, 0);
    std::string seen(old.size(), '\0');
    // Both versions are one record long, so the length alone proves little; the comparison of the
    // bytes below decides.
    EXPECT_EQ(::pread(fd, seen.data(), seen.size(), 0), static_cast<ssize_t>(old.size()));
    ::close(fd);
    EXPECT_EQ(seen, old);
    EXPECT_EQ(usaBytes(), test::recordBytes("Dallas", "TX", -60, 106));
}

// As the package's program folder: links to the files elsewhere.
TEST_F(RefreshTest, WritesThroughLinksAndKeepsThem)
{
    const auto real = m_dir.path() / "var";
    std::filesystem::create_directories(real);
    std::filesystem::create_directories(m_out);
    // The links lead to files that do not exist yet, so refresh also has to create the files at
    // their ends.
    std::filesystem::create_symlink(real / "USA.DAT", m_out / "USA.DAT");
    // A relative link is resolved from the folder it stands in, not from the current folder:
    // out/../var/WORLD.DAT is the file in var.
    std::filesystem::create_symlink("../var/WORLD.DAT", m_out / "WORLD.DAT");
    ASSERT_EQ(Run("refresh", m_places).exitCode, 0);
    // A rename onto the link's own name would put a plain file in its place and leave var empty.
    EXPECT_TRUE(std::filesystem::is_symlink(m_out / "USA.DAT"));
    EXPECT_TRUE(std::filesystem::is_symlink(m_out / "WORLD.DAT"));
    EXPECT_EQ(test::readFileBytes((real / "USA.DAT").string()), test::recordBytes("Dallas", "TX", -60, 106));
    EXPECT_EQ(test::readFileBytes((real / "WORLD.DAT").string()),
              test::recordBytes("Mumbai", "India", 55, 3));
}

}  // namespace
}  // namespace zonaro
