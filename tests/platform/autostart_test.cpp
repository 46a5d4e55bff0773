// The desktop's autostart entry: where it goes, what it holds (checked by
// desktop-file-validate and read back as a desktop reads its Exec line),
// when it counts as this program's, and that writing and removing it change
// all or nothing.
#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/autostart.h"
#include "platform/errors.h"
#include "support/temp_dir.h"

namespace zonaro {
namespace {

using test::readFileBytes;
using test::TempDir;
using test::writeFileBytes;

// Writes, recognises and removes autostart entries in temporary folders and checks both the
// answers and what is left on disk. Entries made by writeAutostartEntry are judged twice, by the
// external validator and by autostartStartsProgram, while hand-written ones try the latter's
// limits. The read-only cases need a user whom folder modes bind, so under root asOrdinaryUser
// hands the folder to this number, used as both user and group, and runs the check in a child
// process. The parent then inspects the files, which both processes share.
constexpr uid_t Nobody = 65534;

// desktop-file-validate's verdict on a file: its output, empty when the
// entry is valid (it prints nothing then).
std::string validatorOutput(const std::string& path)
{
    // The single quotes keep the shell from reading anything in the path, as long as the path
    // holds no single quote itself. The odd names tried below go into the program's path, not the
    // entry's. Errors are sent to standard output because the pipe carries only that.
    const std::string command = "desktop-file-validate '" + path + "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return "cannot run desktop-file-validate";
    std::string output;
    char buffer[256];
    // Long lines arrive in pieces of at most 255 characters and are simply joined again.
    while (std::fgets(buffer, sizeof buffer, pipe))
        output += buffer;
    // Closing waits for the command and gives its raw wait status, so an exit code of 1 shows as
    // 256 on Linux.
    const int status = ::pclose(pipe);
    // A validator that fails without a word must not look like a valid entry, since an empty
    // result means just that.
    if (status != 0 && output.empty())
        output = "desktop-file-validate ended with status " + std::to_string(status);
    return output;
}

TEST(Autostart, TheEntryLiesInTheAutostartFolderBesideTheSettingsFolder)
{
    // Only an absolute XDG_CONFIG_HOME counts; unset, empty and relative values all lead to
    // .config below the home folder.
    const struct {
        const char* xdgConfigHome;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/x/config", "/home/u", "/x/config/autostart/zonaro.desktop"},
        {nullptr, "/home/u", "/home/u/.config/autostart/zonaro.desktop"},
        {"", "/home/u", "/home/u/.config/autostart/zonaro.desktop"},
        {"relative/config", "/home/u", "/home/u/.config/autostart/zonaro.desktop"},
    };
    for (const auto& c : cases) {
        const std::map<std::string, const char*> env{{"XDG_CONFIG_HOME", c.xdgConfigHome}, {"HOME", c.home}};
        // Gives null for an unset variable, as getenv does. A variable listed with a null value
        // comes out the same way, which is how the second case unsets XDG_CONFIG_HOME.
        const auto lookup = [&](const char* name) -> const char* {
            const auto found = env.find(name);
            return found == env.end() ? nullptr : found->second;
        };
        // HOME is set in every case, so the folder from the second function must not turn up in a
        // result.
        EXPECT_EQ(autostartFilePath(lookup, [] { return std::string("/nowhere"); }), c.expected)
            << (c.xdgConfigHome ? c.xdgConfigHome : "(unset)");
    }
}

TEST(Autostart, TheWrittenEntryIsValidAndStartsTheProgramWhateverItsPathHolds)
{
    // Paths with what the Exec line's quoting and the string's escapes must
    // carry through: blanks, quotes, a dollar, a backslash, a percent sign,
    // a back quote and letters beyond ASCII.
    const char* const names[] = {
        "zonaro",           "my clock/zonaro", "it's \"here\"/zonaro", "$HOME/zonaro", "back\\slash/zonaro",
        "100% sure/zonaro", "`tick`/zonaro",   "Zürich – 時計/zonaro",
    };
    for (const char* name : names) {
        TempDir dir;
        const std::string program = dir.file(name);
        const std::string entry = dir.file("autostart/zonaro.desktop");
        // Neither the program nor the autostart folder exists yet: the first is not needed for
        // writing an entry, and the second is made on the way.
        writeAutostartEntry(entry, program);
        EXPECT_EQ(validatorOutput(entry), "") << name << "\n" << readFileBytes(entry);
        EXPECT_TRUE(autostartStartsProgram(entry, program)) << name << "\n" << readFileBytes(entry);
        // The paths must be equal to the end; one that merely begins with the other is another
        // program.
        EXPECT_FALSE(autostartStartsProgram(entry, program + "2")) << name;
        // Only the entry is left in the folder: no temporary file.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.file("autostart")),
                                std::filesystem::directory_iterator()),
                  1)
            << name;
    }
}

TEST(Autostart, APathAnEntryCannotHoldIsRefusedBeforeAnythingIsWritten)
{
    for (const std::string& program : {std::string("relative/zonaro"), std::string("/a\nb/zonaro"),
                                       std::string("/a\tb/zonaro"), std::string("/bad\xff/zonaro")}) {
        // A fresh folder for each path, so that an autostart folder found below can only come from
        // this attempt.
        TempDir dir;
        const std::string entry = dir.file("autostart/zonaro.desktop");
        try {
            writeAutostartEntry(entry, program);
            ADD_FAILURE() << "written for " << program;
        } catch (const EIniFileException& error) {
            EXPECT_EQ(std::string(error.what()).rfind("Unable to write to " + entry + ": ", 0), 0u)
                << error.what();
        }
        // Even the folder is missing, which shows that the path is checked before the first change
        // on disk.
        EXPECT_FALSE(std::filesystem::exists(dir.file("autostart")));
    }
}

TEST(Autostart, OnlyAnEntryThatStartsThisProgramInTheTrayCounts)
{
    const std::string program = "/opt/my clock/zonaro";
    // The first case must stay one that counts, because the link at the end points to a copy of
    // it. In the case with the escape, \s turns into a blank outside quotes and splits the path,
    // so the program would be /opt/my with clock/zonaro as its first argument.
    const struct {
        const char* name;
        std::string content;
        bool counts;
    } cases[] = {
        {"as written",
         "[Desktop Entry]\nType=Application\nName=Zonaro\nExec=\"/opt/my clock/zonaro\" --tray\n", true},
        {"edited, with comments and CR LF",
         "# mine\r\n[Desktop Entry]\r\nName=Zonaro\r\nExec = \"/opt/my clock/zonaro\"   --tray\r\n", true},
        {"blank as an escape", "[Desktop Entry]\nExec=/opt/my\\sclock/zonaro --tray\n", false},
        {"another program", "[Desktop Entry]\nExec=/usr/bin/zonaro --tray\n", false},
        {"without --tray", "[Desktop Entry]\nExec=\"/opt/my clock/zonaro\"\n", false},
        {"with more arguments", "[Desktop Entry]\nExec=\"/opt/my clock/zonaro\" --tray %U\n", false},
        {"hidden", "[Desktop Entry]\nExec=\"/opt/my clock/zonaro\" --tray\nHidden=true\n", false},
        {"in another group", "[Other]\nExec=\"/opt/my clock/zonaro\" --tray\n", false},
        {"Exec twice",
         "[Desktop Entry]\nExec=\"/opt/my clock/zonaro\" --tray\nExec=\"/opt/my clock/zonaro\" --tray\n",
         false},
        {"an open quote", "[Desktop Entry]\nExec=\"/opt/my clock/zonaro --tray\n", false},
        {"not UTF-8", "[Desktop Entry]\nName=\xff\nExec=\"/opt/my clock/zonaro\" --tray\n", false},
        {"empty", "", false},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const std::string entry = dir.file("zonaro.desktop");
        writeFileBytes(entry, c.content);
        EXPECT_EQ(autostartStartsProgram(entry, program), c.counts) << c.name;
    }

    // Nothing there, a folder, or a link to an entry that would count.
    TempDir dir;
    EXPECT_FALSE(autostartStartsProgram(dir.file("zonaro.desktop"), program));
    // The folder takes the very name the entry would have, so something exists at the path but is
    // no regular file.
    std::filesystem::create_directory(dir.file("zonaro.desktop"));
    EXPECT_FALSE(autostartStartsProgram(dir.file("zonaro.desktop"), program));
    writeFileBytes(dir.file("real.desktop"), cases[0].content);
    // The content behind the link would count, so the refusal can only be due to the link itself.
    std::filesystem::create_symlink(dir.file("real.desktop"), dir.file("link.desktop"));
    EXPECT_FALSE(autostartStartsProgram(dir.file("link.desktop"), program));
}

TEST(Autostart, RemovingTakesTheEntryAndNothingElse)
{
    TempDir dir;
    const std::string entry = dir.file("autostart/zonaro.desktop");
    writeAutostartEntry(entry, "/usr/bin/zonaro");
    // A neighbour in the same folder, which has to keep its content when the entry goes.
    writeFileBytes(dir.file("autostart/other.desktop"), "[Desktop Entry]\nExec=other\n");
    removeAutostartEntry(entry);
    EXPECT_FALSE(std::filesystem::exists(entry));
    EXPECT_EQ(readFileBytes(dir.file("autostart/other.desktop")), "[Desktop Entry]\nExec=other\n");
    // Once more, and with no folder at all: nothing to do, no error.
    removeAutostartEntry(entry);
    // An exception from either call would leave the test and fail it, so no expectation is needed.
    removeAutostartEntry(dir.file("none/zonaro.desktop"));
}

// Runs check as an ordinary user, for whom a folder's mode counts (root may
// write anywhere): the folder becomes nobody's, the check runs in a child.
void asOrdinaryUser(const TempDir& dir, const std::function<void()>& check)
{
    // Any user but root is already bound by the modes, and the check can run in this process.
    if (::geteuid() != 0) {
        check();
        return;
    }
    // The owner changes before the fork, while this process still has the right to do it. lchown
    // changes a link itself rather than its target. The iteration leaves out the top folder, which
    // therefore gets its own call; as its owner, the child can get in even if the folder is closed
    // to others.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path()))
        ASSERT_EQ(::lchown(entry.path().c_str(), Nobody, Nobody), 0);
    ASSERT_EQ(::chown(dir.path().c_str(), Nobody, Nobody), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The order matters: once the user is changed, the process may no longer change its
        // groups, so setuid comes last. The code 3 tells a failure here from a failed check, which
        // ends with 1.
        if (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)
            _exit(3);
        check();
        // Failures noted in the child stay in its own copy of the test's state, so the exit code
        // has to carry them over. _exit skips destructors and exit handlers, which leaves the
        // folder and the end of the test run to the parent.
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A child killed by a signal did not exit normally and fails here as well, whatever its code
    // would have been.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

TEST(Autostart, AReadOnlyFolderGivesAClearMessageAndChangesNothing)
{
    // Removing needs the same right as writing: taking a name out of a folder is a change to the
    // folder, whatever the mode of the file.
    const struct {
        const char* name;
        const char* before;  // nullptr: no entry there
        bool write;
    } cases[] = {
        {"writing a new entry", nullptr, true},
        {"writing over another entry", "[Desktop Entry]\nExec=/elsewhere/zonaro --tray\n", true},
        {"removing the entry", "[Desktop Entry]\nExec=/usr/bin/zonaro --tray\n", false},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const std::string folder = dir.file("autostart");
        const std::string entry = folder + "/zonaro.desktop";
        std::filesystem::create_directory(folder);
        if (c.before)
            writeFileBytes(entry, c.before);
        ::chmod(folder.c_str(), 0555);
        // The lambda may run in the child, so only its changes on disk reach the lines after it; a
        // variable set inside would be lost under root.
        asOrdinaryUser(dir, [&] {
            try {
                if (c.write)
                    writeAutostartEntry(entry, "/usr/bin/zonaro");
                else
                    removeAutostartEntry(entry);
                ADD_FAILURE() << c.name << ": no error";
            } catch (const EIniFileException& error) {
                // The text is compared whole, so it names the entry itself and not a temporary
                // file beside it.
                EXPECT_EQ(std::string(error.what()), "Unable to write to " + entry + ": Permission denied")
                    << c.name;
            }
        });
        EXPECT_EQ(std::filesystem::exists(entry), c.before != nullptr) << c.name;
        if (c.before) {
            EXPECT_EQ(readFileBytes(entry), c.before) << c.name;
        }
        // Counting the folder's contents also catches a temporary file that a failed write left
        // behind.
        EXPECT_EQ(
            std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()),
            c.before ? 1 : 0)
            << c.name;
        ::chmod(folder.c_str(), 0755);
    }
}

TEST(Autostart, AWriteOverAnEntryReplacesItWholeAndLeavesNoTemporary)
{
    TempDir dir;
    const std::string entry = dir.file("autostart/zonaro.desktop");
    std::filesystem::create_directory(dir.file("autostart"));
    // The old Name serves as a marker: it would survive if only the Exec line were exchanged.
    writeFileBytes(entry, "[Desktop Entry]\nExec=/elsewhere/zonaro --tray\nName=Old\n");
    // What a write that was killed between its temporary and the rename
    // left behind.
    writeFileBytes(dir.file("autostart/.zonaro.desktop.12345.0"), "[Desktop");
    writeAutostartEntry(entry, "/usr/bin/zonaro");
    EXPECT_TRUE(autostartStartsProgram(entry, "/usr/bin/zonaro"));
    EXPECT_EQ(readFileBytes(entry).find("Old"), std::string::npos);
    // A write also clears away a leftover that it did not make itself, here one with another
    // number in its name.
    EXPECT_FALSE(std::filesystem::exists(dir.file("autostart/.zonaro.desktop.12345.0")));
}

}  // namespace
}  // namespace zonaro
