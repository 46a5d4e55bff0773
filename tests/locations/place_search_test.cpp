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
        // A character no list can hold finds nothing.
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

}  // namespace
}  // namespace zonaro
