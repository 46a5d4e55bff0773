#pragma once
// The private-profile settings file. Every call reads or writes the file on
// disk; no copy is kept between calls.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zonaro {

class TIniFile {
public:
    // fileName is the full path of the settings file.
    explicit TIniFile(std::string fileName);

    const std::string& fileName() const { return m_fileName; }

    // The stored value (at most 255 characters), or def when the file, the
    // section or the key is missing, or when something other than a regular
    // file is in the file's place. Names match without regard to ASCII
    // case; blanks around names and values are ignored; lines end in CR LF,
    // LF or CR alone. Raises EIniFileException "Unable to read <path>: <why>"
    // for a file that is there and cannot be read.
    std::string readString(const std::string& section, const std::string& ident,
                           const std::string& def) const;

    // Creates folder, file, section and key as needed; replaces an existing
    // value in place and keeps every other line (and a leading byte-order
    // mark); new lines end as the file's first line does. The rewritten
    // file keeps the owner, group and mode of the one it replaces, and
    // where the owner cannot be kept nothing is written. Atomic (temporary
    // file in the same folder, flushed, renamed) under an advisory lock on
    // the folder; temporaries that killed writes
    // left there go with it. A link is written where it finally points and
    // stays a link. Raises EIniFileException "Unable to write to <path>: <why>"
    // on failure, and before writing anything for a section, key or value
    // that would break the file's lines, for anything but a regular file in
    // the file's place, and for a file the user may not write; "Unable to
    // read <path>: <why>" for a file that is there and cannot be read.
    void writeString(const std::string& section, const std::string& ident, const std::string& value);

    // Several keys of one section in one write: the file afterwards holds
    // all of them or, after any failure or interruption, none.
    using KeyValue = std::pair<std::string, std::string>;
    void writeStrings(const std::string& section, const std::vector<KeyValue>& values);

private:
    std::string m_fileName;
};

// Replaces the file fileName with the bytes that update makes of its
// present ones (empty for a file not there yet), all or nothing and with
// the owner, mode, link and lock that writeString keeps; raises the same
// EIniFileException.
void replaceFileContent(const std::string& fileName, const std::function<std::string(const std::string&)>& update);

// The pieces of that write which another file written the same way shares:
// the removal of the temporaries "<prefix><pid>.<n>" that killed writes left
// in folder (call it under the folder's lock), and a write of all the bytes
// that goes on after a signal (false with errno on failure).
void removeStrayTemporaries(const std::filesystem::path& folder, const std::string& prefix);
bool writeAll(int fd, std::string_view bytes);

// The home folder of the user running the program, from the password
// database; empty when the user has no entry.
std::string passwordDatabaseHome();

// Where the settings file lives: $XDG_CONFIG_HOME/zonaro/ZONARO.INI, or
// HOME/.config/zonaro/ZONARO.INI when that variable is unset, empty or
// relative, with HOME from $HOME or, when that is unset or empty, from the
// password database. getenv and the database are passed in so that tests
// can give their own.
using EnvLookup = std::function<const char*(const char*)>;
using HomeLookup = std::function<std::string()>;
std::string settingsFilePath(const EnvLookup& getenv, const HomeLookup& passwordHome = passwordDatabaseHome);

}  // namespace zonaro
