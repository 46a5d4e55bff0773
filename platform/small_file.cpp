#include "platform/small_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zonaro {

FileDescriptor::~FileDescriptor()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool FileDescriptor::close()
{
    // The member is cleared before the system call, so the destructor does not close the same
    // number again, even when this close reports an error.
    const int fd = m_fd;
    m_fd = -1;
    return ::close(fd) == 0;
}

SmallFile readSmallFile(const std::string& path, std::size_t maxBytes, LinkPolicy links)
{
    SmallFile file;
    const auto failed = [&file](SmallFile::Outcome outcome) {
        file.outcome = outcome;
        file.error = errno;
        file.bytes.clear();
        return file;
    };
    const int noFollow = links == LinkPolicy::NoFollow ? O_NOFOLLOW : 0;
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | noFollow));
    if (fd.get() < 0 && noFollow != 0 && errno == ELOOP) {
        file.outcome = SmallFile::Outcome::NotRegular;
        file.error = ELOOP;
        return file;
    }
    if (fd.get() < 0)
        return failed(errno == ENOENT || errno == ENOTDIR ? SmallFile::Outcome::Missing
                                                          : SmallFile::Outcome::Failed);
    struct stat status { };
    if (::fstat(fd.get(), &status) != 0)
        return failed(SmallFile::Outcome::Failed);
    if (!S_ISREG(status.st_mode)) {
        file.outcome = SmallFile::Outcome::NotRegular;
        return file;
    }
    if (status.st_size < 0 || static_cast<uint64_t>(status.st_size) > maxBytes) {
        file.outcome = SmallFile::Outcome::TooLarge;
        return file;
    }
    // One byte more than it says: a file that grows while it is read is
    // still caught at the limit.
    file.bytes.assign(static_cast<std::size_t>(status.st_size) + 1, '\0');
    std::size_t got = 0;
    for (;;) {
        if (got == file.bytes.size()) {
            if (file.bytes.size() > maxBytes) {
                file.bytes.clear();
                file.outcome = SmallFile::Outcome::TooLarge;
                return file;
            }
            file.bytes.resize(std::min(file.bytes.size() * 2, maxBytes + 1));
        }
        const ssize_t n = ::read(fd.get(), file.bytes.data() + got, file.bytes.size() - got);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return failed(SmallFile::Outcome::Failed);
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    file.bytes.resize(got);
    file.outcome = SmallFile::Outcome::Read;
    return file;
}

}  // namespace zonaro
