/*
 * Turns text into 32-bit integers and integers into text. strToInt moves one position through the
 * text, past blanks, sign and optional "$", and every branch must use up the whole text or throw.
 */
#include "platform/convert.h"

#include "platform/errors.h"

namespace zonaro {

int32_t strToInt(const std::string& text)
{
    // Throws in every case; the return type only lets callers write return fail().
    const auto fail = [&]() -> int32_t {
        throw EConvertError("'" + text + "' is not a valid integer value");
    };
    std::size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ')
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    if (pos < text.size() && text[pos] == '$') {
        ++pos;
        if (pos == text.size())
            return fail();
        uint64_t value = 0;
        for (; pos < text.size(); ++pos) {
            const char c = text[pos];
            int digit;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            else
                return fail();
            value = value * 16 + static_cast<uint64_t>(digit);
            // Checked after each digit, so value stays within 32 bits before the next
            // multiplication and the 64-bit sum cannot wrap, however long the text.
            if (value > 0xFFFFFFFFu)
                return fail();
        }
        // Hexadecimal is the 32-bit pattern itself: $FFFFFFFF is -1.
        uint32_t bits = static_cast<uint32_t>(value);
        // Unsigned negation wraps: "-$1" gives 0xFFFFFFFF, which is -1.
        if (negative)
            bits = 0u - bits;
        return static_cast<int32_t>(bits);
    }
    if (pos == text.size())
        return fail();
    // The negative side reaches one further, so "-2147483648" is accepted; its magnitude needs the
    // 64-bit negation below.
    const uint64_t limit = negative ? 2147483648u : 2147483647u;
    uint64_t value = 0;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c < '0' || c > '9')
            return fail();
        value = value * 10 + static_cast<uint64_t>(c - '0');
        if (value > limit)
            return fail();
    }
    return static_cast<int32_t>(negative ? -static_cast<int64_t>(value) : static_cast<int64_t>(value));
}

std::string intToStr(int64_t value)
{
    return std::to_string(value);
}

}  // namespace zonaro
