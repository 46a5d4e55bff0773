// zonaro-dat build: sorted, padded, Windows-1252 records from a UTF-8 list,
// refusals that name the line and leave the output folder alone, and the
// same bytes for the same places.
#include <gtest/gtest.h>

#include <filesystem>

#include "run_tool.h"
#include "support/location_files.h"
#include "support/temp_dir.h"

namespace zonaro {
namespace {

using test::recordBytes;
using test::runZonaroDat;

// Runs the build command of zonaro-dat on small CSV lists and checks its exit code, its messages
// and the bytes of USA.DAT and WORLD.DAT. Each test hands its rows to the fixture, which saves
// them as the source file, runs the tool and returns what it printed. The tests then read the
// output folder directly, so a refusal is checked both by its message and by what it left on disk.
// Exit code 1 stands for a list that is refused, 2 for a file or folder that cannot be used.
const std::string Header = "source,region,city,offset,rule,zone\n";

// Gives each test its own temporary folder with one source path and one output folder. Both paths
// stay the same for the whole test, so a second build meets the files that the first one left.
class BuildTest : public ::testing::Test {
protected:
    // Overwrites the source file on each call but does not clear the output folder. Tests of
    // rebuilding and of refusals after a good build rely on that.
    test::ToolResult build(const std::string& csv)
    {
        test::writeFileBytes(m_source, csv);
        return runZonaroDat({"build", m_source, m_out.string()});
    }

    // Lists whatever is in the output folder, not just the two expected names, so a leftover
    // temporary file would fail the comparison. A missing folder gives an empty list, the same as
    // an empty one.
    std::vector<std::string> outputNames() const
    {
        std::vector<std::string> names;
        // directory_iterator throws on a path that does not exist, which is the normal state after
        // a refused first build.
        if (std::filesystem::exists(m_out))
            for (const auto& entry : std::filesystem::directory_iterator(m_out))
                names.push_back(entry.path().filename().string());
        // The order of directory iteration is unspecified; sorting makes the list comparable.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Must stay first: the two paths below are initialised from it, and members are initialised in
    // order of declaration.
    test::TempDir m_dir;
    std::string m_source = m_dir.file("places.csv");
    // Only a path at this point. The folder is not created here, so a successful build has to make
    // it.
    std::filesystem::path m_out = m_dir.path() / "out";
};

TEST_F(BuildTest, WritesSortedNulPaddedWindows1252Records)
{
    // The rows are out of order on purpose and cover the CSV forms: a comma inside quotes, a
    // doubled quote for a literal one, and an offset with a plus sign. Offsets are tenths of an
    // hour, so -35 is three and a half hours behind UTC.
    const auto result = build(Header +
                              "USA,TX,Dallas,-60,100,America/Chicago\n"
                              "WORLD,Switzerland,Zürich,10,2,Europe/Zurich\n"
                              "USA,IL,Parker,-60,100,America/Chicago\n"
                              "USA,IL,Park Ridge,-60,100,America/Chicago\n"
                              "USA,il,PARK,-60,100,America/Chicago\n"
                              "WORLD,\"Korea, South\",Seoul,90,3,Asia/Seoul\n"
                              "WORLD,India,New Delhi,+55,3,Asia/Kolkata\n"
                              "WORLD,Canada,\"St. John's \"\"N\"\"\",-35,100,America/St_Johns\n");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    // Region sorts before city and ASCII case is ignored, so "il" and "IL" form one group but are
    // stored as written. Within it PARK comes first as the shorter prefix, then Park Ridge before
    // Parker because a blank sorts below "e". The zone column does not reach the record.
    EXPECT_EQ(test::readFileBytes((m_out / "USA.DAT").string()),
              recordBytes("PARK", "il", -60, 100) + recordBytes("Park Ridge", "IL", -60, 100) +
                  recordBytes("Parker", "IL", -60, 100) + recordBytes("Dallas", "TX", -60, 100));
    EXPECT_EQ(test::readFileBytes((m_out / "WORLD.DAT").string()),
              recordBytes("St. John's \"N\"", "Canada", -35, 100) + recordBytes("New Delhi", "India", 55, 3) +
                  recordBytes("Seoul", "Korea, South", 90, 3) +
                  recordBytes("Z\xFCrich", "Switzerland", 10, 2));
    EXPECT_EQ(outputNames(), (std::vector<std::string>{"USA.DAT", "WORLD.DAT"}));
}

TEST_F(BuildTest, AcceptsTheLimits)
{
    // 20 characters, 21 bytes in UTF-8 but 20 in Windows-1252.
    const std::string twenty = "Zürich Zürich Zürich";
    // Covers both ends of the offset range, rule codes 0, 17, 100 and 105, an empty zone, a CRLF
    // line end and a blank last line. The zone "x" passes too, so a zone need not be a real name
    // here.
    const auto result = build(Header + "WORLD,A," + twenty + ",-140,0,Etc/GMT+14\n" +
                              "WORLD,A,B,140,17,Etc/GMT-14\n"
                              "WORLD,A,C,0,105,Africa/Cairo\n"
                              "WORLD,A,D,0,100,\n"
                              "USA,€‚ƒ,Ÿ¡ÿ,0,3,x\r\n"
                              "\n");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::string world = test::readFileBytes((m_out / "WORLD.DAT").string());
    // Must be an ASSERT: the substr at 3 * 44 below would throw if the file were shorter than
    // that.
    ASSERT_EQ(world.size(), 4u * 44);
    // The city fills the first 20 bytes of a 44-byte record. B sorts first although its row came
    // second, and the Z city moves to the fourth record, at byte 132.
    EXPECT_EQ(world.substr(0, 20), "B" + std::string(19, '\0'));
    EXPECT_EQ(world.substr(3 * 44, 44), recordBytes("Z\xFCrich Z\xFCrich Z\xFCrich", "A", -140, 0));
    // Characters whose Windows-1252 codes differ from their Unicode values: the euro sign must
    // become the single byte 0x80.
    EXPECT_EQ(test::readFileBytes((m_out / "USA.DAT").string()),
              recordBytes("\x9F\xA1\xFF", "\x80\x82\x83", 0, 3));
}

TEST_F(BuildTest, SamePlacesGiveTheSameBytesInAnyOrder)
{
    const std::string rows[] = {
        "USA,TX,Dallas,-60,100,America/Chicago\n", "USA,IL,Park Ridge,-60,100,America/Chicago\n",
        "USA,WA,Seattle,-80,100,America/Los_Angeles\n", "WORLD,Japan,Tokyo,90,3,Asia/Tokyo\n",
        "WORLD,France,Paris,10,2,Europe/Paris\n"};
    ASSERT_EQ(build(Header + rows[0] + rows[1] + rows[2] + rows[3] + rows[4]).exitCode, 0);
    const std::string usa = test::readFileBytes((m_out / "USA.DAT").string());
    const std::string world = test::readFileBytes((m_out / "WORLD.DAT").string());
    // The second build replaces the files of the first in the same folder, so this also covers
    // overwriting, and the name check below shows that nothing else stays behind.
    ASSERT_EQ(build(Header + rows[4] + rows[2] + rows[0] + rows[3] + rows[1]).exitCode, 0);
    EXPECT_EQ(test::readFileBytes((m_out / "USA.DAT").string()), usa);
    EXPECT_EQ(test::readFileBytes((m_out / "WORLD.DAT").string()), world);
    EXPECT_EQ(outputNames(), (std::vector<std::string>{"USA.DAT", "WORLD.DAT"}));
}

TEST_F(BuildTest, RefusesFaultyRowsNamingTheLineAndWritesNothing)
{
    struct Case {
        std::string row;
        std::string says;
    };
    // Many values sit one step past a limit: a city of 21 bytes, offsets 141 and -141, rules 18
    // and 99 beside the accepted 17 and 100. Rule 65539 would turn into the valid 3 if it were cut
    // to 16 bits before the range check. The bytes C2 81 are valid UTF-8 for U+0081, so that row
    // must fail as a control character, not as bad encoding.
    const Case cases[] = {
        {"USA,TX,,-60,100,America/Chicago", "city \"\" is empty"},
        {"USA,,Dallas,-60,100,America/Chicago", "region \"\" is empty"},
        {"USA,TX,Dallas Fort Worth Arl,-60,100,x", "is 21 bytes long"},
        {"WORLD,Japan,東京,90,3,Asia/Tokyo", "Windows-1252"},
        {"WORLD,Japan,\xFF\xFE,90,3,Asia/Tokyo", "not valid UTF-8"},
        {"USA,TX, Dallas,-60,100,America/Chicago", "starts with a blank"},
        {"USA,TX,Dallas ,-60,100,America/Chicago", "ends with a blank"},
        {"USA,TX,Dal\tlas,-60,100,America/Chicago", "holds a TAB"},
        {"USA,TX,Dal|las,-60,100,America/Chicago", "holds a \"|\""},
        {"USA,TX,Dal\x01las,-60,100,America/Chicago", "control character"},
        {"USA,TX,Dal\x7Flas,-60,100,America/Chicago", "control character"},
        {"USA,TX,Dal\xC2\x81las,-60,100,America/Chicago", "control character"},
        {"USA,TX,Dallas,141,100,America/Chicago", "offset \"141\""},
        {"USA,TX,Dallas,-141,100,America/Chicago", "offset \"-141\""},
        {"USA,TX,Dallas,-6.0,100,America/Chicago", "offset \"-6.0\""},
        {"USA,TX,Dallas,,100,America/Chicago", "offset \"\""},
        {"USA,TX,Dallas,+-60,100,America/Chicago", "offset \"+-60\""},
        {"USA,TX,Dallas,-60,+-3,America/Chicago", "rule \"+-3\""},
        {"USA,TX,Dallas,-60,18,America/Chicago", "rule \"18\""},
        {"USA,TX,Dallas,-60,99,America/Chicago", "rule \"99\""},
        {"USA,TX,Dallas,-60,999,America/Chicago", "rule \"999\""},
        {"USA,TX,Dallas,-60,-1,America/Chicago", "rule \"-1\""},
        {"USA,TX,Dallas,-60,65539,America/Chicago", "rule \"65539\""},
        {"USA,TX,Dallas,-60,DST,America/Chicago", "rule \"DST\""},
        {"usa,TX,Dallas,-60,100,America/Chicago", "neither USA nor WORLD"},
        {"USA,TX,Dallas,-60,100", "expected 6 fields"},
        {"USA,TX,Dallas,-60,100,America/Chicago,x", "expected 6 fields"},
        {"USA,\"TX,Dallas,-60,100,America/Chicago", "quote"},
        {"USA,TX,tx,-60,100,x\nUSA,tx,TX,-60,100,x\nUSA,TX,Dallas,-60,100,x",
         "USA|TX|Dallas compares equal to USA|TX|dallas on line 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // The faulty row is always on line 4, after two good ones.
        const std::string csv = Header + "USA,IL,Park Ridge,-60,100,America/Chicago\n" +
            "USA,TX,dallas,-60,100,America/Chicago\n" + c.row + "\n";
        const auto result = build(csv);
        EXPECT_EQ(result.exitCode, 1);
        const std::string line = c.row.find('\n') == std::string::npos ? "4" : "6";
        EXPECT_NE(result.err.find(m_source + ":" + line + ": "), std::string::npos) << result.err;
        EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
        EXPECT_EQ(result.out, "");
        // The output folder is shared by all the cases, so a file written by one of them would
        // fail the later ones as well.
        EXPECT_EQ(outputNames(), std::vector<std::string>{});
    }
}

TEST_F(BuildTest, RefusalReportsEveryFaultAndLeavesOldFilesUntouched)
{
    ASSERT_EQ(build(Header +
                    "USA,TX,Dallas,-60,100,America/Chicago\n"
                    "WORLD,France,Paris,10,2,Europe/Paris\n")
                  .exitCode,
              0);
    const std::string usa = test::readFileBytes((m_out / "USA.DAT").string());
    const auto result = build(Header +
                              "USA,TX,Houston,-60,100,America/Chicago\n"
                              "USA,TX,Austin,-600,100,America/Chicago\n"
                              "WORLD,France,Paris,10,2,Europe/Paris\n"
                              "WORLD,France,,10,2,Europe/Paris\n"
                              "WORLD,FRANCE,PARIS,10,2,Europe/Paris\n");
    EXPECT_EQ(result.exitCode, 1);
    const auto at = [&](const std::string& text) { return result.err.find(text); };
    EXPECT_NE(at(m_source + ":3: offset"), std::string::npos) << result.err;
    EXPECT_NE(at(m_source + ":5: city"), std::string::npos) << result.err;
    EXPECT_NE(at(m_source + ":6: WORLD|FRANCE|PARIS compares equal"), std::string::npos) << result.err;
    EXPECT_LT(at(m_source + ":3:"), at(m_source + ":5:"));
    EXPECT_LT(at(m_source + ":5:"), at(m_source + ":6:"));
    EXPECT_EQ(test::readFileBytes((m_out / "USA.DAT").string()), usa);
    EXPECT_EQ(outputNames(), (std::vector<std::string>{"USA.DAT", "WORLD.DAT"}));
}

TEST_F(BuildTest, RefusesAMissingOrWrongHeaderAndAMissingSource)
{
    for (const std::string& csv : {std::string(""), std::string("USA,TX,Dallas,-60,100,x\n"),
                                   std::string("source,region,city,offset,rule\n")}) {
        const auto result = build(csv);
        EXPECT_EQ(result.exitCode, 1) << csv;
        EXPECT_NE(result.err.find(m_source + ":1: "), std::string::npos) << result.err;
    }
    // A header with a byte-order mark and CRLF line ends is fine.
    EXPECT_EQ(build("\xEF\xBB\xBF"
                    "source,region,city,offset,rule,zone\r\n"
                    "USA,TX,Dallas,-60,100,America/Chicago\r\n"
                    "WORLD,France,Paris,10,2,Europe/Paris\r\n")
                  .exitCode,
              0);

    const auto missing = runZonaroDat({"build", m_dir.file("none.csv"), m_out.string()});
    // A source that cannot be opened gives 2, unlike the 1 for a source that was read and refused.
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.err.find(m_dir.file("none.csv")), std::string::npos) << missing.err;
}

TEST_F(BuildTest, RefusesAListThatWouldLeaveADataFileEmpty)
{
    struct Case {
        std::string rows;
        std::string says;
    };
    // This fault belongs to the whole list, so the message has the path but no line number. With
    // no rows at all, the test requires only that USA is named.
    const Case cases[] = {
        {"USA,TX,Dallas,-60,100,America/Chicago\n",
         "no place has the source WORLD, so WORLD.DAT would be empty"},
        {"WORLD,France,Paris,10,2,Europe/Paris\n", "no place has the source USA, so USA.DAT would be empty"},
        {"", "no place has the source USA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        const auto result = build(Header + c.rows);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_NE(result.err.find(m_source + ": " + c.says), std::string::npos) << result.err;
        EXPECT_EQ(outputNames(), std::vector<std::string>{});
    }
}

TEST_F(BuildTest, ReportsLinesThatEndInACarriageReturnAlone)
{
    const auto result = build("source,region,city,offset,rule,zone\rUSA,TX,Dallas,-60,100,America/Chicago\r");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find(m_source + ":1: the lines end in a carriage return (CR) alone"),
              std::string::npos)
        << result.err;
}

TEST_F(BuildTest, CutsALongFieldItEchoes)
{
    // 1 << 20 is 1048576 characters, the size the messages must quote. The two rows put it in the
    // city and in the offset, since both fields are echoed.
    const std::string huge(1 << 20, 'x');
    const auto result = build(Header + "USA,TX," + huge +
                              ",-60,100,America/Chicago\n"
                              "USA,TX,Dallas," +
                              huge + ",100,x\n");
    EXPECT_EQ(result.exitCode, 1);
    // Holds for both messages together, so each echo has to be cut: 60 characters and the full
    // byte count.
    EXPECT_LT(result.err.size(), 1000u) << result.err.substr(0, 1000);
    EXPECT_NE(
        result.err.find("city \"" + std::string(60, 'x') + "... (1048576 bytes)\" is 1048576 bytes long"),
        std::string::npos)
        << result.err.substr(0, 1000);
    EXPECT_NE(result.err.find("offset \"" + std::string(60, 'x') + "... (1048576 bytes)\""),
              std::string::npos);
}

TEST_F(BuildTest, UnwritableOutputFailsWithoutLeftovers)
{
    // A plain file where the folder should be.
    test::writeFileBytes(m_out.string(), "not a folder");
    test::writeFileBytes(m_source,
                         Header +
                             "USA,TX,Dallas,-60,100,America/Chicago\n"
                             "WORLD,France,Paris,10,2,Europe/Paris\n");
    const auto result = runZonaroDat({"build", m_source, m_out.string()});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find(m_out.string()), std::string::npos) << result.err;
    // The file in the folder's place must survive with its content, neither replaced nor removed.
    EXPECT_EQ(test::readFileBytes(m_out.string()), "not a folder");
}

}  // namespace
}  // namespace zonaro
