#pragma once
#include <cstdint>
#include <string>

namespace zonaro {

// After optional leading blanks, an optional '+' or '-' followed either by
// decimal digits within the signed 32-bit range or by '$' and hexadecimal
// digits (either case) within 32 bits, taken as two's complement; nothing
// after them. Anything else, the empty text included, raises EConvertError
// "'%s' is not a valid integer value".
int32_t strToInt(const std::string& text);

std::string intToStr(int64_t value);

}  // namespace zonaro
