// The shipped places against the time-zone database that the tool reads
// ($TZDIR, else the system's): the files the build made, and fits of the
// place list at moments across the coming year, show every place's true
// time. To try another tz version: TZDIR=/path/to/zoneinfo, with the build's
// data files made under the same TZDIR (remove build/USA.DAT and build).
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
#include "zones/zone_model.h"

namespace zonaro {
namespace {

// Zones whose law no offset and rule can follow: Lord Howe's daylight-saving
// time moves the clock by half an hour, Troll's by two hours, and every rule
// here moves it by one; each is right at the moment of fitting and wrong for
// about half of the year. (Morocco and Western Sahara, in tz versions before
// Morocco kept +00 for good from 2026-09-20, leave +01 for Ramadan and are
// wrong for about a month a year; they need no place here, as each of their
// changes is a change of offset since the fit, see below.) Every other zone
// of the list misses only the nights of the switches (the clock switches at
// 00:00 standard time, the law mostly at 01:00 to 03:00) and the hours after
// a change of law inside the twelve months (Cuba's on 2027-11-07 in tzdata
// 2026f), which the next fit takes up.
const std::set<std::string> NoRecordFollows = {"Australia/Lord_Howe", "Antarctica/Troll"};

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

void expectEveryPlaceRight(const Verification& verification, const FitWindow& window)
{
    EXPECT_GE(verification.share(), ListShare) << report(verification, window);
    std::set<std::string> reported;
    for (const PlaceAgreement& p : verification.places) {
        if (!reported.insert(p.place.zone).second)
            continue;
        // On the night of a switch no pair is right on both sides of the
        // law's hour; the fit takes the one that is right for the year.
        if (!switchesNear(p.place.zone, window.start)) {
            EXPECT_TRUE(p.rightAtStart)
                << p.place.key << " " << p.place.zone << " at " << formatMoment(window.start);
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

TEST(BuiltDataFiles, AgreeWithTheTzDatabaseForTheTwelveMonthsFromNow)
{
    ClockModel model(twelveMonthsFrom(systemNow()));
    const Verification verification = verifyPlaces(builtPlaces(std::getenv("ZONARO_BUILD_DIR")), model);
    EXPECT_GE(verification.share(), ListShare) << report(verification, model.window());
}

// The build fits at most once a day, so the files are checked at the moment
// they were made: the minute of their modification time, or the minute
// before when the writing crossed into the next.
TEST(BuiltDataFiles, WereRightForEveryPlaceAtTheMomentTheyWereMade)
{
    const std::string dir = std::getenv("ZONARO_BUILD_DIR");
    struct stat made { };
    ASSERT_EQ(::stat((dir + "/USA.DAT").c_str(), &made), 0);
    const std::vector<PlaceModel> places = builtPlaces(dir);
    std::vector<std::string> wrong;
    for (const int64_t moment : {int64_t{made.st_mtime}, int64_t{made.st_mtime} - 60}) {
        ClockModel model(twelveMonthsFrom(moment));
        const Verification verification = verifyPlaces(places, model);
        wrong.clear();
        for (const PlaceAgreement& p : verification.places)
            if (!p.rightAtStart && !switchesNear(p.place.zone, moment))
                wrong.push_back(p.place.key + " " + p.place.zone);
        if (wrong.empty())
            break;
    }
    EXPECT_EQ(wrong, std::vector<std::string>{});
}

// The files may be a day old: a place is right now unless its law cannot be
// followed, tonight is the night of a switch, or its offset has changed
// since the files were made (the next day's build fits again).
TEST(BuiltDataFiles, AreRightForEveryPlaceNow)
{
    const std::string dir = std::getenv("ZONARO_BUILD_DIR");
    struct stat made { };
    ASSERT_EQ(::stat((dir + "/USA.DAT").c_str(), &made), 0);
    const int64_t now = systemNow();
    ClockModel model(twelveMonthsFrom(now));
    const FitWindow sinceMade{made.st_mtime, static_cast<int>((now - made.st_mtime) / 3600) + 2};
    std::vector<std::string> wrong;
    for (const PlaceAgreement& p : verifyPlaces(builtPlaces(dir), model).places) {
        if (p.rightAtStart || NoRecordFollows.count(p.place.zone) != 0 || switchesNear(p.place.zone, now))
            continue;
        const std::vector<int> offsets = zoneOffsets(p.place.zone, sinceMade);
        if (std::adjacent_find(offsets.begin(), offsets.end(), std::not_equal_to<>()) == offsets.end())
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
