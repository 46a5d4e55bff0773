#include "last_fit.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <sstream>

#include "command.h"

namespace zonaro::dat {
namespace {

constexpr std::size_t MaxRecordBytes = 4096;
constexpr const char* AgreeingKey = "agreeing-place-hours";
constexpr const char* HoursKey = "place-hours";

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) { }
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

// The whole small file; nullopt when there is none. A FIFO or a device in
// its place is refused without waiting on it.
std::optional<std::string> readSmallFile(const std::filesystem::path& path)
{
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        if (errno == ENOENT)
            return std::nullopt;
        throw FileError(path.string(), std::strerror(errno));
    }
    struct stat status { };
    if (::fstat(fd.get(), &status) != 0)
        throw FileError(path.string(), std::strerror(errno));
    if (!S_ISREG(status.st_mode))
        throw FileError(path.string(), "not a regular file");
    std::string bytes(MaxRecordBytes + 1, '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd.get(), bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw FileError(path.string(), std::strerror(errno));
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    if (got > MaxRecordBytes)
        throw FileError(path.string(), "larger than a record of a fit can be");
    bytes.resize(got);
    return bytes;
}

bool parseCount(const std::string& text, long long& value)
{
    if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    value = std::stoll(text);
    return true;
}

}  // namespace

std::optional<FitAgreement> readLastFit(const std::filesystem::path& dir)
{
    const std::filesystem::path path = dir / LastFitFileName;
    const std::optional<std::string> text = readSmallFile(path);
    if (!text)
        return std::nullopt;
    const auto refuse = [&](const std::string& why) {
        return FileError(path.string(),
                         "not a record of a fit (" + why + "); remove it to accept the next fit as it is");
    };
    std::map<std::string, long long> values;
    std::istringstream lines(*text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line.front() == '#')
            continue;
        const std::size_t space = line.find(' ');
        const std::string key = line.substr(0, space);
        long long value = 0;
        if (space == std::string::npos || (key != AgreeingKey && key != HoursKey) ||
            !parseCount(line.substr(space + 1), value))
            throw refuse("the line \"" + line + "\"");
        if (!values.emplace(key, value).second)
            throw refuse("two lines " + key);
    }
    if (values.size() != 2)
        throw refuse(std::string("no ") + (values.count(AgreeingKey) ? HoursKey : AgreeingKey));
    FitAgreement fit{values[AgreeingKey], values[HoursKey]};
    if (fit.agreeingHours > fit.hours)
        throw refuse("more agreeing place-hours than place-hours");
    return fit;
}

std::string lastFitText(const FitAgreement& fit)
{
    std::ostringstream text;
    text << "# The place-hours of the places in USA.DAT and WORLD.DAT that agreed with the tz\n"
            "# database when zonaro-dat refresh last made them. A refresh whose share falls more\n"
            "# than "
         << AgreementMargin * 100 << " percentage points below this one keeps the files as they are;\n"
         << "# remove this file to accept such a fit.\n"
         << AgreeingKey << ' ' << fit.agreeingHours << '\n'
         << HoursKey << ' ' << fit.hours << '\n';
    return text.str();
}

}  // namespace zonaro::dat
