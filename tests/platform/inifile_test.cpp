/*
 * Checks what TIniFile reads from and writes to a settings file, and which path settingsFilePath
 * picks from the environment. The TIniFile tests build their files in a TempDir of their own, and
 * the writing ones mostly compare the file's bytes afterwards, so a change to a neighbouring line,
 * a line end or a blank shows up. Two tables, writes and places, drive the parameterised tests:
 * one varies the file's content, the other what stands at its path. Tests about permissions go
 * through asOrdinaryUser, which drops root in a forked child and brings the result back as an exit
 * status. Some cases need root to give files away and are skipped without it.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <thread>

#include "platform/errors.h"
#include "platform/inifile.h"
#include "support/temp_dir.h"

namespace zonaro {
namespace {

using test::readFileBytes;
using test::TempDir;
using test::writeFileBytes;

// One question to the reader and its answer; "default" as the answer means that the key must not
// be found.
struct Lookup {
    const char* section;
    const char* ident;
    const char* expected;
};

TEST(IniFile, ReadsMatchWithoutCaseAndBlanksWhateverTheLineEnds)
{
    // Holds the awkward forms together: a comment, blanks around a section, a key and a value, a
    // line without an equals sign, a second equals sign, and a last line with no line end. Local
    // also stands in [Other], ahead of the section that is asked for.
    const std::string body = "; settings\n"
                             "[Other]\n"
                             "Local=wrong section\n"
                             "  [ options ]  \n"
                             "  24hour =  y  \n"
                             "LOCAL=USA|IL|Park Ridge\n"
                             "Empty=\n"
                             "NoEquals\n"
                             "Eq=a=b\n"
                             "[Locations]\n"
                             "Loc1=WORLD|United Kingdom|London";
    // Names are compared without case and without outer blanks, in the file and in the call alike.
    // Empty gives "" and not the default, because the key is there; NoEquals gives the default,
    // because its line is no key. Eq splits at the first equals sign, giving "a=b". Loc1 asked for
    // in Options and Local asked for in Locations show that a lookup stays inside its section.
    const Lookup lookups[] = {
        {"Options", "24Hour", "y"},
        {"OPTIONS", "local", "USA|IL|Park Ridge"},
        {" Options ", " Local ", "USA|IL|Park Ridge"},
        {"Options", "Empty", ""},
        {"Options", "Eq", "a=b"},
        {"Options", "NoEquals", "default"},
        {"Options", "Loc1", "default"},
        {"Locations", "Loc1", "WORLD|United Kingdom|London"},
        {"Locations", "Local", "default"},
        {"Missing", "Loc1", "default"},
    };
    // Some old editors end lines with a carriage return alone.
    TempDir dir;
    for (const std::string eol : {"\n", "\r\n", "\r"}) {
        // Each LF of body becomes the line end under test, so "[Other]\nLocal" turns into
        // "[Other]\r\nLocal" in the CRLF round.
        std::string content;
        for (char c : body)
            content += c == '\n' ? eol : std::string(1, c);
        writeFileBytes(dir.file("ZONARO.INI"), content);
        TIniFile ini(dir.file("ZONARO.INI"));
        for (const auto& l : lookups)
            EXPECT_EQ(ini.readString(l.section, l.ident, "default"), l.expected)
                << "[" << l.section << "] " << l.ident << " with line ends of " << eol.size() << " bytes, "
                << (eol == "\n"       ? "LF"
                        : eol == "\r" ? "CR"
                                      : "CRLF");
    }
}

TEST(IniFile, MissingFileGivesTheDefaultAndLongValuesAreCut)
{
    TempDir dir;
    // No file has been made yet, so the default comes back and no error is raised.
    EXPECT_EQ(TIniFile(dir.file("ZONARO.INI")).readString("Options", "24Hour", "N"), "N");
    // The value is 300 characters long and 255 of them come back. The lookup asks for "a" and "k"
    // in lower case, so it also relies on names matching without case.
    writeFileBytes(dir.file("ZONARO.INI"), "[A]\nK=" + std::string(300, 'x') + "\n");
    EXPECT_EQ(TIniFile(dir.file("ZONARO.INI")).readString("a", "k", ""), std::string(255, 'x'));
}

// A file's content, the one write made to it, and the full bytes expected afterwards.
struct Write {
    const char* name;
    const char* before;  // "" for no file
    const char* section;
    const char* ident;
    const char* value;
    const char* after;
};

// GoogleTest finds this overload by the argument's type and prints the case name where it would
// otherwise dump the struct's bytes.
void PrintTo(const Write& w, std::ostream* out)
{
    *out << w.name;
}

class IniWrite : public testing::TestWithParam<Write> { };

// Runs once per row of writes. An empty before makes no file at all, so that row also covers
// creating one.
TEST_P(IniWrite, ChangesOnlyTheOneValue)
{
    const Write& w = GetParam();
    TempDir dir;
    const std::string path = dir.file("ZONARO.INI");
    if (*w.before)
        writeFileBytes(path, w.before);
    TIniFile ini(path);
    ini.writeString(w.section, w.ident, w.value);
    // Compares the bytes first, then reads through the same object that wrote, so a stale copy
    // kept in the object would show. The default "?" is no value in the table, which lets the
    // EmptyValue row tell an empty value from a key that is not there.
    EXPECT_EQ(readFileBytes(path), w.after);
    EXPECT_EQ(ini.readString(w.section, w.ident, "?"), w.value);
    // Nothing but the settings file is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

// A replaced value keeps its line's indent, key spelling and blanks: "  LOC2 = old ; note" becomes
// "  LOC2 = USA|NJ|Parsippany", the note going too, as it is part of the value. A new key follows
// the last non-blank line of its section, ahead of the blank line before the next one. A new
// section is set off by one blank line, which is not doubled if the file already ends in one. In
// "[A]\nk=1\r" the CR already ends the last line, so nothing is put before "j=3", which takes LF
// from the first line.
const Write writes[] = {
    {"NewFile", "", "Locations", "Loc1", "USA|IL|Park Ridge", "[Locations]\nLoc1=USA|IL|Park Ridge\n"},
    {"ReplaceInPlaceKeepsEverythingElse",
     "; Zonaro\r\n[Options]\r\n24Hour=N\r\nColour = blue\r\n\r\n[locations]\r\n  LOC2 = old ; "
     "note\r\nLoc3=x\r\n",
     "Locations", "Loc2", "USA|NJ|Parsippany",
     "; Zonaro\r\n[Options]\r\n24Hour=N\r\nColour = blue\r\n\r\n[locations]\r\n  LOC2 = "
     "USA|NJ|Parsippany\r\nLoc3=x\r\n"},
    {"NewKeyGoesAtTheEndOfItsSection", "[Options]\nA=1\n\n[Locations]\nLoc1=x\n", "OPTIONS", "24Hour", "Y",
     "[Options]\nA=1\n24Hour=Y\n\n[Locations]\nLoc1=x\n"},
    {"NewKeyInAnEmptySectionAtTheEndWithoutLineEnd", "[Options]\r\nA=1\r\n[Locations]", "Locations", "Loc1",
     "x", "[Options]\r\nA=1\r\n[Locations]\r\nLoc1=x\r\n"},
    // A carriage return alone ends a line too; new lines take the file's
    // first line end.
    {"NewKeyAfterALastLineThatEndsInACarriageReturnAlone", "[A]\nk=1\r", "A", "j", "3", "[A]\nk=1\rj=3\n"},
    {"NewKeyInACrOnlyFile", "[Options]\r24Hour=Y\r\r[Locations]\rLoc1=a\r", "Options", "Local", "b",
     "[Options]\r24Hour=Y\rLocal=b\r\r[Locations]\rLoc1=a\r"},
    {"ReplaceInACrOnlyFile", "[Options]\r24Hour=Y\r[Locations]\rLoc1=a\rLoc2=b", "Locations", "Loc1", "c",
     "[Options]\r24Hour=Y\r[Locations]\rLoc1=c\rLoc2=b"},
    {"NewSectionInACrOnlyFile", "; mine\r[Options]\r24Hour=Y", "Locations", "Loc1", "x",
     "; mine\r[Options]\r24Hour=Y\r\r[Locations]\rLoc1=x\r"},
    {"NewSectionKeepsCrlf", "[Options]\r\n24Hour=N", "Locations", "Loc1", "x",
     "[Options]\r\n24Hour=N\r\n\r\n[Locations]\r\nLoc1=x\r\n"},
    {"NewSectionAfterBlankLine", "[Options]\n24Hour=N\n\n", "Locations", "Loc1", "x",
     "[Options]\n24Hour=N\n\n[Locations]\nLoc1=x\n"},
    {"EmptyValue", "[Options]\nLocal=USA|IL|Park Ridge\n", "Options", "Local", "", "[Options]\nLocal=\n"},
    // Editors may put a byte-order mark first: it is no part of the section
    // name, and it stays.
    {"ByteOrderMarkIsReadPastAndKept", "\xEF\xBB\xBF[Locations]\r\nLoc1=x\r\n", "Locations", "Loc2", "y",
     "\xEF\xBB\xBF[Locations]\r\nLoc1=x\r\nLoc2=y\r\n"},
    {"ByteOrderMarkBeforeAKeyOfTheFirstSection", "\xEF\xBB\xBF[Options]\n24Hour=Y\n", "Options", "24Hour",
     "N", "\xEF\xBB\xBF[Options]\n24Hour=N\n"},
    // Only the first mark is one: a second is text of the first line, for
    // the writer as for the reader (found by the settings fuzzer).
    {"OnlyTheFirstByteOrderMarkIsReadPast", "\xEF\xBB\xBF\xEF\xBB\xBF", "Options", "24Hour", "Y",
     "\xEF\xBB\xBF\xEF\xBB\xBF\n\n[Options]\n24Hour=Y\n"},
    {"Windows1252BytesAsTheyAre", "[Locations]\nLoc1=x\n", "Locations", "Loc1", "WORLD|Schweiz|Z\xFCrich",
     "[Locations]\nLoc1=WORLD|Schweiz|Z\xFCrich\n"},
};
// The row's name becomes part of the test's name, so names must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(IniFile, IniWrite, testing::ValuesIn(writes),
                         [](const auto& info) { return std::string(info.param.name); });

// Covers two effects a write has outside the file's content: folders that do not exist are made,
// and the permissions of an existing file survive.
TEST(IniFile, WriteCreatesTheFolderAndKeepsTheFileMode)
{
    TempDir dir;
    // Neither config nor config/zonaro exists, so the write has two levels of folders to make.
    const std::string path = dir.file("config/zonaro/ZONARO.INI");
    TIniFile ini(path);
    ini.writeString("Options", "24Hour", "Y");
    EXPECT_EQ(readFileBytes(path), "[Options]\n24Hour=Y\n");

    // Mode 0600 is narrower than the usual default for new files, so a rewrite that put a fresh
    // file in place without copying the mode would fail the check below.
    std::filesystem::permissions(path,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    ini.writeString("Options", "24Hour", "N");
    EXPECT_EQ(std::filesystem::status(path).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// Renaming a new file onto the link's own path would replace the link and leave kept.ini with the
// old value; the two checks at the end catch each half of that.
TEST(IniFile, AWriteThroughALinkKeepsTheLink)
{
    TempDir dir;
    const std::string link = dir.file("ZONARO.INI");
    writeFileBytes(dir.file("kept.ini"), "[Options]\n24Hour=N\n");
    // The target is relative, so it counts from the folder that holds the link and not from the
    // test's working directory.
    std::filesystem::create_symlink("kept.ini", link);
    TIniFile(link).writeString("Options", "24Hour", "Y");
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(readFileBytes(dir.file("kept.ini")), "[Options]\n24Hour=Y\n");
}

TEST(IniFile, TextsThatWouldBreakTheLinesAreRefusedBeforeAnythingIsWritten)
{
    // Built by count, because a string made from the literal "\0" would stop at the terminator and
    // be empty.
    const std::string nul(1, '\0');
    // Rows are section, key and value, each with one text that would read back as something else.
    // A line end in any of them starts a new line: the Park row would add a whole [Options]
    // section with its own 24Hour. A closing bracket ends the section name early, an equals sign
    // ends the key early, and a key that starts with a bracket, even after blanks, looks like a
    // section line.
    const std::array<std::string, 3> refused[] = {
        {"Loc\nations", "Loc1", "x"},
        {"Locations\r", "Loc1", "x"},
        {"Loc]ations", "Loc1", "x"},
        {"Locations" + nul, "Loc1", "x"},
        {"Locations", "Loc=1", "x"},
        {"Locations", "Loc1\n", "x"},
        {"Locations", "Loc1", "USA|IL|Park\r\n[Options]\r\n24Hour=Y"},
        {"Locations", "Loc1", "a" + nul + "b"},
        {"Locations", "Loc1", "a\rb"},
        {"Locations", "[Options]", "x"},
        {"Locations", "  [Loc1", "x"},
    };
    TempDir dir;
    const std::string existing = dir.file("ZONARO.INI");
    const std::string fresh = dir.file("new/ZONARO.INI");
    writeFileBytes(existing, "[Locations]\nLoc1=USA|IL|Park Ridge\n");
    // Each row is tried on a file that exists and on a path whose folder does not, as the two have
    // different things to leave untouched.
    for (const auto& [section, ident, value] : refused)
        for (const std::string& path : {existing, fresh}) {
            try {
                TIniFile(path).writeString(section, ident, value);
                ADD_FAILURE() << "accepted [" << section << "] " << ident << "=" << value;
            } catch (const EIniFileException& error) {
                EXPECT_TRUE(error.message().starts_with("Unable to write to " + path + ": "))
                    << error.message();
            }
        }
    EXPECT_EQ(readFileBytes(existing), "[Locations]\nLoc1=USA|IL|Park Ridge\n");
    // The folder must not have been made either, which shows that the texts are checked before the
    // first change on disk.
    EXPECT_FALSE(std::filesystem::exists(dir.file("new")));
}

TEST(IniFile, WriteToAnUnwritablePlaceRaisesTheSettingsError)
{
    // Root ignores permissions, so the folder is a regular file instead.
    TempDir dir;
    writeFileBytes(dir.file("blocker"), "");
    // blocker is a file, so nothing can lie beneath it. The first path fails where the file itself
    // would go, the second where a folder would have to be made first; both must give the same
    // reason.
    for (const std::string& path : {dir.file("blocker/ZONARO.INI"), dir.file("blocker/zonaro/ZONARO.INI")}) {
        TIniFile ini(path);
        try {
            ini.writeString("Locations", "Loc1", "USA|IL|Park Ridge");
            ADD_FAILURE() << "wrote " << path;
        } catch (const EIniFileException& error) {
            EXPECT_EQ(error.message(), "Unable to write to " + path + ": Not a directory");
        }
        // Reading differs from writing here: a path that cannot exist counts as no file and gives
        // the default.
        EXPECT_EQ(ini.readString("Locations", "Loc1", "none"), "none");
    }
}

// Four processes rewrite one file at the same time. Each write has to read the old content and put
// back all of it with its change, so two writes that overlapped without excluding each other would
// lose a key.
TEST(IniFile, TwoRunningCopiesNeverDropEachOthersKeys)
{
    TempDir dir;
    const std::string path = dir.file("ZONARO.INI");
    constexpr int Writers = 4;
    constexpr int KeysEach = 20;
    std::vector<pid_t> children;
    for (int w = 0; w < Writers; ++w) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // Every child makes its own object after the fork, so the file is the only thing the
            // writers share.
            TIniFile ini(path);
            for (int k = 0; k < KeysEach; ++k)
                ini.writeString("Writer" + std::to_string(w), "Key" + std::to_string(k), std::to_string(k));
            // Ends the child here without destructors or exit handlers, so it neither runs on into
            // the parent's part of the test nor cleans up the parent's TempDir.
            _exit(0);
        }
        children.push_back(pid);
    }
    // All children must have ended before the count starts, or keys still to be written would look
    // lost.
    for (pid_t pid : children) {
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    TIniFile ini(path);
    // Each comparison adds 0 or 1, so the total must reach 4 * 20 = 80; one dropped key gives 79.
    int found = 0;
    for (int w = 0; w < Writers; ++w)
        for (int k = 0; k < KeysEach; ++k)
            found += ini.readString("Writer" + std::to_string(w), "Key" + std::to_string(k), "") ==
                std::to_string(k);
    EXPECT_EQ(found, Writers * KeysEach);
}

TEST(IniFile, SeveralKeysGoInOneWriteAllOrNone)
{
    TempDir dir;
    const std::string path = dir.file("ZONARO.INI");
    writeFileBytes(path, "[Options]\n24Hour=Y\n");
    TIniFile ini(path);
    // The three keys share one new section, in the order given, with a single blank line before
    // it.
    ini.writeStrings("Locations", {{"Loc1", "a"}, {"Loc2", "b"}, {"Loc3", "c"}});
    EXPECT_EQ(readFileBytes(path), "[Options]\n24Hour=Y\n\n[Locations]\nLoc1=a\nLoc2=b\nLoc3=c\n");

    // One refused key: the others are not written either.
    EXPECT_THROW(ini.writeStrings("Locations", {{"Loc1", "new"}, {"Loc2", "bad\nvalue"}}), EIniFileException);
    // Loc1 was valid and came first in the refused call, yet its old value stands: the whole list
    // is checked before any of it is written.
    EXPECT_EQ(ini.readString("Locations", "Loc1", ""), "a");
}

// What a write finds in the settings file's place, and what must come of it.
struct Place {
    const char* name;
    std::function<void(const TempDir&)> make;  // makes ZONARO.INI in the folder
    const char* writtenFile;  // where the write lands; "" when it must be refused
    const char* refusal;  // the reason the refusal gives
};

void PrintTo(const Place& p, std::ostream* out)
{
    *out << p.name;
}

class IniWriteTarget : public testing::TestWithParam<Place> { };

// Runs once per row of places. A row with a writtenFile must be written there; a row without one
// must be refused with its exact reason.
TEST_P(IniWriteTarget, IsTheLinksFinalTargetAndOnlyEverARegularFile)
{
    const Place& place = GetParam();
    TempDir dir;
    const std::string path = dir.file("ZONARO.INI");
    place.make(dir);
    // symlink_status looks at the entry itself and does not follow a link, so the comparison at
    // the end shows that a link is still a link and a FIFO still a FIFO.
    const auto before = std::filesystem::symlink_status(path).type();
    TIniFile ini(path);
    if (*place.writtenFile) {
        ini.writeString("Options", "24Hour", "Y");
        // Searches for the key and does not compare the whole file, because the rows start from
        // different contents.
        EXPECT_NE(readFileBytes(dir.file(place.writtenFile)).find("24Hour=Y"), std::string::npos);
        EXPECT_EQ(ini.readString("Options", "24Hour", "?"), "Y");
    } else {
        try {
            ini.writeString("Options", "24Hour", "Y");
            ADD_FAILURE() << "written";
        } catch (const EIniFileException& error) {
            EXPECT_EQ(error.message(), "Unable to write to " + path + ": " + place.refusal);
        }
    }
    EXPECT_EQ(std::filesystem::symlink_status(path).type(), before);
}

// The first three rows lead to a regular file, or to a path where one can be made, and are
// written. The others end at something else and must be refused, also when a link stands in
// between: a write to /dev/null would seem to succeed and lose the settings.
const Place places[] = {
    {"LinkToAFile",
     [](const TempDir& d) {
         writeFileBytes(d.file("kept.ini"), "[Options]\n24Hour=N\n");
         std::filesystem::create_symlink("kept.ini", d.file("ZONARO.INI"));
     },
     "kept.ini", ""},
    {"DanglingLinkIntoAFolderStillToMake",
     [](const TempDir& d) {
         // Neither elsewhere nor sub exists, so the write must follow the link first and then make
         // the target's folders, not just the link's.
         std::filesystem::create_symlink("elsewhere/sub/real.ini", d.file("ZONARO.INI"));
     },
     "elsewhere/sub/real.ini", ""},
    {"ChainOfLinks",
     [](const TempDir& d) {
         std::filesystem::create_directories(d.path() / "a");
         writeFileBytes(d.file("a/real.ini"), "");
         // The second link is relative to folder a, the first one absolute. Resolving real.ini
         // from the folder of ZONARO.INI would put the file one level too high.
         std::filesystem::create_symlink("real.ini", d.file("a/second"));
         std::filesystem::create_symlink(d.file("a/second"), d.file("ZONARO.INI"));
     },
     "a/real.ini", ""},
    {"Fifo", [](const TempDir& d) { ASSERT_EQ(::mkfifo(d.file("ZONARO.INI").c_str(), 0600), 0); }, "",
     "it is not a regular file"},
    {"LinkToAFifo",
     [](const TempDir& d) {
         ASSERT_EQ(::mkfifo(d.file("pipe").c_str(), 0600), 0);
         std::filesystem::create_symlink("pipe", d.file("ZONARO.INI"));
     },
     "", "it is not a regular file"},
    {"LinkToADevice",
     [](const TempDir& d) { std::filesystem::create_symlink("/dev/null", d.file("ZONARO.INI")); }, "",
     "it is not a regular file"},
    {"Folder", [](const TempDir& d) { std::filesystem::create_directories(d.path() / "ZONARO.INI"); }, "",
     "it is not a regular file"},
    {"LinkThatLoops",
     [](const TempDir& d) { std::filesystem::create_symlink("ZONARO.INI", d.file("ZONARO.INI")); }, "",
     "Too many levels of symbolic links"},
};
INSTANTIATE_TEST_SUITE_P(IniFile, IniWriteTarget, testing::ValuesIn(places),
                         [](const auto& info) { return std::string(info.param.name); });

// Opening a FIFO for reading normally blocks until a writer opens it, which would hang a program
// that reads its settings at the start.
TEST(IniFile, AFifoInThePlaceOfTheFileIsReadAsNoFileWithoutWaiting)
{
    TempDir dir;
    const std::string path = dir.file("ZONARO.INI");
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    // Should the read wait for a writer, this one comes after a while with
    // a value, and the test fails instead of hanging.
    std::atomic<bool> done = false;
    std::thread writer([&] {
        // At most 100 rounds of 50 ms, so the helper gives up after about five seconds.
        for (int i = 0; i < 100 && !done; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            // With O_NONBLOCK this open fails at once while nobody has the FIFO open for reading,
            // so it succeeds only if the read under test is waiting.
            const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                // The length is 10 bytes for the section line and 9 for the key line. A read that
                // waited would get "Y" from it and fail the comparison with "N".
                static_cast<void>(::write(fd, "[Options]\n24Hour=Y\n", 19));
                ::close(fd);
            }
        }
    });
    EXPECT_EQ(TIniFile(path).readString("Options", "24Hour", "N"), "N");
    // Ends the loop after its current round. The join must come before the end of the test, since
    // the thread uses path and done by reference and a thread destroyed unjoined terminates the
    // process.
    done = true;
    writer.join();
}

// Serves as both user and group number; the system calls take plain numbers, so no account has to
// exist for it.
constexpr uid_t Nobody = 65534;
// Neither the test's user nor nobody: the owner of "another user's" file.
constexpr uid_t OtherUser = 4242;
constexpr gid_t OtherGroup = 4343;

// Runs check as an ordinary user: root may write any file, whatever its
// mode says. The folder becomes that user's, so that only the file's own
// mode stands in the way; the paths in others stay with OtherUser.
void asOrdinaryUser(const TempDir& dir, const std::function<void()>& check,
                    const std::vector<std::string>& others = {})
{
    // Without root the permissions already apply, so check runs in this process; others is not
    // used then, as only root could give those files away.
    if (::geteuid() != 0) {
        check();
        return;
    }
    // lchown changes a link itself and not what it points to. The iterator does not visit the top
    // folder, which is why that gets its own call below.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path()))
        ASSERT_EQ(::lchown(entry.path().c_str(), Nobody, Nobody), 0);
    ASSERT_EQ(::chown(dir.path().c_str(), Nobody, Nobody), 0);
    // Has to follow the loop above, which gives every entry to Nobody, these paths included.
    for (const std::string& path : others)
        ASSERT_EQ(::chown(path.c_str(), OtherUser, OtherGroup), 0);
    // Giving up root cannot be undone, so it happens in a child and the test process stays root
    // for the tests that follow.
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The order matters: once setuid has dropped root, the process may no longer change its
        // groups. Status 3 keeps a failed switch apart from a failed check, which gives 1.
        if (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)
            _exit(3);
        check();
        // Failures recorded in the child exist only in its own memory, so the exit status has to
        // carry them to the parent.
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

// The user owns the folder and could replace the file by a rename, which needs no permission on
// the file itself. The write must respect the file's mode all the same.
TEST(IniFile, AFileTheUserMayNotWriteIsNotWritten)
{
    TempDir dir;
    const std::string path = dir.file("ZONARO.INI");
    writeFileBytes(path, "[Options]\n24Hour=Y\n");
    std::filesystem::permissions(path,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                     std::filesystem::perms::others_read);
    asOrdinaryUser(dir, [&] {
        try {
            TIniFile(path).writeString("Options", "24Hour", "N");
            ADD_FAILURE() << "written";
        } catch (const EIniFileException& error) {
            EXPECT_EQ(error.message(), "Unable to write to " + path + ": Permission denied");
        }
        EXPECT_EQ(readFileBytes(path), "[Options]\n24Hour=Y\n");
    });
}

// Expects what raises to raise the settings error with exactly message.
void expectSettingsError(const std::function<void()>& raises, const std::string& message)
{
    // Only the settings error is caught; an exception of another type passes through to the
    // caller.
    try {
        raises();
        ADD_FAILURE() << "no error; expected " << message;
    } catch (const EIniFileException& error) {
        EXPECT_EQ(error.message(), message);
    }
}

// A settings file that is there and cannot be read is no missing file: its
// values are not the defaults, and what failed is reading it.
TEST(IniFile, AFileThatCannotBeReadIsReportedAsUnreadable)
{
    namespace fs = std::filesystem;
    // A pair of modes that makes reading fail, with the start of the message a write gives; a read
    // says "Unable to read" in all cases.
    struct Case {
        const char* name;
        fs::perms folderMode, fileMode;
        bool othersFile;  // the file belongs to another user
        const char* writeError;  // what a write says
    };
    // The first file may be written but not read, so the write fails at fetching the old content
    // and says so. In the other two the file cannot be opened for writing either, because its
    // folder cannot be entered or its mode 0600 serves another user, and the write is what gets
    // reported.
    const Case cases[] = {
        {"FileWithoutReadPermission", fs::perms::owner_all, fs::perms::owner_write, false, "Unable to read"},
        {"FolderWithoutPermissions", fs::perms::none, fs::perms::owner_read | fs::perms::owner_write, false,
         "Unable to write to"},
        {"AnotherUsersFile", fs::perms::owner_all, fs::perms::owner_read | fs::perms::owner_write, true,
         "Unable to write to"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.othersFile && ::geteuid() != 0) {
            // Prints a note and goes on to the next case, because GTEST_SKIP would leave the whole
            // test.
            std::printf("[  NOTE    ] %s left out: only root can give a file to another user\n", c.name);
            continue;
        }
        TempDir dir;
        const fs::path folder = dir.path() / "zonaro";
        const std::string path = (folder / "ZONARO.INI").string();
        fs::create_directories(folder);
        writeFileBytes(path, "[Options]\n24Hour=Y\n");
        // The file's mode is set before the folder's: once the folder has no permissions, an
        // ordinary user can no longer reach the file in it. The restoring below goes the other way
        // round, folder first.
        fs::permissions(path, c.fileMode);
        fs::permissions(folder, c.folderMode);
        asOrdinaryUser(
            dir,
            [&] {
                TIniFile ini(path);
                expectSettingsError([&] { ini.readString("Options", "24Hour", "N"); },
                                    "Unable to read " + path + ": Permission denied");
                expectSettingsError([&] { ini.writeString("Options", "24Hour", "N"); },
                                    std::string(c.writeError) + " " + path + ": Permission denied");
            },
            c.othersFile ? std::vector<std::string>{path} : std::vector<std::string>{});
        fs::permissions(folder, fs::perms::owner_all);
        if (::geteuid() == 0) {
            ASSERT_EQ(::chown(path.c_str(), 0, 0), 0);
        }
        fs::permissions(path, fs::perms::owner_all);
        // Neither the failed read nor the failed write may have touched the content.
        EXPECT_EQ(readFileBytes(path), "[Options]\n24Hour=Y\n");
    }
}

struct Ownership {
    uid_t owner;
    gid_t group;
    mode_t mode;
};

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. If stat fails, the
// result is all zeros beside the recorded failure.
Ownership ownershipOf(const std::string& path)
{
    struct stat info { };
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    // The mask drops the file type and keeps the permission, set-id and sticky bits: 0100640
    // becomes 0640, and 0102660 becomes 02660.
    return {info.st_uid, info.st_gid, info.st_mode & 07777};
}

// A clock started as root (sudo, or a desktop session as root) that writes
// a user's settings leaves the file the user's.
TEST(IniFile, ARewriteKeepsTheFilesOwnerGroupAndMode)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give the file to another user";
    TempDir dir;
    const std::string path = dir.file("ZONARO.INI");
    writeFileBytes(path, "[Options]\n24Hour=N\n");
    ASSERT_EQ(::chown(path.c_str(), OtherUser, OtherGroup), 0);
    // The modes differ in what group and others may do, and the last adds the set-group-ID bit,
    // which a copy of only the lower nine bits would lose.
    for (const mode_t mode : {0640, 0604, 02660}) {
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        // The values written are Y, N and N, so the last round writes a value that is already
        // there and must still keep owner, group and mode.
        TIniFile(path).writeString("Options", "24Hour", mode == 0640 ? "Y" : "N");
        const Ownership after = ownershipOf(path);
        EXPECT_EQ(after.owner, OtherUser);
        EXPECT_EQ(after.group, OtherGroup);
        EXPECT_EQ(after.mode, mode) << std::oct << after.mode;
    }
    EXPECT_EQ(readFileBytes(path), "[Options]\n24Hour=N\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

// A user who may write another user's file may still not give it away: the
// write is refused and the file stays as it was.
TEST(IniFile, AnOwnerThatCannotBeKeptLeavesTheFileAsItWas)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give the file to another user";
    TempDir dir;
    const std::string path = dir.file("ZONARO.INI");
    writeFileBytes(path, "[Options]\n24Hour=N\n");
    // Mode 0666 lets anyone write the content, so the refusal can only come from the ownership.
    ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
    // The child runs as Nobody in a folder of its own, while path goes to OtherUser. A replacement
    // file would belong to Nobody, and an ordinary user may not hand it to user 4242, hence
    // "Operation not permitted".
    asOrdinaryUser(dir,
                   [&] {
                       try {
                           TIniFile(path).writeString("Options", "24Hour", "Y");
                           ADD_FAILURE() << "written";
                       } catch (const EIniFileException& error) {
                           EXPECT_EQ(error.message(),
                                     "Unable to write to " + path + ": its owner (user " +
                                         std::to_string(OtherUser) + ", group " + std::to_string(OtherGroup) +
                                         ") cannot be kept: Operation not permitted");
                       }
                   },
                   {path});
    EXPECT_EQ(readFileBytes(path), "[Options]\n24Hour=N\n");
    const Ownership after = ownershipOf(path);
    EXPECT_EQ(after.owner, OtherUser);
    EXPECT_EQ(after.group, OtherGroup);
    // The refused write must also clear away whatever it had prepared beside the file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(IniFile, AWriteRemovesTheTemporariesOfWritesThatWereKilled)
{
    TempDir dir;
    const std::string path = dir.file("ZONARO.INI");
    // The form that is cleared away: a dot, the settings file's name, then two numbers, each after
    // a dot.
    const char* strays[] = {".ZONARO.INI.12345.0", ".ZONARO.INI.7.42"};
    // Near misses that must stay: no numbers, a second part that is no number, another file's
    // name, and no leading dot.
    const char* others[] = {".ZONARO.INI.bak", ".ZONARO.INI.1.x", ".OTHER.INI.12345.0", "ZONARO.INI.1.0"};
    for (const char* name : strays)
        writeFileBytes(dir.file(name), "[Locations]\nLoc1=half");
    for (const char* name : others)
        writeFileBytes(dir.file(name), "kept");
    // There is no ZONARO.INI yet, so the clearing has to work for a write that creates the file
    // too.
    TIniFile(path).writeString("Options", "24Hour", "Y");
    for (const char* name : strays)
        EXPECT_FALSE(std::filesystem::exists(dir.file(name))) << name;
    for (const char* name : others)
        EXPECT_EQ(readFileBytes(dir.file(name)), "kept") << name;
}

TEST(SettingsFilePath, FollowsXdgConfigHome)
{
    using Env = std::map<std::string, std::string>;
    // XDG_CONFIG_HOME counts only as an absolute path; empty, unset or relative, it gives way to
    // .config in the home folder. An empty HOME is treated like an unset one, and HOME is not
    // needed when XDG_CONFIG_HOME decides.
    const std::pair<Env, std::string> cases[] = {
        {{{"XDG_CONFIG_HOME", "/x/conf"}, {"HOME", "/home/u"}}, "/x/conf/zonaro/ZONARO.INI"},
        {{{"XDG_CONFIG_HOME", ""}, {"HOME", "/home/u"}}, "/home/u/.config/zonaro/ZONARO.INI"},
        {{{"HOME", "/home/u"}}, "/home/u/.config/zonaro/ZONARO.INI"},
        {{{"XDG_CONFIG_HOME", "relative"}, {"HOME", "/home/u"}}, "/home/u/.config/zonaro/ZONARO.INI"},
        // Without HOME the password database knows the home folder.
        {{}, "/home/from-passwd/.config/zonaro/ZONARO.INI"},
        {{{"HOME", ""}}, "/home/from-passwd/.config/zonaro/ZONARO.INI"},
        {{{"XDG_CONFIG_HOME", "/x/conf"}}, "/x/conf/zonaro/ZONARO.INI"},
    };
    for (const auto& [env, expected] : cases) {
        // Answers as getenv does: null for a name that is not set, "" for one set to nothing. The
        // pointer refers to the string in the table, which outlives the call.
        const auto lookup = [&env = env](const char* name) -> const char* {
            const auto it = env.find(name);
            return it == env.end() ? nullptr : it->second.c_str();
        };
        // The second argument stands in for the password database, so the result does not depend
        // on the account that runs the test.
        EXPECT_EQ(settingsFilePath(lookup, [] { return std::string("/home/from-passwd"); }), expected);
    }
}

}  // namespace
}  // namespace zonaro
