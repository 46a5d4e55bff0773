// Settings writes killed at any moment (SIGKILL, the way a crash or a
// logout ends a program): the file is always the old whole or the new
// whole, and what a killed write left behind is gone after the next write.
// Each run forks a copy that makes one write the program makes (the six
// defaults of a first start, the 24-hour command, the Setup dialog's OK)
// and kills it after a random delay spread over the time a write takes.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/inifile.h"
#include "support/temp_dir.h"

namespace zonaro {
namespace {

using test::readFileBytes;
using test::TempDir;
using test::writeFileBytes;

const std::vector<TIniFile::KeyValue> Defaults = {
    {"Loc1", "USA|IL|Park Ridge"}, {"Loc2", "USA|NJ|Parsippany"}, {"Loc3", "USA|OH|Cleveland"},
    {"Loc4", "USA|TX|Dallas"},     {"Loc5", "USA|WA|Seattle"},    {"Loc6", "WORLD|United Kingdom|London"},
};
const std::string DefaultsFile =
    "[Locations]\nLoc1=USA|IL|Park Ridge\nLoc2=USA|NJ|Parsippany\nLoc3=USA|OH|Cleveland\n"
    "Loc4=USA|TX|Dallas\nLoc5=USA|WA|Seattle\nLoc6=WORLD|United Kingdom|London\n";

struct Scenario {
    const char* name;
    std::string before;  // "" for no file
    std::function<void(TIniFile&)> write;
    std::string after;
};

void PrintTo(const Scenario& s, std::ostream* out)
{
    *out << s.name;
}

// Waits for a child and returns how it ended.
int reap(pid_t pid)
{
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) { }
    return status;
}

pid_t startWriter(const std::string& path, const Scenario& scenario)
{
    const pid_t pid = fork();
    if (pid == 0) {
        TIniFile ini(path);
        scenario.write(ini);
        _exit(0);
    }
    return pid;
}

class KilledSettingsWrite : public testing::TestWithParam<Scenario> { };

TEST_P(KilledSettingsWrite, LeavesTheOldOrTheNewWholeAndNoStrayPastTheNextWrite)
{
    constexpr int Runs = 200;
    const Scenario& scenario = GetParam();
    TempDir dir;
    const std::string path = dir.file("ZONARO.INI");
    const auto reset = [&] {
        std::filesystem::remove(path);
        if (!scenario.before.empty())
            writeFileBytes(path, scenario.before);
    };

    // How long a whole write takes here and now, forking included: the kills
    // are spread over one and a half times that.
    reset();
    const auto start = std::chrono::steady_clock::now();
    const pid_t timed = startWriter(path, scenario);
    ASSERT_GT(timed, 0);
    ASSERT_EQ(reap(timed), 0);
    const auto whole =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    ASSERT_EQ(readFileBytes(path), scenario.after);

    std::mt19937 random(20261222);
    std::uniform_int_distribution<long> delay(0, whole.count() * 3 / 2);
    int old = 0, fresh = 0, strays = 0;
    for (int run = 0; run < Runs; ++run) {
        reset();
        const pid_t pid = startWriter(path, scenario);
        ASSERT_GT(pid, 0);
        const timespec pause{0, delay(random) * 1000};
        nanosleep(&pause, nullptr);
        kill(pid, SIGKILL);
        reap(pid);

        const std::string found = std::filesystem::exists(path) ? readFileBytes(path) : std::string();
        if (found == scenario.before)
            ++old;
        else if (found == scenario.after)
            ++fresh;
        else
            FAIL() << "run " << run << " left a partial file:\n" << found;
        strays += static_cast<int>(std::distance(std::filesystem::directory_iterator(dir.path()), {})) -
            (std::filesystem::exists(path) ? 1 : 0);

        // The next write, by a copy that is not killed, clears what is left.
        TIniFile(path).writeString("Options", "Next", "1");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "run " << run;
    }
    std::printf("%s: %d runs, %d old, %d new, %d stray temporaries left by a kill (whole write %lld us)\n",
                scenario.name, Runs, old, fresh, strays, static_cast<long long>(whole.count()));
    EXPECT_EQ(old + fresh, Runs);
}

const std::string Configured = DefaultsFile + "\n[Options]\n24Hour=N\n";
const Scenario scenarios[] = {
    {"FirstStart", "", [](TIniFile& ini) { ini.writeStrings("Locations", Defaults); }, DefaultsFile},
    {"TwentyFourHourCommand", Configured, [](TIniFile& ini) { ini.writeString("Options", "24Hour", "Y"); },
     DefaultsFile + "\n[Options]\n24Hour=Y\n"},
    {"SetupOk", Configured, [](TIniFile& ini) { ini.writeString("Locations", "Loc3", "WORLD|Japan|Tokyo"); },
     "[Locations]\nLoc1=USA|IL|Park Ridge\nLoc2=USA|NJ|Parsippany\nLoc3=WORLD|Japan|Tokyo\n"
     "Loc4=USA|TX|Dallas\nLoc5=USA|WA|Seattle\nLoc6=WORLD|United Kingdom|London\n\n[Options]\n24Hour=N\n"},
};
INSTANTIATE_TEST_SUITE_P(Settings, KilledSettingsWrite, testing::ValuesIn(scenarios),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zonaro
