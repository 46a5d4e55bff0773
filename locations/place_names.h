#pragma once
// What Find knows of a place beyond its record: its population and its
// names in other languages, and the countries' names in each language of
// the program's catalogues. They come from a text file shipped beside the
// place lists (NAMES.TXT, made by the place-list tools from GeoNames and
// CLDR), which leaves the records themselves as they are.
//
// The file is UTF-8, one entry a line, fields separated by TAB:
//
//   # comment lines, at the top only
//   zonaro-names 1
//   C<TAB>region<TAB>language<TAB>name[<TAB>language<TAB>name]...
//   P<TAB>SOURCE|region|city<TAB>population[<TAB>other name]...
//
// Regions and keys are written as the records hold them (in UTF-8); SOURCE
// is USA or WORLD; a language is a catalogue's ("de", "pt_BR"). It is read
// strictly: anything else, a name with a control character, a sign that
// turns the writing direction or a "|", text that is no UTF-8, a number out
// of range, a place or country named twice or more than the limits below,
// refuses the whole file.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zonaro {

struct PlaceNames {
    static constexpr std::size_t MaxFileBytes = 16 * 1024 * 1024;
    static constexpr std::size_t MaxNameBytes = 100;
    static constexpr std::size_t MaxNamesPerPlace = 48;

    struct Place {
        uint32_t population = 0;
        // The other names as the file writes them, separated by TAB.
        std::string_view namesField;
        std::vector<std::string_view> names() const;
    };
    // By key, "WORLD|Germany|Munich"; keys and names are views of the
    // file's text, which the object keeps.
    std::unordered_map<std::string_view, Place> places;
    // By region, the region's name in each language, "de" "Deutschland".
    std::unordered_map<std::string, std::vector<std::pair<std::string, std::string>>> countries;

    // Null for a place the file does not know.
    const Place* place(std::string_view key) const;

    std::unique_ptr<const std::string> text;
    // The region's name in language ("de", "pt_BR"); empty when the file has
    // none.
    std::string countryName(const std::string& region, std::string_view language) const;
};

// The file's text, read from path; an EInOutError naming the path, the line
// and the reason when it breaks the format.
PlaceNames parsePlaceNames(std::string bytes, const std::string& path);

// Reads the file at path; a missing file is no error (nothing beyond the
// records is known then), one that cannot be read or breaks the format is.
PlaceNames readPlaceNames(const std::string& path);

}  // namespace zonaro
