#include "locations/locations.h"

#include <cerrno>
#include <cstddef>
#include <limits>
#include <string_view>

#include "platform/errors.h"

namespace zonaro {
namespace {

constexpr std::size_t CityAt = 0;
constexpr std::size_t RegionAt = 20;
constexpr std::size_t OffsetAt = 40;
constexpr std::size_t RuleAt = 42;

uint64_t recordReads = 0;

// A 20-byte name field without its padding. Padding is any mix of NULs and
// blanks after the last other byte; everything before it is kept as stored,
// inner and leading blanks (and even inner NULs) included.
std::string nameField(const std::array<uint8_t, LocationRecordSize>& record, std::size_t at)
{
    std::size_t length = LocationNameSize;
    while (length > 0) {
        const uint8_t byte = record[at + length - 1];
        if (byte != 0x00 && byte != 0x20)
            break;
        --length;
    }
    return std::string(reinterpret_cast<const char*>(record.data() + at), length);
}

int16_t int16At(const std::array<uint8_t, LocationRecordSize>& record, std::size_t at)
{
    const auto value = static_cast<uint16_t>(record[at] | (record[at + 1] << 8));
    return static_cast<int16_t>(value);
}

void putName(std::array<uint8_t, LocationRecordSize>& record, std::size_t at, std::string_view name)
{
    if (name.size() > static_cast<std::size_t>(LocationNameSize))
        throw ERangeError();
    for (std::size_t i = 0; i < name.size(); ++i)
        record[at + i] = static_cast<uint8_t>(name[i]);
}

void putInt16(std::array<uint8_t, LocationRecordSize>& record, std::size_t at, int16_t value)
{
    const auto bits = static_cast<uint16_t>(value);
    record[at] = static_cast<uint8_t>(bits & 0xFF);
    record[at + 1] = static_cast<uint8_t>(bits >> 8);
}

}  // namespace

void OpenDataFile(const std::string& name, data_file& file)
{
    // RecordFile only ever opens for reading.
    file.file.open(name, LocationRecordSize);
    // Record numbers are signed 32-bit: the records past the last number
    // could never be reached, and a search over them would not end.
    const int64_t records = file.file.sizeInRecords();
    if (records > std::numeric_limits<int32_t>::max()) {
        file.file.close();
        throw EInOutError(EFBIG, "opening", name,
                          "it is too large: " + std::to_string(records) + " records, at most " +
                              std::to_string(std::numeric_limits<int32_t>::max()) + " can be read");
    }
}

void CloseDataFile(data_file& file)
{
    file.file.close();
}

int32_t RecordCount(data_file& file)
{
    return static_cast<int32_t>(file.file.sizeInRecords());
}

void ReadLocationRecord(data_file& file, int32_t n, data_obj& location)
{
    ++recordReads;
    // Positioning past the end is allowed; only a file that is not open or a
    // position the system refuses fails here, and that reads as an empty place.
    if (!file.file.seek(static_cast<int64_t>(n) - 1)) {
        location.city.clear();
        location.region.clear();
        location.utc_offset = 0.0;
        location.dst_rule = 0;
        return;
    }
    // Raises 100 when the record is not all there; the names, offset and rule
    // then stay as they were.
    file.file.read(location.raw_record.data());
    location.city = nameField(location.raw_record, CityAt);
    location.region = nameField(location.raw_record, RegionAt);
    location.utc_offset = int16At(location.raw_record, OffsetAt);
    location.dst_rule = int16At(location.raw_record, RuleAt);
}

void CopyLocation(const data_obj& source, data_obj& destination)
{
    destination.city = source.city;
    destination.region = source.region;
    destination.utc_offset = source.utc_offset;
    destination.dst_rule = source.dst_rule;
}

std::string TrimRight(const std::string& text)
{
    std::size_t length = text.size();
    while (length > 0 && text[length - 1] == ' ')
        --length;
    return text.substr(0, length);
}

std::array<uint8_t, LocationRecordSize>
encodeLocationRecord(const std::string& city, const std::string& region, int16_t offset, int16_t rule)
{
    std::array<uint8_t, LocationRecordSize> record{};
    putName(record, CityAt, city);
    putName(record, RegionAt, region);
    putInt16(record, OffsetAt, offset);
    putInt16(record, RuleAt, rule);
    return record;
}

uint64_t locationRecordReads()
{
    return recordReads;
}

}  // namespace zonaro
