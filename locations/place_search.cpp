#include "locations/place_search.h"

#include <algorithm>
#include <cstdint>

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

PlaceSearchText placeSearchText(std::u16string_view line, const std::vector<std::u16string>& otherCities,
                                const std::vector<std::u16string>& otherRegions)
{
    const std::size_t tab = line.find(u'\t');
    const std::u16string_view region =
        tab == std::u16string_view::npos ? std::u16string_view() : line.substr(0, tab);
    const std::u16string_view city = tab == std::u16string_view::npos ? line : line.substr(tab + 1);
    std::vector<std::u16string_view> cities{city};
    cities.insert(cities.end(), otherCities.begin(), otherCities.end());
    std::vector<std::u16string_view> regions{region};
    regions.insert(regions.end(), otherRegions.begin(), otherRegions.end());

    // City, region and city again: a phrase can then run from either one
    // into the other. With an apostrophe in a name, the words are there
    // both split at it and joined over it. Blocks follow each other with
    // two blanks between them, which no query holds, so that no phrase
    // runs from one block into the next.
    PlaceSearchText search;
    for (const std::u16string_view name : cities) {
        for (const std::u16string_view inRegion : regions) {
            for (const bool split : {true, false}) {
                if (!split && !hasApostrophe(name) && !hasApostrophe(inRegion))
                    break;
                FoldedText folded(split);
                folded.append(name);
                if (folded.size() == 1)
                    break;  // nothing of the name to find
                folded.separate();
                const std::size_t cityEnd = folded.size() - 1;
                folded.append(inRegion);
                folded.separate();
                const std::size_t regionEnd = folded.size() - 1;
                folded.append(name);
                folded.separate();
                const std::string block = folded.take();
                if (search.text.size() + block.size() > UINT32_MAX || regionEnd > UINT16_MAX)
                    continue;
                search.blocks.push_back({static_cast<uint32_t>(search.text.size()), static_cast<uint16_t>(cityEnd),
                                         static_cast<uint16_t>(regionEnd)});
                search.text += block;
            }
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
