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
std::string testDisplay()
{
    const char* display = std::getenv("DISPLAY");
    return display ? display : "";
}

// A display number no X server has taken: neither its lock file nor its
// socket exists.
std::string unusedDisplay()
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
        m_logPath = log;
        m_pid = fork();
        if (m_pid == 0) {
            if (display.empty())
                unsetenv("DISPLAY");
            else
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
        if (m_pid > 0 && !m_exitCode) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }

    // The exit code, or nothing when it is still running after the wait.
    std::optional<int> wait(std::chrono::milliseconds limit)
    {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!m_exitCode && std::chrono::steady_clock::now() < end) {
            int status = 0;
            if (waitpid(m_pid, &status, WNOHANG) == m_pid)
                m_exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            else
                std::this_thread::sleep_for(20ms);
        }
        return m_exitCode;
    }
    std::string output() const { return readFileBytes(m_logPath); }

private:
    pid_t m_pid = -1;
    std::optional<int> m_exitCode;
    std::string m_logPath;
};

// Talks to the display as a window manager would.
class WindowSystem {
public:
    explicit WindowSystem(const std::string& display) : m_connection(xcb_connect(display.c_str(), nullptr))
    {
        if (xcb_connection_has_error(m_connection))
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        m_protocols = atom("WM_PROTOCOLS");
        m_deleteWindow = atom("WM_DELETE_WINDOW");
    }
    ~WindowSystem() { xcb_disconnect(m_connection); }
    bool connected() const { return m_root != 0; }

    // Waits for a mapped top-level window and returns it with its title.
    std::optional<std::pair<xcb_window_t, std::string>> waitForWindow(std::chrono::milliseconds limit)
    {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            for (xcb_window_t window : topLevels())
                if (isViewable(window))
                    return std::make_pair(window, title(window));
            std::this_thread::sleep_for(50ms);
        }
        return std::nullopt;
    }

    void close(xcb_window_t window)
    {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = m_protocols;
        message.data.data32[0] = m_deleteWindow;
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(m_connection);
    }

private:
    xcb_atom_t atom(const char* name)
    {
        auto* reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, std::strlen(name), name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : 0;
        std::free(reply);
        return atom;
    }
    std::vector<xcb_window_t> topLevels()
    {
        std::vector<xcb_window_t> windows;
        if (auto* tree = xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), nullptr)) {
            const xcb_window_t* children = xcb_query_tree_children(tree);
            windows.assign(children, children + xcb_query_tree_children_length(tree));
            std::free(tree);
        }
        return windows;
    }
    bool isViewable(xcb_window_t window)
    {
        auto* attributes = xcb_get_window_attributes_reply(
            m_connection, xcb_get_window_attributes(m_connection, window), nullptr);
        const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(attributes);
        return viewable;
    }
    std::string title(xcb_window_t window)
    {
        std::string title;
        auto* reply = xcb_get_property_reply(
            m_connection,
            xcb_get_property(m_connection, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
            nullptr);
        if (reply) {
            title.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                         static_cast<std::size_t>(xcb_get_property_value_length(reply)));
            std::free(reply);
        }
        return title;
    }

    xcb_connection_t* m_connection;
    xcb_window_t m_root = 0;
    xcb_atom_t m_protocols = 0;
    xcb_atom_t m_deleteWindow = 0;
};

// An X server of the test's own, which the test can stop.
class OwnXServer {
public:
    OwnXServer()
    {
        int ready[2];
        if (pipe(ready) != 0)
            return;
        m_pid = fork();
        if (m_pid == 0) {
            close(ready[0]);
            const std::string fd = std::to_string(ready[1]);
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                   "-noreset", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(ready[1]);
        // Xvfb writes its display's number once it takes connections.
        std::string number;
        char c = 0;
        while (read(ready[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(ready[0]);
        if (!number.empty())
            m_display = ":" + number;
    }
    ~OwnXServer() { stop(); }
    const std::string& display() const { return m_display; }
    void stop()
    {
        if (m_pid <= 0)
            return;
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

private:
    pid_t m_pid = -1;
    std::string m_display;
};

class ProgramExitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* build = std::getenv("ZONARO_BUILD_DIR");
        ASSERT_TRUE(build) << "ZONARO_BUILD_DIR names the build folder";
        // A copy of the program in a folder of its own: its data files are
        // the ones beside it.
        m_exe = m_dir.path() / "bin" / "zonaro";
        fs::create_directories(m_exe.parent_path());
        fs::copy_file(fs::path(build) / "zonaro", m_exe);
        fs::create_directories(m_dir.path() / "runtime");
        fs::permissions(m_dir.path() / "runtime", fs::perms::owner_all);
        ASSERT_FALSE(m_display.empty()) << "no DISPLAY: run under tools/xvfb.sh";
    }
    std::string settingsFile() const { return (m_dir.path() / "config/zonaro/ZONARO.INI").string(); }

    // Starts the program beside data files of its own, closes its window the
    // way a window manager does, and checks a clean end: exit code 0, not a
    // word on the console, and the first start's defaults in the settings.
    void expectACleanRunFrom(const fs::path& folder)
    {
        writeFixtureDataFiles(folder.string() + "/");
        WindowSystem windows(m_display);
        ASSERT_TRUE(windows.connected());
        ProgramRun run(m_exe, m_dir.path(), m_display);

        const auto window = windows.waitForWindow(60s);
        ASSERT_TRUE(window) << run.output();
        EXPECT_EQ(window->second, "Zonaro");
        windows.close(window->first);
        EXPECT_EQ(run.wait(60s), 0) << run.output();
        EXPECT_EQ(run.output(), "");  // no console noise
        EXPECT_NE(readFileBytes(settingsFile()).find("Loc6=WORLD|United Kingdom|London"), std::string::npos);
    }

    TempDir m_dir;
    fs::path m_exe;
    std::string m_display = testDisplay();
};

TEST_F(ProgramExitTest, ClosingTheMainWindowEndsWithCodeZero)
{
    expectACleanRunFrom(m_exe.parent_path());
}

TEST_F(ProgramExitTest, AProgramFolderWhoseNameIsNotUtf8HoldsItsDataFiles)
{
    // Bytes that are no UTF-8: the folder's name must come out exactly.
    const fs::path folder = m_dir.path() / "bin-\xFF\xFE";
    fs::create_directories(folder);
    fs::rename(m_exe, folder / "zonaro");
    m_exe = folder / "zonaro";
    expectACleanRunFrom(folder);
}

TEST_F(ProgramExitTest, MissingDataFileIsReportedAndEndsWithCodeOne)
{
    WindowSystem windows(m_display);
    ASSERT_TRUE(windows.connected());
    ProgramRun run(m_exe, m_dir.path(), m_display);

    // The report's message box is the only window that ever shows.
    const auto report = windows.waitForWindow(60s);
    ASSERT_TRUE(report) << run.output();
    EXPECT_EQ(report->second, "Zonaro");
    EXPECT_EQ(run.wait(0ms), std::nullopt) << "the report waits for the user";
    windows.close(report->first);
    EXPECT_EQ(run.wait(60s), 1) << run.output();
    // The file, the reason, and what to do.
    EXPECT_EQ(run.output(),
              "I/O error 2 opening " + m_exe.parent_path().string() +
                  "/WORLD.DAT: No such file or directory\n"
                  "USA.DAT and WORLD.DAT must lie beside the program, in " +
                  m_exe.parent_path().string() + "/; in a build folder, make build makes them again.\n");
    EXPECT_FALSE(fs::exists(settingsFile()));
}

// The line names the display that was tried, or says that none was named.
TEST_F(ProgramExitTest, DisplayThatCannotBeOpenedIsOneLineAndExitCodeOne)
{
    writeFixtureDataFiles(m_exe.parent_path().string() + "/");
    const std::string unused = unusedDisplay();
    const std::pair<std::string, std::string> cases[] = {
        {unused, "zonaro: cannot open the display " + unused + "\n"},
        {"", "zonaro: cannot open a display: DISPLAY is not set\n"},
    };
    for (const auto& [display, line] : cases) {
        SCOPED_TRACE("DISPLAY=" + display);
        ProgramRun run(m_exe, m_dir.path(), display);
        EXPECT_EQ(run.wait(60s), 1) << run.output();
        EXPECT_EQ(run.output(), line);
        EXPECT_FALSE(fs::exists(settingsFile()));
    }
}

// A wall display's X server that stops (or restarts) takes the program
// with it: Qt says so and ends it with code 1, instead of the program
// aborting on its way out.
TEST_F(ProgramExitTest, AnXServerThatStopsEndsTheProgramWithCodeOne)
{
    writeFixtureDataFiles(m_exe.parent_path().string() + "/");
    OwnXServer server;
    ASSERT_FALSE(server.display().empty()) << "Xvfb did not start";
    ProgramRun run(m_exe, m_dir.path(), server.display());
    {
        WindowSystem windows(server.display());
        ASSERT_TRUE(windows.connected());
        ASSERT_TRUE(windows.waitForWindow(60s)) << run.output();
    }
    server.stop();
    EXPECT_EQ(run.wait(60s), 1) << run.output();
    const std::string output = run.output();
    EXPECT_EQ(output.find("terminate"), std::string::npos) << output;
    // Qt's words; where the X library notices the loss first, it adds two
    // lines of its own.
    EXPECT_NE(output.find("The X11 connection broke"), std::string::npos) << output;
}

}  // namespace
}  // namespace zonaro::test
