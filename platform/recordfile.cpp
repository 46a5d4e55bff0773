#include "platform/recordfile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/errors.h"

namespace zonaro {
namespace {

constexpr int ReadBeyondEnd = EInOutError::ReadBeyondEnd;
constexpr int FileNotOpen = EInOutError::FileNotOpen;

// What a file that is not a regular one is, for the report.
const char* KindOf(mode_t mode)
{
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISSOCK(mode))
        return "a socket";
    if (S_ISCHR(mode))
        return "a character device";
    if (S_ISBLK(mode))
        return "a block device";
    return "not a regular file";
}

} // namespace

RecordFile::~RecordFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

void RecordFile::Open(const std::string& path, std::size_t recordSize)
{
    if (fd_ >= 0)
        Close();
    // Without O_NONBLOCK the open of a FIFO waits for a writer that never
    // comes; a device may wait too. Only regular files are taken.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        throw EInOutError(errno, "opening", path);
    // The system opens a folder read-only like a file; refused here, it
    // fails where a missing file fails instead of at its first read.
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        throw EInOutError(error, "opening", path);
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        if (S_ISDIR(info.st_mode))
            throw EInOutError(EISDIR, "opening", path);
        throw EInOutError(EINVAL, "opening", path,
                          std::string("it is ") + KindOf(info.st_mode) + ", not a regular file");
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    fd_ = fd;
    recordSize_ = recordSize;
    position_ = 0;
    path_ = path;
}

void RecordFile::Close()
{
    if (fd_ < 0)
        throw EInOutError(FileNotOpen);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0)
        throw EInOutError(errno, "closing", path_);
}

bool RecordFile::Seek(int64_t recordIndex) noexcept
{
    if (fd_ < 0 || recordIndex < 0)
        return false;
    const auto offset = static_cast<off_t>(recordIndex) * static_cast<off_t>(recordSize_);
    if (::lseek(fd_, offset, SEEK_SET) != offset)
        return false;
    position_ = recordIndex;
    return true;
}

void RecordFile::Read(void* buffer)
{
    if (fd_ < 0)
        throw EInOutError(FileNotOpen);
    auto* out = static_cast<char*>(buffer);
    std::size_t done = 0;
    const auto fail = [&](int code) {
        const std::string what = "reading record " + std::to_string(position_ + 1) + " of";
        throw EInOutError(code, what, path_);
    };
    while (done < recordSize_) {
        const ssize_t got = ::read(fd_, out + done, recordSize_ - done);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            fail(errno);
        }
        if (got == 0)
            fail(ReadBeyondEnd);
        done += static_cast<std::size_t>(got);
    }
    ++position_;
}

int64_t RecordFile::SizeInRecords() const
{
    if (fd_ < 0)
        throw EInOutError(FileNotOpen);
    struct stat info {};
    if (::fstat(fd_, &info) != 0)
        throw EInOutError(errno, "measuring", path_);
    if (recordSize_ == 0)
        return 0;
    return static_cast<int64_t>(info.st_size) / static_cast<int64_t>(recordSize_);
}

} // namespace zonaro
