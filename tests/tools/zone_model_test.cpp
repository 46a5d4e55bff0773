// Fitting a record's offset and rule to a real zone, and checking a place
// list hour by hour, against Debian's tzdata.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "platform/errors.h"
#include "support/temp_dir.h"
#include "tools/zonaro-dat/fit.h"
#include "tools/zonaro-dat/verify.h"
#include "zones/zone_model.h"

namespace zonaro {
namespace {

constexpr int Year = 2026;
constexpr int HoursOf2026 = 8760;

struct FitCase {
    const char* zone;
    int16_t offset;
    int16_t rule;
};

TEST(FitZone, FindsTheOffsetAndRuleOfTodaysLaws) {
    const FitCase cases[] = {
        {"America/Chicago", -60, 100},  {"America/St_Johns", -35, 100},
        {"Europe/London", 0, 2},        {"Europe/Dublin", 0, 2},  // tz: negative DST in winter
        {"Europe/Berlin", 10, 2},       {"Australia/Sydney", 100, 101},
        {"Pacific/Auckland", 120, 102}, {"America/Santiago", -40, 103},
        {"Asia/Jerusalem", 20, 104},    {"Africa/Cairo", 20, 105},
        {"Asia/Kolkata", 55, 3},        {"America/Phoenix", -70, 3},
        {"Pacific/Kiritimati", 140, 3}, {"America/Sao_Paulo", -30, 3},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.zone);
        const auto fit = FitZone(ZoneHourlyOffsets(c.zone, Year), Year);
        ASSERT_TRUE(fit.has_value());
        EXPECT_EQ(fit->offset, c.offset);
        EXPECT_EQ(fit->rule, c.rule);
        EXPECT_EQ(fit->hours, HoursOf2026);
        // Only the nights of the switches differ: the model switches at 00:00.
        EXPECT_GE(fit->agreeingHours, HoursOf2026 - 8);
    }
}

TEST(FitZone, RefusesZonesWhoseOffsetIsNoWholeTenthOfAnHour) {
    for (const auto& [zone, minutes] :
         {std::pair{"Asia/Kathmandu", 345}, {"Australia/Eucla", 525}, {"Pacific/Chatham", 765}}) {
        SCOPED_TRACE(zone);
        int offending = 0;
        EXPECT_FALSE(FitZone(ZoneHourlyOffsets(zone, Year), Year, &offending).has_value());
        EXPECT_EQ(offending, minutes);
    }
}

TEST(ZoneModel, CountsTheHoursOnWhichTheClockShowsTheZonesTime) {
    const auto tokyo = ZoneHourlyOffsets("Asia/Tokyo", Year);
    ASSERT_EQ(tokyo.size(), HoursOf2026);
    EXPECT_EQ(AgreeingHours(tokyo, Year, 90, 3), HoursOf2026);
    EXPECT_EQ(AgreeingHours(tokyo, Year, 80, 3), 0);
    // Rule 2 adds an hour from the last Sunday of March (29th) to the last
    // Sunday of October (25th): 210 days.
    EXPECT_EQ(AgreeingHours(tokyo, Year, 90, 2), HoursOf2026 - 210 * 24);
    EXPECT_EQ(ZoneHourlyOffsets("Asia/Tokyo", 2028).size(), 8784u);  // leap year
}

TEST(ZoneModel, UnknownZoneIsAnError) {
    EXPECT_THROW(ZoneHourlyOffsets("Mars/Olympus_Mons", Year), Exception);
}

TEST(FitCommand, WritesOneLinePerZone) {
    std::istringstream zones("Asia/Tokyo\r\n\nAsia/Kathmandu\n");
    std::ostringstream out;
    FitZones(zones, Year, out);
    EXPECT_EQ(out.str(), "Asia/Tokyo\t90\t3\t8760\t8760\nAsia/Kathmandu\t-\t+05:45\n");
}

TEST(Verify, ReportsTheShareAndThePlacesThatAgreeLeast) {
    test::TempDir dir;
    const std::string csv = dir.file("places.csv");
    test::WriteFileBytes(csv,
                         "source,region,city,offset,rule,zone\n"
                         "USA,DC,\"Washington, D.C.\",-50,100,America/New_York\n"
                         "USA,IL,Park Ridge,-40,3,America/Chicago\n"  // an hour or two ahead all year
                         "WORLD,Brazil,S\xC3\xA3o Paulo,-30,3,America/Sao_Paulo\n");
    const auto list = dat::ReadSourceCsv(csv);
    ASSERT_TRUE(list.faults.empty());
    const auto places = PlaceModels(list);
    ASSERT_EQ(places.size(), 3u);
    EXPECT_EQ(places[0].key, "USA|DC|Washington, D.C.");
    EXPECT_EQ(places[0].zone, "America/New_York");
    EXPECT_EQ(places[2].key, "WORLD|Brazil|S\xC3\xA3o Paulo");

    const Verification verification = VerifyPlaces(places, Year);
    ASSERT_EQ(verification.places.size(), 3u);
    // New York: the model switches at 00:00, the law at 02:00, two hours
    // early in March and one in November.
    EXPECT_EQ(verification.places[0].agreeingHours, HoursOf2026 - 3);
    EXPECT_EQ(verification.places[1].agreeingHours, 0);
    EXPECT_EQ(verification.places[2].agreeingHours, HoursOf2026);
    EXPECT_EQ(verification.agreeingHours, 2 * HoursOf2026 - 3);
    EXPECT_EQ(verification.hours, 3 * HoursOf2026);

    std::ostringstream out;
    PrintVerification(verification, Year, out);
    EXPECT_EQ(out.str(),
              "2026: 17517 of 26280 place-hours agree (66.655%), 3 places\n"
              "Places that agree least:\n"
              "0.000%\tUSA|IL|Park Ridge\tAmerica/Chicago\t-40\t3\n"
              "99.966%\tUSA|DC|Washington, D.C.\tAmerica/New_York\t-50\t100\n"
              "100.000%\tWORLD|Brazil|S\xC3\xA3o Paulo\tAmerica/Sao_Paulo\t-30\t3\n");
}

TEST(Verify, ShowsTwentyPlacesAtMost) {
    std::vector<PlaceModel> places;
    for (int i = 0; i < 25; ++i) {
        places.push_back({"WORLD|Japan|Tokyo " + std::to_string(100 + i), "Asia/Tokyo",
                          static_cast<int16_t>(i == 7 ? 80 : 90), 3});
    }
    std::ostringstream out;
    PrintVerification(VerifyPlaces(places, Year), Year, out);
    const std::string text = out.str();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 22);
    EXPECT_NE(text.find("Places that agree least:\n0.000%\tWORLD|Japan|Tokyo 107\t"), std::string::npos);
}

}  // namespace
}  // namespace zonaro
