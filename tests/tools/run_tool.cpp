/*
 * Starts the zonaro-dat binary as a child process, waits for it to end and hands back its exit
 * code and what it wrote. Both output streams go to files instead of pipes, so the child cannot
 * block on a full pipe while the parent sits in waitpid, and the files are read only once it has
 * ended.
 */
#include "run_tool.h"

#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>

#include "support/temp_dir.h"

extern char** environ;

namespace zonaro::test {

std::string zonaroDatPath()
{
    const char* buildDir = std::getenv("ZONARO_BUILD_DIR");
    if (buildDir == nullptr)
        throw std::runtime_error("ZONARO_BUILD_DIR is not set");
    return std::string(buildDir) + "/zonaro-dat";
}

ToolResult runZonaroDat(const std::vector<std::string>& arguments, const std::string& stdoutPath)
{
    TempDir capture;
    const std::string outPath = stdoutPath.empty() ? capture.file("stdout") : stdoutPath;
    const std::string errPath = capture.file("stderr");
    const std::string program = zonaroDatPath();

    // These pointers borrow from program and arguments, which must stay unchanged until the spawn
    // returns.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    // posix_spawn returns the error number itself and does not report through errno.
    const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0)
        throw std::runtime_error("cannot start " + program);
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        throw std::runtime_error("lost " + program);

    ToolResult result;
    // A child killed by a signal gets the shell's code: SIGTERM, 15, becomes 143.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (stdoutPath.empty())
        result.out = readFileBytes(outPath);
    result.err = readFileBytes(errPath);
    return result;
}

}  // namespace zonaro::test
