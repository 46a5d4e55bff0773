#include "last_fit.h"

#include <cerrno>
#include <cstring>
#include <map>
#include <sstream>

#include "command.h"
#include "platform/small_file.h"

namespace zonaro::dat {
namespace {

constexpr std::size_t MaxRecordBytes = 4096;
constexpr const char* AgreeingKey = "agreeing-place-hours";
constexpr const char* HoursKey = "place-hours";

// The whole small file; nullopt when there is none.
std::optional<std::string> readRecordFile(const std::filesystem::path& path)
{
    SmallFile file = readSmallFile(path.string(), MaxRecordBytes, LinkPolicy::NoFollow);
    switch (file.outcome) {
    case SmallFile::Outcome::Read:
        return std::move(file.bytes);
    case SmallFile::Outcome::Missing:
        if (file.error == ENOENT)
            return std::nullopt;
        break;
    case SmallFile::Outcome::NotRegular:
        throw FileError(path.string(),
                        "not a regular file of its own in the folder (a link, a folder or a "
                        "device); remove it to accept the next fit as it is");
    case SmallFile::Outcome::TooLarge:
        throw FileError(path.string(), "larger than a record of a fit can be");
    case SmallFile::Outcome::Failed:
        break;
    }
    throw FileError(path.string(), std::strerror(file.error));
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
    const std::optional<std::string> text = readRecordFile(path);
    if (!text)
        return std::nullopt;
    const auto refuse = [&](const std::string& why) {
        return FileError(path.string(),
                         "not a record of a fit (" + why + "); remove it to accept the next fit as it is");
    };
    std::map<std::string, long long> values;
    std::istringstream lines(*text);
    std::string line;
    // A line that is none of the record's is named by its number alone: the
    // file may hold anything, and its text is no one's to see.
    for (int number = 1; std::getline(lines, line); ++number) {
        if (line.empty() || line.front() == '#')
            continue;
        const std::size_t space = line.find(' ');
        const std::string key = line.substr(0, space);
        long long value = 0;
        if (space == std::string::npos || (key != AgreeingKey && key != HoursKey) ||
            !parseCount(line.substr(space + 1), value))
            throw refuse("line " + std::to_string(number) + " is none of its lines");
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
