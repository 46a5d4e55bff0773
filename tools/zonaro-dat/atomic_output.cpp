#include "atomic_output.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "command.h"

namespace zonaro::dat {
namespace {

[[noreturn]] void fail(const std::filesystem::path& path, int error)
{
    throw FileError(path.string(), std::strerror(error));
}

// A new file beside the final one; O_EXCL so that nothing already there is
// ever overwritten. The mode lets the umask decide, as for any new file.
int createTemporary(const std::filesystem::path& final, std::filesystem::path& temporary)
{
    for (int attempt = 0;; ++attempt) {
        std::string name = ".";
        name += final.filename().string();
        name += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        temporary = final;
        temporary.replace_filename(name);
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
            return fd;
        if (errno != EEXIST || attempt >= 100)
            fail(temporary, errno);
    }
}

void writeAll(int fd, const std::filesystem::path& path, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0) {
            if (errno == EINTR)
                continue;
            fail(path, errno);
        }
        done += static_cast<std::size_t>(wrote);
    }
    if (::fsync(fd) != 0)
        fail(path, errno);
}

// Removes the temporaries that are still there when it goes out of scope.
class Temporaries {
public:
    ~Temporaries()
    {
        for (const auto& path : m_paths)
            ::unlink(path.c_str());
    }
    void add(const std::filesystem::path& path)
    {
        if (!path.empty())
            m_paths.push_back(path);
    }
    // A temporary that has become one of the final files.
    void forget(const std::filesystem::path& path) { std::erase(m_paths, path); }

private:
    std::vector<std::filesystem::path> m_paths;
};

// Where a file is to be written: a link is written where it finally points,
// and the link stays. Anything there that is not a regular file (a folder,
// a device, a FIFO) is refused before any file is replaced.
std::filesystem::path writableTarget(const std::filesystem::path& path)
{
    std::error_code error;
    std::filesystem::path target = path;
    for (int hops = 0; std::filesystem::is_symlink(target, error); ++hops) {
        if (hops >= 40)
            fail(path, ELOOP);
        const auto next = std::filesystem::read_symlink(target, error);
        if (error)
            throw FileError(target.string(), error.message());
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    const auto status = std::filesystem::status(target, error);
    if (error && status.type() != std::filesystem::file_type::not_found)
        throw FileError(target.string(), error.message());
    if (status.type() != std::filesystem::file_type::not_found &&
        status.type() != std::filesystem::file_type::regular)
        throw FileError(target.string(), "is not a regular file; nothing was replaced");
    return target;
}

// A hard link to the file that a rename is about to replace, so that the
// rename can be undone; none when there is no file yet.
std::filesystem::path keepOldFile(const std::filesystem::path& final)
{
    if (::access(final.c_str(), F_OK) != 0)
        return {};
    for (int attempt = 0;; ++attempt) {
        std::string name = ".";
        name += final.filename().string();
        name += ".old-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        auto kept = final;
        kept.replace_filename(name);
        if (::link(final.c_str(), kept.c_str()) == 0)
            return kept;
        if (errno != EEXIST || attempt >= 100)
            fail(kept, errno);
    }
}

// Ctrl-C, a hang-up or a service being stopped, held back while the pair is
// written and replaced and its leftovers removed: such a signal ends the tool
// before the first file is replaced or after the last, never between the
// two renames.
class TerminationHeld {
public:
    TerminationHeld()
    {
        sigset_t held;
        sigemptyset(&held);
        for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM})
            sigaddset(&held, signal);
        pthread_sigmask(SIG_BLOCK, &held, &m_previous);
    }
    ~TerminationHeld() { pthread_sigmask(SIG_SETMASK, &m_previous, nullptr); }
    TerminationHeld(const TerminationHeld&) = delete;
    TerminationHeld& operator=(const TerminationHeld&) = delete;

private:
    sigset_t m_previous;
};

}  // namespace

void writeFilesAtomically(const std::filesystem::path& dir, const std::vector<OutputFile>& files)
{
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error)
        throw FileError(dir.string(), error.message());

    std::vector<std::filesystem::path> finals;
    for (const OutputFile& file : files)
        finals.push_back(writableTarget(dir / file.name));

    // Released last, once the temporaries are gone.
    const TerminationHeld held;
    Temporaries temporaries;
    std::vector<std::filesystem::path> written;
    for (const auto& final : finals) {
        const OutputFile& file = files[written.size()];
        std::filesystem::path temporary;
        const int fd = createTemporary(final, temporary);
        temporaries.add(temporary);
        try {
            writeAll(fd, temporary, file.bytes);
        } catch (...) {
            ::close(fd);
            throw;
        }
        if (::close(fd) != 0)
            fail(temporary, errno);
        written.push_back(temporary);
    }

    // The files are replaced one after the other; should a later rename
    // fail, the earlier ones are undone, so that the set stays the old one.
    struct Replaced {
        std::filesystem::path final, kept;
    };
    std::vector<Replaced> replaced;
    const auto undo = [&] {
        for (auto it = replaced.rbegin(); it != replaced.rend(); ++it) {
            if (it->kept.empty())
                ::unlink(it->final.c_str());
            else
                ::rename(it->kept.c_str(), it->final.c_str());
        }
    };
    for (std::size_t i = 0; i < finals.size(); ++i) {
        std::filesystem::path kept;
        try {
            kept = keepOldFile(finals[i]);
        } catch (...) {
            undo();
            throw;
        }
        temporaries.add(kept);
        if (::rename(written[i].c_str(), finals[i].c_str()) != 0) {
            const int reason = errno;
            undo();
            fail(finals[i], reason);
        }
        replaced.push_back({finals[i], kept});
    }
    for (const auto& path : written)
        temporaries.forget(path);
}

}  // namespace zonaro::dat
