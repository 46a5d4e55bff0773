// The real program, run in a virtual X display: a normal close ends it with
// exit code 0, a failed start with exit code 1 after its report, a display
// that cannot be opened with exit code 1 and one line. Windows are closed
// the way a window manager closes them (WM_DELETE_WINDOW). Run under
// tools/xvfb.sh, which provides the display.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/location_files.h"
#include "support/temp_dir.h"

namespace zonaro::test {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// The virtual display tools/xvfb.sh started for the test (see CMakeLists.txt).
std::string TestDisplay()
{
    const char* display = std::getenv("DISPLAY");
    return display ? display : "";
}

// A display number no X server has taken: neither its lock file nor its
// socket exists.
std::string UnusedDisplay()
{
    for (int number = 900;; ++number) {
        const std::string n = std::to_string(number);
        if (!fs::exists("/tmp/.X" + n + "-lock") && !fs::exists("/tmp/.X11-unix/X" + n))
            return ":" + n;
    }
}

// The program, started from its own folder with its own settings folder.
class ProgramRun {
public:
    ProgramRun(const fs::path& exe, const fs::path& home, const std::string& display)
    {
        const std::string log = (home / "stderr.txt").string();
        logPath_ = log;
        pid_ = fork();
        if (pid_ == 0) {
            setenv("DISPLAY", display.c_str(), 1);
            setenv("QT_QPA_PLATFORM", "xcb", 1);
            setenv("HOME", home.c_str(), 1);
            setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
            setenv("XDG_RUNTIME_DIR", (home / "runtime").c_str(), 1);
            // In a sanitizer build: the X keyboard library reads past a
            // string end in a way only the strict string checks object to.
            if (const char* asan = std::getenv("ASAN_OPTIONS"))
                setenv("ASAN_OPTIONS", (std::string(asan) + ":strict_string_checks=0").c_str(), 1);
            const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(out, STDOUT_FILENO);
            dup2(out, STDERR_FILENO);
            execl(exe.c_str(), "zonaro", static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~ProgramRun()
    {
        if (pid_ > 0 && !exitCode_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    // The exit code, or nothing when it is still running after the wait.
    std::optional<int> Wait(std::chrono::milliseconds limit)
    {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!exitCode_ && std::chrono::steady_clock::now() < end) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_)
                exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            else
                std::this_thread::sleep_for(20ms);
        }
        return exitCode_;
    }
    std::string Output() const { return ReadFileBytes(logPath_); }

private:
    pid_t pid_ = -1;
    std::optional<int> exitCode_;
    std::string logPath_;
};

// Talks to the display as a window manager would.
class WindowSystem {
public:
    explicit WindowSystem(const std::string& display) : connection_(xcb_connect(display.c_str(), nullptr))
    {
        if (xcb_connection_has_error(connection_))
            return;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        protocols_ = Atom("WM_PROTOCOLS");
        deleteWindow_ = Atom("WM_DELETE_WINDOW");
    }
    ~WindowSystem() { xcb_disconnect(connection_); }
    bool Connected() const { return root_ != 0; }

    // Waits for a mapped top-level window and returns it with its title.
    std::optional<std::pair<xcb_window_t, std::string>> WaitForWindow(std::chrono::milliseconds limit)
    {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            for (xcb_window_t window : TopLevels())
                if (IsViewable(window))
                    return std::make_pair(window, Title(window));
            std::this_thread::sleep_for(50ms);
        }
        return std::nullopt;
    }

    void Close(xcb_window_t window)
    {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = protocols_;
        message.data.data32[0] = deleteWindow_;
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
        xcb_flush(connection_);
    }

private:
    xcb_atom_t Atom(const char* name)
    {
        auto* reply = xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, std::strlen(name), name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : 0;
        std::free(reply);
        return atom;
    }
    std::vector<xcb_window_t> TopLevels()
    {
        std::vector<xcb_window_t> windows;
        if (auto* tree = xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_), nullptr)) {
            const xcb_window_t* children = xcb_query_tree_children(tree);
            windows.assign(children, children + xcb_query_tree_children_length(tree));
            std::free(tree);
        }
        return windows;
    }
    bool IsViewable(xcb_window_t window)
    {
        auto* attributes = xcb_get_window_attributes_reply(
            connection_, xcb_get_window_attributes(connection_, window), nullptr);
        const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(attributes);
        return viewable;
    }
    std::string Title(xcb_window_t window)
    {
        std::string title;
        auto* reply = xcb_get_property_reply(
            connection_,
            xcb_get_property(connection_, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
            nullptr);
        if (reply) {
            title.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                         static_cast<std::size_t>(xcb_get_property_value_length(reply)));
            std::free(reply);
        }
        return title;
    }

    xcb_connection_t* connection_;
    xcb_window_t root_ = 0;
    xcb_atom_t protocols_ = 0;
    xcb_atom_t deleteWindow_ = 0;
};

class ProgramExitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* build = std::getenv("ZONARO_BUILD_DIR");
        ASSERT_TRUE(build) << "ZONARO_BUILD_DIR names the build folder";
        // A copy of the program in a folder of its own: its data files are
        // the ones beside it.
        exe_ = dir_.path() / "bin" / "zonaro";
        fs::create_directories(exe_.parent_path());
        fs::copy_file(fs::path(build) / "zonaro", exe_);
        fs::create_directories(dir_.path() / "runtime");
        fs::permissions(dir_.path() / "runtime", fs::perms::owner_all);
        ASSERT_FALSE(display_.empty()) << "no DISPLAY: run under tools/xvfb.sh";
    }
    std::string SettingsFile() const { return (dir_.path() / "config/zonaro/ZONARO.INI").string(); }

    TempDir dir_;
    fs::path exe_;
    std::string display_ = TestDisplay();
};

TEST_F(ProgramExitTest, ClosingTheMainWindowEndsWithCodeZero)
{
    WriteFixtureDataFiles(exe_.parent_path().string() + "/");
    WindowSystem windows(display_);
    ASSERT_TRUE(windows.Connected());
    ProgramRun run(exe_, dir_.path(), display_);

    const auto window = windows.WaitForWindow(60s);
    ASSERT_TRUE(window) << run.Output();
    EXPECT_EQ(window->second, "Zonaro");
    windows.Close(window->first);
    EXPECT_EQ(run.Wait(60s), 0) << run.Output();
    EXPECT_EQ(run.Output(), "");  // no console noise
    EXPECT_NE(ReadFileBytes(SettingsFile()).find("Loc6=WORLD|United Kingdom|London"), std::string::npos);
}

TEST_F(ProgramExitTest, AProgramFolderWhoseNameIsNotUtf8HoldsItsDataFiles)
{
    // Bytes that are no UTF-8: the folder's name must come out exactly.
    const fs::path folder = dir_.path() / "bin-\xFF\xFE";
    fs::create_directories(folder);
    fs::rename(exe_, folder / "zonaro");
    exe_ = folder / "zonaro";
    WriteFixtureDataFiles(folder.string() + "/");
    WindowSystem windows(display_);
    ASSERT_TRUE(windows.Connected());
    ProgramRun run(exe_, dir_.path(), display_);

    const auto window = windows.WaitForWindow(60s);
    ASSERT_TRUE(window) << run.Output();
    windows.Close(window->first);
    EXPECT_EQ(run.Wait(60s), 0) << run.Output();
    EXPECT_EQ(run.Output(), "");
    EXPECT_NE(ReadFileBytes(SettingsFile()).find("Loc6=WORLD|United Kingdom|London"), std::string::npos);
}

TEST_F(ProgramExitTest, MissingDataFileIsReportedAndEndsWithCodeOne)
{
    WindowSystem windows(display_);
    ASSERT_TRUE(windows.Connected());
    ProgramRun run(exe_, dir_.path(), display_);

    // The report's message box is the only window that ever shows.
    const auto report = windows.WaitForWindow(60s);
    ASSERT_TRUE(report) << run.Output();
    EXPECT_EQ(report->second, "Zonaro");
    EXPECT_EQ(run.Wait(0ms), std::nullopt) << "the report waits for the user";
    windows.Close(report->first);
    EXPECT_EQ(run.Wait(60s), 1) << run.Output();
    EXPECT_EQ(run.Output(), "I/O error 2 opening " + exe_.parent_path().string() +
                                "/WORLD.DAT: No such file or directory\n");
    EXPECT_FALSE(fs::exists(SettingsFile()));
}

TEST_F(ProgramExitTest, DisplayThatCannotBeOpenedIsOneLineAndExitCodeOne)
{
    WriteFixtureDataFiles(exe_.parent_path().string() + "/");
    const std::string display = UnusedDisplay();
    ProgramRun run(exe_, dir_.path(), display);

    EXPECT_EQ(run.Wait(60s), 1) << run.Output();
    EXPECT_EQ(run.Output(), "zonaro: cannot open the display " + display + "\n");
    EXPECT_FALSE(fs::exists(SettingsFile()));
}

} // namespace
} // namespace zonaro::test
