// The record of the last fit as the program reads it: an older record without
// law changes, one with them, and texts that are no record, which the
// program takes as no record at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "locations/law_changes.h"
#include "platform/datetime.h"
#include "support/temp_dir.h"

namespace zonaro {
namespace {

const std::string Counts = "# a comment\nagreeing-place-hours 70\nplace-hours 80\n";

TEST(FitRecord, ReadsOldRecordsAndLawChanges)
{
    const std::optional<FitRecord> old = parseFitRecord(Counts);
    ASSERT_TRUE(old.has_value());
    EXPECT_EQ(old->agreeingHours, 70);
    EXPECT_EQ(old->hours, 80);
    EXPECT_TRUE(old->lawChanges.empty());

    const std::optional<FitRecord> record =
        parseFitRecord(Counts + lawChangeLine({1831613400, "WORLD|Cuba|Holguín"}) +
                       lawChangeLine({1801965600, "WORLD|Morocco|Al Hoceïma"}));
    ASSERT_TRUE(record.has_value());
    // lawChangeLine takes the moment first, while the parsed map runs from the place to its
    // moment.
    EXPECT_EQ(record->lawChanges,
              (std::map<std::string, int64_t>{{"WORLD|Cuba|Holguín", 1831613400},
                                              {"WORLD|Morocco|Al Hoceïma", 1801965600}}));
    // The moment in UTC, and the key of a record's Windows-1252 names.
    EXPECT_EQ(lawChangeUtc(1831613400), encodeDate(2028, 1, 16) + encodeTime(5, 30, 0, 0));
    // The single byte ED becomes the UTF-8 form of í in the key, and the flag picks the first
    // part: true gives WORLD, false gives USA.
    EXPECT_EQ(lawChangeKeyOf(true, "Cuba", "Holgu\xEDn"), "WORLD|Cuba|Holguín");
    EXPECT_EQ(lawChangeKeyOf(false, "TX", "Dallas"), "USA|TX|Dallas");
}

TEST(FitRecord, RefusesWhatIsNoRecordWithoutRepeatingItsLines)
{
    // The bounds of the moment are tried from both sides: -5 lies before 1970, and 253402300800 is
    // the first second of the year 10000 in UTC.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"agreeing-place-hours 70\n", "no place-hours"},
        {Counts + "law-change 12 USA|TX\n", "line 4 is no law change"},
        {Counts + "law-change 12 USA||Dallas\n", "line 4 is no law change"},
        {Counts + "law-change -5 USA|TX|Dallas\n", "line 4 is no law change"},
        {Counts + "law-change 253402300800 USA|TX|Dallas\n", "line 4 is no law change"},
        {Counts + "law-change 12 USA|TX|Dal\x1b[2Jlas\n", "line 4 is no law change"},
        {Counts + "law-change 12 USA|TX|Dallas\nlaw-change 13 USA|TX|Dallas\n",
         "line 5 names a place a second time"},
        {Counts + "rm -rf /\n", "line 4 is no line of a record of a fit"},
        {"agreeing-place-hours 90\nplace-hours 80\n", "more agreeing place-hours than place-hours"},
    };
    for (const auto& [text, reason] : cases) {
        SCOPED_TRACE(text);
        std::string why;
        EXPECT_FALSE(parseFitRecord(text, &why).has_value());
        // The whole reason is compared, so it cannot carry any of the refused text, such as the
        // escape character in one case.
        EXPECT_EQ(why, reason);
    }
}

TEST(FitRecord, AFolderWithoutARecordOrWithABrokenOneTellsNoLawChanges)
{
    const test::TempDir dir;
    EXPECT_TRUE(readFitRecordIn(dir.path().string()).lawChanges.empty());
    test::writeFileBytes(dir.file("LASTFIT.TXT"), Counts + "law-change 12 USA|TX|Dallas\n");
    EXPECT_EQ(readFitRecordIn(dir.path().string()).lawChanges.size(), 1u);
    // The added x spoils the record as a whole: the sound law change before it, counted a moment
    // ago, is gone too.
    test::writeFileBytes(dir.file("LASTFIT.TXT"), Counts + "law-change 12 USA|TX|Dallas\nx\n");
    EXPECT_TRUE(readFitRecordIn(dir.path().string() + "/").lawChanges.empty());
}

}  // namespace
}  // namespace zonaro
