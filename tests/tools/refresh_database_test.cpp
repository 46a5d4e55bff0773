// zonaro-dat and the tz database it reads: a zone file that is damaged, or
// anything but a regular file, is an error naming the zone and the file,
// and refresh then keeps the pair it had; a relative TZDIR is the same
// folder for every read; and a fit that falls well below the last one keeps
// the pair too.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "run_tool.h"
#include "support/location_files.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "support/zic_zones.h"

namespace zonaro {
namespace {

namespace fs = std::filesystem;
using test::runZonaroDat;

// The offset and rule columns are values that build writes as they stand; refresh puts fitted ones
// in their place, taken from the zone column.
const std::string Header = "source,region,city,offset,rule,zone\n";
// The U lines from 2007 on have no end year, so they decide the 2027 fit: daylight time starts on
// the first Sunday on or after 8 March (14 March 2027) and ends on the first Sunday of November (7
// November 2027).
const std::string UsRules = "Rule U 1967 2006 - Apr lastSun 2:00 1:00 D\n"
                            "Rule U 1967 2006 - Oct lastSun 2:00 0 S\n"
                            "Rule U 2007 max - Mar Sun>=8 2:00 1:00 D\n"
                            "Rule U 2007 max - Nov Sun>=1 2:00 0 S\n";

// Each test begins with a valid two-zone database, then damages or recompiles it between two runs
// of refresh and compares the output files byte for byte.
class RefreshDatabaseTest : public ::testing::Test {
protected:
    RefreshDatabaseTest()
    {
        m_zones.compile(UsRules + "Zone Fix/Central -6:00 U C%sT\nZone Fix/India 5:30 - IST\n");
    }

    // Rewrites the place list before the run, and verify later reads that same list. The fixed
    // --now keeps the fitted year, and with it the expected rule codes, the same on whatever day
    // the test runs.
    test::ToolResult refresh(const std::string& csv = "")
    {
        // An empty argument stands for the default list, so an empty list cannot be tested through
        // this helper.
        test::writeFileBytes(m_source, csv.empty() ? m_places : csv);
        return runZonaroDat({"refresh", "--now=2027-06-01T12:00Z", m_source, m_out.string()});
    }

    std::string usaBytes() const { return test::readFileBytes((m_out / "USA.DAT").string()); }
    std::string worldBytes() const { return test::readFileBytes((m_out / "WORLD.DAT").string()); }
    std::string lastFit() const { return test::readFileBytes((m_out / "LASTFIT.TXT").string()); }
    std::string central() const { return m_zones.zoneFile("Fix/Central"); }

    // Must stay the first member: the initialisers of m_source and m_out take their folder from
    // it.
    test::ZicZones m_zones;
    std::string m_source = m_zones.dir().file("places.csv");
    fs::path m_out = m_zones.dir().path() / "out";
    const std::string m_places = Header +
        "USA,TX,Dallas,0,0,Fix/Central\n"
        "WORLD,India,Mumbai,0,0,Fix/India\n";
};

TEST_F(RefreshDatabaseTest, AZoneFileThatCannotBeReadIsAnErrorAndThePairStays)
{
    ASSERT_EQ(refresh().exitCode, 0);
    const std::string usa = usaBytes(), world = worldBytes(), record = lastFit();
    // -60 is -6:00 in tenths of an hour. Without this check, a first run that fitted nothing could
    // pass as the pair to be kept.
    ASSERT_EQ(usa, test::recordBytes("Dallas", "TX", -60, 106));
    const std::string good = test::readFileBytes(central());
    // The old file has to go first, since mkfifo and create_symlink fail on a path that exists.
    // make is copied into the returned function because the reference to it ends with this call,
    // long before the case runs.
    const auto replaceWith = [&](const std::function<void()>& make) {
        return [this, make] {
            fs::remove(central());
            make();
        };
    };
    // Each reason is a part of the expected error text, so a case cannot pass by failing for some
    // other fault. The FIFO and /dev/zero would hang or never end if the tool simply read them.
    const struct {
        const char* name;
        std::function<void()> damage;
        const char* reason;
    } cases[] = {
        {"sixty bytes", [&] { test::writeFileBytes(central(), test::sixtyByteZoneFile()); },
         "no abbreviations"},
        {"out of order", [&] { test::writeFileBytes(central(), test::withTransitionOutOfOrder(good, 3)); },
         "not later than the one before"},
        {"footer XYZ", [&] { test::writeFileBytes(central(), test::withFooter(good, "XYZ")); }, "\"XYZ\""},
        {"footer <+09", [&] { test::writeFileBytes(central(), test::withFooter(good, "<+09")); }, "\"<+09\""},
        {"FIFO", replaceWith([&] { ASSERT_EQ(::mkfifo(central().c_str(), 0600), 0); }), "not a regular file"},
        {"/dev/zero", replaceWith([&] { fs::create_symlink("/dev/zero", central()); }), "not a regular file"},
        {"sparse 2 GB", replaceWith([&] {
             const int fd = ::open(central().c_str(), O_WRONLY | O_CREAT, 0600);
             ASSERT_GE(fd, 0);
             // Sets the length to 2147483648 bytes without writing data. The shift is done in
             // off_t because the result does not fit a 32-bit int.
             EXPECT_EQ(::ftruncate(fd, off_t{2} << 30), 0);
             ::close(fd);
         }),
         "larger than"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.damage();
        const auto result = refresh();
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_NE(result.err.find(m_source + ":2: time zone 'Fix/Central': " + central() + ": "),
                  std::string::npos)
            << result.err;
        EXPECT_NE(result.err.find(c.reason), std::string::npos) << result.err;
        EXPECT_EQ(usaBytes(), usa);
        EXPECT_EQ(worldBytes(), world);
        EXPECT_EQ(lastFit(), record);
        // verify gets only the list, not the output folder, and must meet the same damaged file.
        const auto verify = runZonaroDat({"verify", "--now=2027-06-01T12:00Z", m_source});
        EXPECT_EQ(verify.exitCode, 2);
        EXPECT_NE(verify.err.find("time zone 'Fix/Central': " + central()), std::string::npos) << verify.err;
        // Remove before writing: otherwise the good bytes would go through the link into
        // /dev/zero, or the open would wait for a reader of the FIFO.
        fs::remove(central());
        test::writeFileBytes(central(), good);
    }
}

// The folder is taken from the current folder for the transitions and the
// rule after them alike, as for any other path the tool is given.
TEST_F(RefreshDatabaseTest, ARelativeDatabaseFolderFitsAsTheAbsoluteOne)
{
    ASSERT_EQ(refresh().exitCode, 0);
    const std::string absolute = usaBytes();
    ASSERT_EQ(absolute, test::recordBytes("Dallas", "TX", -60, 106));
    // With the old file gone, the comparison below can only succeed if the second run wrote it
    // anew.
    fs::remove(m_out / "USA.DAT");
    const fs::path saved = fs::current_path();
    fs::current_path(m_zones.dir().path());
    test::ToolResult result;
    {
        const test::ScopedEnv tzdir("TZDIR", "zoneinfo");
        result = refresh();
    }
    // Restored before the first ASSERT that could leave the test, so a failure does not leave
    // later tests in this folder.
    fs::current_path(saved);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(usaBytes(), absolute);
    EXPECT_EQ(worldBytes(), test::recordBytes("Mumbai", "India", 55, 3));
}

// Central time gets six weeks of daylight time that no rule code holds: a
// loss that is large for two places and small among six hundred.
TEST_F(RefreshDatabaseTest, AFitFarBelowTheLastOneKeepsThePairAndFails)
{
    // The six weeks cost Dallas about 1,080 of the year's 8,784 hours. Over two places that is
    // about 6 percentage points, over 602 about 0.02, on either side of the tool's limit of 0.2.
    std::string manyPlaces = m_places;
    for (int i = 0; i < 600; ++i)
        manyPlaces += "WORLD,India,City " + std::to_string(i) + ",0,0,Fix/India\n";
    const struct {
        const char* name;
        const std::string& places;
        bool refused;
    } cases[] = {{"two places", m_places, true}, {"602 places", manyPlaces, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before left the altered rules in place, so both the database and the output
        // folder, with its LASTFIT.TXT, are set up afresh.
        m_zones.compile(UsRules + "Zone Fix/Central -6:00 U C%sT\nZone Fix/India 5:30 - IST\n");
        fs::remove_all(m_out);
        ASSERT_EQ(refresh(c.places).exitCode, 0);
        const std::string usa = usaBytes(), world = worldBytes(), record = lastFit();
        ASSERT_NE(record.find("agreeing-place-hours "), std::string::npos) << record;

        m_zones.compile("Rule W 2000 max - Jan 1 2:00 1:00 D\n"
                        "Rule W 2000 max - Feb 15 2:00 0 S\n"
                        "Zone Fix/Central -6:00 W C%sT\n");
        const auto result = refresh(c.places);
        if (!c.refused) {
            EXPECT_EQ(result.exitCode, 0) << result.err;
            // An accepted fit becomes the new measure for the next run.
            EXPECT_NE(lastFit(), record);
            continue;
        }
        // 1 marks a fit that worked but was refused; the errors in the other tests give 2.
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_NE(result.err.find("more than 0.2 percentage points below the"), std::string::npos)
            << result.err;
        EXPECT_NE(result.err.find("% of the last refresh; " + (m_out / "USA.DAT").string() +
                                  " and WORLD.DAT are kept"),
                  std::string::npos)
            << result.err;
        EXPECT_NE(result.err.find("Fix/Central: "), std::string::npos) << result.err;
        // Only the zone that lost agreement is to be named.
        EXPECT_EQ(result.err.find("Fix/India"), std::string::npos) << result.err;
        EXPECT_EQ(usaBytes(), usa);
        EXPECT_EQ(worldBytes(), world);
        EXPECT_EQ(lastFit(), record);

        // Without the record, the fit is taken as it is.
        fs::remove(m_out / "LASTFIT.TXT");
        ASSERT_EQ(refresh(c.places).exitCode, 0);
        // The best fit left is standard time all year, wrong only in the six weeks, so the rule
        // changes from 106 to 3, the code Mumbai also gets.
        EXPECT_EQ(usaBytes(), test::recordBytes("Dallas", "TX", -60, 3));
    }
}

TEST_F(RefreshDatabaseTest, ARecordOfTheLastFitThatIsNoneIsAnError)
{
    ASSERT_EQ(refresh().exitCode, 0);
    const std::string usa = usaBytes();
    for (const std::string& record :
         std::vector<std::string>{"agreeing-place-hours 5\n", "agreeing-place-hours 5\nplace-hours x\n",
                                  "agreeing-place-hours 9\nplace-hours 5\n",
                                  "place-hours 5\nplace-hours 5\nagreeing-place-hours 5\n",
                                  "agreeing-place-hours -1\nplace-hours 5\n",
                                  "agreeing-place-hours 5\nplace-hours 5\nlaw-change 12 USA|TX\n",
                                  "agreeing-place-hours 5\nplace-hours 5\nlaw-change x USA|TX|Dallas\n",
                                  std::string((1 << 20) + 1, '#')}) {
        SCOPED_TRACE(record);
        test::writeFileBytes((m_out / "LASTFIT.TXT").string(), record);
        const auto result = refresh();
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_NE(result.err.find((m_out / "LASTFIT.TXT").string() + ": "), std::string::npos) << result.err;
        EXPECT_EQ(usaBytes(), usa);
    }
}

// A zone whose law changes within the twelve months: the record names each
// of its places with the first minute at which its fit shows another time,
// and a record with law changes is read again as the last fit.
TEST_F(RefreshDatabaseTest, RecordsTheMomentEachPlacesFitStopsAgreeing)
{
    m_zones.compile(UsRules +
                    "Zone Fix/Central -6:00 U C%sT\n"
                    "Zone Fix/India 5:30 - IST\n"
                    "Zone Fix/Havana -4:00 - -04 2028 Jan 16 1:30\n"
                    "                -5:00 U C%sT\n");
    const std::string places = Header +
        "USA,TX,Dallas,0,0,Fix/Central\n"
        "WORLD,Cuba,Bayamo,0,0,Fix/Havana\n"
        "WORLD,Cuba,Holguín,0,0,Fix/Havana\n"
        "WORLD,India,Mumbai,0,0,Fix/India\n";
    const auto result = refresh(places);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // -04 until 01:30 on 16 January, 05:30 UTC (between the hours the fit
    // samples), then Central time: the fit keeps -04 (it covers more of the
    // twelve months from June), an hour ahead from then on until
    // daylight-saving time starts in March.
    EXPECT_EQ(worldBytes().substr(0, 44), test::recordBytes("Bayamo", "Cuba", -40, 3));
    const std::string record = lastFit();
    EXPECT_NE(
        record.find("\nlaw-change 1831613400 WORLD|Cuba|Bayamo\nlaw-change 1831613400 WORLD|Cuba|Holguín\n"),
        std::string::npos)
        << record;
    EXPECT_EQ(record.find("Dallas"), std::string::npos) << record;
    EXPECT_EQ(record.find("Mumbai"), std::string::npos) << record;
    EXPECT_NE(result.out.find(
                  "Fix/Havana: its law changes at 2028-01-16 05:30 UTC; 2 places are wrong from then on"),
              std::string::npos)
        << result.out;
    // Read again as the last fit: the same fit is taken.
    ASSERT_EQ(refresh(places).exitCode, 0);
    EXPECT_EQ(lastFit(), record);
}

}  // namespace
}  // namespace zonaro
