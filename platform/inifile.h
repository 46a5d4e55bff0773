#pragma once
// The private-profile settings file. Every call reads or writes the file on
// disk; no copy is kept between calls.
#include <functional>
#include <string>

namespace zonaro {

class TIniFile {
public:
    // fileName is the full path of the settings file.
    explicit TIniFile(std::string fileName);

    const std::string& FileName() const { return fileName_; }

    // The stored value (at most 255 characters), or def when the file, the
    // section or the key is missing. Names match without regard to ASCII
    // case; blanks around names and values are ignored.
    std::string ReadString(const std::string& section, const std::string& ident,
                           const std::string& def) const;

    // Creates folder, file, section and key as needed; replaces an existing
    // value in place and keeps every other line. Atomic (temporary file in
    // the same folder, flushed, renamed) under an advisory lock. Raises
    // EIniFileException "Unable to write to <path>" on failure, and before
    // writing anything for a section, key or value that would break the
    // file's lines.
    void WriteString(const std::string& section, const std::string& ident,
                     const std::string& value);

private:
    std::string fileName_;
};

// Where the settings file lives: $XDG_CONFIG_HOME/zonaro/ZONARO.INI, or
// $HOME/.config/zonaro/ZONARO.INI when that variable is unset or empty.
// getenv is passed in so that tests can give the environment.
using EnvLookup = std::function<const char*(const char*)>;
std::string SettingsFilePath(const EnvLookup& getenv);

} // namespace zonaro
