// The place names file: what a sound file gives, and that a damaged or
// hostile one is refused whole with the file, the line and the reason.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include <sys/stat.h>

#include "locations/place_names.h"
#include "platform/errors.h"
#include "support/temp_dir.h"

namespace zonaro {
namespace {

const std::string Header = "# made by a test\nzonaro-names 1\n";

TEST(PlaceNamesTest, ReadsPopulationsOtherNamesAndCountryNames)
{
    // The two population limits are both here: 0 is a known value, not a missing one, and
    // 4294967295 is the largest number that 32 unsigned bits hold. A place may also stand without
    // other names, as Paris does.
    const PlaceNames names = parsePlaceNames(Header +
                                                 "C\tGermany\tde\tDeutschland\tja\t\u30C9\u30A4\u30C4\n"
                                                 "C\tC\u00F4te d'Ivoire\tpt_BR\tCosta do Marfim\n"
                                                 "P\tWORLD|Germany|Munich\t1260391\tM\u00FCnchen\tMonachium\n"
                                                 "P\tUSA|TX|Paris\t0\n"
                                                 "P\tWORLD|Japan|Tokyo\t4294967295\t\u6771\u4EAC\u90FD\n",
                                             "NAMES.TXT");
    ASSERT_EQ(names.places.size(), 3u);
    const PlaceNames::Place* munich = names.place("WORLD|Germany|Munich");
    // An assertion rather than an expectation, since the next lines follow the pointer and a
    // missing place gives null.
    ASSERT_NE(munich, nullptr);
    EXPECT_EQ(munich->population, 1260391u);
    // The other names come back in the order of the line, without the English name from the key.
    EXPECT_EQ(munich->names(), (std::vector<std::string_view>{"M\u00FCnchen", "Monachium"}));
    EXPECT_EQ(names.place("USA|TX|Paris")->names().size(), 0u);
    EXPECT_EQ(names.place("WORLD|Japan|Tokyo")->population, 4294967295u);
    EXPECT_EQ(names.place("WORLD|germany|munich"), nullptr);  // keys as the records write them

    EXPECT_EQ(names.countryName("Germany", "de"), "Deutschland");
    EXPECT_EQ(names.countryName("Germany", "ja"), "\u30C9\u30A4\u30C4");
    EXPECT_EQ(names.countryName("C\u00F4te d'Ivoire", "pt_BR"), "Costa do Marfim");
    // An empty text stands for two kinds of not knowing: Germany is listed but has no French name,
    // while Japan has no country line at all and occurs only in the key of a place.
    EXPECT_EQ(names.countryName("Germany", "fr"), "");
    EXPECT_EQ(names.countryName("Japan", "de"), "");

    // Comments and the format line alone: nothing known, no error.
    EXPECT_TRUE(parsePlaceNames(Header, "NAMES.TXT").places.empty());
}

TEST(PlaceNamesTest, RefusesAFileThatBreaksItsFormatNamingTheLineAndTheReason)
{
    // The label in what only serves the failure messages; it tells which row broke, since all the
    // rows run in one loop.
    struct Case {
        const char* what;
        std::string text;
        std::string reason;  // the error's text ends with it
    };
    // One byte over the limit of 100, so the case fails on the length and on nothing else.
    const std::string longName(101, 'a');
    // Lima0 to Lima48 make 49 names, one more than a place may have. The population goes in first
    // because the names follow it on the line.
    std::string manyNames = "P\tWORLD|Peru|Lima\t1";
    for (int i = 0; i < 49; ++i)
        manyNames += "\tLima" + std::to_string(i);
    const Case cases[] = {
        {"empty", "", "the file does not end with a line break"},
        {"no line break at the end", Header + "P\tUSA|TX|Paris\t1",
         "the file does not end with a line break"},
        {"another format", "zonaro-names 2\n", "line 1: not a file of place names"},
        {"no format line", "# only comments\n", "not a file of place names (\"zonaro-names 1\" is missing)"},
        {"carriage return", "zonaro-names 1\r\n", "line 1: a carriage return"},
        {"blank line", Header + "\n", "line 3: a line that is neither a country (C) nor a place (P)"},
        {"comment further down", Header + "# late\n", "line 3: a line that is neither"},
        {"country without names in pairs", Header + "C\tGermany\tde\n", "line 3: a country line that is not"},
        {"language", Header + "C\tGermany\tGerman\tDeutsch\n", "line 3: a language that is not written like"},
        {"language twice", Header + "C\tGermany\tde\tA\tde\tB\n", "a language named twice for one country"},
        {"country twice", Header + "C\tGermany\tde\tA\nC\tGermany\tfr\tB\n",
         "line 4: a country listed twice"},
        {"place without population", Header + "P\tUSA|TX|Paris\n",
         "a place line without a key and a population"},
        {"key of two parts", Header + "P\tTX|Paris\t1\n", "a key that is not SOURCE|region|city"},
        {"key of four parts", Header + "P\tUSA|TX|Paris|x\t1\n", "a key that is not SOURCE|region|city"},
        {"source", Header + "P\tEU|France|Paris\t1\n", "a key whose source is neither USA nor WORLD"},
        {"empty city", Header + "P\tUSA|TX|\t1\n", "an empty city"},
        {"population negative", Header + "P\tUSA|TX|Paris\t-1\n", "a population that is not a whole number"},
        {"population with a leading 0", Header + "P\tUSA|TX|Paris\t01\n", "a population that is not"},
        {"population too big", Header + "P\tUSA|TX|Paris\t4294967296\n", "a population that is not"},
        {"population with a sign after", Header + "P\tUSA|TX|Paris\t12x\n", "a population that is not"},
        {"empty name", Header + "P\tUSA|TX|Paris\t1\t\n", "an empty name"},
        {"control character", Header + "P\tUSA|TX|Paris\t1\tPa\x1Bris\n", "a name with a control character"},
        {"C1 control", Header + "P\tUSA|TX|Paris\t1\tPa\u0085ris\n", "a name with a control character"},
        {"bar", Header + "P\tUSA|TX|Paris\t1\tPa|ris\n", "a name with a \"|\""},
        {"direction override", Header + "P\tUSA|TX|Paris\t1\t\u202Esirap\n",
         "a name with a sign that changes the writing direction"},
        {"direction isolate", Header + "C\tGermany\tde\tDeutsch\u2067land\n",
         "a sign that changes the writing"},
        {"blank at the end", Header + "P\tUSA|TX|Paris\t1\tParis \n",
         "a name with a blank at its start or end"},
        {"overlong UTF-8", Header + "P\tUSA|TX|Paris\t1\tPa\xC0\xAFris\n", "a name that is not UTF-8"},
        {"surrogate in UTF-8", Header + "P\tUSA|TX|Paris\t1\t\xED\xA0\x80\n", "a name that is not UTF-8"},
        {"cut UTF-8", Header + "P\tUSA|TX|Paris\t1\tPar\xC3\n", "a name that is not UTF-8"},
        {"beyond U+10FFFF", Header + "P\tUSA|TX|Paris\t1\t\xF4\x90\x80\x80\n", "a name that is not UTF-8"},
        {"name too long", Header + "P\tUSA|TX|Paris\t1\t" + longName + "\n", "a name longer than 100 bytes"},
        {"too many names", Header + manyNames + "\n", "line 3: more than 48 names for one place"},
        {"place twice", Header + "P\tUSA|TX|Paris\t1\nP\tUSA|TX|Paris\t2\n", "line 4: a place listed twice"},
    };
    for (const Case& c : cases) {
        // Caught by hand instead of with EXPECT_THROW, because the path, the code and the text of
        // the error are all looked at. An exception of another type leaves the test and ends the
        // loop.
        try {
            parsePlaceNames(c.text, "/x/NAMES.TXT");
            ADD_FAILURE() << c.what << ": read";
        } catch (const EInOutError& error) {
            const std::string text = error.what();
            // The parser opens no file here; the path it is given only goes into the error.
            EXPECT_EQ(error.path, "/x/NAMES.TXT") << c.what;
            EXPECT_EQ(error.errorCode, EINVAL) << c.what;
            // Searching backwards from position 0 can match at the very start only, which makes
            // this a test of the prefix. The 22 in it is EINVAL on Linux, the code checked above.
            EXPECT_EQ(text.rfind("I/O error 22 reading /x/NAMES.TXT: ", 0), 0u) << c.what << ": " << text;
            // The reason is looked for anywhere in the text, so a row can give just a piece of it
            // and leave out the line number.
            EXPECT_NE(text.find(c.reason), std::string::npos) << c.what << ": " << text;
        }
    }
}

TEST(PlaceNamesTest, AMissingFileIsNoErrorButOneThatCannotBeReadIs)
{
    const test::TempDir dir;
    EXPECT_TRUE(readPlaceNames(dir.file("NAMES.TXT")).places.empty());

    // Nothing ever opens the writing end of this pipe, so an ordinary blocking open for reading
    // would wait forever. The reader has to refuse it without hanging, just as it refuses a
    // folder.
    const std::string fifo = dir.file("FIFO.TXT");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directory(dir.file("FOLDER.TXT"));
    for (const std::string& path : {fifo, dir.file("FOLDER.TXT")})
        EXPECT_THROW(readPlaceNames(path), EInOutError) << path;

    // The sound file shows that the errors above come from the kind of file and not from reading
    // in this folder.
    const std::string sound = dir.file("SOUND.TXT");
    test::writeFileBytes(sound, Header + "P\tUSA|TX|Paris\t25000\n");
    // The names read here are a temporary that lives until the comparison is done, so the pointer
    // from place() is used in time.
    EXPECT_EQ(readPlaceNames(sound).place("USA|TX|Paris")->population, 25000u);
}

}  // namespace
}  // namespace zonaro
