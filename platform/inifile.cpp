#include "platform/inifile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <string_view>
#include <vector>

#include "platform/errors.h"
#include "platform/small_file.h"
#include "platform/text.h"

namespace zonaro {
namespace {

constexpr std::size_t MaxValueLength = 255;

std::string_view trimBlanks(std::string_view text)
{
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool sameName(std::string_view a, std::string_view b)
{
    return upperCase(trimBlanks(a)) == upperCase(trimBlanks(b));
}

// One line of the file: its text without the line end, and where it lies.
struct Line {
    std::string_view text;
    std::size_t begin;  // offset of the first byte
    std::size_t end;  // offset just after the line end, if any

    bool hasLineEnd() const { return end > begin + text.size(); }
};

// Lines end in "\r\n", "\n" or, as some old editors save them, "\r" alone.
std::vector<Line> splitLines(std::string_view content)
{
    std::vector<Line> lines;
    std::size_t pos = 0;
    while (pos < content.size()) {
        const std::size_t stop = std::min(content.find_first_of("\r\n", pos), content.size());
        std::size_t end = stop;
        if (end < content.size())
            end += content.compare(end, 2, "\r\n") == 0 ? 2 : 1;
        lines.push_back({content.substr(pos, stop - pos), pos, end});
        pos = end;
    }
    return lines;
}

// The name of a section header line ("[name]"), or nothing for other lines.
bool sectionHeader(std::string_view line, std::string_view& name)
{
    line = trimBlanks(line);
    if (line.empty() || line.front() != '[')
        return false;
    line.remove_prefix(1);
    name = line.substr(0, line.find(']'));
    return true;
}

// Splits a "key=value" line; false for lines without "=".
bool keyLine(std::string_view line, std::string_view& key, std::size_t& valueOffset)
{
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return false;
    key = line.substr(0, equals);
    valueOffset = equals + 1;
    return true;
}

// Where a key is, or where it would go, in the lines of a file.
struct Place {
    int keyLine = -1;  // the line holding the key
    int lastOfSection = -1;  // the last non-blank line of the first matching section
};

Place locate(const std::vector<Line>& lines, std::string_view section, std::string_view ident)
{
    Place place;
    bool inSection = false;
    bool firstSectionOpen = false;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        const std::string_view text = lines[static_cast<std::size_t>(i)].text;
        std::string_view name;
        if (sectionHeader(text, name)) {
            inSection = sameName(name, section);
            firstSectionOpen = inSection && place.lastOfSection < 0;
            if (firstSectionOpen)
                place.lastOfSection = i;
            continue;
        }
        if (!inSection)
            continue;
        if (firstSectionOpen && !trimBlanks(text).empty())
            place.lastOfSection = i;
        std::string_view key;
        std::size_t valueOffset;
        if (keyLine(text, key, valueOffset) && sameName(key, ident)) {
            place.keyLine = i;
            return place;
        }
    }
    return place;
}

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

enum class ReadResult { Read, Missing, NotAFile, Failed };

// Whole file. Missing also when a folder on the way is a file; NotAFile for
// anything but a regular file in its place, which is never waited on (a
// FIFO, a device, a folder); Failed with errno set when the file is there
// and cannot be read.
ReadResult readWholeFile(const std::string& path, std::string& content)
{
    // A settings file has no size of its own to keep to: whatever a regular
    // file holds is read.
    constexpr std::size_t NoLimit = std::numeric_limits<std::size_t>::max() / 2;
    SmallFile file = readSmallFile(path, NoLimit);
    errno = file.error;
    switch (file.outcome) {
    case SmallFile::Outcome::Read:
        content = std::move(file.bytes);
        return ReadResult::Read;
    case SmallFile::Outcome::Missing:
        return ReadResult::Missing;
    case SmallFile::Outcome::NotRegular:
        return ReadResult::NotAFile;
    case SmallFile::Outcome::TooLarge:
        errno = EFBIG;
        return ReadResult::Failed;
    case SmallFile::Outcome::Failed:
        break;
    }
    return ReadResult::Failed;
}

bool breaksLines(std::string_view text)
{
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// The new content of the lines after any byte-order mark with the key set
// to value.
std::string bodyWithValue(const std::string& content, const std::string& section, const std::string& ident,
                          const std::string& value)
{
    const std::vector<Line> lines = splitLines(content);
    const Place place = locate(lines, section, ident);
    if (place.keyLine >= 0) {
        // Everything up to and including "=" stays as it was, the key's
        // spelling and the line end too.
        const Line& line = lines[static_cast<std::size_t>(place.keyLine)];
        std::size_t valueOffset = 0;
        std::string_view key;
        keyLine(line.text, key, valueOffset);
        // Blanks between "=" and the old value stay too.
        while (valueOffset < line.text.size() &&
               (line.text[valueOffset] == ' ' || line.text[valueOffset] == '\t'))
            ++valueOffset;
        const std::size_t valueBegin = line.begin + valueOffset;
        const std::size_t valueEnd = line.begin + line.text.size();
        return content.substr(0, valueBegin) + value + content.substr(valueEnd);
    }

    // New lines end as the file's first line does.
    std::string eol = "\n";
    if (!lines.empty() && lines.front().hasLineEnd()) {
        const Line& first = lines.front();
        eol = content.substr(first.begin + first.text.size(), first.end - first.begin - first.text.size());
    }
    const std::string keyLine = std::string(trimBlanks(ident)) + "=" + value + eol;
    if (place.lastOfSection >= 0) {
        const Line& last = lines[static_cast<std::size_t>(place.lastOfSection)];
        return content.substr(0, last.end) + (last.hasLineEnd() ? "" : eol) + keyLine +
            content.substr(last.end);
    }

    std::string result = content;
    if (!lines.empty() && !lines.back().hasLineEnd())
        result += eol;
    if (!lines.empty() && !trimBlanks(lines.back().text).empty())
        result += eol;
    result += '[';
    result += trimBlanks(section);
    result += ']';
    result += eol;
    result += keyLine;
    return result;
}

// The new content of the file with the key set to value. A byte-order mark
// some editors put first is no part of the first line, and it stays where
// it was; only the first counts, as when the file is read.
std::string withValue(const std::string& content, const std::string& section, const std::string& ident,
                      const std::string& value)
{
    if (content.starts_with(ByteOrderMark))
        return std::string(ByteOrderMark) +
            bodyWithValue(content.substr(ByteOrderMark.size()), section, ident, value);
    return bodyWithValue(content, section, ident, value);
}

// A name or value as a report shows it: cut where it would flood the screen.
std::string echo(const std::string& text)
{
    constexpr std::size_t Shown = 40;
    return text.size() <= Shown ? text : text.substr(0, Shown) + "...";
}

// The file a path finally names, following every link on the way, even
// to a file that does not exist yet. False with errno set when a link
// cannot be read or the chain does not end.
bool finalTarget(const std::string& path, std::string& target)
{
    constexpr int MaxLinks = 40;
    target = path;
    for (int hop = 0; hop < MaxLinks; ++hop) {
        struct stat info { };
        if (::lstat(target.c_str(), &info) != 0)
            return errno == ENOENT;
        if (!S_ISLNK(info.st_mode))
            return true;
        std::string link(static_cast<std::size_t>(info.st_size) + 256, '\0');
        const ssize_t length = ::readlink(target.c_str(), link.data(), link.size());
        if (length < 0)
            return false;
        link.resize(static_cast<std::size_t>(length));
        const std::filesystem::path here(target);
        target =
            link.starts_with('/') || !here.has_parent_path() ? link : (here.parent_path() / link).string();
    }
    errno = ELOOP;
    return false;
}

// Gives the file open at fd the owner and group in info, where they are not
// already its own; false with errno set when that is not permitted.
bool keepOwner(int fd, const struct stat& info)
{
    struct stat now { };
    if (::fstat(fd, &now) != 0)
        return false;
    const uid_t owner = now.st_uid == info.st_uid ? static_cast<uid_t>(-1) : info.st_uid;
    const gid_t group = now.st_gid == info.st_gid ? static_cast<gid_t>(-1) : info.st_gid;
    return (owner == static_cast<uid_t>(-1) && group == static_cast<gid_t>(-1)) ||
        ::fchown(fd, owner, group) == 0;
}

}  // namespace

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t put = ::write(fd, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return true;
}

void removeStrayTemporaries(const std::filesystem::path& folder, const std::string& prefix)
{
    const auto digits = [](std::string_view text) {
        return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
    };
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix))
            continue;
        const std::string_view rest = std::string_view(name).substr(prefix.size());
        const std::size_t dot = rest.find('.');
        if (dot == std::string_view::npos || !digits(rest.substr(0, dot)) || !digits(rest.substr(dot + 1)))
            continue;
        ::unlink(entry.path().c_str());
    }
}

TIniFile::TIniFile(std::string fileName) : m_fileName(std::move(fileName)) { }

std::string TIniFile::readString(const std::string& section, const std::string& ident,
                                 const std::string& def) const
{
    std::string content;
    switch (readWholeFile(m_fileName, content)) {
    case ReadResult::Read:
        break;
    case ReadResult::Missing:
    case ReadResult::NotAFile:
        return def;
    case ReadResult::Failed:
        throw EIniFileException("Unable to read " + m_fileName + ": " + std::strerror(errno));
    }
    std::string_view body = content;
    if (body.starts_with(ByteOrderMark))
        body.remove_prefix(ByteOrderMark.size());
    const std::vector<Line> lines = splitLines(body);
    const Place place = locate(lines, section, ident);
    if (place.keyLine < 0)
        return def;
    const std::string_view text = lines[static_cast<std::size_t>(place.keyLine)].text;
    std::string_view key;
    std::size_t valueOffset = 0;
    keyLine(text, key, valueOffset);
    return std::string(trimBlanks(text.substr(valueOffset)).substr(0, MaxValueLength));
}

void TIniFile::writeString(const std::string& section, const std::string& ident, const std::string& value)
{
    writeStrings(section, {{ident, value}});
}

void TIniFile::writeStrings(const std::string& section, const std::vector<KeyValue>& values)
{
    const auto fail = [&](const std::string& reason) {
        throw EIniFileException("Unable to write to " + m_fileName + ": " + reason);
    };
    if (breaksLines(section) || section.find(']') != std::string::npos)
        fail("the section name \"" + echo(section) + "\" cannot be stored");
    for (const auto& [ident, value] : values) {
        if (breaksLines(ident) || ident.find('=') != std::string::npos ||
            trimBlanks(ident).starts_with('['))  // its line would read as a section header
            fail("the key name \"" + echo(ident) + "\" cannot be stored");
        if (breaksLines(value))
            fail("the value of " + echo(ident) + " holds a line end or a NUL byte");
    }

    replaceFileContent(m_fileName, [&](const std::string& content) {
        std::string updated = content;
        for (const auto& [ident, value] : values)
            updated = withValue(updated, section, ident, value);
        return updated;
    });
}

void replaceFileContent(const std::string& fileName, const std::function<std::string(const std::string&)>& update)
{
    const auto fail = [&](const std::string& reason) {
        throw EIniFileException("Unable to write to " + fileName + ": " + reason);
    };
    const auto failWithErrno = [&] { fail(std::strerror(errno)); };

    // A file that is a link (kept elsewhere by the user) is
    // replaced where it finally points, so that the link stays.
    std::string target;
    if (!finalTarget(fileName, target))
        failWithErrno();
    const std::filesystem::path path(target);
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        fail(error.message());

    // The lock is on the folder, not on the file: the file is replaced by
    // rename, and a lock on the old file would not keep a second writer from
    // reading a copy that is already stale.
    FileDescriptor lock(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (lock.get() < 0)
        failWithErrno();
    while (::flock(lock.get(), LOCK_EX) != 0)
        if (errno != EINTR)
            failWithErrno();

    // Under the lock no other writer is at work: a temporary file still
    // there is what a write that was killed left behind.
    std::string tempPrefix(1, '.');
    tempPrefix += path.filename().string();
    tempPrefix += '.';
    removeStrayTemporaries(folder, tempPrefix);

    struct stat info { };
    const bool existed = ::lstat(target.c_str(), &info) == 0;
    if (!existed && errno != ENOENT)
        failWithErrno();
    if (existed && !S_ISREG(info.st_mode))
        fail("it is not a regular file");
    // Rename would replace a file the user may not write; the folder's
    // permission alone decides that.
    if (existed && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        failWithErrno();
    std::string content;
    if (existed && readWholeFile(target, content) != ReadResult::Read)
        throw EIniFileException("Unable to read " + fileName + ": " + std::strerror(errno));
    const std::string updated = update(content);

    // Under the lock no other copy of the program picks the same name.
    const std::string tempName = (folder / (tempPrefix + std::to_string(::getpid()) + ".0")).string();
    FileDescriptor temp(::open(tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (temp.get() < 0)
        failWithErrno();
    const auto failRemovingTemporary = [&](const std::string& reason) {
        ::unlink(tempName.c_str());
        fail(reason);
    };
    // The new file is the old one's: its owner and group (a clock run as
    // root must not take a user's settings away from the user), then its
    // mode, as a change of owner may clear the set-ID bits.
    if (existed && !keepOwner(temp.get(), info))
        failRemovingTemporary("its owner (user " + std::to_string(info.st_uid) + ", group " +
                              std::to_string(info.st_gid) + ") cannot be kept: " + std::strerror(errno));
    const bool written = (!existed || ::fchmod(temp.get(), info.st_mode & 07777) == 0) &&
        writeAll(temp.get(), updated) && ::fsync(temp.get()) == 0 && temp.close() &&
        ::rename(tempName.c_str(), target.c_str()) == 0;
    if (!written)
        failRemovingTemporary(std::strerror(errno));
    // The rename itself lasts only once the folder is on disk too.
    ::fsync(lock.get());
}

std::string passwordDatabaseHome()
{
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    while (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE)
        buffer.resize(buffer.size() * 2);
    return found && found->pw_dir ? found->pw_dir : "";
}

std::string settingsFilePath(const EnvLookup& getenv, const HomeLookup& passwordHome)
{
    const auto variable = [&](const char* name) -> std::string {
        const char* value = getenv(name);
        return value ? value : "";
    };
    std::string base = variable("XDG_CONFIG_HOME");
    // A relative location is not a valid one for this variable.
    if (base.empty() || base.front() != '/') {
        std::string home = variable("HOME");
        // A session without HOME (started by a service, or by env -i) still
        // has its user's home in the password database.
        if (home.empty())
            home = passwordHome();
        base = home + "/.config";
    }
    return base + "/zonaro/ZONARO.INI";
}

}  // namespace zonaro
