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
const char* kindOf(mode_t mode)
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

}  // namespace

RecordFile::~RecordFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void RecordFile::open(const std::string& path, std::size_t recordSize)
{
    if (m_fd >= 0)
        close();
    // Without O_NONBLOCK the open of a FIFO waits for a writer that never
    // comes; a device may wait too. Only regular files are taken.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        throw EInOutError(errno, "opening", path);
    // The system opens a folder read-only like a file; refused here, it
    // fails where a missing file fails instead of at its first read.
    struct stat info { };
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
                          std::string("it is ") + kindOf(info.st_mode) + ", not a regular file");
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    m_fd = fd;
    m_recordSize = recordSize;
    m_position = 0;
    m_path = path;
}

void RecordFile::close()
{
    if (m_fd < 0)
        throw EInOutError(FileNotOpen);
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0)
        throw EInOutError(errno, "closing", m_path);
}

bool RecordFile::seek(int64_t recordIndex) noexcept
{
    if (m_fd < 0 || recordIndex < 0)
        return false;
    const auto offset = static_cast<off_t>(recordIndex) * static_cast<off_t>(m_recordSize);
    if (::lseek(m_fd, offset, SEEK_SET) != offset)
        return false;
    m_position = recordIndex;
    return true;
}

void RecordFile::read(void* buffer)
{
    if (m_fd < 0)
        throw EInOutError(FileNotOpen);
    auto* out = static_cast<char*>(buffer);
    std::size_t done = 0;
    const auto fail = [&](int code) {
        const std::string what = "reading record " + std::to_string(m_position + 1) + " of";
        throw EInOutError(code, what, m_path);
    };
    while (done < m_recordSize) {
        const ssize_t got = ::read(m_fd, out + done, m_recordSize - done);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            fail(errno);
        }
        if (got == 0)
            fail(ReadBeyondEnd);
        done += static_cast<std::size_t>(got);
    }
    ++m_position;
}

int64_t RecordFile::sizeInRecords() const
{
    if (m_fd < 0)
        throw EInOutError(FileNotOpen);
    struct stat info { };
    if (::fstat(m_fd, &info) != 0)
        throw EInOutError(errno, "measuring", m_path);
    if (m_recordSize == 0)
        return 0;
    return static_cast<int64_t>(info.st_size) / static_cast<int64_t>(m_recordSize);
}

}  // namespace zonaro
