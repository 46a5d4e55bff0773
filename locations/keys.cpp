/*
 * Turns a "SOURCE|region|city" key into a place by halving a file of sorted records.
 * LookupLocation picks the file by the key's first part, then narrows two bounds until the middle
 * record matches or both bounds have been compared. The result goes into the caller's slot, where
 * empty names mean not found; lookupStoredLocation relies on that when it decides on a second
 * search.
 */
#include "locations/keys.h"

#include <cstdlib>

#include "platform/text.h"

namespace zonaro {
namespace {

int16_t sign(int value)
{
    // Reduced before it becomes 16 bits wide: a plain cast would turn 65536 into 0, that is
    // "equal".
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

std::string keyPart(const std::string& key, int16_t n)
{
    return TrimRight(upperCase(GetKeyField(key, n)));
}

bool hasNonAscii(const std::string& text)
{
    for (unsigned char c : text)
        if (c >= 0x80)
            return true;
    return false;
}

void setNotFound(data_obj& slot)
{
    slot.city.clear();
    slot.region.clear();
}

}  // namespace

std::string GetKeyField(const std::string& text, int16_t n)
{
    std::string rest = text;
    std::string field;
    // Each pass cuts one field off the front. Of "USA|IL", field 2 is "IL" and leaves rest empty,
    // so field 3 is empty.
    for (int16_t i = 0; i < n; ++i) {
        const std::size_t bar = rest.find('|');
        if (bar == std::string::npos) {
            field = rest;
            rest.clear();
        } else {
            field = rest.substr(0, bar);
            rest.erase(0, bar + 1);
        }
    }
    return field;
}

int16_t CompareLocation(const std::string& recordRegion, const std::string& recordCity,
                        const std::string& keyRegion, const std::string& keyCity)
{
    const int regions = compareBytes(upperCase(recordRegion), upperCase(keyRegion));
    if (regions != 0)
        return sign(regions);
    return sign(compareBytes(upperCase(recordCity), upperCase(keyCity)));
}

bool keyChoosesWorldFile(const std::string& key)
{
    return keyPart(key, 1) == "WORLD";
}

void LookupLocation(const std::string& key, data_obj& slot, data_file& worldFile, data_file& usaFile)
{
    const std::string keyRegion = keyPart(key, 2);
    const std::string keyCity = keyPart(key, 3);
    const bool usa = !keyChoosesWorldFile(key);
    data_file& file = usa ? usaFile : worldFile;
    const auto take = [&](const data_obj& found) {
        CopyLocation(found, slot);
        slot.usaRecord = usa;
    };

    int32_t low = 1;
    int32_t high = RecordCount(file);
    data_obj atLow;
    data_obj atHigh;
    data_obj atMid;
    // The bounds are read again on every pass; the end test compares both,
    // which is what finds the first and the last record. The slot is written
    // only once the search has ended, so an I/O error leaves it as it was.
    for (;;) {
        ReadLocationRecord(file, low, atLow);
        ReadLocationRecord(file, high, atHigh);
        // While the gap is 2 or more, mid lies strictly between the bounds and they cannot cross.
        // Bounds 1 and 5 give mid 3; if record 3 sorts before the key, low becomes 4 and records 4
        // and 5 are both compared.
        if (std::abs(static_cast<int64_t>(high) - low) < 2) {
            if (CompareLocation(atLow.region, atLow.city, keyRegion, keyCity) == 0)
                take(atLow);
            else if (CompareLocation(atHigh.region, atHigh.city, keyRegion, keyCity) == 0)
                take(atHigh);
            else
                setNotFound(slot);
            return;
        }
        // Added in 64 bits, as the sum of two large record numbers can exceed 32.
        const auto mid = static_cast<int32_t>((static_cast<int64_t>(low) + high) / 2);
        ReadLocationRecord(file, mid, atMid);
        const int16_t order = CompareLocation(atMid.region, atMid.city, keyRegion, keyCity);
        if (order == 0) {
            take(atMid);
            return;
        }
        if (order < 0)
            low = mid + 1;
        else
            high = mid - 1;
    }
}

void lookupStoredLocation(const std::string& key, data_obj& slot, data_file& worldFile, data_file& usaFile)
{
    LookupLocation(key, slot, worldFile, usaFile);
    // An ASCII key has the same bytes in both encodings, so a second search would only repeat the
    // first.
    if (!slot.region.empty() || !hasNonAscii(key))
        return;
    if (const auto cp1252 = utf8ToCp1252(key))
        LookupLocation(*cp1252, slot, worldFile, usaFile);
}

}  // namespace zonaro
