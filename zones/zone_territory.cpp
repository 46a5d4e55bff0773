#include "zones/zone_territory.h"

#include <cstdlib>
#include <map>
#include <mutex>
#include <string_view>
#include <vector>

#include "platform/small_file.h"

namespace zonaro {

namespace {

// The tables are a few kilobytes; anything much larger is not one.
constexpr std::size_t MaxTableBytes = 256 * 1024;

// The names the place list gives instead of iso3166.tab's (its maker keeps
// the same list): common ones, and short enough for a record's 20 bytes.
constexpr std::pair<std::string_view, std::string_view> CommonCountryNames[] = {
    {"United Kingdom", "GB"}, {"South Korea", "KR"},   {"North Korea", "KP"},
    {"DR Congo", "CD"},       {"Congo", "CG"},         {"Myanmar", "MM"},
    {"Eswatini", "SZ"},       {"Samoa", "WS"},         {"British Indian Ocean", "IO"},
    {"South Georgia", "GS"},  {"Cocos Islands", "CC"}, {"Kosovo", "XK"},
};

std::string zoneInfoDir()
{
    const char* dir = std::getenv("TZDIR");
    return dir != nullptr && *dir != '\0' ? dir : "/usr/share/zoneinfo";
}

bool isCountryCode(std::string_view code)
{
    return code.size() == 2 && code[0] >= 'A' && code[0] <= 'Z' && code[1] >= 'A' && code[1] <= 'Z';
}

// The tab-separated fields of a table's lines that are not comments; a
// table that is missing, too large or not a regular file has none.
std::vector<std::vector<std::string_view>> tableLines(const std::string& bytes)
{
    std::vector<std::vector<std::string_view>> lines;
    std::string_view rest = bytes;
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (line.empty() || line.front() == '#')
            continue;
        std::vector<std::string_view>& fields = lines.emplace_back();
        std::string_view field = line;
        while (true) {
            const std::size_t tab = field.find('\t');
            fields.push_back(field.substr(0, tab));
            if (tab == std::string_view::npos)
                break;
            field.remove_prefix(tab + 1);
        }
    }
    return lines;
}

std::string readTable(const std::string& folder, const char* name)
{
    SmallFile file = readSmallFile(folder + "/" + name, MaxTableBytes);
    return file.outcome == SmallFile::Outcome::Read ? std::move(file.bytes) : std::string();
}

struct Tables {
    std::map<std::string, std::string, std::less<>> countryByName;
    std::map<std::string, std::string, std::less<>> countryByZone;
};

Tables loadTables(const std::string& folder)
{
    Tables tables;
    const std::string names = readTable(folder, "iso3166.tab");
    for (const auto& fields : tableLines(names))
        if (fields.size() == 2 && isCountryCode(fields[0]) && !fields[1].empty())
            tables.countryByName.emplace(fields[1], fields[0]);
    for (const auto& [name, code] : CommonCountryNames)
        tables.countryByName.emplace(name, code);
    // zone.tab names one country per zone; zone1970.tab several, the
    // zone's own first, and only for the zones it keeps.
    const std::string zones = readTable(folder, "zone.tab");
    for (const auto& fields : tableLines(zones))
        if (fields.size() >= 3 && isCountryCode(fields[0]))
            tables.countryByZone.emplace(fields[2], fields[0]);
    const std::string zones1970 = readTable(folder, "zone1970.tab");
    for (const auto& fields : tableLines(zones1970)) {
        if (fields.size() < 3)
            continue;
        const std::string_view first = fields[0].substr(0, fields[0].find(','));
        if (isCountryCode(first))
            tables.countryByZone.emplace(fields[2], first);
    }
    return tables;
}

// The tables of the folder the tz database is read from now.
const Tables& tables()
{
    static std::mutex lock;
    static std::map<std::string, Tables> byFolder;
    const std::lock_guard hold(lock);
    const std::string folder = zoneInfoDir();
    auto found = byFolder.find(folder);
    if (found == byFolder.end())
        found = byFolder.emplace(folder, loadTables(folder)).first;
    return found->second;
}

}  // namespace

std::string territoryOfCountryName(const std::string& name)
{
    const auto& byName = tables().countryByName;
    const auto found = byName.find(name);
    return found == byName.end() ? std::string() : found->second;
}

std::string territoryOfZone(const std::string& zone)
{
    // The same zones under the folders of other leap-second handling.
    std::string_view name = zone;
    for (const std::string_view folder : {"posix/", "right/"})
        if (name.starts_with(folder))
            name.remove_prefix(folder.size());
    const auto& byZone = tables().countryByZone;
    const auto found = byZone.find(name);
    return found == byZone.end() ? std::string() : found->second;
}

}  // namespace zonaro
