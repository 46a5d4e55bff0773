// The settings file reader and writer. The input is a settings file as it
// may lie on disk, followed by a few writes; its first byte is the character
// that separates the parts (file, then section, key, value of each write).
//
// Checked: nothing crashes or leaks on any file; a refused write leaves the
// file as it was; every accepted write reads back as written (less the blanks
// around it, which the reader drops, and cut to 255 characters), and so does
// every earlier write that a later one did not replace; plain names and
// values are never refused.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "platform/errors.h"
#include "platform/inifile.h"
#include "platform/text.h"

namespace {

std::string_view trimBlanks(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

std::string nameKey(std::string_view name)
{
    return zonaro::upperCase(trimBlanks(name));
}

bool plain(std::string_view text, bool allowBlanks)
{
    for (const char c : text) {
        const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit && !(allowBlanks && c == ' ') && c != '|')
            return false;
    }
    return true;
}

std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos)
            return parts;
        text.remove_prefix(at + 1);
    }
}

constexpr std::size_t MaxWrites = 12;
const std::string Missing = "\x01(missing)";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const char separator = static_cast<char>(data[0]);
    const std::vector<std::string_view> parts =
        split(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1), separator);

    const std::string path = zonaro::fuzz::scratchFolder() + "/ZONARO.INI";
    zonaro::fuzz::writeFile(path, parts[0]);
    zonaro::TIniFile ini(path);

    // Whatever the file holds, reading is safe and bounded.
    for (std::size_t i = 1; i < parts.size() && i < 8; i += 2) {
        const std::string value = ini.readString(
            std::string(parts[i]), std::string(i + 1 < parts.size() ? parts[i + 1] : ""), Missing);
        ZONARO_FUZZ_CHECK(value == Missing || value.size() <= 255, value);
    }

    // (section, key) as the file matches them -> the value last written.
    std::map<std::pair<std::string, std::string>, std::pair<std::pair<std::string, std::string>, std::string>>
        written;
    for (std::size_t i = 1, writes = 0; i < parts.size() && writes < MaxWrites; i += 3, ++writes) {
        const std::string section(parts[i]);
        const std::string ident(i + 1 < parts.size() ? parts[i + 1] : "");
        const std::string value(i + 2 < parts.size() ? parts[i + 2] : "");
        const std::string before = zonaro::fuzz::readFile(path);
        try {
            ini.writeString(section, ident, value);
        } catch (const zonaro::EIniFileException& error) {
            ZONARO_FUZZ_CHECK(error.message().starts_with("Unable to write to " + path + ": "),
                              error.message());
            ZONARO_FUZZ_CHECK(zonaro::fuzz::readFile(path) == before, section + "/" + ident);
            ZONARO_FUZZ_CHECK(!(plain(section, false) && plain(ident, false) && plain(value, true)),
                              section + "/" + ident + "=" + value);
            continue;
        }
        written[{nameKey(section), nameKey(ident)}] = {{section, ident}, value};
        for (const auto& [names, entry] : written) {
            const auto& [spelling, expectedRaw] = entry;
            const std::string expected(trimBlanks(expectedRaw).substr(0, 255));
            const std::string got = ini.readString(spelling.first, spelling.second, Missing);
            if (got != expected) {
                const std::string file = zonaro::fuzz::readFile(path);
                zonaro::fuzz::Fail("a written value reads back differently",
                                   "[" + spelling.first + "] " + spelling.second + " = '" + expected +
                                       "' read '" + got + "' from file:\n" + file);
            }
        }
    }
    return 0;
}
