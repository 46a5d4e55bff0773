// Settings writes killed at any moment (SIGKILL, the way a crash or a
// logout ends a program): the file is always the old whole or the new
// whole, and what a killed write left behind is gone after the next write.
// Each run forks a copy that makes one write the program makes (the six
// defaults of a first start, the 24-hour command, the Setup dialog's OK)
// and kills it after a random delay spread over the time a write takes.
// And writes that fail once their temporary file exists (a full disk, the
// file size limit, a failing flush or rename): the old file stays, the
// temporary goes, and the error says why.
#include <gtest/gtest.h>

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <signal.h>
#include <stddef.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/errors.h"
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

    // The runs go on past Runs, the spread of the delays moving towards the
    // outcome not seen yet, until a kill has come before the new file was
    // in place, one after, and one between the temporary and the rename:
    // a test whose kills all miss the write would prove nothing.
    constexpr int MaxRuns = 2000;
    std::mt19937 random(20261222);
    double spread = static_cast<double>(whole.count()) * 3 / 2;
    int old = 0, fresh = 0, strays = 0, run = 0;
    for (; run < Runs || ((old == 0 || fresh == 0 || strays == 0) && run < MaxRuns); ++run) {
        if (run >= Runs)
            spread *= fresh == 0 ? 1.05 : old == 0 ? 1 / 1.05 : 1.0;
        reset();
        const pid_t pid = startWriter(path, scenario);
        ASSERT_GT(pid, 0);
        const long wait = std::uniform_int_distribution<long>(0, static_cast<long>(spread))(random);
        const timespec pause{wait / 1000000, wait % 1000000 * 1000};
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
                scenario.name, run, old, fresh, strays, static_cast<long long>(whole.count()));
    EXPECT_GT(old, 0) << "no kill came before the new file was in place";
    EXPECT_GT(fresh, 0) << "no kill came after the write";
    EXPECT_GT(strays, 0) << "no kill came between the temporary file and the rename";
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

// Makes the given system calls of this process fail with an error from now
// on (seccomp; no privileges needed); with a byte count, only the calls that
// write that many bytes, so that the sanitizers' own writes (a probe of
// memory through a pipe) keep working.
void failSystemCalls(std::initializer_list<long> calls, int error, std::optional<uint32_t> byteCount = {})
{
    std::vector<sock_filter> program{BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
    auto left = static_cast<uint8_t>(calls.size());
    for (long call : calls)  // a match jumps past the other calls and the "allow" to the failure
        program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<uint32_t>(call),
                                   static_cast<uint8_t>(--left + 1), 0));
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    if (byteCount) {
        program.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[2])));
        program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, *byteCount, 0, 1));
    }
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | static_cast<uint32_t>(error)));
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) != 0)
        _exit(4);
}

struct FailedWrite {
    const char* name;
    std::function<void()> breakIt;  // in the writing copy, before it writes
    int error;
};

void PrintTo(const FailedWrite& c, std::ostream* out)
{
    *out << c.name;
}

class FailingSettingsWrite : public testing::TestWithParam<FailedWrite> { };

TEST_P(FailingSettingsWrite, KeepsTheOldFileRemovesTheTemporaryAndSaysWhy)
{
    const FailedWrite& c = GetParam();
    TempDir dir;
    const std::string path = dir.file("ZONARO.INI");
    writeFileBytes(path, Configured);

    // The copy that writes sends the error's text back through a pipe on
    // its standard error, which every failure above leaves working.
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        dup2(pipeEnds[1], 2);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        TIniFile ini(path);
        c.breakIt();
        try {
            ini.writeString("Options", "24Hour", "Y");
        } catch (const EIniFileException& error) {
            const std::string message = error.what();
            (void)!::write(2, message.data(), message.size());
            _exit(0);
        }
        _exit(1);
    }
    close(pipeEnds[1]);
    std::string message;
    char buffer[512];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) != 0;)
        if (got > 0)
            message.append(buffer, static_cast<std::size_t>(got));
        else if (errno != EINTR)
            break;
    close(pipeEnds[0]);
    const int status = reap(pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "status " << status << ": the write did not fail";

    EXPECT_EQ(readFileBytes(path), Configured);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1)
        << "a temporary was left";
    EXPECT_NE(message.find(path), std::string::npos) << message;
    EXPECT_NE(message.find(std::strerror(c.error)), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(
    Settings, FailingSettingsWrite,
    testing::Values(
        FailedWrite{
            "DiskFull",
            [] {
                failSystemCalls({SYS_write, SYS_pwrite64}, ENOSPC, static_cast<uint32_t>(Configured.size()));
            },
            ENOSPC},
        FailedWrite{"FileSizeLimit",
                    [] {
                        // Past 16 bytes a write gives EFBIG instead of the signal.
                        signal(SIGXFSZ, SIG_IGN);
                        const rlimit limit{16, 16};
                        setrlimit(RLIMIT_FSIZE, &limit);
                    },
                    EFBIG},
        FailedWrite{"FlushFails",
                    [] {
                        failSystemCalls({SYS_fsync, SYS_fdatasync}, EIO);
                    },
                    EIO},
        FailedWrite{"RenameFails",
                    [] {
                        failSystemCalls({SYS_rename, SYS_renameat, SYS_renameat2}, EROFS);
                    },
                    EROFS}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zonaro
