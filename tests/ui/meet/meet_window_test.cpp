// The "Find a Meeting Time" window on the program started in-process: its
// opening by key, the grid of a day and its accessible table, the best
// hours, the places left out and remembered, the day's steps, choosing an
// hour (planned in the main window), Copy, the hours of work, and the
// invitation read back by python3-icalendar.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimeEdit>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/text.h"
#include "state/globals.h"
#include "support/location_files.h"
#include "support/program_fixture.h"
#include "ui/Meet.h"
#include "ui/find_component.h"

namespace zonaro::test {
namespace {

class MeetTest : public ProgramTest {
protected:
    TfrmMeet* open()
    {
        // The key is the main window's, while it is the active one.
        frmMain->activateWindow();
        settle();
        QTest::keyClick(frmMain, Qt::Key_M, Qt::ControlModifier);
        settle();
        TfrmMeet* meet = frmMain->meetWindow();
        EXPECT_NE(meet, nullptr);
        return meet;
    }

    static QTableWidget* grid(TfrmMeet* meet) { return findComponent<QTableWidget>(meet, "grdHours"); }
    static std::string bestLine(TfrmMeet* meet)
    {
        return findComponent<QLabel>(meet, "lblBest")->text().toStdString();
    }
    static QString header(TfrmMeet* meet, int hour)
    {
        return grid(meet)->horizontalHeaderItem(TfrmMeet::columnOfHour(hour))->text();
    }
    static void clickHour(TfrmMeet* meet, int row, int hour)
    {
        QTableWidget* table = grid(meet);
        const QRect cell = table->visualItemRect(table->item(row, TfrmMeet::columnOfHour(hour)));
        table->scrollToItem(table->item(row, TfrmMeet::columnOfHour(hour)));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                          table->visualItemRect(table->item(row, TfrmMeet::columnOfHour(hour))).center());
        (void)cell;
        settle();
    }
};

// The defaults: Chicago (the computer's zone) and five U.S. places, then
// London; Tuesday 1-Jul-2025 in summer time. Everyone works only at 11:00
// in Chicago (Seattle from 9:00, London until 18:00).
TEST_F(MeetTest, OpensOnTodayWithEveryPanelAndTheBestHours)
{
    start();
    TfrmMeet* meet = open();
    ASSERT_NE(meet, nullptr);
    EXPECT_TRUE(meet->isVisible());
    EXPECT_FALSE(meet->isModal());
    EXPECT_EQ(meet->windowTitle(), "Find a Meeting Time");
    EXPECT_EQ(meet->day(), QDate(2025, 7, 1));
    QTableWidget* table = grid(meet);
    ASSERT_EQ(table->rowCount(), 7);
    ASSERT_EQ(table->columnCount(), 1 + 24);
    EXPECT_EQ(table->verticalHeaderItem(0)->text(), captionOf(0));
    EXPECT_EQ(table->verticalHeaderItem(6)->text(), "London - United Kingdom");
    EXPECT_EQ(header(meet, 0), "12:00 AM");
    EXPECT_EQ(header(meet, 11), QStringLiteral("\u2605 11:00 AM"));
    EXPECT_EQ(header(meet, 12), "12:00 PM");
    // London at Chicago's 11:00 PM is 5:00 the next morning.
    EXPECT_EQ(table->item(6, TfrmMeet::columnOfHour(23))->text(), "5:00 AM\nWed");
    EXPECT_EQ(table->item(5, TfrmMeet::columnOfHour(0))->text(), "10:00 PM\nMon");  // Seattle
    EXPECT_EQ(bestLine(meet), "Everyone at work: 11:00 AM to 12:00 PM");
    EXPECT_EQ(meet->accessibleDescription().toStdString(), bestLine(meet));

    // The parts of the day in words: London at 5:00 PM, 9:00 PM and 10:00 PM.
    const auto part = [&](int row, int hour) {
        return table->item(row, TfrmMeet::columnOfHour(hour))->data(Qt::AccessibleDescriptionRole).toString();
    };
    EXPECT_EQ(part(6, 11), "working hours");
    EXPECT_EQ(part(6, 15), "");
    EXPECT_EQ(part(6, 16), "night");
}

TEST_F(MeetTest, IsARealTableForAssistiveTechnologies)
{
    start();
    TfrmMeet* meet = open();
    ASSERT_NE(meet, nullptr);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(grid(meet));
    ASSERT_NE(accessible, nullptr);
    QAccessibleTableInterface* table = accessible->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 7);
    EXPECT_EQ(table->columnCount(), 25);
    EXPECT_EQ(accessible->text(QAccessible::Description).toStdString(), bestLine(meet));
    QAccessibleInterface* london = table->cellAt(6, TfrmMeet::columnOfHour(23));
    ASSERT_NE(london, nullptr);
    EXPECT_EQ(london->text(QAccessible::Name), "Wed 5:00 AM");
    EXPECT_EQ(london->text(QAccessible::Description), "night");
    QAccessibleTableCellInterface* cell = london->tableCellInterface();
    ASSERT_NE(cell, nullptr);
    // Qt makes the header cells anew for each question; the asker owns them.
    const QList<QAccessibleInterface*> rowHeaders = cell->rowHeaderCells();
    const QList<QAccessibleInterface*> columnHeaders = cell->columnHeaderCells();
    const auto name = [](const QList<QAccessibleInterface*>& cells) {
        return cells.size() == 1 ? cells.front()->text(QAccessible::Name).toStdString() : std::string("?");
    };
    EXPECT_EQ(name(rowHeaders), "London - United Kingdom");
    EXPECT_EQ(name(columnHeaders), "11:00 PM");
    for (QAccessibleInterface* header : rowHeaders + columnHeaders)
        QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(header));
    QAccessibleInterface* check = table->cellAt(6, 0);
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(check->state().checkable);
    EXPECT_TRUE(check->state().checked);
    EXPECT_EQ(check->text(QAccessible::Name), "London - United Kingdom counts");
}

TEST_F(MeetTest, LeavesOutThePlacesUncheckedAndRemembersThem)
{
    start();
    TfrmMeet* meet = open();
    ASSERT_NE(meet, nullptr);
    grid(meet)->item(6, 0)->setCheckState(Qt::Unchecked);  // London
    settle();
    EXPECT_EQ(bestLine(meet), "Everyone at work: 11:00 AM to 5:00 PM");
    EXPECT_NE(settingsText().find("[Meeting]\nLeftOut=6"), std::string::npos) << settingsText();
    grid(meet)->item(1, 0)->setCheckState(Qt::Unchecked);  // Park Ridge
    settle();
    EXPECT_NE(settingsText().find("LeftOut=1,6"), std::string::npos) << settingsText();

    // Opened again, the window leaves them out still.
    meet->close();
    settle();
    meet = open();
    ASSERT_NE(meet, nullptr);
    EXPECT_EQ(grid(meet)->item(6, 0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(grid(meet)->item(1, 0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(grid(meet)->item(0, 0)->checkState(), Qt::Checked);
    grid(meet)->item(6, 0)->setCheckState(Qt::Checked);
    settle();
    findComponent<QTimeEdit>(meet, "dtpWorkFrom")->setTime(QTime(12, 0));
    settle();
    EXPECT_NE(settingsText().find("WorkFrom=1200"), std::string::npos) << settingsText();
    EXPECT_NE(settingsText().find("WorkTo=1800"), std::string::npos) << settingsText();
    // With London counted again and work from 12:00, no hour has everyone:
    // London works Chicago's 6:00 AM to 12:00 PM, Seattle from Chicago's
    // 2:00 PM, Parsippany and Cleveland until Chicago's 5:00 PM: from 2:00
    // PM to 5:00 PM all but London of the six counted (Park Ridge is left
    // out) work.
    EXPECT_EQ(bestLine(meet), "No hour has everyone at work; most: 2:00 PM to 5:00 PM, 5 of 6");
    // Nobody counts.
    for (int row = 0; row < 7; ++row)
        grid(meet)->item(row, 0)->setCheckState(Qt::Unchecked);
    settle();
    EXPECT_EQ(bestLine(meet), "No place counts: tick the places that must be at work.");
}

TEST_F(MeetTest, StepsTheDayAndChoosesAnHourThatTheMainWindowPlans)
{
    start();
    TfrmMeet* meet = open();
    ASSERT_NE(meet, nullptr);
    QTest::keyClick(meet, Qt::Key_Right, Qt::AltModifier);
    settle();
    EXPECT_EQ(meet->day(), QDate(2025, 7, 2));
    findComponent<QPushButton>(meet, "cmdNextDay")->click();
    settle();
    EXPECT_EQ(meet->day(), QDate(2025, 7, 3));
    QTest::keyClick(meet, Qt::Key_Left, Qt::AltModifier);
    findComponent<QPushButton>(meet, "cmdPrevDay")->click();
    settle();
    EXPECT_EQ(meet->day(), QDate(2025, 7, 1));
    EXPECT_FALSE(findComponent<QPushButton>(meet, "cmdCopy")->isEnabled());

    // A click on an hour plans it: 10:00 AM in Chicago is 15:00 UTC.
    clickHour(meet, 3, 10);
    EXPECT_EQ(meet->chosenHour(), 10);
    EXPECT_TRUE(frmMain->isPlanning());
    EXPECT_EQ(frmMain->shownUtc(), encodeDate(2025, 7, 1) + encodeTime(15, 0, 0, 0));
    EXPECT_EQ(timeText(0), "10:00 AM");
    EXPECT_EQ(timeText(6), "4:00 PM");

    // The arrows move along the hours, Enter chooses.
    QTableWidget* table = grid(meet);
    table->setFocus();
    table->setCurrentCell(0, TfrmMeet::columnOfHour(10));
    QTest::keyClick(table, Qt::Key_Right);
    QTest::keyClick(table, Qt::Key_Right);
    settle();
    EXPECT_EQ(meet->chosenHour(), 10);
    QTest::keyClick(table, Qt::Key_Return);
    settle();
    EXPECT_EQ(meet->chosenHour(), 12);
    EXPECT_EQ(timeText(0), "12:00 PM");

    // Copy: the main window's Copy Times of that moment.
    findComponent<QPushButton>(meet, "cmdCopy")->click();
    settle();
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_EQ(copied, frmMain->copyTimesText());
    EXPECT_TRUE(copied.contains("London - United Kingdom: Tue 1-Jul-2025 6:00 PM")) << copied.toStdString();

    // A day of the planner's own changes nothing in the main window.
    QTest::keyClick(meet, Qt::Key_Right, Qt::AltModifier);
    settle();
    EXPECT_EQ(meet->chosenHour(), -1);
    EXPECT_EQ(timeText(0), "12:00 PM");

    // The main window's 24-hour clock is the grid's too.
    findComponent<QAction>(frmMain, "mnuOpt24")->trigger();
    settle();
    EXPECT_EQ(header(meet, 13), "13:00");

    // Escape closes the planner; the plan stays as planning keeps it.
    QTest::keyClick(meet, Qt::Key_Escape);
    settle();
    EXPECT_EQ(frmMain->meetWindow(), nullptr);
    EXPECT_TRUE(frmMain->isPlanning());
}

TEST_F(MeetTest, FollowsTheMainWindowsPanels)
{
    start();
    TfrmMeet* meet = open();
    ASSERT_NE(meet, nullptr);
    // A panel's own name is its row's heading at once.
    frmMain->setPanelOwnName(3, QStringLiteral("Mum"));
    EXPECT_EQ(grid(meet)->verticalHeaderItem(3)->text(), "Mum");
    frmMain->setPanelOwnName(3, QString());
    EXPECT_EQ(grid(meet)->verticalHeaderItem(3)->text(), "Cleveland - OH");
}

TEST_F(MeetTest, WorksWithTheKeyboardAlone)
{
    start();
    TfrmMeet* meet = open();
    ASSERT_NE(meet, nullptr);
    QTableWidget* table = grid(meet);
    table->setFocus();
    table->setCurrentCell(6, 0);
    // Space ticks a row's box off and on.
    QTest::keyClick(table, Qt::Key_Space);
    settle();
    EXPECT_EQ(grid(meet)->item(6, 0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(bestLine(meet), "Everyone at work: 11:00 AM to 5:00 PM");
    // Tab goes on to the next control instead of the next cell.
    QTest::keyClick(table, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), table);
}

std::vector<std::string> readInvitation(const std::string& path)
{
    const std::string command =
        std::string("/usr/bin/python3 '") + ZONARO_READ_INVITATION + "' '" + path + "'";
    std::vector<std::string> lines;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        return lines;
    std::string all;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        all.append(buffer, n);
    EXPECT_EQ(::pclose(pipe), 0) << command;
    std::istringstream stream(all);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

TEST_F(MeetTest, SavesTheInvitationThatCalendarsRead)
{
    start();
    TfrmMeet* meet = open();
    ASSERT_NE(meet, nullptr);
    clickHour(meet, 0, 11);
    const std::string path = m_dir.file("Call.ics");
    meet->saveInvitation(QString::fromStdString(path));
    std::string description = frmMain->copyTimesText().toStdString();
    for (std::size_t at = 0; (at = description.find('\n', at)) != std::string::npos; at += 2)
        description.replace(at, 1, "\\n");
    std::vector<std::string> read = readInvitation(path);
    ASSERT_EQ(read.size(), 8u);
    EXPECT_EQ(read[0], "1");
    EXPECT_EQ(read[1], "2.0");
    EXPECT_EQ(read[2], "2025-07-01T16:00:00+00:00");
    EXPECT_EQ(read[3], "2025-07-01T17:00:00+00:00");  // an hour at first
    EXPECT_EQ(read[4], "Call");
    EXPECT_EQ(read[5], description);
    EXPECT_NE(read[6].find("@zonaro"), std::string::npos);
    EXPECT_EQ(read[7], "2025-07-01T20:30:20+00:00");  // when it was made
    const std::string firstUid = read[6];

    // Another title and length, over the file before: all of it anew.
    findComponent<QLineEdit>(meet, "txtTitle")
        ->setText(QStringLiteral("Weekly review, Z\u00fcrich; \u6771\u4eac"));
    auto* duration = findComponent<QComboBox>(meet, "cboDuration");
    duration->setCurrentIndex(duration->count() - 1);
    EXPECT_EQ(duration->currentText(), "4 hours");
    EXPECT_EQ(duration->itemText(0), "30 minutes");
    meet->saveInvitation(QString::fromStdString(path));
    read = readInvitation(path);
    ASSERT_EQ(read.size(), 8u);
    EXPECT_EQ(read[3], "2025-07-01T20:00:00+00:00");
    EXPECT_EQ(read[4], "Weekly review, Z\xc3\xbcrich; \xe6\x9d\xb1\xe4\xba\xac");
    EXPECT_NE(read[6], firstUid);
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.rfind("BEGIN:VCALENDAR\r\n", 0), 0u) << bytes;
    EXPECT_NE(bytes.find("DTSTART:20250701T160000Z\r\n"), std::string::npos) << bytes;
}

TEST_F(MeetTest, AnInvitationThatCannotBeWrittenLeavesNoFile)
{
    start();
    TfrmMeet* meet = open();
    ASSERT_NE(meet, nullptr);
    clickHour(meet, 0, 11);
    const std::string folder = m_dir.file("not-a-folder");
    writeFileBytes(folder, "a file");
    EXPECT_THROW(meet->saveInvitation(QString::fromStdString(folder + "/Call.ics")), EIniFileException);
    std::ifstream kept(folder);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "a file");
}

// Israel's week in the main window's marks: Sunday is a working day there,
// not in London. The countries are named by a table of the test's own, in
// the fixture's tz database.
TEST_F(MeetTest, MarkWorkingHoursFollowsEachPlacesWeek)
{
    writeFileBytes((m_zones.zoneinfo() / "iso3166.tab").string(), "GB\tBritain (UK)\nIL\tIsrael\n");
    writeLocationFile(m_facts.exeDir + "WORLD.DAT",
                      {{"Israel", "Tel Aviv", 20, 3}, {"United Kingdom", "London", 0, 104}});
    writeSettings("[Options]\r\nWorkHours=Y\r\n[Locations]\r\nLoc1=WORLD|United Kingdom|London\r\n"
                  "Loc2=WORLD|Israel|Tel Aviv\r\nLoc3=USA|IL|Park Ridge\r\nLoc4=USA|NJ|Parsippany\r\n"
                  "Loc5=USA|OH|Cleveland\r\nLoc6=USA|TX|Dallas\r\n");
    setUtcTime(2025, 7, 6, 8, 0);  // Sunday: 11:00 in Tel Aviv, 9:00 in London
    start();
    const auto description = [](int panel) {
        return findComponent<QLabel>(frmMain, QStringLiteral("lblTime%1").arg(panel))
            ->accessibleDescription();
    };
    EXPECT_EQ(description(2), "working hours");
    EXPECT_EQ(description(1), "");
    setUtcTime(2025, 7, 4, 8, 0);  // Friday
    frmMain->Timer1Timer(frmMain);
    settle();
    EXPECT_EQ(description(2), "");
    EXPECT_EQ(description(1), "working hours");
}

// Panel 0's week is its zone's country's, and follows the computer to a
// zone of another country even where the caption stays the same.
TEST_F(MeetTest, Panel0sWeekFollowsTheComputersZone)
{
    m_zones.compile("Zone Test/Here 2:00 - +02\nZone Test/There 2:00 - +02\n");
    writeFileBytes((m_zones.zoneinfo() / "zone.tab").string(),
                   "IL\t+3146+03514\tTest/Here\nDE\t+5230+01322\tTest/There\n");
    ScopedComputerZone::set("Test/Here");
    writeSettings("[Options]\r\nWorkHours=Y\r\n");
    setUtcTime(2025, 7, 6, 8, 0);  // Sunday, 10:00 in both
    start();
    const auto panel0 = [] { return findComponent<QLabel>(frmMain, "lblTime0")->accessibleDescription(); };
    const QString caption = captionOf(0);
    EXPECT_EQ(panel0(), "working hours");
    ScopedComputerZone::set("Test/There");
    setUtcTime(2025, 7, 6, 8, 1);
    frmMain->Timer1Timer(frmMain);
    settle();
    EXPECT_EQ(captionOf(0), caption);
    EXPECT_EQ(panel0(), "");
}

}  // namespace
}  // namespace zonaro::test
