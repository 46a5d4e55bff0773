// The tray unit on Qt's offscreen platform, which shows no tray and keeps no
// window above another: the options as stored and as the desktop allows
// them, the tooltip's lines at the present minute (hidden, minimized,
// planning), the tray menu's commands, the autostart entry, and --tray
// where no tray is.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QSystemTrayIcon>

#include <filesystem>
#include <string>

#include "clock/plan.h"
#include "platform/application.h"
#include "platform/autostart.h"
#include "support/program_fixture.h"
#include "support/temp_dir.h"
#include "tray_support.h"

namespace zonaro::test {
namespace {

class TrayTest : public ProgramTest {
protected:
    TrayTest()
    {
        m_facts.autostartPath = m_dir.file("config/autostart/zonaro.desktop");
        m_facts.program = "/opt/zonaro/zonaro";
    }

    // The next minute on the computer's clock, drawn by the tick.
    void nextMinute()
    {
        m_utcTime += 1.0 / (24 * 60);
        frmMain->Timer1Timer(frmMain);
        settle();
    }
};

TEST_F(TrayTest, TheOptionsAreOffAndNothingIsWrittenOrAskedUntilTheUserChooses)
{
    start();
    for (const char* name : {"mnuOptTray", "mnuOptKeepInTray", "mnuOptOnTop", "mnuOptAutostart"})
        EXPECT_FALSE(item(name)->isChecked()) << name;
    // No icon, and nothing stored for it.
    EXPECT_EQ(tray()->icon(), nullptr);
    const std::string settings = settingsText();
    for (const char* key : {"Tray", "KeepInTray", "OnTop"})
        EXPECT_EQ(settings.find(key), std::string::npos) << key;
    EXPECT_FALSE(std::filesystem::exists(m_facts.autostartPath));
    // The items come after the window's own in the Options menu.
    const QStringList labels = menuLabels(findComponent<QMenu>(frmMain, "mnuOpt"));
    ASSERT_GE(labels.size(), 4);
    EXPECT_EQ(
        labels.mid(labels.size() - 4),
        (QStringList{"Show in Tray", "Keep Running in Tray", "Always on Top", "Start with the Desktop"}));
}

TEST_F(TrayTest, StoredOptionsAreReadAsTheTwentyFourHourOptionIs)
{
    const struct {
        const char* value;
        bool on;
    } cases[] = {{"Y", true}, {"y", true}, {"N", false}, {"yes", false}, {"1", false}, {"", false}};
    for (const auto& c : cases) {
        writeSettings(std::string("[Options]\nTray=") + c.value + "\nKeepInTray=" + c.value +
                      "\nOnTop=" + c.value + "\n");
        start();
        EXPECT_EQ(item("mnuOptTray")->isChecked(), c.on) << c.value;
        EXPECT_EQ(item("mnuOptKeepInTray")->isChecked(), c.on) << c.value;
        EXPECT_EQ(tray()->icon() != nullptr, c.on) << c.value;
        // This platform keeps no window above another: never checked here.
        EXPECT_FALSE(item("mnuOptOnTop")->isChecked()) << c.value;
        EXPECT_FALSE(frmMain->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) << c.value;
        shutDown();
        settle();
    }
}

TEST_F(TrayTest, WhatTheDesktopCannotDoIsDisabledAndSaysWhy)
{
    writeSettings("[Options]\nTray=Y\nKeepInTray=Y\nOnTop=Y\n");
    start();
    ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable());
    tray()->refreshOptions();
    EXPECT_FALSE(item("mnuOptTray")->isEnabled());
    EXPECT_EQ(item("mnuOptTray")->toolTip(), "This desktop shows no tray.");
    EXPECT_FALSE(item("mnuOptKeepInTray")->isEnabled());
    EXPECT_FALSE(item("mnuOptOnTop")->isEnabled());
    EXPECT_FALSE(item("mnuOptOnTop")->isChecked());
    EXPECT_EQ(item("mnuOptOnTop")->toolTip(), "This desktop does not keep a window above the others.");
    EXPECT_TRUE(findComponent<QMenu>(frmMain, "mnuOpt")->toolTipsVisible());
    // The choice stays stored for a desktop that has a tray.
    EXPECT_TRUE(item("mnuOptTray")->isChecked());
    EXPECT_NE(settingsText().find("OnTop=Y"), std::string::npos);

    // Where no tray shows the icon, closing still ends the program.
    frmMain->close();
    settle();
    EXPECT_FALSE(frmMain->isVisible());
}

TEST(TrayPlatform, OnlyWindowSystemsThatStackWindowsKeepOneOnTop)
{
    const struct {
        const char* platform;
        bool able;
    } cases[] = {{"xcb", true},          {"windows", true},    {"cocoa", true},    {"wayland", false},
                 {"wayland-egl", false}, {"offscreen", false}, {"minimal", false}, {"eglfs", false}};
    for (const auto& c : cases)
        EXPECT_EQ(TTrayIcon::platformKeepsWindowsOnTop(QString::fromLatin1(c.platform)), c.able)
            << c.platform;
}

TEST_F(TrayTest, TheToolTipListsThePanelsAtThePresentAlsoWhileTheWindowIsHiddenOrMinimized)
{
    // 6:30 PM in Chicago is 12:30 AM of the next day in London.
    setUtcTime(2025, 7, 1, 23, 30, 20);
    writeSettings("[Options]\nTray=Y\n");
    start();
    const QSystemTrayIcon* icon = tray()->icon();
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(dateText(6), dateText(0));
    ASSERT_EQ(dateText(1), dateText(0));
    EXPECT_EQ(icon->toolTip(), panelLines());
    EXPECT_TRUE(icon->toolTip().endsWith(": " + timeText(6) + ", Wed")) << icon->toolTip().toStdString();
    EXPECT_EQ(icon->toolTip().count('\n'), SlotCount - 1);

    const struct {
        const char* name;
        void (*shape)();
    } shapes[] = {
        {"hidden", [] { frmMain->hide(); }},
        {"minimized", [] { frmMain->showMinimized(); }},
        {"shown", [] { frmMain->showNormal(); }},
    };
    for (const auto& s : shapes) {
        s.shape();
        settle();
        const QString before = icon->toolTip();
        nextMinute();
        EXPECT_NE(icon->toolTip(), before) << s.name;
        EXPECT_EQ(icon->toolTip(), panelLines()) << s.name;
    }

    // A panel's new name shows from the next minute, as its time does.
    frmMain->setPanelOwnName(2, "Office");
    nextMinute();
    EXPECT_TRUE(icon->toolTip().contains("\nOffice: " + timeText(2) + "\n")) << icon->toolTip().toStdString();
    EXPECT_EQ(icon->toolTip(), panelLines());
}

TEST_F(TrayTest, WhileTheWindowPlansTheToolTipShowsThePresent)
{
    writeSettings("[Options]\nTray=Y\n");
    start();
    const QSystemTrayIcon* icon = tray()->icon();
    ASSERT_NE(icon, nullptr);
    const QString present = panelLines();
    ASSERT_EQ(icon->toolTip(), present);

    frmMain->planStep(DayStep, 1);
    settle();
    ASSERT_TRUE(frmMain->isPlanning());
    ASSERT_NE(panelLines(), present);
    EXPECT_EQ(icon->toolTip(), present);

    // The present goes on while the plan stays; back at the present, the
    // panels show what the tooltip showed.
    nextMinute();
    ASSERT_TRUE(frmMain->isPlanning());
    const QString later = icon->toolTip();
    EXPECT_NE(later, present);
    frmMain->backToNow();
    settle();
    EXPECT_EQ(panelLines(), later);
    EXPECT_EQ(icon->toolTip(), later);

    // The 24-hour switch changes the present's times at the next tick,
    // planning or not.
    frmMain->planStep(HourStep, 1);
    findComponent<QAction>(frmMain, "mnuOpt24")->trigger();
    settle();
    frmMain->Timer1Timer(frmMain);
    EXPECT_FALSE(icon->toolTip().contains(" PM")) << icon->toolTip().toStdString();
    frmMain->backToNow();
    settle();
    EXPECT_EQ(icon->toolTip(), panelLines());
}

TEST_F(TrayTest, TheTrayMenuShowsOrHidesTheWindowAndOffersItsCommands)
{
    writeSettings("[Options]\nTray=Y\n");
    start();
    const QMenu* menu = tray()->trayMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(tray()->icon()->contextMenu(), menu);
    EXPECT_EQ(menuLabels(menu),
              (QStringList{"Hide Zonaro", "Plan a Time...", "Copy Times", "Always on Top", "Quit"}));
    // One check mark for both menus.
    EXPECT_EQ(menu->actions().count(item("mnuOptOnTop")), 1);

    item("mnuTrayShow")->trigger();
    settle();
    EXPECT_FALSE(frmMain->isVisible());
    EXPECT_EQ(menuLabels(menu).front(), "Show Zonaro");
    item("mnuTrayShow")->trigger();
    settle();
    EXPECT_TRUE(frmMain->isVisible());
    EXPECT_EQ(menuLabels(menu).front(), "Hide Zonaro");
    frmMain->showMinimized();
    settle();
    EXPECT_EQ(menuLabels(menu).front(), "Show Zonaro");
    item("mnuTrayShow")->trigger();
    settle();
    EXPECT_FALSE(frmMain->isMinimized());

    // The times copied from the hidden window are the window's.
    frmMain->hide();
    QGuiApplication::clipboard()->clear();
    item("mnuTrayCopyTimes")->trigger();
    settle();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), frmMain->copyTimesText());
    EXPECT_FALSE(QGuiApplication::clipboard()->text().isEmpty());
}

TEST_F(TrayTest, TheTrayOptionsAreStoredAsYAndNWhenChosen)
{
    start();
    const std::string before = settingsText();
    tray()->mnuOptTrayClick(nullptr);
    EXPECT_TRUE(item("mnuOptTray")->isChecked());
    ASSERT_NE(tray()->icon(), nullptr);
    EXPECT_EQ(tray()->icon()->toolTip(), panelLines());
    EXPECT_NE(settingsText().find("[Options]\nTray=Y\n"), std::string::npos) << settingsText();
    tray()->mnuOptKeepInTrayClick(nullptr);
    EXPECT_NE(settingsText().find("KeepInTray=Y\n"), std::string::npos) << settingsText();
    tray()->mnuOptKeepInTrayClick(nullptr);
    tray()->mnuOptTrayClick(nullptr);
    EXPECT_NE(settingsText().find("Tray=N\n"), std::string::npos) << settingsText();
    EXPECT_NE(settingsText().find("KeepInTray=N\n"), std::string::npos) << settingsText();
    EXPECT_FALSE(tray()->icon()->isVisible());
    // Everything else as it was.
    EXPECT_EQ(settingsText().substr(0, before.size()), before);
}

TEST_F(TrayTest, StartWithTheDesktopWritesTheEntryAndUncheckedRemovesIt)
{
    start();
    const std::string settings = settingsText();
    QAction* autostart = item("mnuOptAutostart");
    autostart->trigger();
    settle();
    EXPECT_TRUE(autostartStartsProgram(m_facts.autostartPath, m_facts.program));
    EXPECT_TRUE(autostart->isChecked());
    autostart->trigger();
    settle();
    EXPECT_FALSE(std::filesystem::exists(m_facts.autostartPath));
    EXPECT_FALSE(autostart->isChecked());
    // Nothing stored but the file.
    EXPECT_EQ(settingsText(), settings);

    // The check mark is the file's: one written by hand counts as well,
    // one for another program does not.
    writeAutostartEntry(m_facts.autostartPath, m_facts.program);
    tray()->refreshOptions();
    EXPECT_TRUE(autostart->isChecked());
    writeAutostartEntry(m_facts.autostartPath, "/usr/bin/zonaro");
    tray()->refreshOptions();
    EXPECT_FALSE(autostart->isChecked());
    EXPECT_EQ(Application::instance()->reportCount(), 0);
}

TEST_F(TrayTest, AnAutostartFolderThatCannotBeWrittenGivesAClearMessageAndChangesNothing)
{
    start();
    const std::string folder = std::filesystem::path(m_facts.autostartPath).parent_path().string();
    std::filesystem::create_directories(std::filesystem::path(folder).parent_path());
    // Root writes into any folder: for root a file stands in the folder's
    // place, which stops every user.
    const bool root = ::geteuid() == 0;
    if (root) {
        writeFileBytes(folder, "not a folder");
    } else {
        std::filesystem::create_directory(folder);
        std::filesystem::permissions(folder,
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    }
    const int reports = Application::instance()->reportCount();
    item("mnuOptAutostart")->trigger();
    settle();
    EXPECT_EQ(Application::instance()->reportCount(), reports + 1);
    EXPECT_TRUE(Application::instance()->lastReport().startsWith(
        QString::fromStdString("Unable to write to " + m_facts.autostartPath + ": ")))
        << Application::instance()->lastReport().toStdString();
    EXPECT_FALSE(item("mnuOptAutostart")->isChecked());
    if (root) {
        EXPECT_EQ(readFileBytes(folder), "not a folder");
    } else {
        EXPECT_TRUE(std::filesystem::is_empty(folder));
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    }
}

TEST_F(TrayTest, TrayStartWhereNoTrayIsStartsMinimizedWithTheLocalTimeInTheTitle)
{
    for (const char* settings : {"[Options]\nTray=Y\n", ""}) {
        writeSettings(settings);
        m_facts.startInTray = true;
        start();
        EXPECT_TRUE(frmMain->isMinimized()) << settings;
        EXPECT_EQ(localFace(), computerClockFace()) << settings;
        shutDown();
        settle();
    }
}

}  // namespace
}  // namespace zonaro::test
