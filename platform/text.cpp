/*
 * Converts between Windows-1252 bytes and UTF-8, and gives byte-wise case, order and trim helpers
 * that ignore the locale. One table serves both directions: cp1252ToUtf8 indexes it through
 * codePointOf, while utf8ToCp1252 decodes with nextCodePoint and searches the table in byteOf.
 * That keeps the two mappings inverse to each other.
 */
#include "platform/text.h"

#include <cstdint>

namespace zonaro {
namespace {

bool isBlankOrControl(char c)
{
    // Where char is signed, a byte such as 0xE3 would be negative without the cast, pass as blank
    // and be trimmed off a name.
    return static_cast<unsigned char>(c) <= 32;
}

// Unicode code points of the bytes 0x80 to 0x9F. The five bytes without a
// character keep their own value (the C1 control of that code).
constexpr char32_t HighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t codePointOf(unsigned char byte)
{
    return byte >= 0x80 && byte <= 0x9F ? HighControls[byte - 0x80] : byte;
}

// Writes at most three bytes, which is enough up to 0xFFFF; the largest value codePointOf yields
// is 0x2122. For example, 0x20AC becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::optional<unsigned char> byteOf(char32_t cp)
{
    // 0x80 to 0x9F must go through the table: U+0081 is found there and gives byte 0x81, but
    // U+0080 is not and gives nullopt.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<unsigned char>(cp);
    for (unsigned i = 0; i < 32; ++i)
        if (HighControls[i] == cp)
            return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

// Next code point of strict UTF-8 (no overlong forms, no surrogates);
// nullopt for anything malformed.
std::optional<char32_t> nextCodePoint(std::string_view text, std::size_t& pos)
{
    // Needs pos below text.size(); pos moves on only when a code point is returned.
    const auto lead = static_cast<unsigned char>(text[pos]);
    int length;
    char32_t cp;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
    } else {
        // Stray continuation bytes end here, as do C0 and C1, which could only begin overlong
        // forms, and leads above F4, which would pass 0x10FFFF.
        return std::nullopt;
    }
    if (pos + static_cast<std::size_t>(length) > text.size())
        return std::nullopt;
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + static_cast<std::size_t>(i)]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        // Each continuation byte adds six bits: C3 A3 starts as 3 and becomes 0xE3.
        cp = (cp << 6) | (next & 0x3F);
    }
    // Indexed by length: E0 80 80 decodes to 0, below 0x800, and is refused as overlong.
    static constexpr char32_t smallest[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < smallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return std::nullopt;
    pos += static_cast<std::size_t>(length);
    return cp;
}

}  // namespace

std::string upperCase(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return result;
}

int compareBytes(std::string_view a, std::string_view b)
{
    const std::size_t common = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < common; ++i) {
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

std::string trimLeft(std::string_view text)
{
    std::size_t begin = 0;
    while (begin < text.size() && isBlankOrControl(text[begin]))
        ++begin;
    return std::string(text.substr(begin));
}

std::string trimRightControls(std::string_view text)
{
    std::size_t end = text.size();
    while (end > 0 && isBlankOrControl(text[end - 1]))
        --end;
    return std::string(text.substr(0, end));
}

std::string trim(std::string_view text)
{
    // The temporary string lives until the full expression ends, so the view trimLeft takes of it
    // stays valid.
    return trimLeft(trimRightControls(text));
}

std::string cp1252ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes)
        appendUtf8(out, codePointOf(static_cast<unsigned char>(c)));
    return out;
}

std::optional<std::string> utf8ToCp1252(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const auto cp = nextCodePoint(utf8, pos);
        if (!cp)
            return std::nullopt;
        const auto byte = byteOf(*cp);
        if (!byte)
            return std::nullopt;
        // One bad character rejects the whole text, so no partly converted name gets out: 53 C3 A3
        // 6F gives 53 E3 6F, but 53 E3 6F as input gives nullopt.
        out += static_cast<char>(*byte);
    }
    return out;
}

}  // namespace zonaro
