#pragma once
// What every zonaro-dat command shares: its entry in the command table,
// the exit codes, and the errors that end a command.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/errors.h"

namespace zonaro::dat {

using Arguments = std::vector<std::string>;

// 1 is a negative answer (not found, problems found, input refused); 2 is a
// failure to answer at all (bad usage, an I/O error).
inline constexpr int ExitOk = 0;
inline constexpr int ExitNegative = 1;
inline constexpr int ExitFailure = 2;

struct Command {
    const char* name;
    const char* arguments;  // as shown in the usage text
    int argumentCount;
    const char* summary;
    int (*run)(const Arguments& arguments);
    int fewestArguments = -1;  // when the last ones may be left out; else argumentCount
    bool takesMoment = false;  // --now=MOMENT, before or after the command's name
};

// A command line that does not fit the command: reported with the usage text.
class UsageError : public Exception {
public:
    using Exception::Exception;
};

// Any failure that names the file it happened on ("DIR/places.csv: No such
// file or directory").
class FileError : public Exception {
public:
    FileError(const std::string& path, const std::string& message) : Exception(path + ": " + message) { }
};

// Runs work and puts the file's name in front of an I/O error from it that
// does not name its file itself.
template<typename Work>
auto onFile(const std::string& path, Work work) -> decltype(work())
{
    try {
        return work();
    } catch (const EInOutError& error) {
        if (!error.path.empty())
            throw;
        throw FileError(path, error.message());
    }
}

// A name from a data file (Windows-1252 bytes) as UTF-8 for the terminal.
std::string shownName(const std::string& storedName);

int runBuild(const Arguments& arguments);
int runList(const Arguments& arguments);
int runLookup(const Arguments& arguments);
int runCheck(const Arguments& arguments);
int runVerify(const Arguments& arguments);  // verify.cpp; with no list, the one the tool was built with
int runFit(const Arguments& arguments);  // fit.cpp
int runRefresh(const Arguments& arguments);  // refresh.cpp

// The moment that fit, verify and refresh work from: the --now option, or
// else the system clock (Unix seconds).
int64_t fitMoment();
void setFitMoment(int64_t unixSeconds);

// Whether build and refresh replace a file in a data file's place that is
// none (the --force option).
bool forceReplace();
void setForceReplace(bool force);

}  // namespace zonaro::dat
