// The place names the build ships beside the place lists: they read, they
// name the places of the lists, and with them Find's best match for the
// names people type is the place they mean.
#include <gtest/gtest.h>

#include <QString>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "locations/locations.h"
#include "locations/place_names.h"
#include "locations/place_search.h"
#include "platform/text.h"

namespace zonaro {
namespace {

std::string buildDir()
{
    return std::getenv("ZONARO_BUILD_DIR");
}

std::u16string utf16(const std::string& utf8)
{
    const QString text = QString::fromUtf8(utf8);
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

struct Line {
    std::string key;  // SOURCE|region|city, UTF-8
    PlaceSearchText search;
    uint32_t population = 0;
};

// Every line of both lists as the Setup dialog searches it, the regions
// also in language (none: English alone).
std::vector<Line> shippedLines(const PlaceNames& names, const std::string& language = {})
{
    std::vector<Line> lines;
    for (const char* source : {"USA", "WORLD"}) {
        data_file file;
        OpenDataFile(buildDir() + "/" + source + ".DAT", file);
        for (int32_t n = 1; n <= RecordCount(file); ++n) {
            data_obj record;
            ReadLocationRecord(file, n, record);
            const std::string region = cp1252ToUtf8(record.region);
            const std::string city = cp1252ToUtf8(record.city);
            Line line;
            line.key = std::string(source) + "|" + region + "|" + city;
            std::vector<std::string_view> cities;
            std::vector<std::string_view> regions;
            if (const PlaceNames::Place* place = names.place(line.key)) {
                line.population = place->population;
                cities = place->names();
            }
            const std::string shown = names.countryName(region, language);
            if (!language.empty() && !shown.empty())
                regions.push_back(shown);
            line.search = placeSearchText(utf16(region + "\t" + city), cities, regions);
            lines.push_back(std::move(line));
        }
        CloseDataFile(file);
    }
    return lines;
}

// The key of the best match in both lists: the best kind of match, then
// the bigger place.
std::string bestMatch(const std::vector<Line>& lines, const std::string& typed)
{
    const std::string query = placeQuery(utf16(typed));
    const Line* best = nullptr;
    PlaceMatch bestKind = PlaceMatch::None;
    for (const Line& line : lines) {
        const PlaceMatch kind = placeMatch(line.search, query);
        if (kind == PlaceMatch::None)
            continue;
        if (!best || kind < bestKind || (kind == bestKind && line.population > best->population)) {
            best = &line;
            bestKind = kind;
        }
    }
    return best ? best->key : "(none)";
}

TEST(ShippedNames, ReadAndNameOnlyThePlacesAndCountriesOfTheLists)
{
    const std::string path = buildDir() + "/NAMES.TXT";
    struct stat file { };
    ASSERT_EQ(::stat(path.c_str(), &file), 0) << path;
    EXPECT_LT(file.st_size, 4 * 1024 * 1024);  // a small part of the package
    const PlaceNames names = readPlaceNames(path);

    std::set<std::string> keys;
    std::set<std::string> worldRegions;
    for (const Line& line : shippedLines(names)) {
        keys.insert(line.key);
        if (line.key.starts_with("WORLD|"))
            worldRegions.insert(line.key.substr(6, line.key.rfind('|') - 6));
    }
    // One entry for every place, so that the names follow the lists.
    EXPECT_EQ(names.places.size(), keys.size());
    for (const auto& [key, place] : names.places)
        EXPECT_EQ(keys.count(std::string(key)), 1u) << key << " names no place of the lists";
    for (const auto& [region, byLanguage] : names.countries)
        EXPECT_EQ(worldRegions.count(region), 1u) << region << " is no country of the world list";
    // Every country has its name in every catalogue's language, unless the
    // name is the same there.
    EXPECT_EQ(names.countryName("Germany", "ja"), "\u30C9\u30A4\u30C4");
    EXPECT_EQ(names.countryName("Germany", "de"), "Deutschland");
    EXPECT_EQ(names.countryName("United Kingdom", "pt_BR"), "Reino Unido");
    EXPECT_EQ(names.countryName("Japan", "zh_CN"), "\u65E5\u672C");
}

TEST(ShippedNames, LetFindSelectThePlaceMeantFirst)
{
    const PlaceNames names = readPlaceNames(buildDir() + "/NAMES.TXT");
    const std::vector<Line> lines = shippedLines(names);
    struct Case {
        const char* typed;
        const char* key;
    };
    const Case cases[] = {
        // English names; a whole name first, then the bigger place.
        {"tokyo", "WORLD|Japan|Tokyo"},
        {"warsaw", "WORLD|Poland|Warsaw"},
        {"paris", "WORLD|France|Paris"},
        {"london", "WORLD|United Kingdom|London"},
        {"the hague", "WORLD|Netherlands|The Hague"},
        {"paris tx", "USA|TX|Paris"},
        {"new york", "USA|NY|New York City"},
        // The places' own names.
        {"M\u00FCnchen", "WORLD|Germany|Munich"},
        {"Warszawa", "WORLD|Poland|Warsaw"},
        {"Lisboa", "WORLD|Portugal|Lisbon"},
        {"Den Haag", "WORLD|Netherlands|The Hague"},
        {"\u6771\u4EAC", "WORLD|Japan|Tokyo"},
        // Names in the catalogues' languages.
        {"Warschau", "WORLD|Poland|Warsaw"},
        {"Lissabon", "WORLD|Portugal|Lisbon"},
        {"Varsovie", "WORLD|Poland|Warsaw"},
        {"\u30DF\u30E5\u30F3\u30D8\u30F3", "WORLD|Germany|Munich"},
        {"\u534E\u6C99", "WORLD|Poland|Warsaw"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bestMatch(lines, c.typed), c.key) << "typed " << c.typed;

    // A country in the user's language: its biggest place first.
    const std::vector<Line> inGerman = shippedLines(names, "de");
    EXPECT_EQ(bestMatch(inGerman, "deutschland"), "WORLD|Germany|Berlin");
    EXPECT_EQ(bestMatch(inGerman, "niederlande den haag"), "WORLD|Netherlands|The Hague");
    EXPECT_EQ(bestMatch(shippedLines(names, "ja"), "\u30C9\u30A4\u30C4"), "WORLD|Germany|Berlin");
}

}  // namespace
}  // namespace zonaro
