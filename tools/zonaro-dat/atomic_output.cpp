#include "atomic_output.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "command.h"

namespace zonaro::dat {
namespace {

[[noreturn]] void Fail(const std::filesystem::path& path, int error)
{
    throw FileError(path.string(), std::strerror(error));
}

// A new file beside the final one; O_EXCL so that nothing already there is
// ever overwritten. The mode lets the umask decide, as for any new file.
int CreateTemporary(const std::filesystem::path& final, std::filesystem::path& temporary)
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
            Fail(temporary, errno);
    }
}

void WriteAll(int fd, const std::filesystem::path& path, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0) {
            if (errno == EINTR)
                continue;
            Fail(path, errno);
        }
        done += static_cast<std::size_t>(wrote);
    }
    if (::fsync(fd) != 0)
        Fail(path, errno);
}

// Removes the temporaries that are still there when it goes out of scope.
class Temporaries {
public:
    ~Temporaries()
    {
        for (const auto& path : paths_)
            ::unlink(path.c_str());
    }
    void Add(const std::filesystem::path& path) { paths_.push_back(path); }
    void Release() { paths_.clear(); }

private:
    std::vector<std::filesystem::path> paths_;
};

} // namespace

void WriteFilesAtomically(const std::filesystem::path& dir, const std::vector<OutputFile>& files)
{
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error)
        throw FileError(dir.string(), error.message());

    Temporaries temporaries;
    std::vector<std::filesystem::path> written;
    for (const OutputFile& file : files) {
        std::filesystem::path temporary;
        const int fd = CreateTemporary(dir / file.name, temporary);
        temporaries.Add(temporary);
        try {
            WriteAll(fd, temporary, file.bytes);
        } catch (...) {
            ::close(fd);
            throw;
        }
        if (::close(fd) != 0)
            Fail(temporary, errno);
        written.push_back(temporary);
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        const auto final = dir / files[i].name;
        if (::rename(written[i].c_str(), final.c_str()) != 0)
            Fail(final, errno);
    }
    temporaries.Release();
}

} // namespace zonaro::dat
