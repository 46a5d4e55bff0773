// zonaro-dat check DIR
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <numeric>
#include <vector>

#include "clock/dst_rules.h"
#include "command.h"
#include "locations/keys.h"
#include "locations/locations.h"
#include "source_csv.h"

namespace zonaro::dat {
namespace {

std::string Describe(const data_obj& location)
{
    return ShownName(location.region) + "|" + ShownName(location.city);
}

std::vector<data_obj> ReadAllRecords(const std::string& path)
{
    data_file file;
    OpenDataFile(path, file);
    std::vector<data_obj> records(static_cast<std::size_t>(RecordCount(file)));
    for (std::size_t i = 0; i < records.size(); ++i)
        ReadLocationRecord(file, static_cast<int32_t>(i + 1), records[i]);
    CloseDataFile(file);
    return records;
}

class FileCheck {
public:
    explicit FileCheck(std::string path) : path_(std::move(path)) {}

    // Returns the number of faults reported.
    int Run()
    {
        const auto records = OnFile(path_, [&] { return ReadAllRecords(path_); });
        CheckOrder(records);
        CheckEqualPairs(records);
        CheckNames(records);
        CheckNumbers(records);
        CheckTrailingBytes();
        if (records.empty())
            Report("holds no records; the clock cannot start with an empty data file");
        return faults_;
    }

private:
    void Report(const std::string& message)
    {
        ++faults_;
        std::printf("%s: %s\n", path_.c_str(), message.c_str());
    }

    void CheckOrder(const std::vector<data_obj>& records)
    {
        for (std::size_t i = 1; i < records.size(); ++i) {
            const data_obj& before = records[i - 1];
            const data_obj& after = records[i];
            if (CompareLocation(after.region, after.city, before.region, before.city) < 0)
                Report("records " + std::to_string(i) + " and " + std::to_string(i + 1) +
                       " are out of order (" + Describe(before) + " before " + Describe(after) +
                       ")");
        }
    }

    // Equal pairs need not be neighbours in a file that is out of order, so
    // they are looked for in a sorted copy of the record numbers.
    void CheckEqualPairs(const std::vector<data_obj>& records)
    {
        std::vector<std::size_t> order(records.size());
        std::iota(order.begin(), order.end(), 0);
        const auto compare = [&](std::size_t a, std::size_t b) {
            return CompareLocation(records[a].region, records[a].city, records[b].region,
                                   records[b].city);
        };
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return compare(a, b) < 0; });
        std::size_t first = 0;
        for (std::size_t i = 1; i < order.size(); ++i) {
            if (compare(order[first], order[i]) != 0) {
                first = i;
                continue;
            }
            Report("records " + std::to_string(order[first] + 1) + " and " +
                   std::to_string(order[i] + 1) + " compare equal (" +
                   Describe(records[order[first]]) + ")");
        }
    }

    // The same rules as for the names that build takes.
    void CheckNames(const std::vector<data_obj>& records)
    {
        for (std::size_t i = 0; i < records.size(); ++i) {
            const data_obj& record = records[i];
            const std::string number = "record " + std::to_string(i + 1);
            if (std::all_of(record.raw_record.begin(), record.raw_record.end(),
                            [](uint8_t byte) { return byte == 0; })) {
                Report(number + " is all NUL bytes");
                continue;
            }
            for (const auto& [what, name] :
                 {std::pair{"region", &record.region}, std::pair{"city", &record.city}})
                if (const auto fault = NameFault(*name))
                    Report(number + ": " + what + " \"" + Shown(*name) + "\" " + *fault);
        }
    }

    void CheckNumbers(const std::vector<data_obj>& records)
    {
        for (std::size_t i = 0; i < records.size(); ++i) {
            const data_obj& record = records[i];
            const std::string number = "record " + std::to_string(i + 1);
            if (record.utc_offset < MinSourceOffset || record.utc_offset > MaxSourceOffset)
                Report(number + ": offset " + std::to_string(static_cast<int>(record.utc_offset)) +
                       " is not from " + std::to_string(MinSourceOffset) + " to " +
                       std::to_string(MaxSourceOffset) + " tenths of an hour");
            if (!IsDefinedRuleCode(record.dst_rule))
                Report(number + ": rule " + std::to_string(record.dst_rule) +
                       " is not a defined daylight-saving rule code");
        }
    }

    // A stored name for the terminal, with its control bytes written out.
    static std::string Shown(const std::string& name)
    {
        std::string visible;
        for (const char c : ShownName(name)) {
            const auto byte = static_cast<unsigned char>(c);
            if ((byte < 0x20 && byte != '\t') || byte == 0x7F) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
                visible += escaped;
            } else {
                visible += c;
            }
        }
        return visible;
    }

    void CheckTrailingBytes()
    {
        std::error_code error;
        const auto size = std::filesystem::file_size(path_, error);
        if (error)
            throw FileError(path_, error.message());
        if (const auto extra = size % LocationRecordSize; extra != 0)
            Report(std::to_string(extra) + " bytes after the last whole record (a partial record)");
    }

    std::string path_;
    int faults_ = 0;
};

} // namespace

int RunCheck(const Arguments& arguments)
{
    const std::filesystem::path dir = arguments[0];
    int faults = 0;
    for (const char* name : {"WORLD.DAT", "USA.DAT"})
        faults += FileCheck((dir / name).string()).Run();
    return faults == 0 ? ExitOk : ExitNegative;
}

} // namespace zonaro::dat
