#include "locations/place_search.h"

namespace zonaro {
namespace {

// What one UTF-16 code unit becomes in a folded text.
enum class Kind { Letters, Separator, Apostrophe, Dropped, Foreign };

struct Folded {
    Kind kind;
    std::string_view letters = {};
};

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
    } else if (c < 0x00C0 || (c >= 0x2000 && c <= 0x206F)) {
        return {Kind::Separator};  // signs, blanks, dashes, quotes
    } else {
        return {Kind::Foreign};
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
            case Kind::Foreign:
                // Never found in a line: the lists hold Windows-1252 names only.
                m_text += '\x7F';
                break;
            }
        }
    }

    void separate()
    {
        if (m_text.back() != ' ')
            m_text += ' ';
    }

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

std::string placeSearchText(std::u16string_view line)
{
    const std::size_t tab = line.find(u'\t');
    const std::u16string_view region =
        tab == std::u16string_view::npos ? std::u16string_view() : line.substr(0, tab);
    const std::u16string_view city = tab == std::u16string_view::npos ? line : line.substr(tab + 1);

    // City, region and city again: a phrase can then run from either one
    // into the other. With an apostrophe in a name, the words are there
    // both split at it and joined over it.
    std::string text;
    for (const bool split : {true, false}) {
        if (!split && !hasApostrophe(line))
            break;
        FoldedText folded(split);
        folded.append(city);
        folded.separate();
        folded.append(region);
        folded.separate();
        folded.append(city);
        folded.separate();
        text += folded.take();
    }
    return text;
}

std::string placeQuery(std::u16string_view typed)
{
    FoldedText folded(false);
    folded.append(typed);
    std::string query = folded.take();
    return query == " " ? std::string() : query;
}

bool placeMatches(std::string_view searchText, std::string_view query)
{
    return query.empty() || searchText.find(query) != std::string_view::npos;
}

}  // namespace zonaro
