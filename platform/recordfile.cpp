#include "platform/recordfile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/errors.h"

namespace zonaro {
namespace {

constexpr int ReadBeyondEnd = 100;
constexpr int FileNotOpen = 103;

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
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw EInOutError(errno);
    // The system opens a folder read-only like a file; refused here, it
    // fails where a missing file fails instead of at its first read.
    struct stat info {};
    const int refused = ::fstat(fd, &info) != 0 ? errno : (S_ISDIR(info.st_mode) ? EISDIR : 0);
    if (refused != 0) {
        ::close(fd);
        throw EInOutError(refused);
    }
    fd_ = fd;
    recordSize_ = recordSize;
    path_ = path;
}

void RecordFile::Close()
{
    if (fd_ < 0)
        throw EInOutError(FileNotOpen);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0)
        throw EInOutError(errno);
}

bool RecordFile::Seek(int64_t recordIndex) noexcept
{
    if (fd_ < 0 || recordIndex < 0)
        return false;
    const auto offset = static_cast<off_t>(recordIndex) * static_cast<off_t>(recordSize_);
    return ::lseek(fd_, offset, SEEK_SET) == offset;
}

void RecordFile::Read(void* buffer)
{
    if (fd_ < 0)
        throw EInOutError(FileNotOpen);
    auto* out = static_cast<char*>(buffer);
    std::size_t done = 0;
    while (done < recordSize_) {
        const ssize_t got = ::read(fd_, out + done, recordSize_ - done);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw EInOutError(errno);
        }
        if (got == 0)
            throw EInOutError(ReadBeyondEnd);
        done += static_cast<std::size_t>(got);
    }
}

int64_t RecordFile::SizeInRecords() const
{
    if (fd_ < 0)
        throw EInOutError(FileNotOpen);
    struct stat info {};
    if (::fstat(fd_, &info) != 0)
        throw EInOutError(errno);
    if (recordSize_ == 0)
        return 0;
    return static_cast<int64_t>(info.st_size) / static_cast<int64_t>(recordSize_);
}

} // namespace zonaro
