// GetKeyField over any text and field number, against splitting the text at
// every "|".
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "locations/keys.h"

// Takes the first two bytes as a signed field number and the rest as the text, splits that text at
// its bars by a plain search, and requires GetKeyField to return the same field.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    int16_t n;
    std::memcpy(&n, data, sizeof n);
    const std::string text(reinterpret_cast<const char*>(data) + 2, size - 2);

    std::vector<std::string> fields;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t bar = text.find('|', begin);
        // Two bars in a row, or one at the end, give an empty field here.
        fields.push_back(text.substr(begin, bar == std::string::npos ? std::string::npos : bar - begin));
        if (bar == std::string::npos)
            break;
        begin = bar + 1;
    }
    const std::string expected =
        n >= 1 && static_cast<std::size_t>(n) <= fields.size() ? fields[static_cast<std::size_t>(n) - 1] : "";
    ZONARO_FUZZ_CHECK(zonaro::GetKeyField(text, n) == expected, text);
    return 0;
}
