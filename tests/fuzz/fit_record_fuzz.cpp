// The record of the last fit as the program and the tool read it, over any
// text. Checked: nothing crashes; a text taken as a record holds only law
// changes that parse as their own lines, and the record written again from
// what was read reads back the same.
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "locations/law_changes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string why;
    const std::optional<zonaro::FitRecord> record = zonaro::parseFitRecord(text, &why);
    if (!record) {
        ZONARO_FUZZ_CHECK(!why.empty(), text);
        return 0;
    }
    ZONARO_FUZZ_CHECK(record->agreeingHours <= record->hours, text);
    std::string again = "agreeing-place-hours " + std::to_string(record->agreeingHours) + "\nplace-hours " +
        std::to_string(record->hours) + "\n";
    for (const auto& [key, seconds] : record->lawChanges) {
        const std::string line = zonaro::lawChangeLine({seconds, key});
        ZONARO_FUZZ_CHECK(zonaro::parseLawChange(line.substr(11, line.size() - 12)).has_value(), text);
        again += line;
    }
    const std::optional<zonaro::FitRecord> reread = zonaro::parseFitRecord(again);
    ZONARO_FUZZ_CHECK(reread.has_value() && reread->agreeingHours == record->agreeingHours &&
                          reread->hours == record->hours && reread->lawChanges == record->lawChanges,
                      text);
    return 0;
}
