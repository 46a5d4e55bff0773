#pragma once
// Finding a place by name, as a person types it: a line matches when its
// city or its region has a word that starts with the typed text.
//
// - Capital and small letters are alike, and so are letters with and without
//   accents ("sao" finds São Paulo, "zurich" Zürich); "ß" is "ss", "æ" "ae",
//   "œ" "oe".
// - Words are separated by blanks and by every other character that is not a
//   letter or a digit: hyphens, periods, commas, slashes, brackets. "st"
//   finds St. Louis and Stuttgart, "st." and "st " St. Louis alone (a blank
//   or a sign at the end of the typed text ends the word); "barre",
//   "wilkes barre" and "wilkes-barre" all find Wilkes-Barre.
// - An apostrophe may be typed or left out: "johns" and "john's" find
//   "St. John's", "aquila" and "l'aquila" find "L'Aquila".
// - Several typed words are one phrase: "new york" finds New York but not
//   North York; "united k" finds the United Kingdom's places; "york " finds
//   York and New York, not Yorktown.
//   The phrase may run from the city on into the region or from the region
//   on into the city ("paris tx", "tx paris").
// - Abbreviations are not expanded: "st" does not find "Saint".
// - A place is also found by its other names (in other languages, in its
//   own: "München", "Warszawa", "東京") and its region by its name in the
//   user's language ("Deutschland"), given with the line. Letters beyond the
//   Latin ones match as typed, Greek and Cyrillic capitals and small letters
//   alike; scripts without blanks between words ("東京都") have a word start
//   only after a blank or a sign.
// - Of the lines found, the best match is the one a person most likely
//   meant: a whole name ("tokyo" is Tokyo, "paris tx" Paris, Texas) before
//   the start of a name ("tok"), before a word further in ("tokyo" in
//   Nishi-Tokyo-shi, "japan" for every place in Japan).
//
// Everything here works on UTF-16 code units (what the lists show), without
// a window, so that the matching can be tested and measured on its own.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zonaro {

// The text a line is searched in, worked out once per line: one block for
// each name of the city with each name of the region, " city region city ",
// and where each block's names end.
struct PlaceSearchText {
    struct Block {
        uint32_t start;  // the blank in front of the city
        uint16_t cityEnd;  // from start: the blank after the city
        uint16_t regionEnd;  // from start: the blank after the region
    };
    std::string text;
    std::vector<Block> blocks;
};

// line is the list's "region<TAB>city" text; otherCities the city's other
// names, otherRegions the region's, in UTF-8 as the names file holds them.
PlaceSearchText placeSearchText(std::u16string_view line,
                                const std::vector<std::string_view>& otherCities = {},
                                const std::vector<std::string_view>& otherRegions = {});

// The typed text in the form PlaceMatches takes; an empty result (nothing
// but blanks and punctuation typed) matches every line.
std::string placeQuery(std::u16string_view typed);

// Whether the line whose search text this is matches the query.
bool placeMatches(const PlaceSearchText& searchText, std::string_view query);

// How well a line matches, best first.
enum class PlaceMatch { WholeName, NameStart, WordStart, None };
PlaceMatch placeMatch(const PlaceSearchText& searchText, std::string_view query);

}  // namespace zonaro
