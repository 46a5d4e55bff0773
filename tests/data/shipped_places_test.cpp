// The place list that the shipped USA.DAT and WORLD.DAT are built from:
// the clock shows every place's true time through the current year.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "platform/datetime.h"
#include "tools/zonaro-dat/verify.h"
#include "zones/zone_model.h"

namespace zonaro {
namespace {

// Zones whose law no offset and rule of the table can follow: Morocco and
// Western Sahara leave summer time for Ramadan, Lord Howe moves by half an
// hour, Troll by two hours.
const std::set<std::string> PoorlyModelledZones = {
    "Africa/Casablanca", "Africa/El_Aaiun", "Australia/Lord_Howe", "Antarctica/Troll"};

// The share of the year's hours that the best offset and rule agree with the
// zone. Below one for a zone whose law changes within the year: British
// Columbia keeps UTC-7 all year from November 2026 on (tzdata 2026b), so no
// record follows America/Vancouver through 2026.
double BestShare(const std::string& zone, int year) {
    const std::optional<ZoneFit> fit = FitZone(ZoneHourlyOffsets(zone, year), year);
    return fit ? static_cast<double>(fit->agreeingHours) / fit->hours : 0.0;
}

int CurrentYear() {
    int year = 0, month = 0, day = 0;
    DecodeDate(Now(), year, month, day);
    return year;
}

class ShippedPlaces : public testing::Test {
protected:
    static void SetUpTestSuite() {
        const dat::SourceList list = dat::ReadSourceCsv(ZONARO_PLACE_LIST);
        for (const dat::SourceFault& fault : list.faults) ADD_FAILURE() << fault.text;
        places_ = new std::vector<PlaceModel>(PlaceModels(list));
    }
    static void TearDownTestSuite() { delete places_; }
    static const std::vector<PlaceModel>& Places() { return *places_; }

private:
    static std::vector<PlaceModel>* places_;
};

std::vector<PlaceModel>* ShippedPlaces::places_ = nullptr;

TEST_F(ShippedPlaces, ShowTheTrueTimeThroughTheCurrentYear) {
    const int year = CurrentYear();
    const Verification verification = VerifyPlaces(Places(), year);
    std::ostringstream report;
    PrintVerification(verification, year, report);
    EXPECT_GE(verification.Share(), 0.997) << report.str();
    for (const PlaceAgreement& p : verification.places) {
        if (PoorlyModelledZones.count(p.place.zone) == 0 && p.Share() < 0.99) {
            // The installed tzdata may be newer than the list: a place
            // whose zone changed its law this year agrees as well as any
            // record can.
            EXPECT_GE(p.Share(), std::min(0.99, BestShare(p.place.zone, year)))
                << p.place.key << " " << p.place.zone;
        }
    }
}

TEST_F(ShippedPlaces, HoldTheDefaultPlaces) {
    const std::pair<const char*, const char*> defaults[] = {
        {"USA|IL|Park Ridge", "America/Chicago"}, {"USA|NJ|Parsippany", "America/New_York"},
        {"USA|OH|Cleveland", "America/New_York"}, {"USA|TX|Dallas", "America/Chicago"},
        {"USA|WA|Seattle", "America/Los_Angeles"}, {"WORLD|United Kingdom|London", "Europe/London"},
    };
    for (const auto& [key, zone] : defaults) {
        const auto found = std::find_if(Places().begin(), Places().end(),
                                        [&](const PlaceModel& p) { return p.key == key; });
        ASSERT_NE(found, Places().end()) << key;
        EXPECT_EQ(found->zone, zone) << key;
    }
}

TEST_F(ShippedPlaces, CoverEveryZoneARecordCanHold) {
    std::set<std::string> used;
    for (const PlaceModel& p : Places()) used.insert(p.zone);
    std::ifstream tab("/usr/share/zoneinfo/zone1970.tab");
    ASSERT_TRUE(tab) << "tzdata's zone1970.tab";
    const int year = CurrentYear();
    std::string line;
    while (std::getline(tab, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string codes, coordinates, zone;
        std::getline(fields, codes, '\t');
        std::getline(fields, coordinates, '\t');
        std::getline(fields, zone, '\t');
        const auto offsets = ZoneHourlyOffsets(zone, year);
        const bool representable = std::all_of(offsets.begin(), offsets.end(),
                                                [](int minutes) { return minutes % 6 == 0; });
        if (representable) {
            EXPECT_EQ(used.count(zone), 1u) << zone;
        } else {
            EXPECT_EQ(used.count(zone), 0u) << zone;
        }
    }
}

}  // namespace
}  // namespace zonaro
