/*
 * Reads a tab-separated text of place and country names into a PlaceNames and answers lookups in
 * it. readPlaceNames loads the file and parsePlaceNames walks its lines, handing each C line to
 * readCountry and each P line to readPlace. The checks below them throw BadLine, which
 * parsePlaceNames catches and turns into an EInOutError with path and line number, so a single bad
 * line rejects the whole file. The fields are views into the text that the PlaceNames itself owns.
 */
#include "locations/place_names.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <set>

#include "platform/errors.h"
#include "platform/small_file.h"

namespace zonaro {
namespace {

constexpr std::string_view FormatLine = "zonaro-names 1";
// A region or a key's part as the records hold them: at most 20 Windows-1252
// characters, each at most three bytes in UTF-8.
constexpr std::size_t MaxRecordNameBytes = 60;

// Carries just the reason, because the checks that throw it do not know which line they are on;
// parsePlaceNames adds that and lets no BadLine out.
class BadLine {
public:
    explicit BadLine(std::string reason) : reason(std::move(reason)) { }
    std::string reason;
};

std::vector<std::string_view> splitFields(std::string_view line)
{
    // Empty fields are kept: "P", two tabs and "5" give "P", "" and "5". Even an empty line gives
    // one field, so a caller may read fields[0] untested.
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(
            line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos)
            return fields;
        start = tab + 1;
    }
}

// The next code point of text from i, strictly: no overlong form, no
// surrogate, nothing beyond U+10FFFF; -1 for bytes that are no UTF-8.
long nextCodePoint(std::string_view text, std::size_t& i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    int length = 0;
    long point = 0;
    long least = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        // The lead bytes C0 and C1 are left out above because they could only start overlong
        // forms. Example: C3 A9 gives 3 from the lead, then (3 << 6) | 0x29 = 0xE9.
        length = 2;
        point = lead & 0x1F;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        point = lead & 0x0F;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        point = lead & 0x07;
        least = 0x10000;
    } else {
        return -1;
    }
    // Tested before the loop reads the following bytes, so a sequence cut off at the end of the
    // text is refused, not read past.
    if (i + static_cast<std::size_t>(length) > text.size())
        return -1;
    for (int k = 1; k < length; ++k) {
        const unsigned char next = byte(i + static_cast<std::size_t>(k));
        if ((next & 0xC0) != 0x80)
            return -1;
        point = (point << 6) | (next & 0x3F);
    }
    // The lead byte alone does not rule out these cases: E0 80 80 has a valid shape but comes to
    // 0, below the 0x800 that three bytes must reach.
    if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        return -1;
    i += static_cast<std::size_t>(length);
    return point;
}

// Signs that would turn or isolate the writing direction of the text shown
// after the name, or hide in it.
bool isDirectionOrInvisible(long c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
        (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF;
}

void checkName(std::string_view name, std::size_t maxBytes, const char* what)
{
    if (name.empty())
        throw BadLine(std::string("an empty ") + what);
    // The limit counts bytes, not characters, so a name in a non-Latin script reaches it with
    // fewer characters.
    if (name.size() > maxBytes)
        throw BadLine(std::string("a ") + what + " longer than " + std::to_string(maxBytes) + " bytes");
    if (name.front() == ' ' || name.back() == ' ')
        throw BadLine(std::string("a ") + what + " with a blank at its start or end");
    for (std::size_t i = 0; i < name.size();) {
        const auto byte = static_cast<unsigned char>(name[i]);
        // Printable ASCII needs no decoding. The bar is held back although it is printable,
        // because it separates the parts of a key; it falls through to its own refusal below.
        if (byte >= 0x20 && byte < 0x7F && byte != '|') {
            ++i;
            continue;
        }
        const long c = nextCodePoint(name, i);
        if (c < 0)
            throw BadLine(std::string("a ") + what + " that is not UTF-8");
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
            throw BadLine(std::string("a ") + what + " with a control character");
        if (c == '|')
            throw BadLine(std::string("a ") + what + " with a \"|\"");
        if (isDirectionOrInvisible(c))
            throw BadLine(std::string("a ") + what + " with a sign that changes the writing direction");
    }
}

void checkLanguage(std::string_view language)
{
    // "de", "pt_BR", "zh_CN"
    const auto lower = [](char c) { return c >= 'a' && c <= 'z'; };
    const auto upper = [](char c) { return c >= 'A' && c <= 'Z'; };
    // The size is tested first, which keeps each index within the text. Case matters: "DE" and
    // "pt_br" are both refused.
    const bool plain = (language.size() == 2 || language.size() == 3) && lower(language[0]) &&
        lower(language[1]) && (language.size() == 2 || lower(language[2]));
    const bool withTerritory = language.size() == 5 && lower(language[0]) && lower(language[1]) &&
        language[2] == '_' && upper(language[3]) && upper(language[4]);
    if (!plain && !withTerritory)
        throw BadLine("a language that is not written like \"de\" or \"pt_BR\"");
}

uint32_t population(std::string_view text)
{
    uint32_t value = 0;
    // from_chars accepts no sign or leading blank for an unsigned value and reports overflow, so
    // 4294967296 fails. It stops quietly at a foreign character, as in "12a", hence the comparison
    // of end with the end of the text.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || text.size() > 10 || error != std::errc() || end != text.data() + text.size() ||
        (text.size() > 1 && text[0] == '0'))
        throw BadLine("a population that is not a whole number from 0 to 4294967295");
    return value;
}

void readCountry(const std::vector<std::string_view>& fields, PlaceNames& names)
{
    // "C" and the region make two fields and each translation adds two, so a valid count is even:
    // C, Cuba, de, Kuba is 4. A region without translations is accepted.
    if (fields.size() < 2 || fields.size() % 2 != 0)
        throw BadLine("a country line that is not a region followed by pairs of language and name");
    checkName(fields[1], MaxRecordNameBytes, "region");
    std::vector<std::pair<std::string, std::string>> byLanguage;
    std::set<std::string_view> languages;
    for (std::size_t i = 2; i < fields.size(); i += 2) {
        checkLanguage(fields[i]);
        checkName(fields[i + 1], PlaceNames::MaxNameBytes, "name");
        if (!languages.insert(fields[i]).second)
            throw BadLine("a language named twice for one country");
        byLanguage.emplace_back(fields[i], fields[i + 1]);
    }
    if (!names.countries.emplace(fields[1], std::move(byLanguage)).second)
        throw BadLine("a country listed twice");
}

void readPlace(const std::vector<std::string_view>& fields, PlaceNames& names)
{
    if (fields.size() < 3)
        throw BadLine("a place line without a key and a population");
    const std::string_view key = fields[1];
    const std::size_t first = key.find('|');
    const std::size_t second = first == std::string_view::npos ? first : key.find('|', first + 1);
    // A key without any bar also leaves second at npos, so this one test covers zero and one bar;
    // the other find refuses a third.
    if (second == std::string_view::npos || key.find('|', second + 1) != std::string_view::npos)
        throw BadLine("a key that is not SOURCE|region|city");
    const std::string_view source = key.substr(0, first);
    if (source != "USA" && source != "WORLD")
        throw BadLine("a key whose source is neither USA nor WORLD");
    checkName(key.substr(first + 1, second - first - 1), MaxRecordNameBytes, "region");
    checkName(key.substr(second + 1), MaxRecordNameBytes, "city");
    // The three fields not counted are "P", the key and the population.
    if (fields.size() - 3 > PlaceNames::MaxNamesPerPlace)
        throw BadLine("more than " + std::to_string(PlaceNames::MaxNamesPerPlace) + " names for one place");
    PlaceNames::Place place;
    place.population = population(fields[2]);
    for (std::size_t i = 3; i < fields.size(); ++i)
        checkName(fields[i], PlaceNames::MaxNameBytes, "name");
    // One span from the start of the first name to the end of the last, tabs included. That works
    // because the fields are neighbouring pieces of one line. names() splits the span again on
    // demand.
    if (fields.size() > 3)
        place.namesField = {
            fields[3].data(),
            static_cast<std::size_t>(fields.back().data() + fields.back().size() - fields[3].data())};
    if (!names.places.emplace(key, place).second)
        throw BadLine("a place listed twice");
}

}  // namespace

std::vector<std::string_view> PlaceNames::Place::names() const
{
    // Splitting an empty text would give one empty name, so a place without names is answered
    // separately. The views returned last only as long as the text they point into.
    return namesField.empty() ? std::vector<std::string_view>() : splitFields(namesField);
}

const PlaceNames::Place* PlaceNames::place(std::string_view key) const
{
    const auto found = places.find(key);
    return found == places.end() ? nullptr : &found->second;
}

std::string PlaceNames::countryName(const std::string& region, std::string_view language) const
{
    const auto found = countries.find(region);
    if (found == countries.end())
        return {};
    // The language must match exactly: "pt" does not find a name listed under "pt_BR". An unknown
    // region and a missing language both give an empty string.
    for (const auto& [lang, name] : found->second)
        if (lang == language)
            return name;
    return {};
}

PlaceNames parsePlaceNames(std::string text, const std::string& path)
{
    PlaceNames names;
    // Held through a pointer so that the characters stay where they are when the PlaceNames is
    // moved. A short string kept directly in the object could move with it and leave views into it
    // dangling.
    names.text = std::make_unique<const std::string>(std::move(text));
    const std::string_view bytes = *names.text;
    std::size_t lineNumber = 0;
    bool formatSeen = false;
    try {
        // This also guarantees that the find in the loop below meets a line break each time, so
        // end is never npos. No line has been counted yet, so the message carries no line number.
        if (bytes.empty() || bytes.back() != '\n')
            throw BadLine("the file does not end with a line break");
        // The number of lines is an upper bound for the number of places.
        names.places.reserve(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')));
        std::size_t start = 0;
        while (start < bytes.size()) {
            const std::size_t end = bytes.find('\n', start);
            const std::string_view line = bytes.substr(start, end - start);
            start = end + 1;
            ++lineNumber;
            if (line.find('\r') != std::string_view::npos)
                throw BadLine("a carriage return");
            if (!formatSeen) {
                // Comments are allowed only ahead of the format line; after it, a line starting
                // with "#" is refused like any other unknown line.
                if (line.starts_with('#'))
                    continue;
                if (line != FormatLine)
                    throw BadLine("not a file of place names (\"" + std::string(FormatLine) +
                                  "\" expected after the comments)");
                formatSeen = true;
                continue;
            }
            const std::vector<std::string_view> fields = splitFields(line);
            if (fields[0] == "C")
                readCountry(fields, names);
            else if (fields[0] == "P")
                readPlace(fields, names);
            else
                throw BadLine("a line that is neither a country (C) nor a place (P)");
        }
        // Reached when the text consists of comments alone.
        if (!formatSeen)
            throw BadLine("not a file of place names (\"" + std::string(FormatLine) + "\" is missing)");
    } catch (const BadLine& bad) {
        const std::string where =
            lineNumber > 0 ? "line " + std::to_string(lineNumber) + ": " : std::string();
        throw EInOutError(EINVAL, "reading", path, where + bad.reason);
    }
    return names;
}

PlaceNames readPlaceNames(const std::string& path)
{
    SmallFile file = readSmallFile(path, PlaceNames::MaxFileBytes);
    switch (file.outcome) {
    case SmallFile::Outcome::Read:
        return parsePlaceNames(std::move(file.bytes), path);
    case SmallFile::Outcome::Missing:
        // A missing file is no error and gives a PlaceNames without entries, whereas a file that
        // is there but cannot be used raises.
        return {};
    case SmallFile::Outcome::NotRegular:
        throw EInOutError(EINVAL, "reading", path, "not a regular file");
    case SmallFile::Outcome::TooLarge:
        throw EInOutError(EFBIG, "reading", path,
                          "larger than " + std::to_string(PlaceNames::MaxFileBytes / (1024 * 1024)) + " MB");
    case SmallFile::Outcome::Failed:
        break;
    }
    throw EInOutError(file.error, "reading", path);
}

}  // namespace zonaro
