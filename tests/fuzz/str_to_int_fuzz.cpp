// StrToInt against an independent reading of the same rules, and the round
// trip of every 32-bit value through its decimal and hexadecimal texts.
#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "fuzz_support.h"
#include "platform/convert.h"
#include "platform/errors.h"

namespace {

// Skips leading blanks, takes one optional sign and then an optional "$" for hexadecimal, and
// leaves the digits to from_chars. Gives nullopt wherever strToInt is expected to throw
// EConvertError.
std::optional<int32_t> independentlyParsed(const std::string& text)
{
    std::size_t pos = text.find_first_not_of(' ');
    if (pos == std::string::npos)
        return std::nullopt;
    bool negative = false;
    if (text[pos] == '+' || text[pos] == '-')
        negative = text[pos++] == '-';
    const bool hex = pos < text.size() && text[pos] == '$';
    if (hex)
        ++pos;
    const char* first = text.data() + pos;
    const char* last = text.data() + text.size();
    // A second sign is refused, both in "+-5" and after the dollar in "$-1".
    if (first == last || *first == '+' || *first == '-')
        return std::nullopt;
    uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(first, last, magnitude, hex ? 16 : 10);
    // Requiring end to be last refuses anything behind the digits, such as the blank in "12 ".
    if (error != std::errc() || end != last)
        return std::nullopt;
    if (hex) {
        if (magnitude > 0xFFFFFFFFu)
            return std::nullopt;
        // Hexadecimal digits are a 32-bit pattern, not a magnitude: "$FFFFFFFF" is -1, and
        // "-$FFFFFFFF" negates modulo 2^32 to 1.
        uint32_t bits = static_cast<uint32_t>(magnitude);
        return static_cast<int32_t>(negative ? 0u - bits : bits);
    }
    // The negative side reaches one further: "-2147483648" is accepted, "2147483648" is not. That
    // magnitude does not fit int32_t, so the sign is applied in 64 bits.
    if (magnitude > (negative ? 2147483648u : 2147483647u))
        return std::nullopt;
    return static_cast<int32_t>(negative ? -static_cast<int64_t>(magnitude)
                                         : static_cast<int64_t>(magnitude));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<int32_t> expected = independentlyParsed(text);
    try {
        const int32_t value = zonaro::strToInt(text);
        ZONARO_FUZZ_CHECK(expected && *expected == value, text);
    } catch (const zonaro::EConvertError& error) {
        ZONARO_FUZZ_CHECK(!expected, text);
        // The message is a C string: a NUL in the text ends it there.
        const std::string message = "'" + text + "' is not a valid integer value";
        ZONARO_FUZZ_CHECK(error.message() == message.c_str(), error.message());
    }

    if (size >= 4) {
        int32_t value;
        std::memcpy(&value, data, sizeof value);
        ZONARO_FUZZ_CHECK(zonaro::strToInt(zonaro::intToStr(value)) == value, zonaro::intToStr(value));
        char hex[16];
        // The unsigned cast prints the bit pattern, so -1 becomes "$FFFFFFFF" and must come back
        // as -1.
        std::snprintf(hex, sizeof hex, "$%X", static_cast<uint32_t>(value));
        ZONARO_FUZZ_CHECK(zonaro::strToInt(hex) == value, hex);
    }
    return 0;
}
