/*
 * Checks the conversions between text and integers. strToInt() either returns a 32-bit value or
 * throws an EConvertError that quotes the whole text, and intToStr() covers the full 64-bit range.
 */
#include <gtest/gtest.h>

#include <climits>

#include "platform/convert.h"
#include "platform/errors.h"

namespace zonaro {
namespace {

TEST(StrToInt, AcceptedForms)
{
    // A $ marks hexadecimal digits, which fill the 32 bits as a pattern: $ffffffff is -1, while
    // decimal 2147483648 is refused. Leading zeros do not count towards the size.
    const std::pair<const char*, int32_t> cases[] = {
        {"0", 0},
        {"42", 42},
        {"   42", 42},
        {"+7", 7},
        {"-7", -7},
        {"0000000000000150", 150},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"$1aB", 0x1AB},
        {" -$10", -16},
        {"$7FFFFFFF", INT32_MAX},
        {"$80000000", INT32_MIN},
        {"$ffffffff", -1},
        {"$00000000000000ff", 255},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(strToInt(text), value) << '"' << text << '"';
}

TEST(StrToInt, RefusedFormsNameTheText)
{
    // Blanks may lead but not follow, and a sign goes before the $, not after it. $100000000 needs
    // a 33rd bit.
    const char* cases[] = {"",
                           " ",
                           "+",
                           "-",
                           "$",
                           "12 ",
                           "1 2",
                           "1,5",
                           "1.5",
                           "- 5",
                           "\t5",
                           "0x10",
                           "$-5",
                           "$G",
                           "abc",
                           "2147483648",
                           "-2147483649",
                           "$100000000",
                           "99999999999999999999"};
    for (const char* text : cases) {
        try {
            strToInt(text);
            // Reached only when nothing was thrown.
            ADD_FAILURE() << '"' << text << "\" was accepted";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.message(), "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}

TEST(IntToStr, Decimal)
{
    EXPECT_EQ(intToStr(0), "0");
    EXPECT_EQ(intToStr(-60), "-60");
    EXPECT_EQ(intToStr(INT64_MIN), "-9223372036854775808");
}

}  // namespace
}  // namespace zonaro
