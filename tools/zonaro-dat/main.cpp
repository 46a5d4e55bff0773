// zonaro-dat: the command-line tool for Zonaro's location data files.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "command.h"
#include "zonaro_product.h"
#include "zones/zone_model.h"

namespace zonaro::dat {
namespace {

// A new command is one file with its Run function and one line here.
constexpr Command Commands[] = {
    {"build", "SOURCE.csv OUTDIR", 2, "write USA.DAT and WORLD.DAT into OUTDIR from a list of places",
     runBuild},
    {"list", "FILE", 1, "print every record of a data file", runList},
    {"lookup", "DIR KEY", 2, "resolve a location key against DIR/WORLD.DAT and DIR/USA.DAT", runLookup},
    {"check", "DIR", 1, "report faults in DIR/WORLD.DAT and DIR/USA.DAT", runCheck},
    {"refresh", "[--now=MOMENT] SOURCE.csv DIR", 2,
     "fit every place to the tz database and replace DIR's USA.DAT and WORLD.DAT", runRefresh, -1, true},
    {"verify", "[--now=MOMENT] [SOURCE.csv]", 1, "check the list's offsets and rules against the tz database",
     runVerify, 0, true},
    {"fit", "[--now=MOMENT]", 0, "offset and rule for each zone read from stdin", runFit, -1, true},
};

// Matches the whole name exactly, so abbreviations find nothing. The help and version words are
// not in the table; run answers them before it asks here, and nullptr means an unknown command.
const Command* findCommand(std::string_view name)
{
    for (const Command& command : Commands)
        if (name == command.name)
            return &command;
    return nullptr;
}

// The command lines come straight from the Commands table, so a new entry shows up here by itself.
// The notes below them name commands in fixed text and need editing by hand. The synopsis is
// padded to 38 columns; a longer one would push its summary out of line.
void printUsage(std::FILE* to)
{
    std::fputs("usage: zonaro-dat COMMAND ARGUMENTS...\n       zonaro-dat --help | --version\n\ncommands:\n",
               to);
    for (const Command& command : Commands) {
        const std::string synopsis = std::string(command.name) + " " + command.arguments;
        std::fprintf(to, "  %-38s %s\n", synopsis.c_str(), command.summary);
    }
    std::fputs("\n"
               "refresh, verify and fit work on the twelve months from now, or from the\n"
               "MOMENT of --now=YYYY-MM-DDTHH:MMZ (UTC) or --now=@UNIXSECONDS, given before\n"
               "or after the command's name. They read the tz database in $TZDIR, else in\n"
               "/usr/share/zoneinfo. refresh ignores the list's offset and rule columns;\n"
               "verify judges them as they stand, and with no SOURCE.csv it judges the list\n"
               "this zonaro-dat was built with, whose columns the build and the package fit\n"
               "again when they make the data files. build and refresh replace only data\n"
               "files; with --force they also replace a file in a data file's place that\n"
               "is none.\n",
               to);
    std::fputs("\n"
               "SOURCE.csv is UTF-8 with the header line source,region,city,offset,rule,zone;\n"
               "source is USA or WORLD, offset is in tenths of an hour (-140..140), rule is a\n"
               "daylight-saving rule code and zone an IANA time-zone name. Names are UTF-8 on\n"
               "the command line and in the output, Windows-1252 in the data files.\n"
               "\n"
               "exit codes: 0 success; 1 not found, faults found or input refused;\n"
               "2 usage error or I/O error.\n",
               to);
}

// Hands back the exit code so that a caller can report and leave in one return statement.
int usageFailure(const std::string& message)
{
    std::fprintf(stderr, "zonaro-dat: %s\n", message.c_str());
    printUsage(stderr);
    return ExitFailure;
}

// Options are taken out of the words first, so that what remains is the command's name followed by
// its own arguments. Settings reach the command through setFitMoment and setForceReplace, which is
// why both run before it is called.
int run(int argc, char** argv)
{
    std::vector<std::string> words(argv + 1, argv + argc);
    // The moment and --force may stand before the command's name or after
    // it, once each.
    std::optional<std::string> moment;
    bool force = false;
    // The loop header has no increment: erase already returns the word after the removed one, and
    // a further step would skip it. With "--force --now=@0 fit", both options go and "fit" is
    // left.
    for (auto word = words.begin(); word != words.end();) {
        if (*word == "--force") {
            if (force)
                return usageFailure("--force given twice");
            force = true;
            word = words.erase(word);
            continue;
        }
        if (!word->starts_with("--now=")) {
            ++word;
            continue;
        }
        // The optional tells an option that was given from one that was not, even when its text is
        // empty: a bare "--now=" still counts as given and goes on to parseMoment.
        if (moment)
            return usageFailure("--now given twice");
        moment = word->substr(6);
        word = words.erase(word);
    }
    if (words.empty())
        return usageFailure("no command given");
    // This is a view into the first word, so words must not be changed while name is in use.
    const std::string_view name = words.front();
    if (name == "--help" || name == "-h" || name == "help") {
        printUsage(stdout);
        return ExitOk;
    }
    if (name == "--version") {
        std::printf("zonaro-dat %s\n", zonaro::product::Version);
        return ExitOk;
    }
    const Command* command = findCommand(name);
    if (command == nullptr)
        return usageFailure("unknown command '" + std::string(name) + "'");
    Arguments arguments(words.begin() + 1, words.end());
    // An option that the command has no use for is refused rather than ignored, so nobody takes
    // the result for one that honoured it.
    if (moment) {
        if (!command->takesMoment)
            return usageFailure(std::string(command->name) + " takes no --now");
        const auto seconds = parseMoment(*moment);
        if (!seconds)
            return usageFailure("--now must be YYYY-MM-DDTHH:MMZ or @UNIXSECONDS, not '" + *moment + "'");
        setFitMoment(*seconds);
    }
    if (force) {
        // The commands that accept --force are listed here by their functions, not by a column of
        // the table; another one has to be added to this condition.
        if (command->run != runRefresh && command->run != runBuild)
            return usageFailure(std::string(command->name) + " takes no --force");
        setForceReplace(true);
    }
    const int count = static_cast<int>(arguments.size());
    // A negative fewestArguments means that the count must be exact. For verify the table gives 0
    // and 1, so none or one passes; for refresh it gives -1 and 2, so only two pass.
    const int fewest = command->fewestArguments < 0 ? command->argumentCount : command->fewestArguments;
    if (count > command->argumentCount || count < fewest)
        return usageFailure(std::string(command->name) + " takes " +
                            (*command->arguments ? command->arguments : "no arguments"));
    try {
        return command->run(arguments);
    } catch (const UsageError& error) {
        return usageFailure(error.message());
    } catch (const std::exception& error) {
        // Results printed so far go out before the error text, which keeps the two in order when
        // both streams end in the same place.
        std::fflush(stdout);
        std::fprintf(stderr, "zonaro-dat: %s\n", error.what());
        return ExitFailure;
    }
}

}  // namespace
}  // namespace zonaro::dat

// TZ is set before run, so it is in place before a command does any time work. The output check
// comes last and overrides the command's own code.
int main(int argc, char** argv)
{
    // The fits work out each hour as a clock would show it on a computer
    // that keeps UTC: its year is that hour's UTC year. The tool shows no
    // local time of its own.
    ::setenv("TZ", "UTC", 1);
    const int code = zonaro::dat::run(argc, argv);
    // Output that did not reach its file (a full disk, /dev/full, a closed
    // pipe) is a failure to answer, whatever the command found.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        // Copied at once, because the fprintf that follows may change errno.
        const int error = errno;
        std::fprintf(stderr, "zonaro-dat: cannot write the output: %s\n",
                     error != 0 ? std::strerror(error) : "write error");
        return zonaro::dat::ExitFailure;
    }
    return code;
}
