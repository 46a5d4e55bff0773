// zonaro-dat build SOURCE.csv OUTDIR
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>

#include "platform/small_file.h"

#include "atomic_output.h"
#include "build.h"
#include "clock/dst_rules.h"
#include "command.h"
#include "last_fit.h"
#include "locations/keys.h"
#include "locations/locations.h"
#include "source_csv.h"

namespace zonaro::dat {
namespace {

struct DataFilePlan {
    const char* source;  // the key's first field
    const char* fileName;
    std::vector<const SourcePlace*> places;
};

bool sortsBefore(const SourcePlace* a, const SourcePlace* b)
{
    return CompareLocation(a->region, a->city, b->region, b->city) < 0;
}

bool compareEqual(const SourcePlace* a, const SourcePlace* b)
{
    return CompareLocation(a->region, a->city, b->region, b->city) == 0;
}

std::string keyOf(const SourcePlace& place)
{
    return place.source + "|" + shownName(place.region) + "|" + shownName(place.city);
}

// Sorts into the order the lookup relies on and names every place that
// compares equal to one before it. The sort is stable and the order total
// once such pairs are refused, so the output depends on the set of places
// alone and not on their order in the list.
void sortAndFindEqualPairs(DataFilePlan& plan, const std::string& sourcePath,
                           std::vector<SourceFault>& faults)
{
    std::stable_sort(plan.places.begin(), plan.places.end(), sortsBefore);
    for (std::size_t i = 1; i < plan.places.size(); ++i) {
        const SourcePlace* earlier = plan.places[i - 1];
        const SourcePlace* later = plan.places[i];
        if (!compareEqual(earlier, later))
            continue;
        if (later->line < earlier->line)
            std::swap(earlier, later);
        faults.push_back({later->line,
                          sourcePath + ":" + std::to_string(later->line) + ": " + keyOf(*later) +
                              " compares equal to " + keyOf(*earlier) + " on line " +
                              std::to_string(earlier->line) + " (the case of a to z does not count)"});
    }
}

std::string fileBytes(const DataFilePlan& plan)
{
    std::string bytes;
    bytes.reserve(plan.places.size() * LocationRecordSize);
    for (const SourcePlace* place : plan.places) {
        const auto record = encodeLocationRecord(place->city, place->region, place->offset, place->rule);
        bytes.append(reinterpret_cast<const char*>(record.data()), record.size());
    }
    return bytes;
}

// Far more than the places of the world: a larger file is no data file.
constexpr std::size_t MaxDataFileBytes = std::size_t{1} << 26;

// Why the file at path is no data file: its size is not a whole number of
// records, or a record holds an offset or a rule that no record can. An
// empty file holds nothing to lose and counts as one.
std::optional<std::string> dataFileFault(const std::filesystem::path& path)
{
    SmallFile file = readSmallFile(path.string(), MaxDataFileBytes);
    switch (file.outcome) {
    case SmallFile::Outcome::Read:
        break;
    case SmallFile::Outcome::Missing:
        return std::nullopt;
    case SmallFile::Outcome::NotRegular:
        return "is not a regular file";
    case SmallFile::Outcome::TooLarge:
        return "is larger than any data file, so it is not one";
    case SmallFile::Outcome::Failed:
        throw FileError(path.string(), std::strerror(file.error));
    }
    const std::string& bytes = file.bytes;
    if (bytes.size() % LocationRecordSize != 0)
        return "is not a data file: its " + std::to_string(bytes.size()) + " bytes are no whole number of " +
            std::to_string(LocationRecordSize) + "-byte records";
    const auto int16At = [&](std::size_t at) {
        return static_cast<int16_t>(static_cast<uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                                          static_cast<unsigned char>(bytes[at + 1]) << 8));
    };
    for (std::size_t at = 0; at < bytes.size(); at += LocationRecordSize) {
        const int16_t offset = int16At(at + 2 * LocationNameSize);
        const int16_t rule = int16At(at + 2 * LocationNameSize + 2);
        if (offset < MinSourceOffset || offset > MaxSourceOffset || !isDefinedRuleCode(rule))
            return "is not a data file: record " + std::to_string(at / LocationRecordSize + 1) +
                " holds no offset and rule of a place";
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::string> dataFileNames()
{
    return {"USA.DAT", "WORLD.DAT"};
}

const OutputSet& outputFiles()
{
    static const OutputSet set = [] {
        OutputSet files;
        for (const std::string& name : dataFileNames())
            files.push_back({name, true, dataFileFault});
        files.push_back({LastFitFileName, false, {}});
        return files;
    }();
    return set;
}

int runBuild(const Arguments& arguments)
{
    return buildDataFiles(readSourceCsv(arguments[0]), arguments[0], arguments[1]);
}

int buildDataFiles(SourceList list, const std::string& sourcePath, const std::string& outDir,
                   std::vector<OutputFile> alongside)
{
    // In the order of dataFileNames.
    DataFilePlan plans[] = {{"USA", "USA.DAT", {}}, {"WORLD", "WORLD.DAT", {}}};
    for (const SourcePlace& place : list.places)
        for (DataFilePlan& plan : plans)
            if (place.source == plan.source)
                plan.places.push_back(&place);

    std::vector<SourceFault> faults = std::move(list.faults);
    for (DataFilePlan& plan : plans)
        sortAndFindEqualPairs(plan, sourcePath, faults);
    // The clock cannot start with an empty data file: its lookups there read
    // beyond the end. A list whose header was refused was not read at all.
    const bool headerRead =
        std::none_of(faults.begin(), faults.end(), [](const SourceFault& fault) { return fault.line == 1; });
    if (headerRead)
        for (const DataFilePlan& plan : plans)
            if (plan.places.empty())
                faults.push_back({std::numeric_limits<int>::max(),
                                  sourcePath + ": no place has the source " + plan.source + ", so " +
                                      plan.fileName +
                                      " would be empty, and the clock cannot start with an "
                                      "empty data file"});

    if (!faults.empty()) {
        std::stable_sort(faults.begin(), faults.end(),
                         [](const SourceFault& a, const SourceFault& b) { return a.line < b.line; });
        for (const SourceFault& fault : faults)
            std::fprintf(stderr, "%s\n", fault.text.c_str());
        std::fprintf(stderr, "zonaro-dat: %zu fault(s) in %s; no file written\n", faults.size(),
                     sourcePath.c_str());
        return ExitNegative;
    }

    std::vector<OutputFile> files;
    for (const DataFilePlan& plan : plans)
        files.push_back({plan.fileName, fileBytes(plan)});
    for (OutputFile& file : alongside)
        files.push_back(std::move(file));
    writeFilesAtomically(outDir, files, outputFiles(), forceReplace());
    for (const DataFilePlan& plan : plans)
        std::printf("%s: %zu records\n", plan.fileName, plan.places.size());
    return ExitOk;
}

}  // namespace zonaro::dat
