// Start-up: the slots and panel captions from the settings file, the
// defaults of a first start, and how a run ends.
#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QLineEdit>
#include <QMenuBar>
#include <QTimer>

#include <sys/stat.h>

#include <filesystem>
#include <ostream>

#include "app/startup.h"
#include "platform/application.h"
#include "platform/errors.h"
#include "state/globals.h"
#include "support/location_files.h"
#include "support/program_fixture.h"
#include "support/temp_dir.h"
#include "ui/Config.h"
#include "ui/Main.h"
#include "ui/find_component.h"
#include "ui/pictures.h"
#include "ui/start_failure.h"

namespace zonaro::test {
namespace {

const char* const DefaultLocations = "[Locations]\n"
                                     "Loc1=USA|IL|Park Ridge\n"
                                     "Loc2=USA|NJ|Parsippany\n"
                                     "Loc3=USA|OH|Cleveland\n"
                                     "Loc4=USA|TX|Dallas\n"
                                     "Loc5=USA|WA|Seattle\n"
                                     "Loc6=WORLD|United Kingdom|London\n";

using StartUpTest = ProgramTest;

TEST_F(StartUpTest, FirstStartShowsTheDefaultsAndWritesOnlyThem)
{
    start();

    // Panel 0 is the computer's own zone (Chicago here): its abbreviations
    // over the year; the slot keeps its standard offset and no rule.
    EXPECT_EQ(captionOf(0), "Local Time: CST/CDT");
    EXPECT_EQ(LocationSlots[0]->utc_offset, -60.0);
    EXPECT_EQ(LocationSlots[0]->dst_rule, 3);
    const char* const expected[] = {"Park Ridge - IL", "Parsippany - NJ", "Cleveland - OH",
                                    "Dallas - TX",     "Seattle - WA",    "London - United Kingdom"};
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(captionOf(i), expected[i - 1]) << "panel " << i;

    // Start-up never writes "Local" or "24Hour".
    const std::string settings = settingsText();
    EXPECT_NE(settings.find("[Locations]"), std::string::npos) << settings;
    EXPECT_EQ(settings.find("Options"), std::string::npos) << settings;
    for (const char* key : {"Loc1=USA|IL|Park Ridge", "Loc2=USA|NJ|Parsippany", "Loc3=USA|OH|Cleveland",
                            "Loc4=USA|TX|Dallas", "Loc5=USA|WA|Seattle", "Loc6=WORLD|United Kingdom|London"})
        EXPECT_NE(settings.find(key), std::string::npos) << key << " in\n" << settings;

    // The first tick came with the window: 20:30 UTC is 15:30 CDT.
    EXPECT_EQ(localFace(), computerClockFace());
    EXPECT_EQ(dateText(0), "1-Jul-2025");
    EXPECT_EQ(timeText(0), "3:30 PM");
    EXPECT_EQ(timeText(2), "4:30 PM");  // Parsippany, Eastern time
    EXPECT_EQ(timeText(5), "1:30 PM");  // Seattle, Pacific time
    EXPECT_EQ(timeText(6), "9:30 PM");  // London, summer time
    EXPECT_EQ(Application::instance()->title(), "1-Jul-2025  3:30 PM");
}

TEST_F(StartUpTest, StoredLocalPlaceNamesPanelZero)
{
    writeSettings(std::string("[Options]\nLocal=USA|IL|Park Ridge\n") + DefaultLocations);
    start();
    EXPECT_EQ(captionOf(0), "Local: Park Ridge - IL");
    EXPECT_EQ(timeText(0), "3:30 PM");
}

TEST_F(StartUpTest, NamesFromTheDataFilesAreShownFromWindows1252)
{
    writeSettings("[Locations]\nLoc1=WORLD|Brazil|S\xE3o Paulo\n");
    start();
    EXPECT_EQ(captionOf(1), QString::fromUtf8("S\u00e3o Paulo - Brazil"));
}

// An editor may save the settings file back as UTF-8: the keys then still
// name their places, and the file stays as the editor left it.
TEST_F(StartUpTest, KeysSavedAsUtf8NameTheirPlacesAsInWindows1252)
{
    struct Encoding {
        const char* name;
        std::string saoPaulo;
    };
    for (const Encoding& e :
         {Encoding{"Windows-1252", "S\xE3o Paulo"}, Encoding{"UTF-8", "S\xC3\xA3o Paulo"}}) {
        SCOPED_TRACE(e.name);
        const std::string settings = "[Options]\nLocal=WORLD|brazil|" + e.saoPaulo +
            "\n[Locations]\nLoc1=USA|IL|Park Ridge\nLoc4=WORLD|Brazil|" + e.saoPaulo +
            "\nLoc5=WORLD|Brazil|" + e.saoPaulo + " de Nada\n";
        writeSettings(settings);
        start();
        EXPECT_EQ(captionOf(0), QString::fromUtf8("Local: S\u00e3o Paulo - Brazil"));
        EXPECT_EQ(captionOf(4), QString::fromUtf8("S\u00e3o Paulo - Brazil"));
        EXPECT_EQ(LocationSlots[4]->utc_offset, -30.0);
        EXPECT_EQ(LocationSlots[4]->city, "S\xE3o Paulo");
        // A key that names no place in either form stays unnamed.
        EXPECT_EQ(captionOf(5), "");
        EXPECT_EQ(LocationSlots[5]->region, "");
        EXPECT_EQ(settingsText(), settings);
        shutDown();
    }
}

TEST_F(StartUpTest, UnknownKeysLeaveTheirPanelsUnnamed)
{
    writeSettings("[Options]\nLocal=USA|IL|Nowhere\n"
                  "[Locations]\nLoc1=USA|IL|Park Ridge\nLoc2=WORLD|Atlantis|Poseidonia\n");
    start();

    // An unknown local key keeps the new slot's offset 0.0 and rule 0.
    EXPECT_EQ(captionOf(0), "");
    EXPECT_EQ(LocationSlots[0]->utc_offset, 0.0);
    EXPECT_EQ(LocationSlots[0]->dst_rule, 0);
    EXPECT_EQ(captionOf(1), "Park Ridge - IL");
    EXPECT_EQ(captionOf(2), "");
    // Panel 4 has no key at all: no defaults are written since "Loc1" is
    // there, and the panel shows UTC, plus the hour of rule 0 in summer.
    EXPECT_EQ(captionOf(4), "");
    EXPECT_EQ(settingsText().find("Loc4"), std::string::npos);
    EXPECT_EQ(timeText(0), timeText(4));
    EXPECT_FALSE(timeText(4).isEmpty());
}

TEST_F(StartUpTest, EmptyFirstKeyReplacesAllSixWithTheDefaults)
{
    writeSettings("[Locations]\nLoc1=\nLoc2=USA|HI|Honolulu\nLoc7=USA|HI|Honolulu\n");
    start();
    EXPECT_EQ(captionOf(2), "Parsippany - NJ");
    const std::string settings = settingsText();
    EXPECT_NE(settings.find("Loc2=USA|NJ|Parsippany"), std::string::npos) << settings;
    EXPECT_EQ(settings.find("Loc2=USA|HI|Honolulu"), std::string::npos) << settings;
    // A key the program never reads stays as it was.
    EXPECT_NE(settings.find("Loc7=USA|HI|Honolulu"), std::string::npos) << settings;
}

TEST_F(StartUpTest, WindowsHaveTheirIconMenuBarAndFontsOnceShown)
{
    start();

    // The icon is drawn after the window is asked for, and reaches it with
    // start-up's events.
    const QIcon icon = frmMain->windowIcon();
    for (int size : {16, 32, 48}) {
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
        EXPECT_EQ(icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32),
                  programIconPixmap(size).toImage().convertToFormat(QImage::Format_ARGB32))
            << size;
    }

    // The menu bar is the window's own on every desktop.
    EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_DontUseNativeMenuBar));
    EXPECT_FALSE(findComponent<QMenuBar>(frmMain, "MainMenu1")->isNativeMenuBar());

    // The find field gets the dialog's font when the dialog shows.
    frmConfig->show();
    settle();
    const QFont field = frmConfig->txtFind->font();
    EXPECT_EQ(field.family(), "MS Sans Serif");
    EXPECT_EQ(field.pixelSize(), 11);
    EXPECT_TRUE(field.bold());
    frmConfig->hide();
}

// ---- How a run ends -----------------------------------------------------------

TEST_F(StartUpTest, ClosingTheMainWindowEndsTheRunWithCodeZero)
{
    bool wasShown = false;
    QTimer::singleShot(0, [&] {
        wasShown = frmMain && frmMain->isVisible();
        frmMain->close();
    });
    EXPECT_EQ(runZonaro(*Application::instance(), m_facts), 0);
    EXPECT_TRUE(wasShown);
    // Everything is released in the end.
    EXPECT_EQ(frmMain, nullptr);
    EXPECT_EQ(frmConfig, nullptr);
    EXPECT_EQ(WorldFile, nullptr);
    EXPECT_EQ(LocationSlots[6], nullptr);
    EXPECT_NE(settingsText().find("Loc1=USA|IL|Park Ridge"), std::string::npos);
}

// Counts the windows shown while it exists.
class ShowCounter : public QObject {
public:
    ShowCounter() { qApp->installEventFilter(this); }
    ~ShowCounter() override { qApp->removeEventFilter(this); }
    int windowsShown = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow())
            ++windowsShown;
        return false;
    }
};

// How the test spoils the program's files before the start.
enum class Spoil {
    MissingWorldFile,
    MissingUsaFile,
    UsaFileIsAFolder,
    EmptyUsaFile,
    SettingsFolderIsAFile,
    WorldFileIsAFifo,
    UsaFileIsAFifo,
    SettingsFileIsAFifo,
    SettingsFileIsALinkLoop,
};

struct FailedStart {
    const char* name;
    Spoil spoil;
    const char* report;
    const char* where;  // the file and the reason
    bool settingsUntouched;  // fails before anything is written
    const char* advice = nullptr;  // what to do, for a place list
};

void PrintTo(const FailedStart& failure, std::ostream* out)
{
    *out << failure.name;
}

class FailedStartTest : public ProgramTest, public ::testing::WithParamInterface<FailedStart> { };

TEST_P(FailedStartTest, IsReportedAndEndsWithCodeOneBeforeAnythingIsShown)
{
    const FailedStart& failure = GetParam();
    switch (failure.spoil) {
    case Spoil::MissingWorldFile:
        std::filesystem::remove(m_dir.file("WORLD.DAT"));
        break;
    case Spoil::MissingUsaFile:
        std::filesystem::remove(m_dir.file("USA.DAT"));
        break;
    case Spoil::UsaFileIsAFolder:
        std::filesystem::remove(m_dir.file("USA.DAT"));
        std::filesystem::create_directories(m_dir.path() / "USA.DAT" / "inside");
        break;
    case Spoil::EmptyUsaFile:
        // Opens, but the lookup of the first default reads beyond its end.
        writeFileBytes(m_dir.file("USA.DAT"), "");
        break;
    case Spoil::SettingsFolderIsAFile:
        writeFileBytes(m_dir.file("blocked"), "not a folder");
        m_facts.settingsPath = m_dir.file("blocked/ZONARO.INI");
        break;
    case Spoil::WorldFileIsAFifo:
    case Spoil::UsaFileIsAFifo: {
        const std::string file =
            m_dir.file(failure.spoil == Spoil::WorldFileIsAFifo ? "WORLD.DAT" : "USA.DAT");
        std::filesystem::remove(file);
        ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        break;
    }
    case Spoil::SettingsFileIsAFifo:
        std::filesystem::create_directories(std::filesystem::path(m_facts.settingsPath).parent_path());
        ASSERT_EQ(::mkfifo(m_facts.settingsPath.c_str(), 0600), 0);
        break;
    case Spoil::SettingsFileIsALinkLoop:
        // A file that is there and cannot be read, even by root.
        std::filesystem::create_directories(std::filesystem::path(m_facts.settingsPath).parent_path());
        std::filesystem::create_symlink("ZONARO.INI", m_facts.settingsPath);
        break;
    }
    Application& app = *Application::instance();
    const int reportsBefore = app.reportCount();
    ShowCounter shows;

    EXPECT_EQ(runZonaro(app, m_facts), 1);
    EXPECT_EQ(app.reportCount(), reportsBefore + 1);
    EXPECT_TRUE(app.lastReport().contains(failure.report)) << app.lastReport().toStdString();
    EXPECT_TRUE(app.lastReport().contains(failure.where)) << app.lastReport().toStdString();
    if (failure.advice) {
        EXPECT_TRUE(app.lastReport().contains(QStringLiteral("\n\n") + QString::fromUtf8(failure.advice)))
            << app.lastReport().toStdString();
    } else {
        EXPECT_FALSE(app.lastReport().contains(QStringLiteral("\n\n"))) << app.lastReport().toStdString();
    }
    EXPECT_EQ(shows.windowsShown, 0);
    EXPECT_EQ(frmMain, nullptr);
    EXPECT_EQ(UsaFile, nullptr);
    if (failure.settingsUntouched) {
        EXPECT_FALSE(std::filesystem::exists(m_facts.settingsPath));
    }
    // Whatever the failure, nothing but the settings file is in its folder.
    const auto folder = std::filesystem::path(m_facts.settingsPath).parent_path();
    if (std::filesystem::is_directory(folder)) {
        EXPECT_LE(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Failures, FailedStartTest,
    ::testing::Values(FailedStart{"NoWorldFile", Spoil::MissingWorldFile, "I/O error 2 opening ",
                                  "WORLD.DAT: No such file or directory", true,
                                  "USA.DAT and WORLD.DAT must lie beside the program, in "},
                      FailedStart{"NoUsaFile", Spoil::MissingUsaFile, "I/O error 2 opening ",
                                  "USA.DAT: No such file or directory", true,
                                  "USA.DAT and WORLD.DAT must lie beside the program, in "},
                      FailedStart{"UsaFileIsAFolder", Spoil::UsaFileIsAFolder, "I/O error 21 opening ",
                                  "USA.DAT: Is a directory", true,
                                  "USA.DAT and WORLD.DAT must lie beside the program, in "},
                      FailedStart{"LookupReadsBeyondTheEnd", Spoil::EmptyUsaFile,
                                  "I/O error 100 reading record 1 of ",
                                  "USA.DAT: read beyond the end of the file", false,
                                  "USA.DAT and WORLD.DAT must lie beside the program, in "},
                      FailedStart{"SettingsUnwritable", Spoil::SettingsFolderIsAFile, "Unable to write to ",
                                  "blocked/ZONARO.INI: Not a directory", false},
                      FailedStart{"WorldFileIsAFifo", Spoil::WorldFileIsAFifo, "I/O error 22 opening ",
                                  "WORLD.DAT: it is a FIFO, not a regular file", true,
                                  "USA.DAT and WORLD.DAT must lie beside the program, in "},
                      FailedStart{"UsaFileIsAFifo", Spoil::UsaFileIsAFifo, "I/O error 22 opening ",
                                  "USA.DAT: it is a FIFO, not a regular file", true,
                                  "USA.DAT and WORLD.DAT must lie beside the program, in "},
                      FailedStart{"SettingsFileIsAFifo", Spoil::SettingsFileIsAFifo, "Unable to write to ",
                                  "ZONARO.INI: it is not a regular file", false},
                      FailedStart{"SettingsFileUnreadable", Spoil::SettingsFileIsALinkLoop, "Unable to read ",
                                  "ZONARO.INI: Too many levels of symbolic links", false}),
    [](const auto& info) { return std::string(info.param.name); });

// Where the program lives says how its place lists come back.
TEST(StartFailureAdviceTest, NamesTheWayBackForWhereTheProgramLives)
{
    struct Case {
        const char* exeDir;
        const char* advice;
    };
    const Case cases[] = {
        {"/usr/lib/zonaro/",
         "Reinstall it (sudo apt-get install --reinstall zonaro), or make them again: "
         "sudo zonaro-dat refresh /usr/share/zonaro/locations.csv /var/lib/zonaro"},
        {"/usr/local/lib/zonaro/",
         "sudo /usr/local/bin/zonaro-dat refresh /usr/local/share/zonaro/locations.csv /usr/local/lib/zonaro "
         "(or install it again with make install)"},
        {"/home/me/zonaro/build/",
         "in /home/me/zonaro/build/; in a build folder, make build makes them again"},
    };
    for (const Case& c : cases) {
        for (const char* file : {"WORLD.DAT", "USA.DAT"}) {
            const EInOutError error(2, "opening", std::string(c.exeDir) + file);
            EXPECT_TRUE(startFailureAdvice(error, c.exeDir).contains(QString::fromUtf8(c.advice)))
                << c.exeDir << file << ": " << startFailureAdvice(error, c.exeDir).toStdString();
        }
        // Another file's error, or another error, brings no advice.
        EXPECT_TRUE(
            startFailureAdvice(EInOutError(2, "opening", std::string(c.exeDir) + "OTHER.DAT"), c.exeDir)
                .isEmpty());
        EXPECT_TRUE(startFailureAdvice(EIniFileException("Unable to write to x"), c.exeDir).isEmpty());
    }
}

}  // namespace
}  // namespace zonaro::test
