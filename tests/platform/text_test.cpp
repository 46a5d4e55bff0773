/*
 * Checks the text helpers on fixed strings: case folding, comparison, trimming, and conversion
 * between UTF-8 and Windows-1252, which gives no value for text it cannot hold.
 */
#include <gtest/gtest.h>

#include "platform/text.h"

namespace zonaro {
namespace {

TEST(Text, UpperCaseChangesOnlyAsciiLetters)
{
    // @ and ` come just before A and a, and { just after z, so a range check off by one would show
    // here.
    EXPECT_EQ(upperCase("McAllen z\xE9{`@"), "MCALLEN Z\xE9{`@");
}

TEST(Text, CompareBytesIsUnsignedWithPrefixFirst)
{
    // PARK RIDGE precedes PARKER because a blank (0x20) is below E; 0xE9 would precede Z if bytes
    // were compared as signed.
    const std::pair<const char*, const char*> ascending[] = {
        {"", "A"},     {"PARK", "PARK RIDGE"}, {"PARK RIDGE", "PARKER"},
        {"Z", "\xE9"}, {"\x7F", "\x80"},       {"AB", "B"},
    };
    for (const auto& [a, b] : ascending) {
        EXPECT_LT(compareBytes(a, b), 0) << a << " < " << b;
        EXPECT_GT(compareBytes(b, a), 0) << b << " > " << a;
    }
    EXPECT_EQ(compareBytes("MCALLEN", "MCALLEN"), 0);
    EXPECT_EQ(compareBytes(std::string_view("a\0b", 3), std::string_view("a\0b", 3)), 0);
}

TEST(Text, TrimmingDropsCodesUpToBlank)
{
    const std::string padded("\t\x01 Park Ridge \0\r\n", 17);
    EXPECT_EQ(trim(padded), "Park Ridge");
    EXPECT_EQ(trimLeft(padded), std::string("Park Ridge \0\r\n", 14));
    EXPECT_EQ(trimRightControls(padded), "\t\x01 Park Ridge");
    EXPECT_EQ(trim(" \t "), "");
    EXPECT_EQ(trim("\xA0x\xA0"), "\xA0x\xA0");  // a no-break space is not a blank
}

TEST(Text, EveryWindows1252ByteSurvivesTheRoundTrip)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(all)), all);

    EXPECT_EQ(cp1252ToUtf8("Z\xFCrich \x80 \x9F"), "Z\u00FCrich \u20AC \u0178");
    EXPECT_EQ(cp1252ToUtf8("\x81"), "\u0081");
}

TEST(Text, Utf8ThatWindows1252CannotHoldIsRefused)
{
    // Two characters outside the code page, then malformed UTF-8: a cut-off sequence, an overlong
    // form, a lone continuation byte, a surrogate, and a code above U+10FFFF.
    for (const char* bad :
         {"\u4E2D", "\u0100", "\xC3", "\xC0\xAF", "\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80"})
        EXPECT_FALSE(utf8ToCp1252(bad).has_value()) << bad;
}

}  // namespace
}  // namespace zonaro
