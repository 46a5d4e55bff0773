// zonaro-dat check DIR
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <numeric>
#include <optional>
#include <vector>

#include "atomic_output.h"
#include "build.h"
#include "clock/dst_rules.h"
#include "command.h"
#include "locations/keys.h"
#include "locations/locations.h"
#include "source_csv.h"

namespace zonaro::dat {
namespace {

std::string describe(const data_obj& location)
{
    return shownName(location.region) + "|" + shownName(location.city);
}

// Record numbers given to ReadLocationRecord start at 1, so records[0] is filled from record 1.
// The vector is sized from RecordCount before the loop, and every check below works on this copy
// after the file is closed.
std::vector<data_obj> readAllRecords(const std::string& path)
{
    data_file file;
    OpenDataFile(path, file);
    std::vector<data_obj> records(static_cast<std::size_t>(RecordCount(file)));
    for (std::size_t i = 0; i < records.size(); ++i)
        ReadLocationRecord(file, static_cast<int32_t>(i + 1), records[i]);
    CloseDataFile(file);
    return records;
}

// Checks one data file. The records are loaded once and passed to each check in turn, and a check
// that finds a problem calls report and carries on, so one run lists everything wrong with the
// file instead of stopping at the first fault.
class FileCheck {
public:
    explicit FileCheck(std::string path) : m_path(std::move(path)) { }

    // Returns the number of faults reported.
    int run()
    {
        // A file that cannot be read is no fault to be counted: the error leaves run as an
        // exception, and onFile makes sure that it names the file.
        const auto records = onFile(m_path, [&] { return readAllRecords(m_path); });
        checkOrder(records);
        checkEqualPairs(records);
        checkNames(records);
        checkNumbers(records);
        checkTrailingBytes();
        if (records.empty())
            report("holds no records; the clock cannot start with an empty data file");
        return m_faults;
    }

private:
    void report(const std::string& message)
    {
        ++m_faults;
        std::printf("%s: %s\n", m_path.c_str(), message.c_str());
    }

    // Comparing neighbours is enough, since a list in which no record sorts below the one before
    // it is in order throughout. For keys A, C, B the only report is for records 2 and 3. Equal
    // neighbours pass here and are left to checkEqualPairs.
    void checkOrder(const std::vector<data_obj>& records)
    {
        for (std::size_t i = 1; i < records.size(); ++i) {
            const data_obj& before = records[i - 1];
            const data_obj& after = records[i];
            if (CompareLocation(after.region, after.city, before.region, before.city) < 0)
                report("records " + std::to_string(i) + " and " + std::to_string(i + 1) +
                       " are out of order (" + describe(before) + " before " + describe(after) + ")");
        }
    }

    // Equal pairs need not be neighbours in a file that is out of order, so
    // they are looked for in a sorted copy of the record numbers.
    void checkEqualPairs(const std::vector<data_obj>& records)
    {
        std::vector<std::size_t> order(records.size());
        std::iota(order.begin(), order.end(), 0);
        const auto compare = [&](std::size_t a, std::size_t b) {
            return CompareLocation(records[a].region, records[a].city, records[b].region, records[b].city);
        };
        // The stable sort keeps records that compare equal in file order, so the lowest record
        // number leads each run of them.
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return compare(a, b) < 0; });
        // The position in order where the current run of equal records starts. Each later member
        // is reported against that one, not against its neighbour: if records 2, 5 and 9 are
        // equal, the reports are 2 and 5, then 2 and 9.
        std::size_t first = 0;
        for (std::size_t i = 1; i < order.size(); ++i) {
            if (compare(order[first], order[i]) != 0) {
                first = i;
                continue;
            }
            report("records " + std::to_string(order[first] + 1) + " and " + std::to_string(order[i] + 1) +
                   " compare equal (" + describe(records[order[first]]) + ")");
        }
    }

    // The same rules as for the names that build takes.
    void checkNames(const std::vector<data_obj>& records)
    {
        for (std::size_t i = 0; i < records.size(); ++i) {
            const data_obj& record = records[i];
            const std::string number = "record " + std::to_string(i + 1);
            if (std::all_of(record.raw_record.begin(), record.raw_record.end(),
                            [](uint8_t byte) { return byte == 0; })) {
                // A blank record gets this one report and its names are not judged as well.
                // checkNumbers still looks at its offset and rule.
                report(number + " is all NUL bytes");
                continue;
            }
            for (const auto& [what, name] :
                 {std::pair{"region", &record.region}, std::pair{"city", &record.city}})
                if (const auto fault = nameFault(*name))
                    report(number + ": " + what + " \"" + shown(*name) + "\" " + *fault);
        }
    }

    // Offsets are in tenths of an hour, so 55 stands for five and a half hours, and both limits
    // are themselves allowed. The offset and the rule are tested separately, so one record can add
    // two faults. dataFileFault in build.cpp applies the same limits before a file is replaced.
    void checkNumbers(const std::vector<data_obj>& records)
    {
        for (std::size_t i = 0; i < records.size(); ++i) {
            const data_obj& record = records[i];
            const std::string number = "record " + std::to_string(i + 1);
            if (record.utc_offset < MinSourceOffset || record.utc_offset > MaxSourceOffset)
                report(number + ": offset " + std::to_string(static_cast<int>(record.utc_offset)) +
                       " is not from " + std::to_string(MinSourceOffset) + " to " +
                       std::to_string(MaxSourceOffset) + " tenths of an hour");
            if (!isDefinedRuleCode(record.dst_rule))
                report(number + ": rule " + std::to_string(record.dst_rule) +
                       " is not a defined daylight-saving rule code");
        }
    }

    // A stored name for the terminal, with its control bytes written out.
    static std::string shown(const std::string& name)
    {
        std::string visible;
        for (const char c : shownName(name)) {
            const auto byte = static_cast<unsigned char>(c);
            // The test runs on the UTF-8 text, where bytes from 0x80 up belong to longer
            // characters and must pass unchanged. An escape byte comes out as the four characters
            // \x1B, so a damaged name cannot steer the terminal.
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

    void checkTrailingBytes()
    {
        std::error_code error;
        const auto size = std::filesystem::file_size(m_path, error);
        if (error)
            throw FileError(m_path, error.message());
        // Three whole records followed by 5 bytes leave 5 here. An empty file leaves 0 and is
        // reported by run instead.
        if (const auto extra = size % LocationRecordSize; extra != 0)
            report(std::to_string(extra) + " bytes after the last whole record (a partial record)");
    }

    std::string m_path;
    int m_faults = 0;
};

// "A", "A and B", "A, B and C", with "was" or "were" to follow.
std::string listed(const std::vector<std::string>& names)
{
    std::string text;
    // The test for the first name comes before the one for the last, so a single name gets no "
    // and " in front of it.
    for (std::size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    return text + (names.size() == 1 ? " was" : " were");
}

}  // namespace

int runCheck(const Arguments& arguments)
{
    const std::filesystem::path dir = arguments[0];
    const std::vector<std::string> names = dataFileNames();
    // A build or refresh that is replacing the files finishes first.
    std::optional<OutputReadLock> lock;
    std::error_code error;
    // The lock is taken only for an existing folder. Without one, the checks below go ahead and
    // meet the error on the file itself. Once taken, it is held until the function returns,
    // because interruptedReplacement has to be asked under the same lock as the files were read.
    if (std::filesystem::is_directory(dir, error))
        lock.emplace(dir, outputFiles());
    int faults = 0;
    // Both files are checked even when the first has faults, and the counts are added up.
    for (const char* name : {"WORLD.DAT", "USA.DAT"})
        faults += FileCheck((dir / name).string()).run();
    // Each file may be sound and the two still no pair.
    if (lock) {
        std::optional<MixedSet> mixed;
        try {
            mixed = interruptedReplacement(dir, outputFiles(), names);
        } catch (const FileError& error) {
            // A replacement record that is refused counts as a fault of the folder, so the command
            // still ends with ExitNegative and the faults already printed stand.
            ++faults;
            std::printf("%s\n", error.what());
        }
        if (mixed) {
            ++faults;
            std::printf("%s: %s replaced and %s not: a run that was replacing them was stopped "
                        "half-way, and they are no pair; the next refresh or build into this folder puts "
                        "the old ones back first\n",
                        dir.string().c_str(), listed(mixed->replaced).c_str(),
                        listed(mixed->notReplaced).c_str());
        }
    }
    return faults == 0 ? ExitOk : ExitNegative;
}

}  // namespace zonaro::dat
