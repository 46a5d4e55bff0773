// The verify and fit commands of the real build/zonaro-dat, on the tests'
// own named zones (support/named_zones.h), which the tool finds through
// TZDIR.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/named_zones.h"
#include "support/temp_dir.h"
#include "tools/run_tool.h"

namespace zonaro {
namespace {

// Runs the built tool on small place lists written to a temporary folder and holds its exit status
// and its two output streams to what a user would see. A report comes with status 0, a list with
// faulty columns with 1, and a bad moment, an unknown zone or wrong arguments with 2. Each test
// writes its own list, so none depends on another having run. Where the report's text matters, the
// moment is fixed with --now, because the window of twelve months starts there.
TEST(VerifyCommand, PrintsTheShareOfAListThatItAccepts)
{
    const test::NamedZones named;
    test::TempDir dir;
    const std::string csv = dir.file("places.csv");
    // Offsets are in tenths of an hour, so 90 is +9:00 and 55 is +5:30; rule 3 adds no
    // daylight-saving time.
    test::writeFileBytes(csv,
                         "source,region,city,offset,rule,zone\n"
                         "WORLD,Japan,Tokyo,90,3,Asia/Tokyo\n"
                         "WORLD,India,Mumbai,55,3,Asia/Kolkata\n");
    const auto result = test::runZonaroDat({"verify", "--now=2027-01-01T00:00Z", csv});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // 2027 has 365 days, so each place counts 8760 hours and the two together 17520. Both agree
    // fully, and India is then expected before Japan although the list has them the other way
    // round.
    EXPECT_EQ(result.out,
              "2027-01-01 00:00 UTC to 2028-01-01 00:00 UTC (8760 hours): 17520 of 17520 "
              "place-hours agree (100.000%), 2 places\n"
              "Places whose zone keeps one annual rule: 17520 of 17520 place-hours agree (100.000%), "
              "2 places in 2 zones\n"
              "Zones that no record follows through the window: none\n"
              "Places wrong at the start: 0\n"
              "Places that agree least:\n"
              "100.000%\tWORLD|India|Mumbai\tAsia/Kolkata\t55\t3\n"
              "100.000%\tWORLD|Japan|Tokyo\tAsia/Tokyo\t90\t3\n");
    EXPECT_EQ(result.err, "");
}

TEST(VerifyCommand, RefusesAListWithFaultsAndABadMoment)
{
    const test::NamedZones named;
    test::TempDir dir;
    const std::string csv = dir.file("places.csv");
    test::writeFileBytes(csv,
                         "source,region,city,offset,rule,zone\n"
                         "WORLD,Japan,Tokyo,90,3,Asia/Tokyo\n"
                         "WORLD,Japan,Osaka,900,3,Asia/Tokyo\n");
    auto result = test::runZonaroDat({"verify", csv});
    EXPECT_EQ(result.exitCode, 1);
    // The good Tokyo row must not lead to a partial report.
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find(csv + ":3: offset"), std::string::npos) << result.err;

    // In turn: no month or day, nothing at all, a thirteenth month, and no number after the @.
    for (const char* moment : {"--now=2026", "--now=", "--now=2026-13-01T00:00Z", "--now=@x"}) {
        result = test::runZonaroDat({"verify", moment, csv});
        EXPECT_EQ(result.exitCode, 2) << moment;
        EXPECT_NE(result.err.find("--now must be"), std::string::npos) << result.err;
    }
    result = test::runZonaroDat({"fit", "next year"});
    EXPECT_EQ(result.exitCode, 2);
    // The moment @0 is well formed, so what is refused here is --now with this command.
    result = test::runZonaroDat({"list", "--now=@0", csv});
    EXPECT_EQ(result.exitCode, 2);
}

TEST(VerifyCommand, NamesAnUnknownZone)
{
    const test::NamedZones named;
    test::TempDir dir;
    const std::string csv = dir.file("places.csv");
    // Both rows have sound offsets and rules, so only looking up the zone can fail.
    test::writeFileBytes(csv,
                         "source,region,city,offset,rule,zone\nWORLD,France,Paris,10,2,Europe/Paris\n"
                         "WORLD,Mars,Olympus,0,3,Mars/Olympus\n");
    const auto result = test::runZonaroDat({"verify", csv});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find(csv + ":3: unknown time zone 'Mars/Olympus'"), std::string::npos) << result.err;
}

// --now before the command's name or after it, anywhere among its
// arguments, once; and without a list, the list the tool was built with,
// named first with the columns it judges.
TEST(VerifyCommand, TakesTheMomentInEitherOrderAndWithoutAListTheOneItWasBuiltWith)
{
    test::TempDir dir;
    const std::string csv = dir.file("places.csv");
    test::writeFileBytes(csv,
                         "source,region,city,offset,rule,zone\n"
                         "WORLD,Japan,Tokyo,90,3,Asia/Tokyo\n");
    const auto after = test::runZonaroDat({"verify", "--now=2027-01-01T00:00Z", csv});
    // Later runs are compared with this output, so the test stops here if there is none.
    ASSERT_EQ(after.exitCode, 0) << after.err;
    EXPECT_NE(after.out.find("2027-01-01 00:00 UTC to 2028-01-01 00:00 UTC"), std::string::npos) << after.out;
    // 1798761600 is 20819 days of 86400 seconds after 1970, which is 2027-01-01 00:00 UTC, so the
    // report must be the same to the byte.
    for (const std::vector<std::string>& order :
         {std::vector<std::string>{"--now=2027-01-01T00:00Z", "verify", csv},
          std::vector<std::string>{"verify", csv, "--now=@1798761600"}}) {
        const auto result = test::runZonaroDat(order);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.out, after.out);
    }
    // Even the same moment given again is refused.
    const auto twice = test::runZonaroDat({"--now=@0", "verify", "--now=@0", csv});
    EXPECT_EQ(twice.exitCode, 2);
    EXPECT_NE(twice.err.find("--now given twice"), std::string::npos) << twice.err;
    const auto two = test::runZonaroDat({"verify", csv, csv});
    EXPECT_EQ(two.exitCode, 2);
    EXPECT_NE(two.err.find("verify takes [--now=MOMENT] [SOURCE.csv]\n"), std::string::npos) << two.err;

    const auto builtWith = test::runZonaroDat({"verify", "--now=2027-01-01T00:00Z"});
    EXPECT_EQ(builtWith.exitCode, 0) << builtWith.err;
    // A result of 0 from rfind with position 0 means that the output begins with this text.
    EXPECT_EQ(builtWith.out.rfind("Judging the offset and rule columns of " ZONARO_SOURCE_LIST
                                  " as they stand;\nthe build and the package fit them again",
                                  0),
              0u)
        << builtWith.out;
    // Only the wording is checked, since the counts depend on the list built in.
    EXPECT_NE(builtWith.out.find(" places\nPlaces whose zone keeps one annual rule: "), std::string::npos);
}

}  // namespace
}  // namespace zonaro
