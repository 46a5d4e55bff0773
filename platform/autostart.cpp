/*
 * Builds, checks, writes and removes the desktop entry that starts the program with the session.
 * The path is quoted in two layers by autostartEntry, and execArguments takes the same layers off
 * in reverse, so autostartStartsProgram compares plain arguments, not text. A write fills a
 * temporary file under a lock on the folder and renames it over the entry, so a reader finds the
 * old entry or the new one. Writing and removing report failure through failWriting, while the
 * check answers false.
 */
#include "platform/autostart.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string_view>

#include "platform/errors.h"
#include "platform/inifile.h"
#include "platform/small_file.h"

namespace zonaro {
namespace {

constexpr const char* EntryName = "zonaro.desktop";
// An entry is a few hundred bytes; one a person padded out is still read.
constexpr std::size_t MaxEntryBytes = 64 * 1024;

[[noreturn]] void failWriting(const std::string& path, const std::string& reason)
{
    throw EIniFileException("Unable to write to " + path + ": " + reason);
}

// Decodes each sequence, because overlong forms, surrogates and values above 0x10FFFF can have
// well-formed bytes. E2 82 AC gives 0x02, 0x82, then 0x20AC, which reaches the minimum 0x800 and
// passes; C0 80 gives 0, below 0x80, and fails.
bool validUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int follow = 0;
        unsigned minimum = 0;
        unsigned code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            follow = 1, minimum = 0x80, code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            follow = 2, minimum = 0x800, code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            follow = 3, minimum = 0x10000, code = lead & 0x07;
        } else {
            return false;
        }
        if (i + static_cast<std::size_t>(follow) >= text.size())
            return false;
        for (int k = 1; k <= follow; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += static_cast<std::size_t>(follow) + 1;
    }
    return true;
}

bool hasControlCharacter(std::string_view text)
{
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return true;
    return false;
}

// One argument of an Exec value as the command line's quoting has it; the
// string's own escapes come on top (execValue).
std::string quotedArgument(std::string_view argument)
{
    // An argument without any of these stays bare, as /usr/bin/zonaro does, while /opt/my
    // apps/zonaro gets quotes. Inside the quotes, the four characters that keep a meaning there
    // also get a backslash.
    constexpr std::string_view Reserved = " \t\n\"'\\><~|&;$*?#()`";
    if (argument.find_first_of(Reserved) == std::string_view::npos)
        return std::string(argument);
    std::string quoted = "\"";
    for (const char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

// A value of type string: backslashes doubled; and "%" is the field codes'
// sign, doubled to stand for itself.
std::string execValue(std::string_view commandLine)
{
    // Has to run after quotedArgument, so that the backslashes added there are doubled too:
    // /opt/a$b becomes "/opt/a\$b" with its quotes, and then "/opt/a\\$b" in the file.
    std::string value;
    for (const char c : commandLine) {
        if (c == '\\')
            value += '\\';
        else if (c == '%')
            value += '%';
        value += c;
    }
    return value;
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// The value of key in the [Desktop Entry] group, or false. A second group
// of that name, or a key twice, breaks the format.
bool entryValue(std::string_view content, std::string_view key, std::string& value, bool& broken)
{
    bool inEntry = false;
    bool seenEntry = false;
    bool found = false;
    std::size_t pos = 0;
    while (pos < content.size()) {
        std::size_t end = content.find('\n', pos);
        if (end == std::string_view::npos)
            end = content.size();
        const std::string_view line = trimmed(content.substr(pos, end - pos));
        pos = end + 1;
        if (line.empty() || line.front() == '#')
            continue;
        if (line.front() == '[') {
            inEntry = line == "[Desktop Entry]";
            if (inEntry && seenEntry)
                broken = true;
            seenEntry = seenEntry || inEntry;
            continue;
        }
        if (!inEntry)
            continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            continue;
        if (trimmed(line.substr(0, equals)) != key)
            continue;
        // The scan goes on after a match, since a later duplicate of the key or the group must
        // still be seen. The flag is set here but not cleared, so one flag can collect the
        // findings of several calls.
        if (found)
            broken = true;
        found = true;
        value = std::string(trimmed(line.substr(equals + 1)));
    }
    return found && !broken;
}

}  // namespace

std::string autostartFilePath(const EnvLookup& getenv, const HomeLookup& passwordHome)
{
    // The settings file's folder rule, one level up.
    const std::filesystem::path settings(settingsFilePath(getenv, passwordHome));
    // /home/u/.config/zonaro/ZONARO.INI loses its last two names and becomes
    // /home/u/.config/autostart/zonaro.desktop.
    return (settings.parent_path().parent_path() / "autostart" / EntryName).string();
}

std::string autostartEntry(const std::string& program, const std::string& entryPath)
{
    if (program.empty() || program.front() != '/')
        failWriting(entryPath, "the program's path \"" + program + "\" is not absolute");
    // A line feed in the path would end the Exec line and let the rest be read as a line of its
    // own, so such a path is refused, not escaped.
    if (hasControlCharacter(program) || !validUtf8(program))
        failWriting(entryPath, "the program's path cannot be stored in a desktop entry");
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Zonaro\n"
           "Comment=The world clock, started in the tray with the desktop\n"
           "Exec=" +
        execValue(quotedArgument(program) + " --tray") +
        "\n"
        "Icon=org.zonaro.Zonaro\n"
        "Terminal=false\n"
        "X-GNOME-Autostart-enabled=true\n";
}

std::vector<std::string> execArguments(const std::string& value)
{
    // The string's escapes.
    std::string line;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\') {
            line += value[i];
            continue;
        }
        // A backslash with nothing after it spoils the whole value, as an unknown escape does. The
        // empty list returned can't equal the two arguments autostartStartsProgram looks for.
        if (++i == value.size())
            return {};
        switch (value[i]) {
        case 's':
            line += ' ';
            break;
        case 'n':
            line += '\n';
            break;
        case 't':
            line += '\t';
            break;
        case 'r':
            line += '\r';
            break;
        case '\\':
            line += '\\';
            break;
        default:
            return {};
        }
    }
    // The command line's quoting: arguments apart by blanks, a double-quoted
    // one whole, with \" \` \$ \\ inside standing for themselves.
    std::vector<std::string> arguments;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        std::string argument;
        if (line[i] == '"') {
            // Starts behind the opening quote and stops on the closing one; reaching the end of
            // the line first means the quote was not closed. Blanks in between belong to the
            // argument.
            for (++i;; ++i) {
                if (i == line.size())
                    return {};
                if (line[i] == '"')
                    break;
                if (line[i] == '\\') {
                    if (i + 1 == line.size() ||
                        std::string_view("\"`$\\").find(line[i + 1]) == std::string_view::npos)
                        return {};
                    ++i;
                }
                argument += line[i];
            }
            ++i;
            if (i < line.size() && line[i] != ' ' && line[i] != '\t')
                return {};
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') {
                if (line[i] == '"' || line[i] == '\\')
                    return {};
                argument += line[i++];
            }
        }
        // Percent pairs are halved last, within each argument: 50%% becomes 50%. A single percent
        // sign stays, so a field code such as %U remains in the list and keeps it from matching.
        std::string unpercented;
        for (std::size_t k = 0; k < argument.size(); ++k) {
            if (argument[k] == '%' && k + 1 < argument.size() && argument[k + 1] == '%')
                ++k;
            unpercented += argument[k];
        }
        arguments.push_back(unpercented);
    }
    return arguments;
}

bool autostartStartsProgram(const std::string& path, const std::string& program)
{
    struct stat info { };
    // An entry that a link puts there was not written by this program.
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    const SmallFile file = readSmallFile(path, MaxEntryBytes);
    if (file.outcome != SmallFile::Outcome::Read || !validUtf8(file.bytes))
        return false;
    bool broken = false;
    std::string exec;
    if (!entryValue(file.bytes, "Exec", exec, broken))
        return false;
    std::string hidden;
    if (entryValue(file.bytes, "Hidden", hidden, broken) && hidden == "true")
        return false;
    // A repeated Hidden makes entryValue return false just as a missing one does. The flag alone
    // tells the two apart, so it is tested once more here.
    if (broken)
        return false;
    return execArguments(exec) == std::vector<std::string>{program, "--tray"};
}

void writeAutostartEntry(const std::string& path, const std::string& program)
{
    // Built before the disk is touched, so a refused program path leaves no new folder behind.
    const std::string content = autostartEntry(program, path);
    const std::filesystem::path target(path);
    const std::filesystem::path folder = target.parent_path();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        failWriting(path, error.message());

    FileDescriptor lock(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (lock.get() < 0)
        failWriting(path, std::strerror(errno));
    while (::flock(lock.get(), LOCK_EX) != 0)
        if (errno != EINTR)
            failWriting(path, std::strerror(errno));
    const std::string tempPrefix = std::string(".") + EntryName + ".";
    // Must wait for the lock: earlier, it could delete the temporary file that another writer is
    // about to rename. It matches names such as .zonaro.desktop.1234.0.
    removeStrayTemporaries(folder, tempPrefix);

    struct stat info { };
    // A link passes, because rename replaces the link itself and leaves its target alone, whereas
    // replaceFileContent follows links. A missing entry passes too, as lstat then fails.
    if (::lstat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode))
        failWriting(path, "it is not a regular file");

    const std::string tempName = (folder / (tempPrefix + std::to_string(::getpid()) + ".0")).string();
    FileDescriptor temp(::open(tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (temp.get() < 0)
        failWriting(path, std::strerror(errno));
    // The order matters: the data is synced before rename gives it the entry's name, or a crash
    // could leave an empty entry there. The chain stops at the first failure, so the old entry
    // stays in place.
    const bool written = writeAll(temp.get(), content) && ::fsync(temp.get()) == 0 && temp.close() &&
        ::rename(tempName.c_str(), path.c_str()) == 0;
    if (!written) {
        // Saved first, because unlink may change errno.
        const int reason = errno;
        ::unlink(tempName.c_str());
        failWriting(path, std::strerror(reason));
    }
    ::fsync(lock.get());
}

void removeAutostartEntry(const std::string& path)
{
    struct stat info { };
    if (::lstat(path.c_str(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return;
        failWriting(path, std::strerror(errno));
    }
    if (S_ISDIR(info.st_mode))
        failWriting(path, "it is not a regular file");
    // For a link, this removes the link and not the file it points to.
    if (::unlink(path.c_str()) != 0)
        failWriting(path, std::strerror(errno));
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // The entry is already gone, so a folder that cannot be opened is not reported. The sync makes
    // the removal last through a crash.
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0)
        ::fsync(dir.get());
}

}  // namespace zonaro
