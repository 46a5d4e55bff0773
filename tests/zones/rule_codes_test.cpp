// The rule codes that switch at their law's hour, against zones that zic
// compiles from the laws' own words; and the system's tz database, every
// daylight-saving rule of which has its code.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "clock/dst_rules.h"
#include "support/computer_zone.h"
#include "support/zic_zones.h"
#include "zones/rule_codes.h"
#include "zones/tzif.h"
#include "zones/zone_model.h"

namespace zonaro {
namespace {

// Each law as the tz database's sources write it, at its own clock: local
// wall time, "s" standard time, "u" UTC.
constexpr const char* Laws = "Rule US 2007 max - Mar Sun>=8 2:00 1:00 D\n"
                             "Rule US 2007 max - Nov Sun>=1 2:00 0 S\n"
                             "Rule EU 1981 max - Mar lastSun 1:00u 1:00 S\n"
                             "Rule EU 1996 max - Oct lastSun 1:00u 0 -\n"
                             "Rule Eire 1981 max - Mar lastSun 1:00u 0 -\n"
                             "Rule Eire 1996 max - Oct lastSun 1:00u -1:00 -\n"
                             "Rule Moldova 1997 max - Mar lastSun 2:00 1:00 S\n"
                             "Rule Moldova 1997 max - Oct lastSun 3:00 0 -\n"
                             "Rule Lebanon 1993 max - Mar lastSun 0:00 1:00 S\n"
                             "Rule Lebanon 1999 max - Oct lastSun 0:00 0 -\n"
                             "Rule Palestine 2000 max - Mar Sat<=30 2:00 1:00 S\n"
                             "Rule Palestine 2000 max - Oct Sat<=30 2:00 0 -\n"
                             "Rule Zion 2013 max - Mar Fri>=23 2:00 1:00 D\n"
                             "Rule Zion 2013 max - Oct lastSun 2:00 0 S\n"
                             "Rule Egypt 2023 max - Apr lastFri 0:00 1:00 S\n"
                             "Rule Egypt 2023 max - Oct lastThu 24:00 0 -\n"
                             "Rule AN 2008 max - Apr Sun>=1 2:00s 0 S\n"
                             "Rule AN 2008 max - Oct Sun>=1 2:00s 1:00 D\n"
                             "Rule NZ 2007 max - Sep lastSun 2:00s 1:00 D\n"
                             "Rule NZ 2007 max - Apr Sun>=1 2:00s 0 S\n"
                             "Rule Chatham 2007 max - Sep lastSun 2:45s 1:00 -\n"
                             "Rule Chatham 2007 max - Apr Sun>=1 2:45s 0 -\n"
                             "Rule Chile 2023 max - Sep Sun>=2 4:00u 1:00 -\n"
                             "Rule Chile 2023 max - Apr Sun>=2 3:00u 0 -\n"
                             "Rule Cuba 2013 max - Mar Sun>=8 0:00s 1:00 D\n"
                             "Rule Cuba 2012 max - Nov Sun>=1 0:00s 0 S\n"
                             "Rule LH 2008 max - Apr Sun>=1 2:00 0 -\n"
                             "Rule LH 2008 max - Oct Sun>=1 2:00 0:30 -\n"
                             "Rule Troll 2005 max - Mar lastSun 1:00u 2:00 -\n"
                             "Rule Troll 2004 max - Oct lastSun 1:00u 0 -\n"
                             "Rule Odd 2008 max - Apr Sun>=1 2:00 0 -\n"
                             "Rule Odd 2008 max - Oct Sun>=1 2:00 0:45 -\n"
                             "Zone Fix/Chicago -6:00 US C%sT\n"
                             "Zone Fix/St_Johns -3:30 US N%sT\n"
                             "Zone Fix/Lisbon 0:00 EU WE%sT\n"
                             "Zone Fix/Dublin 1:00 Eire IST/GMT\n"
                             "Zone Fix/Paris 1:00 EU CE%sT\n"
                             "Zone Fix/Helsinki 2:00 EU EE%sT\n"
                             "Zone Fix/Nuuk -2:00 EU -02/-01\n"
                             "Zone Fix/Azores -1:00 EU -01/+00\n"
                             "Zone Fix/Chisinau 2:00 Moldova EE%sT\n"
                             "Zone Fix/Beirut 2:00 Lebanon EE%sT\n"
                             "Zone Fix/Gaza 2:00 Palestine EE%sT\n"
                             "Zone Fix/Jerusalem 2:00 Zion I%sT\n"
                             "Zone Fix/Cairo 2:00 Egypt EE%sT\n"
                             "Zone Fix/Sydney 10:00 AN AE%sT\n"
                             "Zone Fix/Adelaide 9:30 AN AC%sT\n"
                             "Zone Fix/Auckland 12:00 NZ NZ%sT\n"
                             "Zone Fix/Chatham 12:45 Chatham +1245/+1345\n"
                             "Zone Fix/Santiago -4:00 Chile -04/-03\n"
                             "Zone Fix/Easter -6:00 Chile -06/-05\n"
                             "Zone Fix/Havana -5:00 Cuba C%sT\n"
                             "Zone Fix/Lord_Howe 10:30 LH +1030/+11\n"
                             "Zone Fix/Troll 0:00 Troll +00/+02\n"
                             "Zone Fix/Odd 10:00 Odd +10/+1045\n";

struct LawCase {
    const char* zone;
    int16_t offset;  // tenths of an hour
    int16_t rule;
};

const LawCase LawCases[] = {
    {"Fix/Chicago", -60, 106},   {"Fix/St_Johns", -35, 106},  // local 02:00
    {"Fix/Lisbon", 0, 107},      {"Fix/Dublin", 0, 107},  // 01:00 UTC; Dublin's winter is its "daylight" time
    {"Fix/Paris", 10, 108},      {"Fix/Chisinau", 20, 108},  // 01:00 UTC; local 02:00 and 03:00 on UTC+2
    {"Fix/Helsinki", 20, 109},   {"Fix/Nuuk", -20, 110},  // 01:00 UTC: 23:00 on Saturday
    {"Fix/Azores", -10, 2},  // 01:00 UTC: local midnight, as code 2
    {"Fix/Beirut", 20, 111},     {"Fix/Gaza", 20, 112},
    {"Fix/Jerusalem", 20, 113},  {"Fix/Cairo", 20, 114},  // ends at 24:00
    {"Fix/Sydney", 100, 115},    {"Fix/Adelaide", 95, 115},  // southern, over New Year
    {"Fix/Auckland", 120, 116},  {"Fix/Santiago", -40, 118},
    {"Fix/Easter", -60, 119},    {"Fix/Havana", -50, 100},  // local midnight, as code 100
    {"Fix/Lord_Howe", 105, 120},  // half an hour of daylight-saving time
    {"Fix/Troll", 0, 121},  // two hours
};

class LawHourCodes : public testing::Test {
protected:
    void SetUp() override { m_zones.compile(Laws); }
    test::ZicZones m_zones;
    // The tool's fits run as on a computer that keeps UTC.
    test::ScopedComputerZone m_computer{"UTC"};
};

TEST_F(LawHourCodes, AreTheCodesOfTheZonesTzTexts)
{
    for (const LawCase& c : LawCases) {
        SCOPED_TRACE(c.zone);
        const ZoneFile file = readZoneFile(c.zone);
        ASSERT_TRUE(file.footer.has_value());
        EXPECT_EQ(ruleCodeFor(*file.footer), std::optional<int16_t>(c.rule)) << posixRuleText(*file.footer);
        const std::optional<RuleRecord> record = recordFor(*file.footer);
        ASSERT_TRUE(record.has_value());
        EXPECT_EQ(record->offset, c.offset);
        EXPECT_EQ(record->rule, c.rule);
    }
    // Chatham's rule has its code; its offset no record holds.
    const ZoneFile chatham = readZoneFile("Fix/Chatham");
    EXPECT_EQ(ruleCodeFor(*chatham.footer), std::optional<int16_t>(117));
    EXPECT_FALSE(recordFor(*chatham.footer).has_value());
    // A saving that no row keeps: no code, though the days and hours are
    // Lord Howe's.
    const ZoneFile odd = readZoneFile("Fix/Odd");
    EXPECT_FALSE(ruleCodeFor(*odd.footer).has_value());
    EXPECT_EQ(daylightSavingSeconds(*odd.footer), 2700);
    EXPECT_EQ(daylightSavingSeconds(*readZoneFile("Fix/Lord_Howe").footer), 1800);
    EXPECT_EQ(daylightSavingSeconds(*readZoneFile("Fix/Troll").footer), 7200);
}

// On the hour, every switch falls on a sampled hour: the hour of the switch
// and the hour before it are both checked; a minute before each hour, the
// last minute before each switch. From July, so that the southern rules'
// summers run over New Year inside the window.
TEST_F(LawHourCodes, ShowTheZonesTimeAtEveryHourAndAtTheMinuteBeforeEachSwitch)
{
    for (const char* start : {"2027-07-01T00:00Z", "2027-06-30T23:59Z"}) {
        ClockModel model(twelveMonthsFrom(*parseMoment(start)));
        for (const LawCase& c : LawCases) {
            SCOPED_TRACE(std::string(c.zone) + " from " + start);
            const std::vector<int> offsets = zoneOffsets(c.zone, model.window());
            const ClockModel::Pair pair = model.pairOf(c.offset, c.rule);
            std::vector<std::string> wrong;
            for (int h = 0; h < model.window().hours; ++h)
                if (model.shownOffset(pair, h) != offsets[static_cast<std::size_t>(h)])
                    wrong.push_back(formatMoment(model.window().hourAt(h)));
            EXPECT_EQ(wrong, std::vector<std::string>{});
            // And the fit picks that record.
            const std::optional<ZoneFit> fit = fitZoneNamed(c.zone, model);
            ASSERT_TRUE(fit.has_value());
            EXPECT_EQ(fit->offset, c.offset);
            EXPECT_EQ(fit->rule, c.rule);
            EXPECT_EQ(fit->agreeingHours, fit->hours);
        }
    }
}

TEST_F(LawHourCodes, EveryCodeAtItsLawsHourHasItsLawHere)
{
    std::set<int16_t> covered{117};  // Chatham, above
    for (const LawCase& c : LawCases)
        covered.insert(c.rule);
    for (const DstRule& rule : dstRuleTable())
        if (rule.atLawHour) {
            EXPECT_EQ(covered.count(rule.code), 1u) << "code " << rule.code;
        }
}

TEST_F(LawHourCodes, AZoneIsTakenAsItsLawKeepsIt)
{
    m_zones.compile(std::string(Laws) +
                    "Zone Fix/Changing -8:00 US P%sT 2027 Mar 14 2:00\n"
                    "                  -7:00 - MST\n");
    const FitWindow window = twelveMonthsFrom(*parseMoment("2026-12-01T00:00Z"));
    const ZoneLaw changing = zoneLawIn("Fix/Changing", window);
    EXPECT_EQ(changing.kind, ZoneLaw::Kind::ChangesInWindow);
    EXPECT_EQ(formatMoment(changing.firstDifference), "2026-12-01 00:00 UTC");
    const ZoneLaw later = zoneLawIn("Fix/Changing", twelveMonthsFrom(*parseMoment("2027-03-14T10:00Z")));
    EXPECT_EQ(later.kind, ZoneLaw::Kind::OneRule);
    EXPECT_EQ(later.record.offset, -70);
    EXPECT_EQ(later.record.rule, 3);
    const ZoneLaw odd = zoneLawIn("Fix/Odd", window);
    EXPECT_EQ(odd.kind, ZoneLaw::Kind::SavingNotKept);
    EXPECT_EQ(odd.savingSeconds, 2700);
    const ZoneLaw lordHowe = zoneLawIn("Fix/Lord_Howe", window);
    EXPECT_EQ(lordHowe.kind, ZoneLaw::Kind::OneRule);
    EXPECT_EQ(lordHowe.record.rule, 120);
    EXPECT_EQ(zoneLawIn("Fix/Chatham", window).kind, ZoneLaw::Kind::OffsetNoTenth);
    const ZoneLaw chicago = zoneLawIn("Fix/Chicago", window);
    EXPECT_EQ(chicago.kind, ZoneLaw::Kind::OneRule);
    EXPECT_EQ(chicago.record.rule, 106);
}

// Every zone file of the database that the tool reads ($TZDIR, else the
// system's): a daylight-saving rule that has no code is named with a zone
// that keeps it, so that a new law in a later tzdata is seen at once.
TEST(TzDatabase, HasARuleCodeForEveryDaylightSavingRule)
{
    namespace fs = std::filesystem;
    const fs::path root = tzDatabaseDir();
    std::map<std::string, std::string> uncoded;  // rule text, a zone
    int zones = 0;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string name = it->path().lexically_relative(root).generic_string();
        // The same zones again, in folders of their own.
        if (it->is_directory() && (name == "posix" || name == "right")) {
            it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file())
            continue;
        char magic[4] = {};
        std::ifstream(it->path(), std::ios::binary).read(magic, sizeof magic);
        if (std::string(magic, sizeof magic) != "TZif")
            continue;  // zone1970.tab, tzdata.zi, leap-seconds.list ...
        ++zones;
        const ZoneFile file = readZoneFile(name);
        if (!file.footer || !file.footer->hasDaylightTime)
            continue;
        if (!ruleCodeFor(*file.footer))
            uncoded.emplace(posixRuleText(*file.footer), name);
    }
    EXPECT_GT(zones, 0) << root;
    for (const auto& [rule, zone] : uncoded)
        ADD_FAILURE() << "no rule code for " << rule << " (" << zone << ")";
}

}  // namespace
}  // namespace zonaro
