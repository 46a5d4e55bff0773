// The record reader and the lookup over any file bytes and any keys. The
// input is a few location keys, one per line, then a NUL byte, then the bytes
// of a data file.
//
// Checked: nothing crashes, leaks or reads out of bounds; every whole record
// reads back as its bytes say, and a read past the last one fails with code
// 100; a lookup either finds a record that matches its key or leaves the
// slot's offset and rule alone; and once the same records are sorted, as the
// shipped files are, the key of every record finds it.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "locations/keys.h"
#include "locations/locations.h"
#include "platform/errors.h"
#include "platform/text.h"

namespace {

constexpr int MaxRecordsRead = 64;
constexpr int MaxKeys = 8;
constexpr double UntouchedOffset = 0.5;  // no record can hold half a tenth
constexpr int16_t UntouchedRule = -12345;

std::string name(std::string_view field)
{
    while (!field.empty() && (field.back() == ' ' || field.back() == '\0'))
        field.remove_suffix(1);
    return std::string(field);
}

int16_t int16At(std::string_view record, std::size_t offset)
{
    const auto low = static_cast<uint8_t>(record[offset]);
    const auto high = static_cast<uint8_t>(record[offset + 1]);
    return static_cast<int16_t>(static_cast<uint16_t>(low | (high << 8)));
}

std::string keyPart(const std::string& key, int16_t n)
{
    return zonaro::TrimRight(zonaro::upperCase(zonaro::GetKeyField(key, n)));
}

// Looks key up and checks the outcome; true when a record was taken.
bool checkedLookup(const std::string& key, zonaro::data_file& file, int32_t count)
{
    zonaro::data_obj slot;
    slot.city = "untouched";
    slot.region = "untouched";
    slot.utc_offset = UntouchedOffset;
    slot.dst_rule = UntouchedRule;
    try {
        zonaro::LookupLocation(key, slot, file, file);
    } catch (const zonaro::EInOutError& error) {
        ZONARO_FUZZ_CHECK(count == 0 && error.errorCode == 100, key);
        ZONARO_FUZZ_CHECK(slot.city == "untouched" && slot.utc_offset == UntouchedOffset, key);
        return false;
    }
    ZONARO_FUZZ_CHECK(count > 0, key);
    const bool found = slot.utc_offset != UntouchedOffset;
    if (!found) {
        ZONARO_FUZZ_CHECK(slot.city.empty() && slot.region.empty() && slot.dst_rule == UntouchedRule, key);
        return false;
    }
    ZONARO_FUZZ_CHECK(zonaro::CompareLocation(slot.region, slot.city, keyPart(key, 2), keyPart(key, 3)) == 0,
                      key);
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t nul = input.find('\0');
    const std::string_view keyText =
        nul == std::string_view::npos ? std::string_view() : input.substr(0, nul);
    const std::string_view bytes = nul == std::string_view::npos ? input : input.substr(nul + 1);

    std::vector<std::string> keys;
    for (std::size_t begin = 0; begin <= keyText.size() && keys.size() < MaxKeys && !keyText.empty();) {
        const std::size_t end = std::min(keyText.find('\n', begin), keyText.size());
        keys.emplace_back(keyText.substr(begin, end - begin));
        begin = end + 1;
    }

    const std::string path = zonaro::fuzz::scratchFolder() + "/FUZZ.DAT";
    zonaro::fuzz::writeFile(path, bytes);
    zonaro::data_file file;
    zonaro::OpenDataFile(path, file);
    const int32_t count = zonaro::RecordCount(file);
    ZONARO_FUZZ_CHECK(count == static_cast<int32_t>(bytes.size() / zonaro::LocationRecordSize), path);

    std::vector<zonaro::data_obj> records;
    for (int32_t n = 1; n <= count && n <= MaxRecordsRead; ++n) {
        zonaro::data_obj location;
        zonaro::ReadLocationRecord(file, n, location);
        const std::string_view raw = bytes.substr(
            static_cast<std::size_t>(n - 1) * zonaro::LocationRecordSize, zonaro::LocationRecordSize);
        ZONARO_FUZZ_CHECK(std::memcmp(location.raw_record.data(), raw.data(), raw.size()) == 0, "raw_record");
        ZONARO_FUZZ_CHECK(location.city == name(raw.substr(0, 20)), location.city);
        ZONARO_FUZZ_CHECK(location.region == name(raw.substr(20, 20)), location.region);
        ZONARO_FUZZ_CHECK(location.utc_offset == int16At(raw, 40), "offset");
        ZONARO_FUZZ_CHECK(location.dst_rule == int16At(raw, 42), "rule");
        records.push_back(location);
    }
    if (count < MaxRecordsRead) {
        zonaro::data_obj beyond;
        bool raised = false;
        try {
            zonaro::ReadLocationRecord(file, count + 1, beyond);
        } catch (const zonaro::EInOutError& error) {
            raised = error.errorCode == 100;
        }
        ZONARO_FUZZ_CHECK(raised, "read beyond the last record");
    }

    for (const std::string& key : keys)
        checkedLookup(key, file, count);
    zonaro::CloseDataFile(file);

    // The same records in the order the data files keep.
    std::stable_sort(records.begin(), records.end(),
                     [](const zonaro::data_obj& a, const zonaro::data_obj& b) {
                         return zonaro::CompareLocation(a.region, a.city, b.region, b.city) < 0;
                     });
    std::string sorted;
    for (const zonaro::data_obj& record : records)
        sorted.append(reinterpret_cast<const char*>(record.raw_record.data()), record.raw_record.size());
    zonaro::fuzz::writeFile(path, sorted);
    zonaro::data_file sortedFile;
    zonaro::OpenDataFile(path, sortedFile);
    for (const zonaro::data_obj& record : records) {
        // A "|" in a name cannot be written in a key.
        if (record.city.find('|') != std::string::npos || record.region.find('|') != std::string::npos)
            continue;
        const std::string key = "USA|" + record.region + "|" + record.city;
        ZONARO_FUZZ_CHECK(checkedLookup(key, sortedFile, static_cast<int32_t>(records.size())), key);
    }
    zonaro::CloseDataFile(sortedFile);
    return 0;
}
