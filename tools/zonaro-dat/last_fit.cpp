/*
 * Composes and reads back the small text record of how well a fit agreed with the tz database.
 * lastFitText writes explanatory lines starting with #, one line for each of the two totals and
 * one per law change; readLastFit loads such a file and has parseFitRecord take the totals from
 * it. A folder without a record is an ordinary answer, while an unreadable or malformed one raises
 * FileError.
 */
#include "last_fit.h"

#include <cerrno>
#include <cstring>
#include <sstream>

#include "command.h"
#include "platform/small_file.h"

namespace zonaro::dat {
namespace {

constexpr const char* AgreeingKey = "agreeing-place-hours";
constexpr const char* HoursKey = "place-hours";

// The whole small file; nullopt when there is none.
std::optional<std::string> readRecordFile(const std::filesystem::path& path)
{
    // Links are not followed, in keeping with outputFiles, which lists this file as one never
    // written through a link.
    SmallFile file = readSmallFile(path.string(), MaxFitRecordBytes, LinkPolicy::NoFollow);
    switch (file.outcome) {
    case SmallFile::Outcome::Read:
        return std::move(file.bytes);
    case SmallFile::Outcome::Missing:
        // Only ENOENT means that there is no record. Any other error goes on to the throw at the
        // end, since nullopt would pass it off as a folder with no earlier fit.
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

}  // namespace

std::optional<FitAgreement> readLastFit(const std::filesystem::path& dir)
{
    const std::filesystem::path path = dir / LastFitFileName;
    const std::optional<std::string> text = readRecordFile(path);
    if (!text)
        return std::nullopt;
    std::string why;
    const std::optional<FitRecord> record = parseFitRecord(*text, &why);
    if (!record)
        throw FileError(path.string(),
                        "not a record of a fit (" + why + "); remove it to accept the next fit as it is");
    return FitAgreement{record->agreeingHours, record->hours};
}

std::string lastFitText(const FitAgreement& fit, const std::vector<LawChange>& lawChanges)
{
    // The margin of 0.002 appears in the text as 0.2 percentage points.
    std::ostringstream text;
    text << "# The place-hours of the places in USA.DAT and WORLD.DAT that agreed with the tz\n"
            "# database when zonaro-dat refresh last made them. A refresh whose share falls more\n"
            "# than "
         << AgreementMargin * 100 << " percentage points below this one keeps the files as they are;\n"
         << "# remove this file to accept such a fit.\n"
         << AgreeingKey << ' ' << fit.agreeingHours << '\n'
         << HoursKey << ' ' << fit.hours << '\n';
    if (!lawChanges.empty())
        text << "# The places whose offset and rule stop showing their time within the twelve months,\n"
                "# from the moment (Unix seconds) at which they first differ: their law changes then.\n";
    for (const LawChange& change : lawChanges)
        text << lawChangeLine(change);
    return text.str();
}

}  // namespace zonaro::dat
