#include "locations/place_search.h"

#include <algorithm>
#include <cstdint>
#include <type_traits>

namespace zonaro {
namespace {

// What one UTF-16 code unit becomes in a folded text: Latin letters fold to
// their base letters; every other letter stays itself (Other), in its
// small form where it has one.
enum class Kind { Letters, Separator, Apostrophe, Dropped, Other };

struct Folded {
    Kind kind;
    std::string_view letters = {};
    char16_t other = 0;
};

// Greek and Cyrillic capitals to small letters; the rest as they are.
char16_t smallLetter(char16_t c)
{
    if ((c >= 0x0391 && c <= 0x03A9 && c != 0x03A2) || (c >= 0x0410 && c <= 0x042F))
        return static_cast<char16_t>(c + 0x20);
    if (c >= 0x0400 && c <= 0x040F)
        return static_cast<char16_t>(c + 0x50);
    return c;
}

// Blanks and signs of the East Asian scripts, which separate words as
// blanks do ("デン・ハーグ"); the iteration marks are letters.
bool isEastAsianSign(char16_t c)
{
    return (c >= 0x3000 && c <= 0x3004) || (c >= 0x3008 && c <= 0x3011) || (c >= 0x3014 && c <= 0x301F) ||
        c == 0x30FB || c == 0xFF0C || c == 0xFF0E;
}

// Base letters of U+00C0 to U+00FF and of U+0100 to U+017F, one per code
// unit; "*" marks the few that fold to two letters, " " a sign that
// separates words.
constexpr std::string_view Latin1Letters = "aaaaaa*ceeeeiiiidnooooo ouuuuy**aaaaaa*ceeeeiiiidnooooo ouuuuy*y";
constexpr std::string_view LatinExtendedA =
    "aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiii**jjkkkllllllllllnnnnnnnnnoooooo**rrrrrrssssssss"
    "ttttttuuuuuuuuuuuuwwyyyzzzzzzs";
static_assert(Latin1Letters.size() == 0x40);
static_assert(LatinExtendedA.size() == 0x80);

std::string_view twoLetters(char16_t c)
{
    switch (c) {
    case 0x00C6:
    case 0x00E6:
        return "ae";
    case 0x00DE:
    case 0x00FE:
        return "th";
    case 0x00DF:
        return "ss";
    case 0x0132:
    case 0x0133:
        return "ij";
    case 0x0152:
    case 0x0153:
        return "oe";
    default:
        return "";
    }
}

bool isApostrophe(char16_t c)
{
    switch (c) {
    case u'\'':
    case u'`':
    case 0x00B4:
    case 0x02BB:
    case 0x02BC:
    case 0x2018:
    case 0x2019:
        return true;
    default:
        return false;
    }
}

Folded fold(char16_t c)
{
    if (c < 0x80) {
        constexpr std::string_view lower = "abcdefghijklmnopqrstuvwxyz";
        constexpr std::string_view digits = "0123456789";
        if (c >= u'A' && c <= u'Z')
            return {Kind::Letters, lower.substr(c - u'A', 1)};
        if (c >= u'a' && c <= u'z')
            return {Kind::Letters, lower.substr(c - u'a', 1)};
        if (c >= u'0' && c <= u'9')
            return {Kind::Letters, digits.substr(c - u'0', 1)};
        return {isApostrophe(c) ? Kind::Apostrophe : Kind::Separator};
    }
    if (isApostrophe(c))
        return {Kind::Apostrophe};
    if (c >= 0x0300 && c <= 0x036F)  // combining accents, typed apart from their letter
        return {Kind::Dropped};
    std::string_view table;
    char16_t first = 0;
    if (c >= 0x00C0 && c <= 0x00FF) {
        table = Latin1Letters;
        first = 0x00C0;
    } else if (c >= 0x0100 && c <= 0x017F) {
        table = LatinExtendedA;
        first = 0x0100;
    } else if (c == 0x0192) {
        return {Kind::Letters, "f"};
    } else if (c < 0x00C0 || (c >= 0x2000 && c <= 0x206F) || isEastAsianSign(c)) {
        return {Kind::Separator};  // signs, blanks, dashes, quotes
    } else {
        return {Kind::Other, {}, smallLetter(c)};
    }
    const char letter = table[c - first];
    if (letter == ' ')
        return {Kind::Separator};
    if (letter == '*')
        return {Kind::Letters, twoLetters(c)};
    return {Kind::Letters, table.substr(c - first, 1)};
}

// Appends folded text with every run of separators as one blank; the text
// built always starts with a blank, so that a word start is a blank
// followed by the word.
class FoldedText {
public:
    explicit FoldedText(bool splitAtApostrophes) : m_split(splitAtApostrophes) { m_text = " "; }

    void append(std::u16string_view source)
    {
        for (char16_t c : source) {
            const Folded f = fold(c);
            switch (f.kind) {
            case Kind::Letters:
                m_text += f.letters;
                break;
            case Kind::Apostrophe:
                if (m_split)
                    separate();
                break;
            case Kind::Separator:
                separate();
                break;
            case Kind::Dropped:
                break;
            case Kind::Other:
                // Each code unit in three bytes, as UTF-8 writes the Basic
                // Multilingual Plane (a surrogate on its own alike): never
                // a blank, and the same on both sides of a search.
                m_text += static_cast<char>(0xE0 | (f.other >> 12));
                m_text += static_cast<char>(0x80 | ((f.other >> 6) & 0x3F));
                m_text += static_cast<char>(0x80 | (f.other & 0x3F));
                break;
            }
        }
    }

    // The same for text in UTF-8, as the names file holds it; a byte that
    // is no UTF-8 stands for a letter that matches nothing typed.
    void appendUtf8(std::string_view source)
    {
        char16_t units[2];
        for (std::size_t i = 0; i < source.size();) {
            const auto lead = static_cast<unsigned char>(source[i]);
            const std::size_t length = lead < 0x80 ? 1
                : lead >= 0xF0                     ? 4
                : lead >= 0xE0                     ? 3
                : lead >= 0xC0                     ? 2
                                                   : 0;
            char32_t point = 0xFFFD;
            if (length == 1) {
                point = lead;
            } else if (length > 1 && i + length <= source.size()) {
                point = lead & (0x7F >> length);
                for (std::size_t k = 1; k < length; ++k)
                    point = (point << 6) | (static_cast<unsigned char>(source[i + k]) & 0x3F);
            }
            i += length == 0 || i + length > source.size() ? 1 : length;
            if (point > 0x10FFFF)
                point = 0xFFFD;
            if (point >= 0x10000) {
                units[0] = static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10));
                units[1] = static_cast<char16_t>(0xDC00 + ((point - 0x10000) & 0x3FF));
                append(std::u16string_view(units, 2));
            } else {
                units[0] = static_cast<char16_t>(point);
                append(std::u16string_view(units, 1));
            }
        }
    }

    void separate()
    {
        if (m_text.back() != ' ')
            m_text += ' ';
    }

    std::size_t size() const { return m_text.size(); }
    std::string take() { return std::move(m_text); }

private:
    bool m_split;
    std::string m_text;
};

bool hasApostrophe(std::u16string_view text)
{
    for (char16_t c : text)
        if (isApostrophe(c))
            return true;
    return false;
}

}  // namespace

namespace {

// A name folded, without the blanks at either end: the words with one
// blank between each two.
template<class Text>
std::string foldedWords(Text name, bool split)
{
    FoldedText folded(split);
    if constexpr (std::is_same_v<Text, std::string_view>)
        folded.appendUtf8(name);
    else
        folded.append(name);
    std::string text = folded.take();
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text.size() <= 1 ? std::string() : text.substr(1);
}

bool hasApostrophe(std::string_view utf8)
{
    // The apostrophes beyond ASCII are all in U+00B4, U+02BB, U+02BC, U+2018
    // and U+2019.
    return utf8.find_first_of("'`") != std::string_view::npos ||
        utf8.find("\xC2\xB4") != std::string_view::npos || utf8.find("\xCA\xBB") != std::string_view::npos ||
        utf8.find("\xCA\xBC") != std::string_view::npos ||
        utf8.find("\xE2\x80\x98") != std::string_view::npos ||
        utf8.find("\xE2\x80\x99") != std::string_view::npos;
}

}  // namespace

PlaceSearchText placeSearchText(std::u16string_view line, const std::vector<std::string_view>& otherCities,
                                const std::vector<std::string_view>& otherRegions)
{
    const std::size_t tab = line.find(u'\t');
    const std::u16string_view region =
        tab == std::u16string_view::npos ? std::u16string_view() : line.substr(0, tab);
    const std::u16string_view city = tab == std::u16string_view::npos ? line : line.substr(tab + 1);

    // City, region and city again: a phrase can then run from either one
    // into the other. With an apostrophe in a name, the words are there
    // both split at it and joined over it. Blocks follow each other with
    // two blanks between them, which no query holds, so that no phrase
    // runs from one block into the next.
    std::vector<std::pair<std::string, std::string>> cities;  // split, joined
    std::vector<std::pair<std::string, std::string>> regions;
    const auto add = [](auto& names, auto name) {
        std::string split = foldedWords(name, true);
        std::string joined = hasApostrophe(name) ? foldedWords(name, false) : std::string();
        if (!split.empty() || !joined.empty())
            names.emplace_back(std::move(split), std::move(joined));
    };
    add(cities, city);
    for (const std::string_view name : otherCities)
        add(cities, name);
    regions.emplace_back(foldedWords(region, true), hasApostrophe(region) ? foldedWords(region, false) : "");
    for (const std::string_view name : otherRegions)
        add(regions, name);

    PlaceSearchText search;
    std::size_t size = 0;
    for (const auto& city : cities)
        for (const auto& inRegion : regions)
            size += (2 * city.first.size() + inRegion.first.size() + 4) * (city.second.empty() ? 1 : 2);
    search.text.reserve(size);
    search.blocks.reserve(cities.size() * regions.size());
    const auto block = [&search](const std::string& cityWords, const std::string& regionWords) {
        if (cityWords.empty())
            return;
        const std::size_t start = search.text.size();
        const std::size_t cityEnd = cityWords.size() + 1;
        const std::size_t regionEnd = regionWords.empty() ? cityEnd : cityEnd + regionWords.size() + 1;
        if (start > UINT32_MAX - 2 * regionEnd || regionEnd > UINT16_MAX)
            return;
        search.text += ' ';
        search.text += cityWords;
        search.text += ' ';
        if (!regionWords.empty()) {
            search.text += regionWords;
            search.text += ' ';
        }
        search.text += cityWords;
        search.text += ' ';
        search.blocks.push_back(
            {static_cast<uint32_t>(start), static_cast<uint16_t>(cityEnd), static_cast<uint16_t>(regionEnd)});
    };
    for (const auto& [citySplit, cityJoined] : cities) {
        for (const auto& [regionSplit, regionJoined] : regions) {
            block(citySplit, regionSplit);
            if (!cityJoined.empty() || !regionJoined.empty())
                block(cityJoined.empty() ? citySplit : cityJoined,
                      regionJoined.empty() ? regionSplit : regionJoined);
        }
    }
    return search;
}

std::string placeQuery(std::u16string_view typed)
{
    FoldedText folded(false);
    folded.append(typed);
    std::string query = folded.take();
    return query == " " ? std::string() : query;
}

bool placeMatches(const PlaceSearchText& searchText, std::string_view query)
{
    return query.empty() || searchText.text.find(query) != std::string::npos;
}

PlaceMatch placeMatch(const PlaceSearchText& searchText, std::string_view query)
{
    if (query.empty())
        return PlaceMatch::WordStart;
    // The typed words without the blank that may end them.
    const std::size_t words = query.back() == ' ' ? query.size() - 1 : query.size();
    PlaceMatch best = PlaceMatch::None;
    const std::string& text = searchText.text;
    const auto& blocks = searchText.blocks;
    std::size_t b = 0;
    for (std::size_t at = text.find(query); at != std::string::npos; at = text.find(query, at + 1)) {
        while (b + 1 < blocks.size() && blocks[b + 1].start <= at)
            ++b;
        if (blocks.empty())
            return PlaceMatch::WordStart;
        const PlaceSearchText::Block& block = blocks[b];
        const std::size_t from = at - block.start;
        const bool wholeCity = from == 0 && words == block.cityEnd;
        const bool cityAndRegion = from == 0 && words == block.regionEnd;
        const bool regionAndCity = from == block.cityEnd && from + words == block.regionEnd + block.cityEnd;
        if (wholeCity || cityAndRegion || regionAndCity)
            return PlaceMatch::WholeName;
        best = std::min(best, from == 0 ? PlaceMatch::NameStart : PlaceMatch::WordStart);
    }
    return best;
}

}  // namespace zonaro
