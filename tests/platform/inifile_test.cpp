#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "platform/errors.h"
#include "platform/inifile.h"
#include "support/temp_dir.h"

namespace zonaro {
namespace {

using test::ReadFileBytes;
using test::TempDir;
using test::WriteFileBytes;

struct Lookup {
    const char* section;
    const char* ident;
    const char* expected;
};

TEST(IniFile, ReadsMatchWithoutCaseAndBlanksInCrlfAndLfFiles)
{
    const std::string body =
        "; settings\n"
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
    std::string crlf;
    for (char c : body)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);

    TempDir dir;
    for (const std::string& content : {body, crlf}) {
        WriteFileBytes(dir.file("ZONARO.INI"), content);
        TIniFile ini(dir.file("ZONARO.INI"));
        for (const auto& l : lookups)
            EXPECT_EQ(ini.ReadString(l.section, l.ident, "default"), l.expected)
                << "[" << l.section << "] " << l.ident << (content == crlf ? " (CRLF)" : " (LF)");
    }
}

TEST(IniFile, MissingFileGivesTheDefaultAndLongValuesAreCut)
{
    TempDir dir;
    EXPECT_EQ(TIniFile(dir.file("ZONARO.INI")).ReadString("Options", "24Hour", "N"), "N");
    WriteFileBytes(dir.file("ZONARO.INI"), "[A]\nK=" + std::string(300, 'x') + "\n");
    EXPECT_EQ(TIniFile(dir.file("ZONARO.INI")).ReadString("a", "k", ""), std::string(255, 'x'));
}

struct Write {
    const char* name;
    const char* before;  // "" for no file
    const char* section;
    const char* ident;
    const char* value;
    const char* after;
};

void PrintTo(const Write& w, std::ostream* out)
{
    *out << w.name;
}

class IniWrite : public testing::TestWithParam<Write> {};

TEST_P(IniWrite, ChangesOnlyTheOneValue)
{
    const Write& w = GetParam();
    TempDir dir;
    const std::string path = dir.file("ZONARO.INI");
    if (*w.before)
        WriteFileBytes(path, w.before);
    TIniFile ini(path);
    ini.WriteString(w.section, w.ident, w.value);
    EXPECT_EQ(ReadFileBytes(path), w.after);
    EXPECT_EQ(ini.ReadString(w.section, w.ident, "?"), w.value);
    // Nothing but the settings file is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

const Write writes[] = {
    {"NewFile", "", "Locations", "Loc1", "USA|IL|Park Ridge", "[Locations]\nLoc1=USA|IL|Park Ridge\n"},
    {"ReplaceInPlaceKeepsEverythingElse",
     "; Zonaro\r\n[Options]\r\n24Hour=N\r\nColour = blue\r\n\r\n[locations]\r\n  LOC2 = old ; note\r\nLoc3=x\r\n",
     "Locations", "Loc2", "USA|NJ|Parsippany",
     "; Zonaro\r\n[Options]\r\n24Hour=N\r\nColour = blue\r\n\r\n[locations]\r\n  LOC2 = USA|NJ|Parsippany\r\nLoc3=x\r\n"},
    {"NewKeyGoesAtTheEndOfItsSection", "[Options]\nA=1\n\n[Locations]\nLoc1=x\n", "OPTIONS", "24Hour", "Y",
     "[Options]\nA=1\n24Hour=Y\n\n[Locations]\nLoc1=x\n"},
    {"NewKeyInAnEmptySectionAtTheEndWithoutLineEnd", "[Options]\r\nA=1\r\n[Locations]", "Locations", "Loc1",
     "x", "[Options]\r\nA=1\r\n[Locations]\r\nLoc1=x\r\n"},
    // A carriage return alone is no line end: the new key must not join it.
    {"NewKeyAfterALastLineThatEndsInACarriageReturnAlone", "[A]\nk=1\r", "A", "j", "3", "[A]\nk=1\r\nj=3\n"},
    {"NewSectionKeepsCrlf", "[Options]\r\n24Hour=N", "Locations", "Loc1", "x",
     "[Options]\r\n24Hour=N\r\n\r\n[Locations]\r\nLoc1=x\r\n"},
    {"NewSectionAfterBlankLine", "[Options]\n24Hour=N\n\n", "Locations", "Loc1", "x",
     "[Options]\n24Hour=N\n\n[Locations]\nLoc1=x\n"},
    {"EmptyValue", "[Options]\nLocal=USA|IL|Park Ridge\n", "Options", "Local", "", "[Options]\nLocal=\n"},
    {"Windows1252BytesAsTheyAre", "[Locations]\nLoc1=x\n", "Locations", "Loc1", "WORLD|Schweiz|Z\xFCrich",
     "[Locations]\nLoc1=WORLD|Schweiz|Z\xFCrich\n"},
};
INSTANTIATE_TEST_SUITE_P(IniFile, IniWrite, testing::ValuesIn(writes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(IniFile, WriteCreatesTheFolderAndKeepsTheFileMode)
{
    TempDir dir;
    const std::string path = dir.file("config/zonaro/ZONARO.INI");
    TIniFile ini(path);
    ini.WriteString("Options", "24Hour", "Y");
    EXPECT_EQ(ReadFileBytes(path), "[Options]\n24Hour=Y\n");

    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    ini.WriteString("Options", "24Hour", "N");
    EXPECT_EQ(std::filesystem::status(path).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(IniFile, AWriteThroughALinkKeepsTheLink)
{
    TempDir dir;
    const std::string link = dir.file("ZONARO.INI");
    WriteFileBytes(dir.file("kept.ini"), "[Options]\n24Hour=N\n");
    std::filesystem::create_symlink("kept.ini", link);
    TIniFile(link).WriteString("Options", "24Hour", "Y");
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadFileBytes(dir.file("kept.ini")), "[Options]\n24Hour=Y\n");
}

TEST(IniFile, TextsThatWouldBreakTheLinesAreRefusedBeforeAnythingIsWritten)
{
    const std::string nul(1, '\0');
    const std::array<std::string, 3> refused[] = {
        {"Loc\nations", "Loc1", "x"}, {"Locations\r", "Loc1", "x"}, {"Loc]ations", "Loc1", "x"},
        {"Locations" + nul, "Loc1", "x"}, {"Locations", "Loc=1", "x"}, {"Locations", "Loc1\n", "x"},
        {"Locations", "Loc1", "USA|IL|Park\r\n[Options]\r\n24Hour=Y"}, {"Locations", "Loc1", "a" + nul + "b"},
        {"Locations", "Loc1", "a\rb"}, {"Locations", "[Options]", "x"}, {"Locations", "  [Loc1", "x"},
    };
    TempDir dir;
    const std::string existing = dir.file("ZONARO.INI");
    const std::string fresh = dir.file("new/ZONARO.INI");
    WriteFileBytes(existing, "[Locations]\nLoc1=USA|IL|Park Ridge\n");
    for (const auto& [section, ident, value] : refused)
        for (const std::string& path : {existing, fresh}) {
            try {
                TIniFile(path).WriteString(section, ident, value);
                ADD_FAILURE() << "accepted [" << section << "] " << ident << "=" << value;
            } catch (const EIniFileException& error) {
                EXPECT_TRUE(error.Message().starts_with("Unable to write to " + path + ": ")) << error.Message();
            }
        }
    EXPECT_EQ(ReadFileBytes(existing), "[Locations]\nLoc1=USA|IL|Park Ridge\n");
    EXPECT_FALSE(std::filesystem::exists(dir.file("new")));
}

TEST(IniFile, WriteToAnUnwritablePlaceRaisesTheSettingsError)
{
    // Root ignores permissions, so the folder is a regular file instead.
    TempDir dir;
    WriteFileBytes(dir.file("blocker"), "");
    for (const std::string& path : {dir.file("blocker/ZONARO.INI"), dir.file("blocker/zonaro/ZONARO.INI")}) {
        TIniFile ini(path);
        try {
            ini.WriteString("Locations", "Loc1", "USA|IL|Park Ridge");
            ADD_FAILURE() << "wrote " << path;
        } catch (const EIniFileException& error) {
            EXPECT_EQ(error.Message(), "Unable to write to " + path + ": Not a directory");
        }
        EXPECT_EQ(ini.ReadString("Locations", "Loc1", "none"), "none");
    }
}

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
            TIniFile ini(path);
            for (int k = 0; k < KeysEach; ++k)
                ini.WriteString("Writer" + std::to_string(w), "Key" + std::to_string(k), std::to_string(k));
            _exit(0);
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    TIniFile ini(path);
    int found = 0;
    for (int w = 0; w < Writers; ++w)
        for (int k = 0; k < KeysEach; ++k)
            found += ini.ReadString("Writer" + std::to_string(w), "Key" + std::to_string(k), "") == std::to_string(k);
    EXPECT_EQ(found, Writers * KeysEach);
}

TEST(SettingsFilePath, FollowsXdgConfigHome)
{
    using Env = std::map<std::string, std::string>;
    const std::pair<Env, std::string> cases[] = {
        {{{"XDG_CONFIG_HOME", "/x/conf"}, {"HOME", "/home/u"}}, "/x/conf/zonaro/ZONARO.INI"},
        {{{"XDG_CONFIG_HOME", ""}, {"HOME", "/home/u"}}, "/home/u/.config/zonaro/ZONARO.INI"},
        {{{"HOME", "/home/u"}}, "/home/u/.config/zonaro/ZONARO.INI"},
        {{{"XDG_CONFIG_HOME", "relative"}, {"HOME", "/home/u"}}, "/home/u/.config/zonaro/ZONARO.INI"},
    };
    for (const auto& [env, expected] : cases) {
        const auto lookup = [&env = env](const char* name) -> const char* {
            const auto it = env.find(name);
            return it == env.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(SettingsFilePath(lookup), expected);
    }
}

} // namespace
} // namespace zonaro
