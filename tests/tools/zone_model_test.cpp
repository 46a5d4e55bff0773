// Fitting a record's offset and rule to a zone for the twelve months from a
// moment, and checking a place list hour by hour. Small zones of the test's
// own are compiled with zic into a folder that TZDIR points the tool at; the
// named zones are the tests' own as well (support/named_zones.h), so that
// what is expected follows from the laws written there, whatever the
// release of the system's tz database.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>

#include "platform/errors.h"
#include "support/named_zones.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "tools/zonaro-dat/fit.h"
#include "tools/zonaro-dat/verify.h"
#include "zones/zone_model.h"

namespace zonaro {
namespace {

int64_t momentOf(const char* text)
{
    const auto moment = parseMoment(text);
    EXPECT_TRUE(moment.has_value()) << text;
    return moment.value_or(0);
}

// Zones of the test's own, in zic's source form, in a folder of their own.
class FixtureZones : public testing::Test {
protected:
    void compile(const std::string& source)
    {
        const std::string file = m_dir.file("zones.txt");
        test::writeFileBytes(file, source);
        const std::string command =
            "/usr/sbin/zic -d '" + (m_dir.path() / "zoneinfo").string() + "' '" + file + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    std::optional<ZoneFit> fitAt(const std::string& zone, const char* moment)
    {
        test::ScopedEnv tzdir("TZDIR", (m_dir.path() / "zoneinfo").string());
        ClockModel model(twelveMonthsFrom(momentOf(moment)));
        return fitZone(zoneOffsets(zone, model.window()), model);
    }
    test::TempDir m_dir;
};

TEST_F(FixtureZones, AZoneWithoutDaylightTimeGetsRuleThreeAndAgreesEveryHour)
{
    compile("Zone Fix/Fixed 5:30 - +0530\n");
    const auto fit = fitAt("Fix/Fixed", "2027-05-01T00:00Z");
    ASSERT_TRUE(fit);
    EXPECT_EQ(fit->offset, 55);
    EXPECT_EQ(fit->rule, 3);
    EXPECT_EQ(fit->agreeingHours, 8784);  // to 1 May 2028, over 29 February
    EXPECT_EQ(fit->hours, 8784);
    EXPECT_TRUE(fit->rightAtStart);
}

TEST_F(FixtureZones, ASouthernZoneGetsTheRuleThatRunsOverNewYearAtItsLawsHour)
{
    // Daylight-saving time from the first Sunday of October at 02:00 to the
    // first Sunday of April at 03:00, as in Sydney: code 115, right at every
    // hour, the switch nights included.
    compile("Rule S 2008 max - Apr Sun>=1 3:00 0 S\n"
            "Rule S 2008 max - Oct Sun>=1 2:00 1:00 D\n"
            "Zone Fix/South 10:00 S +10/+11\n");
    const auto fit = fitAt("Fix/South", "2027-01-15T00:00Z");
    ASSERT_TRUE(fit);
    EXPECT_EQ(fit->offset, 100);
    EXPECT_EQ(fit->rule, 115);
    EXPECT_EQ(fit->agreeingHours, fit->hours);
    EXPECT_TRUE(fit->rightAtStart);
}

TEST_F(FixtureZones, AZoneThatChangesItsLawInsideTheTwelveMonths)
{
    // U.S. daylight-saving time until 14 March 2027, then UTC-7 all year, as
    // British Columbia decided for 2026.
    compile("Rule U 2007 max - Mar Sun>=8 2:00 1:00 D\n"
            "Rule U 2007 max - Nov Sun>=1 2:00 0 S\n"
            "Zone Fix/Changing -8:00 U P%sT 2027 Mar 14 2:00\n"
            "                  -7:00 - MST\n");
    // From 1 December 2026: the U.S. rule at its hour (code 106) is right
    // until 7 November 2027, then an hour behind to 1 December; code 3 at -8
    // would be right only until March.
    auto fit = fitAt("Fix/Changing", "2026-12-01T00:00Z");
    ASSERT_TRUE(fit);
    EXPECT_EQ(fit->offset, -80);
    EXPECT_EQ(fit->rule, 106);
    EXPECT_TRUE(fit->rightAtStart);
    // From 01:00 standard time of 7 November 2027 (09:00 UTC) to 1 December
    // 00:00 UTC.
    EXPECT_EQ(fit->hours - fit->agreeingHours, 23 * 24 + 15);

    // Once the law has changed, the new offset without daylight-saving time.
    fit = fitAt("Fix/Changing", "2027-03-14T12:00Z");
    ASSERT_TRUE(fit);
    EXPECT_EQ(fit->offset, -70);
    EXPECT_EQ(fit->rule, 3);
    EXPECT_EQ(fit->agreeingHours, fit->hours);
}

TEST_F(FixtureZones, RightAtTheMomentComesBeforeMoreHours)
{
    // UTC-8 until 10 January 2027, then UTC-7 for good: from 1 December 2026
    // UTC-7 agrees for more hours, but UTC-8 is right now, and it is taken
    // (with the U.S. rule, which shows UTC-7 in the summer); the next fit
    // after the change takes up UTC-7.
    compile("Zone Fix/Moving -8:00 - PST 2027 Jan 10\n"
            "                -7:00 - MST\n");
    auto fit = fitAt("Fix/Moving", "2026-12-01T00:00Z");
    ASSERT_TRUE(fit);
    EXPECT_TRUE(fit->rightAtStart);
    EXPECT_EQ(fit->offset, -80);
    {
        test::ScopedEnv tzdir("TZDIR", (m_dir.path() / "zoneinfo").string());
        ClockModel model(twelveMonthsFrom(momentOf("2026-12-01T00:00Z")));
        EXPECT_LT(fit->agreeingHours,
                  agreeingHours(zoneOffsets("Fix/Moving", model.window()), model, -70, 3));
    }
    fit = fitAt("Fix/Moving", "2027-01-10T09:00Z");
    ASSERT_TRUE(fit);
    EXPECT_EQ(fit->offset, -70);
    EXPECT_EQ(fit->agreeingHours, fit->hours);
}

TEST_F(FixtureZones, VerifyNamesTheZonesThatNoRecordFollows)
{
    compile("Rule U 2007 max - Mar Sun>=8 2:00 1:00 D\n"
            "Rule U 2007 max - Nov Sun>=1 2:00 0 S\n"
            "Rule LH 2008 max - Apr Sun>=1 2:00 0 -\n"
            "Rule LH 2008 max - Oct Sun>=1 2:00 0:30 -\n"
            "Rule Odd 2008 max - Apr Sun>=1 2:00 0 -\n"
            "Rule Odd 2008 max - Oct Sun>=1 2:00 0:45 -\n"
            "Zone Fix/Central -6:00 U C%sT\n"
            "Zone Fix/Changing -8:00 U P%sT 2027 Mar 14 2:00\n"
            "                  -7:00 - MST\n"
            "Zone Fix/Lord_Howe 10:30 LH +1030/+11\n"
            "Zone Fix/Odd 10:00 Odd +10/+1045\n");
    test::ScopedEnv tzdir("TZDIR", (m_dir.path() / "zoneinfo").string());
    ClockModel model(twelveMonthsFrom(momentOf("2026-12-01T00:00Z")));
    std::vector<PlaceModel> places{{"USA|TX|Dallas", "Fix/Central", 0, 3},
                                   {"USA|IL|Park Ridge", "Fix/Central", 0, 3},
                                   {"USA|BC|Vancouver", "Fix/Changing", 0, 3},
                                   {"WORLD|Australia|Lord Howe Island", "Fix/Lord_Howe", 0, 3},
                                   {"WORLD|Nowhere|Odd", "Fix/Odd", 0, 3}};
    places = fitPlaces(places, model);
    std::ostringstream out;
    printVerification(verifyPlaces(places, model), model.window(), out);
    const std::string text = out.str();
    EXPECT_NE(
        text.find("Places whose zone keeps one annual rule: 26280 of 26280 place-hours agree (100.000%), "
                  "3 places in 2 zones\n"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("Zones that no record follows through the window:\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\tFix/Changing\t1 place\tits law changes within the window (it keeps no one annual "
                        "rule, first at 2026-12-01 00:00 UTC)\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\tFix/Odd\t1 place\tdaylight-saving time of 0:45, which no rule code keeps\n"),
              std::string::npos)
        << text;
}

TEST_F(FixtureZones, AnUnknownZoneIsAnErrorThatNamesTheFolder)
{
    compile("Zone Fix/Fixed 1:00 - +01\n");
    test::ScopedEnv tzdir("TZDIR", (m_dir.path() / "zoneinfo").string());
    for (const char* zone : {"Fix/None", "../zones.txt", "", "/etc/passwd"}) {
        try {
            zoneOffsets(zone, twelveMonthsFrom(0));
            ADD_FAILURE() << zone;
        } catch (const Exception& error) {
            EXPECT_NE(error.message().find((m_dir.path() / "zoneinfo").string()), std::string::npos)
                << error.message();
        }
    }
}

struct FitCase {
    const char* zone;
    int16_t offset;
    int16_t rule;
};

TEST(FitZone, FindsTheOffsetAndRuleOfTodaysLaws)
{
    const test::NamedZones named;
    const FitCase cases[] = {
        {"America/Chicago", -60, 106},  {"America/St_Johns", -35, 106}, {"Europe/London", 0, 107},
        {"Europe/Dublin", 0, 107},  // tz: negative DST in winter
        {"Europe/Berlin", 10, 108},     {"Europe/Athens", 20, 109},     {"Australia/Sydney", 100, 115},
        {"Pacific/Auckland", 120, 116}, {"America/Santiago", -40, 118}, {"Asia/Jerusalem", 20, 113},
        {"Asia/Kolkata", 55, 3},        {"America/Phoenix", -70, 3},    {"Pacific/Kiritimati", 140, 3},
        {"America/Sao_Paulo", -30, 3},
    };
    // Midday in June, far from any switch night.
    ClockModel model(twelveMonthsFrom(momentOf("2024-06-15T12:00Z")));
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.zone);
        const auto fit = fitZone(zoneOffsets(c.zone, model.window()), model);
        ASSERT_TRUE(fit.has_value());
        EXPECT_EQ(fit->offset, c.offset);
        EXPECT_EQ(fit->rule, c.rule);
        EXPECT_EQ(fit->hours, 8760);
        EXPECT_EQ(fit->agreeingHours, 8760);
    }
}

TEST(FitZone, RefusesZonesWhoseOffsetIsNoWholeTenthOfAnHour)
{
    const test::NamedZones named;
    ClockModel model(twelveMonthsFrom(momentOf("2024-06-15T12:00Z")));
    for (const auto& [zone, minutes] :
         {std::pair{"Asia/Kathmandu", 345}, {"Australia/Eucla", 525}, {"Pacific/Chatham", 825}}) {
        SCOPED_TRACE(zone);
        int offending = 0;
        EXPECT_FALSE(fitZone(zoneOffsets(zone, model.window()), model, &offending).has_value());
        EXPECT_EQ(offending, minutes);
    }
}

TEST(FitWindow, RunsTwelveMonthsFromTheMinute)
{
    struct Case {
        const char* moment;
        const char* start;
        int hours;
    };
    const Case cases[] = {
        {"2026-12-22T18:25:29Z", "2026-12-22 18:25 UTC", 8760},
        {"2027-03-01T00:00Z", "2027-03-01 00:00 UTC", 8784},  // over 29 February 2028
        {"2028-02-29T12:00Z", "2028-02-29 12:00 UTC", 8784},  // to 1 March 2029
        {"@0", "1970-01-01 00:00 UTC", 8760},
    };
    for (const Case& c : cases) {
        const FitWindow window = twelveMonthsFrom(momentOf(c.moment));
        EXPECT_EQ(formatMoment(window.start), c.start) << c.moment;
        EXPECT_EQ(window.hours, c.hours) << c.moment;
    }
    for (const char* bad :
         {"2027-02-30T00:00Z", "2027-01-01 00:00", "2027-01-01T24:00Z", "@", "@x", "tomorrow"})
        EXPECT_FALSE(parseMoment(bad).has_value()) << bad;
}

TEST(ZoneModel, CountsTheHoursOnWhichTheClockShowsTheZonesTime)
{
    const test::NamedZones named;
    ClockModel model(twelveMonthsFrom(momentOf("2026-01-01T00:00Z")));
    const auto tokyo = zoneOffsets("Asia/Tokyo", model.window());
    ASSERT_EQ(tokyo.size(), 8760u);
    EXPECT_EQ(agreeingHours(tokyo, model, 90, 3), 8760);
    EXPECT_EQ(agreeingHours(tokyo, model, 80, 3), 0);
    // Rule 2 adds an hour from the last Sunday of March (29th) to the last
    // Sunday of October (25th) of 2026: 210 days.
    EXPECT_EQ(agreeingHours(tokyo, model, 90, 2), 8760 - 210 * 24);
}

TEST(FitCommand, WritesOneLinePerZone)
{
    const test::NamedZones named;
    std::istringstream zones("Asia/Tokyo\r\n\nAsia/Kathmandu\n");
    std::ostringstream out;
    ClockModel model(twelveMonthsFrom(momentOf("2026-01-01T00:00Z")));
    fitZones(zones, model, out);
    EXPECT_EQ(out.str(), "Asia/Tokyo\t90\t3\t8760\t8760\nAsia/Kathmandu\t-\t+05:45\n");
}

TEST(Verify, ReportsTheShareAndThePlacesThatAgreeLeast)
{
    const test::NamedZones named;
    test::TempDir dir;
    const std::string csv = dir.file("places.csv");
    test::writeFileBytes(csv,
                         "source,region,city,offset,rule,zone\n"
                         "USA,DC,\"Washington, D.C.\",-50,100,America/New_York\n"
                         "USA,IL,Park Ridge,-40,3,America/Chicago\n"  // an hour or two ahead all year
                         "WORLD,Brazil,S\xC3\xA3o Paulo,-30,3,America/Sao_Paulo\n");
    const auto list = dat::readSourceCsv(csv);
    ASSERT_TRUE(list.faults.empty());
    const auto places = placeModels(list);
    ASSERT_EQ(places.size(), 3u);
    EXPECT_EQ(places[0].key, "USA|DC|Washington, D.C.");
    EXPECT_EQ(places[0].zone, "America/New_York");
    EXPECT_EQ(places[2].key, "WORLD|Brazil|S\xC3\xA3o Paulo");

    ClockModel model(twelveMonthsFrom(momentOf("2026-01-01T00:00Z")));
    const Verification verification = verifyPlaces(places, model);
    ASSERT_EQ(verification.places.size(), 3u);
    // New York: the model switches at 00:00, the law at 02:00, two hours
    // early in March and one in November.
    EXPECT_EQ(verification.places[0].agreeingHours, 8760 - 3);
    EXPECT_EQ(verification.places[1].agreeingHours, 0);
    EXPECT_EQ(verification.places[2].agreeingHours, 8760);
    EXPECT_EQ(verification.agreeingHours, 2 * 8760 - 3);
    EXPECT_EQ(verification.hours, 3 * 8760);

    std::ostringstream out;
    printVerification(verification, model.window(), out);
    EXPECT_EQ(out.str(),
              "2026-01-01 00:00 UTC to 2027-01-01 00:00 UTC (8760 hours): 17517 of 26280 "
              "place-hours agree (66.655%), 3 places\n"
              "Places whose zone keeps one annual rule: 17517 of 26280 place-hours agree (66.655%), "
              "3 places in 3 zones\n"
              "Zones that no record follows through the window: none\n"
              "Places wrong at the start: 1\n"
              "Places that agree least:\n"
              "0.000%\tUSA|IL|Park Ridge\tAmerica/Chicago\t-40\t3\n"
              "99.966%\tUSA|DC|Washington, D.C.\tAmerica/New_York\t-50\t100\n"
              "100.000%\tWORLD|Brazil|S\xC3\xA3o Paulo\tAmerica/Sao_Paulo\t-30\t3\n");
}

TEST(Verify, ShowsTwentyPlacesAtMost)
{
    const test::NamedZones named;
    std::vector<PlaceModel> places;
    for (int i = 0; i < 25; ++i) {
        places.push_back({"WORLD|Japan|Tokyo " + std::to_string(100 + i), "Asia/Tokyo",
                          static_cast<int16_t>(i == 7 ? 80 : 90), 3});
    }
    std::ostringstream out;
    ClockModel model(twelveMonthsFrom(momentOf("2026-01-01T00:00Z")));
    printVerification(verifyPlaces(places, model), model.window(), out);
    const std::string text = out.str();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 25);
    EXPECT_NE(text.find("Places that agree least:\n0.000%\tWORLD|Japan|Tokyo 107\t"), std::string::npos);
}

}  // namespace
}  // namespace zonaro
