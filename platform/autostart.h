#pragma once
// The desktop's autostart entry that starts the program with the desktop
// session: $XDG_CONFIG_HOME/autostart/zonaro.desktop. Written as the
// settings file is written (all or nothing, under a lock on the folder) and
// read as strictly as any file a person may have edited.
#include <string>
#include <vector>

#include "platform/inifile.h"

namespace zonaro {

// $XDG_CONFIG_HOME/autostart/zonaro.desktop, or HOME/.config/autostart/...
// when that variable is unset, empty or relative (HOME as for the settings
// file).
std::string autostartFilePath(const EnvLookup& getenv, const HomeLookup& passwordHome = passwordDatabaseHome);

// The entry that starts program (an absolute path) with "--tray". Raises
// EIniFileException "Unable to write to <entryPath>: <why>" for a program
// path that an entry cannot hold (control characters, not UTF-8).
std::string autostartEntry(const std::string& program, const std::string& entryPath);

// The arguments of a desktop entry's Exec value as the desktop reads them:
// the string's escapes first, then the command line's quoting. Empty for a
// value that breaks the quoting rules.
std::vector<std::string> execArguments(const std::string& value);

// True when the entry at path is a regular file whose [Desktop Entry] starts
// program with "--tray" and is not hidden. Anything else (no file, another
// program, a file that breaks the format) is false; nothing raises.
bool autostartStartsProgram(const std::string& path, const std::string& program);

// Writes the entry for program at path: the folder is made as needed, and
// the file afterwards holds the whole new entry or, after any failure or
// interruption, what it held before. Raises EIniFileException "Unable to
// write to <path>: <why>".
void writeAutostartEntry(const std::string& path, const std::string& program);

// Removes the file at path and nothing else; a missing file is no error.
// Raises EIniFileException "Unable to write to <path>: <why>" when it stays.
void removeAutostartEntry(const std::string& path);

}  // namespace zonaro
