// The shipped places against the time-zone database that the tool reads
// ($TZDIR, else the system's): the files the build made, and fits of the
// place list at moments across the coming year, show every place's true
// time. To try another tz version: TZDIR=/path/to/zoneinfo make test (the
// build fits the files again for the database that TZDIR names).
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "locations/locations.h"
#include "platform/text.h"
#include "tools/zonaro-dat/verify.h"
#include "zones/rule_codes.h"
#include "zones/zone_model.h"

namespace zonaro {
namespace {

// Every place whose zone keeps one annual rule through the twelve months is
// right at every hour, switch nights included. The others: a zone whose law
// changes within the twelve months (Cuba's on 2027-11-07 in tzdata 2026f;
// Morocco's Ramadan in versions before Morocco kept +00 for good), which the
// next fit takes up, and any zone whose daylight-saving time moves its
// clocks by a saving that no rule code keeps.
constexpr double ListShare = 0.999;

const std::vector<PlaceModel>& listedPlaces()
{
    static const std::vector<PlaceModel> places = [] {
        const dat::SourceList list = dat::readSourceCsv(ZONARO_PLACE_LIST);
        for (const dat::SourceFault& fault : list.faults)
            ADD_FAILURE() << fault.text;
        return placeModels(list);
    }();
    return places;
}

std::string report(const Verification& verification, const FitWindow& window)
{
    std::ostringstream report;
    printVerification(verification, window, report);
    return report.str();
}

// Whether each zone keeps one annual rule that a record follows, worked
// out once per zone.
class ZoneLaws {
public:
    explicit ZoneLaws(const FitWindow& window) : m_window(window) { }
    const ZoneLaw& of(const std::string& zone)
    {
        auto found = m_laws.find(zone);
        if (found == m_laws.end())
            found = m_laws.emplace(zone, zoneLawIn(zone, m_window)).first;
        return found->second;
    }

private:
    FitWindow m_window;
    std::map<std::string, ZoneLaw> m_laws;
};

// Right at the start of the window, and at every hour when the zone keeps
// one annual rule that a record follows.
void expectEveryPlaceRight(const Verification& verification, const FitWindow& window)
{
    EXPECT_GE(verification.share(), ListShare) << report(verification, window);
    ZoneLaws laws(window);
    std::set<std::string> reported;
    for (const PlaceAgreement& p : verification.places) {
        if (!reported.insert(p.place.zone).second)
            continue;
        EXPECT_TRUE(p.rightAtStart) << p.place.key << " " << p.place.zone << " at "
                                    << formatMoment(window.start);
        if (laws.of(p.place.zone).kind == ZoneLaw::Kind::OneRule) {
            EXPECT_EQ(p.agreeingHours, p.hours)
                << p.place.key << " " << p.place.zone << " from " << formatMoment(window.start);
        }
    }
}

int64_t systemNow()
{
    return static_cast<int64_t>(std::time(nullptr));
}

// The places of the build's USA.DAT and WORLD.DAT, each with its zone from
// the list.
std::vector<PlaceModel> builtPlaces(const std::string& buildDir)
{
    std::map<std::string, std::string> zones;
    for (const PlaceModel& p : listedPlaces())
        zones[p.key] = p.zone;
    std::vector<PlaceModel> places;
    for (const char* source : {"USA", "WORLD"}) {
        data_file file;
        OpenDataFile(buildDir + "/" + source + ".DAT", file);
        const int32_t count = RecordCount(file);
        for (int32_t n = 1; n <= count; ++n) {
            data_obj record;
            ReadLocationRecord(file, n, record);
            PlaceModel place;
            place.key =
                std::string(source) + "|" + cp1252ToUtf8(record.region) + "|" + cp1252ToUtf8(record.city);
            const auto zone = zones.find(place.key);
            if (zone == zones.end()) {
                ADD_FAILURE() << place.key << " is not in the list";
                continue;
            }
            place.zone = zone->second;
            place.offset = static_cast<int16_t>(record.utc_offset);
            place.rule = record.dst_rule;
            places.push_back(place);
        }
        CloseDataFile(file);
    }
    return places;
}

TEST(BuiltDataFiles, HoldEveryPlaceOfTheList)
{
    EXPECT_EQ(builtPlaces(std::getenv("ZONARO_BUILD_DIR")).size(), listedPlaces().size());
}

// The build fits at most once a day, so the files are checked for the
// twelve months from the moment they were made: the minute of their
// modification time, or the minute before when the writing crossed into the
// next.
int64_t madeAt(const std::string& dir)
{
    struct stat made { };
    EXPECT_EQ(::stat((dir + "/USA.DAT").c_str(), &made), 0) << dir;
    return made.st_mtime;
}

TEST(BuiltDataFiles, AgreeWithTheTzDatabaseForTheTwelveMonthsFromTheirMaking)
{
    const std::string dir = std::getenv("ZONARO_BUILD_DIR");
    const std::vector<PlaceModel> places = builtPlaces(dir);
    ClockModel model(twelveMonthsFrom(madeAt(dir)));
    const Verification verification = verifyPlaces(places, model);
    EXPECT_GE(verification.share(), ListShare) << report(verification, model.window());
    ZoneLaws laws(model.window());
    for (const PlaceAgreement& p : verification.places) {
        if (laws.of(p.place.zone).kind == ZoneLaw::Kind::OneRule) {
            EXPECT_EQ(p.agreeingHours, p.hours) << p.place.key << " " << p.place.zone;
        }
    }
}

TEST(BuiltDataFiles, WereRightForEveryPlaceAtTheMomentTheyWereMade)
{
    const std::string dir = std::getenv("ZONARO_BUILD_DIR");
    const int64_t made = madeAt(dir);
    const std::vector<PlaceModel> places = builtPlaces(dir);
    std::vector<std::string> wrong;
    for (const int64_t moment : {made, made - 60}) {
        ClockModel model(twelveMonthsFrom(moment));
        const Verification verification = verifyPlaces(places, model);
        wrong.clear();
        for (const PlaceAgreement& p : verification.places)
            if (!p.rightAtStart)
                wrong.push_back(p.place.key + " " + p.place.zone);
        if (wrong.empty())
            break;
    }
    EXPECT_EQ(wrong, std::vector<std::string>{});
}

// The files may be a day old: a place is right now unless no record can
// follow its zone or its zone's offset has changed since the files were
// made in a way the record did not (the next day's build fits again).
TEST(BuiltDataFiles, AreRightForEveryPlaceNow)
{
    const std::string dir = std::getenv("ZONARO_BUILD_DIR");
    const int64_t made = madeAt(dir);
    const int64_t now = systemNow();
    ClockModel model(twelveMonthsFrom(now));
    ZoneLaws laws(twelveMonthsFrom(made));
    const FitWindow sinceMade{made, static_cast<int>((now - made) / 3600) + 2};
    std::vector<std::string> wrong;
    for (const PlaceAgreement& p : verifyPlaces(builtPlaces(dir), model).places) {
        if (p.rightAtStart || laws.of(p.place.zone).kind == ZoneLaw::Kind::SavingNotKept)
            continue;
        const std::vector<int> offsets = zoneOffsets(p.place.zone, sinceMade);
        const bool changed =
            std::adjacent_find(offsets.begin(), offsets.end(), std::not_equal_to<>()) != offsets.end();
        if (!changed || laws.of(p.place.zone).kind == ZoneLaw::Kind::OneRule)
            wrong.push_back(p.place.key + " " + p.place.zone);
    }
    EXPECT_EQ(wrong, std::vector<std::string>{});
}

// As the build, the package and zonaro-dat refresh fit: at this moment and at
// days across the coming year, the switch nights of the larger zones
// included.
TEST(ListFits, ShowEveryPlacesTimeAtTheMomentOfFittingAndForTheYearAfter)
{
    std::vector<int64_t> moments{systemNow()};
    for (const char* moment : {"2027-01-01T00:00Z", "2027-03-14T08:30Z", "2027-03-28T01:30Z",
                               "2027-04-04T15:30Z", "2027-06-30T12:00Z", "2027-09-26T14:00Z",
                               "2027-10-31T00:30Z", "2027-11-07T06:30Z", "2027-12-31T23:59Z"})
        moments.push_back(*parseMoment(moment));
    for (const int64_t moment : moments) {
        ClockModel model(twelveMonthsFrom(moment));
        const std::vector<PlaceModel> fitted = fitPlaces(listedPlaces(), model);
        expectEveryPlaceRight(verifyPlaces(fitted, model), model.window());
    }
}

TEST(ListedPlaces, HoldTheDefaultPlaces)
{
    const std::pair<const char*, const char*> defaults[] = {
        {"USA|IL|Park Ridge", "America/Chicago"},  {"USA|NJ|Parsippany", "America/New_York"},
        {"USA|OH|Cleveland", "America/New_York"},  {"USA|TX|Dallas", "America/Chicago"},
        {"USA|WA|Seattle", "America/Los_Angeles"}, {"WORLD|United Kingdom|London", "Europe/London"},
    };
    for (const auto& [key, zone] : defaults) {
        const auto found = std::find_if(listedPlaces().begin(), listedPlaces().end(),
                                        [&](const PlaceModel& p) { return p.key == key; });
        ASSERT_NE(found, listedPlaces().end()) << key;
        EXPECT_EQ(found->zone, zone) << key;
    }
}

TEST(ListedPlaces, CoverEveryZoneARecordCanHold)
{
    std::set<std::string> used;
    for (const PlaceModel& p : listedPlaces())
        used.insert(p.zone);
    std::ifstream tab(tzDatabaseDir() + "/zone1970.tab");
    ASSERT_TRUE(tab) << "tzdata's zone1970.tab";
    const FitWindow window = twelveMonthsFrom(systemNow());
    std::string line;
    while (std::getline(tab, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string codes, coordinates, zone;
        std::getline(fields, codes, '\t');
        std::getline(fields, coordinates, '\t');
        std::getline(fields, zone, '\t');
        const auto offsets = zoneOffsets(zone, window);
        const bool representable =
            std::all_of(offsets.begin(), offsets.end(), [](int minutes) { return minutes % 6 == 0; });
        if (representable) {
            EXPECT_EQ(used.count(zone), 1u) << zone;
        } else {
            EXPECT_EQ(used.count(zone), 0u) << zone;
        }
    }
}

}  // namespace
}  // namespace zonaro
