#pragma once
// Text is bytes: names are Windows-1252 single-byte text, stored and compared
// as bytes.
#include <optional>
#include <string>
#include <string_view>

namespace zonaro {

// Changes only the ASCII letters a to z.
std::string upperCase(std::string_view text);

// Byte by byte as unsigned values; a proper prefix sorts first.
// Returns <0, 0 or >0.
int compareBytes(std::string_view a, std::string_view b);

// Without leading and/or trailing characters of code 0 to 32.
std::string trim(std::string_view text);
std::string trimLeft(std::string_view text);
std::string trimRightControls(std::string_view text);

// Windows-1252 bytes to UTF-8. The five bytes that Windows-1252 leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the same
// value, so that every byte string survives the round trip.
std::string cp1252ToUtf8(std::string_view bytes);
// UTF-8 to Windows-1252; nullopt when the text is not valid UTF-8 or holds a
// character that Windows-1252 cannot represent.
std::optional<std::string> utf8ToCp1252(std::string_view utf8);

}  // namespace zonaro
