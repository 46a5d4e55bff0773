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
//
// Everything here works on UTF-16 code units (what the lists show), without
// a window, so that the matching can be tested and measured on its own.
#include <string>
#include <string_view>

namespace zonaro {

// The text a line is searched in, worked out once per line: line is the
// list's "region<TAB>city" text.
std::string placeSearchText(std::u16string_view line);

// The typed text in the form PlaceMatches takes; an empty result (nothing
// but blanks and punctuation typed) matches every line.
std::string placeQuery(std::u16string_view typed);

// Whether the line whose search text this is matches the query.
bool placeMatches(std::string_view searchText, std::string_view query);

}  // namespace zonaro
