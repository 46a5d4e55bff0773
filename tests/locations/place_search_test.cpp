// Finding a place by name: which lines a typed text shows and which it hides.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "locations/place_search.h"

namespace zonaro {
namespace {

// Lines as the Setup dialog's lists hold them: region, TAB, city.
const std::vector<std::u16string> Lines = {
    u"Brazil\tS\u00E3o Paulo",
    u"Switzerland\tZ\u00FCrich",
    u"Canada\tNorth York",
    u"Canada\tSt. John's",
    u"NY\tNew York",
    u"PA\tYork",
    u"VA\tYorktown",
    u"United Kingdom\tLondon",
    u"United Kingdom\tYork",
    u"United Arab Emirates\tRas Al Khaimah City",
    u"Jamaica\tKingston",
    u"MO\tSt. Louis",
    u"MO\tSaint Joseph",
    u"PA\tWilkes-Barre",
    u"Italy\tL'Aquila",
    u"HI\t\u2018Ewa Beach",
    u"Germany\tStuttgart",
    u"Germany\tGie\u00DFen",
    u"TX\tParis",
    u"France\tParis",
    u"Dominican Republic\tSan Pedro de Macor\u00EDs",
    u"DC\tWashington, D.C.",
};

std::string narrow(const std::u16string& text)
{
    std::string out;
    for (char16_t c : text)
        out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}

TEST(PlaceSearchTest, ShowsTheLinesWhoseCityOrRegionHasAWordStartingWithTheTypedText)
{
    struct Case {
        std::u16string typed;
        std::set<std::u16string> shown;  // every other line is hidden
    };
    const std::set<std::u16string> all(Lines.begin(), Lines.end());
    const Case cases[] = {
        // Capitals and accents are alike, on either side.
        {u"sao", {u"Brazil\tS\u00E3o Paulo"}},
        {u"S\u00C3O PAULO", {u"Brazil\tS\u00E3o Paulo"}},
        {u"zurich", {u"Switzerland\tZ\u00FCrich"}},
        {u"Zu\u0308rich", {u"Switzerland\tZ\u00FCrich"}},  // the accent typed apart from its letter
        {u"macoris", {u"Dominican Republic\tSan Pedro de Macor\u00EDs"}},
        {u"giessen", {u"Germany\tGie\u00DFen"}},
        {u"gie\u00DF", {u"Germany\tGie\u00DFen"}},
        // Any word, not only the first; the start of a word only.
        {u"york",
         {u"Canada\tNorth York", u"NY\tNew York", u"PA\tYork", u"VA\tYorktown", u"United Kingdom\tYork"}},
        {u"york ", {u"Canada\tNorth York", u"NY\tNew York", u"PA\tYork", u"United Kingdom\tYork"}},
        {u"ork", {}},
        {u"new york", {u"NY\tNew York"}},
        {u"NEW   YORK", {u"NY\tNew York"}},
        // The region counts as the city does, and a phrase may run on from
        // one into the other.
        {u"united k", {u"United Kingdom\tLondon", u"United Kingdom\tYork"}},
        {u"canada", {u"Canada\tNorth York", u"Canada\tSt. John's"}},
        {u"paris tx", {u"TX\tParis"}},
        {u"tx paris", {u"TX\tParis"}},
        {u"paris france", {u"France\tParis"}},
        // Punctuation separates words; abbreviations stay as they are.
        {u"st", {u"Canada\tSt. John's", u"MO\tSt. Louis", u"Germany\tStuttgart"}},
        {u"st.", {u"Canada\tSt. John's", u"MO\tSt. Louis"}},  // a sign at the end ends the word
        {u"st louis", {u"MO\tSt. Louis"}},
        {u"st.louis", {u"MO\tSt. Louis"}},
        {u"saint", {u"MO\tSaint Joseph"}},
        {u"barre", {u"PA\tWilkes-Barre"}},
        {u"wilkes barre", {u"PA\tWilkes-Barre"}},
        {u"wilkes-barre", {u"PA\tWilkes-Barre"}},
        {u"d.c.", {u"DC\tWashington, D.C."}},
        {u"washington dc", {}},
        // An apostrophe may be typed or left out, and splits a word too.
        {u"johns", {u"Canada\tSt. John's"}},
        {u"john's", {u"Canada\tSt. John's"}},
        {u"st john\u2019s", {u"Canada\tSt. John's"}},
        {u"aquila", {u"Italy\tL'Aquila"}},
        {u"l'aquila", {u"Italy\tL'Aquila"}},
        {u"laquila", {u"Italy\tL'Aquila"}},
        {u"ewa", {u"HI\t\u2018Ewa Beach"}},
        // A name no line has finds nothing.
        {u"\u6771\u4EAC", {}},
        {u"\u0141odz", {}},
        // Nothing typed, or only blanks and signs: every line.
        {u"", all},
        {u"   ", all},
        {u" - ", all},
    };
    for (const Case& c : cases) {
        const std::string query = placeQuery(c.typed);
        for (const std::u16string& line : Lines)
            EXPECT_EQ(placeMatches(placeSearchText(line), query), c.shown.count(line) == 1)
                << "typed \"" << narrow(c.typed) << "\", line \"" << narrow(line) << "\"";
    }
}

// A place with its other names (in other languages, in its own) and its
// region's name in the user's language.
struct NamedLine {
    std::u16string line;
    std::vector<std::string_view> cities;  // UTF-8, as the names file holds them
    std::vector<std::string_view> regions;
};

const std::vector<NamedLine> NamedLines = {
    {u"Germany\tMunich", {"M\u00FCnchen", "Monachium", "\u30DF\u30E5\u30F3\u30D8\u30F3"}, {"Deutschland"}},
    {u"Poland\tWarsaw", {"Warschau", "Warszawa"}, {"Polen"}},
    {u"IN\tWarsaw", {}, {}},
    {u"Japan\tTokyo", {"Tokio", "\u6771\u4EAC\u90FD"}, {}},
    {u"Japan\tNishi-Tokyo-shi", {"\u897F\u6771\u4EAC\u5E02"}, {}},
    {u"Netherlands\tThe Hague", {"Den Haag", "\u30C7\u30F3\u30FB\u30CF\u30FC\u30B0"}, {"Niederlande"}},
    {u"Russia\tMoscow", {"\u041C\u043E\u0441\u043A\u0432\u0430"}, {}},
    {u"Greece\tAthens", {"\u0391\u03B8\u03AE\u03BD\u03B1"}, {}},
    {u"TX\tParis", {}, {}},
};

TEST(PlaceSearchTest, FindsPlacesByTheirOtherNamesAndTellsHowWellEachMatches)
{
    using M = PlaceMatch;
    struct Case {
        std::u16string typed;
        std::vector<PlaceMatch> matches;  // for each of NamedLines, in order
    };
    const Case cases[] = {
        // Munich, Warsaw PL, Warsaw IN, Tokyo, Nishi-Tokyo-shi, The Hague, Moscow, Athens, Paris TX
        // A whole name, in English, the user's language or the place's own.
        {u"tokyo",
         {M::None, M::None, M::None, M::WholeName, M::WordStart, M::None, M::None, M::None, M::None}},
        {u"tokio", {M::None, M::None, M::None, M::WholeName, M::None, M::None, M::None, M::None, M::None}},
        {u"munchen", {M::WholeName, M::None, M::None, M::None, M::None, M::None, M::None, M::None, M::None}},
        {u"M\u00DCNCHEN",
         {M::WholeName, M::None, M::None, M::None, M::None, M::None, M::None, M::None, M::None}},
        {u"warszawa", {M::None, M::WholeName, M::None, M::None, M::None, M::None, M::None, M::None, M::None}},
        {u"warsaw",
         {M::None, M::WholeName, M::WholeName, M::None, M::None, M::None, M::None, M::None, M::None}},
        {u"den haag", {M::None, M::None, M::None, M::None, M::None, M::WholeName, M::None, M::None, M::None}},
        // The start of a name, a word further in.
        {u"war", {M::None, M::NameStart, M::NameStart, M::None, M::None, M::None, M::None, M::None, M::None}},
        {u"haag", {M::None, M::None, M::None, M::None, M::None, M::WordStart, M::None, M::None, M::None}},
        {u"tok", {M::None, M::None, M::None, M::NameStart, M::WordStart, M::None, M::None, M::None, M::None}},
        // A city with its region, either way round, the region in the
        // user's language too, is a whole name; the region alone is a word.
        {u"paris tx", {M::None, M::None, M::None, M::None, M::None, M::None, M::None, M::None, M::WholeName}},
        {u"warsaw in",
         {M::None, M::None, M::WholeName, M::None, M::None, M::None, M::None, M::None, M::None}},
        {u"polen warschau",
         {M::None, M::WholeName, M::None, M::None, M::None, M::None, M::None, M::None, M::None}},
        {u"deutschland",
         {M::WordStart, M::None, M::None, M::None, M::None, M::None, M::None, M::None, M::None}},
        {u"japan",
         {M::None, M::None, M::None, M::WordStart, M::WordStart, M::None, M::None, M::None, M::None}},
        // Scripts beyond the Latin one: "東京" starts "東京都" but is no
        // word start in "西東京市"; the katakana middle dot separates words;
        // Cyrillic and Greek capitals and small letters are alike.
        {u"\u6771\u4EAC",
         {M::None, M::None, M::None, M::NameStart, M::None, M::None, M::None, M::None, M::None}},
        {u"\u6771\u4EAC\u90FD",
         {M::None, M::None, M::None, M::WholeName, M::None, M::None, M::None, M::None, M::None}},
        {u"\u30CF\u30FC\u30B0",
         {M::None, M::None, M::None, M::None, M::None, M::WordStart, M::None, M::None, M::None}},
        {u"\u043C\u043E\u0441\u043A\u0432\u0430",
         {M::None, M::None, M::None, M::None, M::None, M::None, M::WholeName, M::None, M::None}},
        {u"\u0391\u0398",
         {M::None, M::None, M::None, M::None, M::None, M::None, M::None, M::NameStart, M::None}},
    };
    for (const Case& c : cases) {
        const std::string query = placeQuery(c.typed);
        for (std::size_t i = 0; i < NamedLines.size(); ++i) {
            const PlaceSearchText text =
                placeSearchText(NamedLines[i].line, NamedLines[i].cities, NamedLines[i].regions);
            EXPECT_EQ(placeMatch(text, query), c.matches[i])
                << "typed \"" << narrow(c.typed) << "\", line \"" << narrow(NamedLines[i].line) << "\"";
            EXPECT_EQ(placeMatches(text, query), c.matches[i] != M::None)
                << "typed \"" << narrow(c.typed) << "\", line \"" << narrow(NamedLines[i].line) << "\"";
        }
    }
}

}  // namespace
}  // namespace zonaro
