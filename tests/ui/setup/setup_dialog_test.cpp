// The Setup dialog in the running program: its form, when its lists fill,
// what OK, Enter, a double click and Esc do, and what it keeps between
// showings.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <string>
#include <vector>

#include "controls/Tablist.h"
#include "locations/locations.h"
#include "platform/application.h"
#include "platform/errors.h"
#include "state/globals.h"
#include "support/location_files.h"
#include "support/program_fixture.h"
#include "support/temp_dir.h"
#include "ui/Config.h"
#include "ui/catalogues.h"
#include "ui/find_component.h"

namespace zonaro::test {
namespace {

constexpr int UsaPage = 0;
constexpr int WorldPage = 1;
// The name row and the find row above the notebook make the dialog this much
// higher.
constexpr int RowHeight = 28;
constexpr int TopRows = 2 * RowHeight;

// Reports show in message boxes, and each box is closed a while after it
// shows, as a person would close it; stop() (or the end of the scope) puts
// the reports back off screen.
class ReportsClosedByAPerson {
public:
    ReportsClosedByAPerson()
    {
        Application::instance()->setReportsInMessageBox(true);
        QObject::connect(&m_closer, &QTimer::timeout, [] {
            if (QWidget* box = QApplication::activeModalWidget())
                box->close();
        });
        m_closer.start(300);
    }
    ~ReportsClosedByAPerson() { stop(); }
    void stop()
    {
        Application::instance()->setReportsInMessageBox(false);
        m_closer.stop();
    }

private:
    QTimer m_closer;
};

class SetupDialogTest : public ProgramTest {
protected:
    SetupDialogTest()
    {
        // The six default places and a few more; "Z\xFCrich" is stored in
        // Windows-1252, as the data files store names.
        writeLocationFile(m_facts.exeDir + "USA.DAT",
                          {{"IL", "Chicago", -60, 0},
                           {"IL", "Park Ridge", -60, 0},
                           {"NJ", "Parsippany", -50, 0},
                           {"OH", "Cleveland", -50, 0},
                           {"TX", "Dallas", -60, 0},
                           {"TX", "Houston", -60, 0},
                           {"WA", "Seattle", -80, 0},
                           // A "|" in a name makes a key that names no record.
                           {"WA", "Walla|Walla", -80, 0}});
        writeLocationFile(m_facts.exeDir + "WORLD.DAT",
                          {{"Brazil", "S\xE3o Paulo", -30, 3},
                           {"Switzerland", "Z\xFCrich", 10, 4},
                           {"United Kingdom", "London", 0, 4}});
        start();
    }

    // What the main window's Setup button does, without its wait.
    static void open(int panel)
    {
        frmConfig->Tag = panel;
        frmConfig->show();
        frmConfig->raise();
        frmConfig->activateWindow();
        settle();
    }

    static void showPage(int page)
    {
        frmConfig->VSIndexTab1->setCurrentIndex(page);
        settle();
    }

    // As a person opens it: from the main window, which is active by then
    // (its Setup button takes a click). A window manager activates a window
    // some time after it asks, so that is waited for.
    static bool openFromTheActiveMainWindow(int panel)
    {
        if (!QTest::qWaitFor([] { return frmMain->isActiveWindow(); }, 10000))
            return false;
        open(panel);
        return true;
    }

    // Until the report the test expects has shown and been closed and the
    // focus is back in the dialog, which a window manager gives back when a
    // report box closes (on the offscreen platform, with no manager, the
    // test gives it back as one would). Then what that return of the focus
    // brings is handled too.
    static bool waitUntilReportedAndBackInTheDialog(int reports)
    {
        if (!QTest::qWaitFor(
                [reports] {
                    return Application::instance()->reportCount() > reports &&
                        !QApplication::activeModalWidget();
                },
                10000))
            return false;
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            frmConfig->activateWindow();
        const bool back = QTest::qWaitFor([] { return frmConfig->isActiveWindow(); }, 10000);
        settle();
        return back;
    }

    // OK runs as an event of its own after the click.
    static void pressOk()
    {
        frmConfig->cmdOK->click();
        settle();
    }

    static TTabListBox* list(int page) { return page == UsaPage ? frmConfig->lstUSA : frmConfig->lstWorld; }

    static QStringList items(const TTabListBox* list)
    {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->item(i)->text();
        return items;
    }

    static std::string stored(const char* section, const std::string& key)
    {
        return IniFile->readString(section, key, "(none)");
    }

    static QPoint itemCentre(TTabListBox* list, int row)
    {
        return list->visualItemRect(list->item(row)).center();
    }
};

TEST_F(SetupDialogTest, FormHasItsComponentsWhereTheDesignPutsThem)
{
    ASSERT_NE(frmConfig, nullptr);
    EXPECT_FALSE(frmConfig->isVisible());
    EXPECT_EQ(frmConfig->windowTitle(), "Setup");
    EXPECT_EQ(frmConfig->size(), QSize(325, TopRows + 453));
    EXPECT_EQ(frmConfig->minimumSize(), frmConfig->maximumSize());
    const Qt::WindowFlags flags = frmConfig->windowFlags();
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_FALSE(flags &
                 (Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                  Qt::WindowCloseButtonHint));

    QTabWidget* tabs = findComponent<QTabWidget>(frmConfig, "VSIndexTab1");
    EXPECT_EQ(tabs->geometry(), QRect(0, TopRows, 325, 453));
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), "U.S. Locs");
    EXPECT_EQ(tabs->tabText(1), "Non-U.S. Locs");
    EXPECT_EQ(tabs->currentIndex(), UsaPage);
    EXPECT_EQ(tabs->tabBar()->font().pixelSize(), 13);

    struct Heading {
        const char* name;
        const char* text;
        QRect geometry;
        int page;
    };
    for (const Heading& h : {Heading{"Label2", "State", {16, 8, 31, 13}, UsaPage},
                             Heading{"Label1", "City", {72, 8, 22, 13}, UsaPage},
                             Heading{"Label3", "Country", {16, 8, 44, 13}, WorldPage},
                             Heading{"Label4", "City", {160, 8, 22, 13}, WorldPage}}) {
        const QLabel* label = findComponent<QLabel>(frmConfig, h.name);
        EXPECT_EQ(label->text(), h.text) << h.name;
        EXPECT_EQ(label->geometry(), h.geometry) << h.name;
        EXPECT_EQ(label->parentWidget(), tabs->widget(h.page)) << h.name;
        EXPECT_EQ(label->font().pixelSize(), 11) << h.name;
        EXPECT_TRUE(label->font().bold()) << h.name;
    }

    struct ListDesign {
        const char* name;
        const char* percentages;
        int cityStop;
        int page;
    };
    for (const ListDesign& l :
         {ListDesign{"lstUSA", "20", 56, UsaPage}, ListDesign{"lstWorld", "52", 146, WorldPage}}) {
        const auto* list = findComponent<TTabListBox>(frmConfig, l.name);
        EXPECT_EQ(list->geometry(), QRect(16, 24, 281, 340)) << l.name;
        EXPECT_EQ(list->parentWidget(), tabs->widget(l.page)) << l.name;
        EXPECT_EQ(list->GetTabPercentages(), l.percentages) << l.name;
        EXPECT_EQ(list->tabStops(), std::vector<int>{l.cityStop}) << l.name;
        EXPECT_EQ(list->itemHeight(), 13) << l.name;
        EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection) << l.name;
        EXPECT_FALSE(list->isSortingEnabled()) << l.name;
        EXPECT_EQ(list->font().pixelSize(), 11) << l.name;
    }

    auto* ok = findComponent<QPushButton>(frmConfig, "cmdOK");
    auto* cancel = findComponent<QPushButton>(frmConfig, "cmdCancel");
    EXPECT_EQ(ok->geometry(), QRect(48, TopRows + 408, 81, 33));
    EXPECT_EQ(cancel->geometry(), QRect(160, TopRows + 408, 81, 33));
    EXPECT_EQ(ok->text(), "&OK");
    EXPECT_EQ(cancel->text(), "C&ancel");
    EXPECT_TRUE(ok->isDefault());
    EXPECT_FALSE(cancel->isDefault());
    EXPECT_EQ(ok->parentWidget(), frmConfig);
    EXPECT_EQ(cancel->parentWidget(), frmConfig);
    for (const QPushButton* button : {ok, cancel}) {
        EXPECT_EQ(button->iconSize(), QSize(18, 18));
        EXPECT_FALSE(button->icon().pixmap(18, 18, QIcon::Normal).isNull());
        EXPECT_FALSE(button->icon().pixmap(18, 18, QIcon::Disabled).isNull());
    }
}

TEST_F(SetupDialogTest, FocusStartsOnOkAndTabRunsOkCancelNotebookNameFind)
{
    open(1);
    EXPECT_EQ(QApplication::focusWidget(), frmConfig->cmdOK);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), frmConfig->cmdCancel);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), frmConfig->VSIndexTab1->tabBar());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), frmConfig->lstUSA);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), frmConfig->txtName);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), frmConfig->txtFind);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), frmConfig->cmdOK);
}

TEST_F(SetupDialogTest, OpensCentredTheFirstTimeAndWhereItWasLeftAfterwards)
{
    open(1);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(frmConfig->pos(), QPoint((screen.width() - 325) / 2, (screen.height() - TopRows - 453) / 2));
    frmConfig->cmdCancel->click();
    frmConfig->move(30, 40);
    open(2);
    EXPECT_EQ(frmConfig->pos(), QPoint(30, 40));
}

TEST_F(SetupDialogTest, TheUsListFillsAtTheFirstOpeningAndTheWorldListAtTheFirstPageChange)
{
    EXPECT_EQ(frmConfig->lstUSA->count(), 0);
    EXPECT_EQ(frmConfig->lstWorld->count(), 0);
    // The hourglass shows while the places go in.
    std::vector<Qt::CursorShape> cursorsDuringFills;
    for (TTabListBox* list : {frmConfig->lstUSA, frmConfig->lstWorld})
        QObject::connect(list->model(), &QAbstractItemModel::rowsAboutToBeInserted, list, [&] {
            const QCursor* cursor = QApplication::overrideCursor();
            cursorsDuringFills.push_back(cursor ? cursor->shape() : Qt::ArrowCursor);
        });
    // One positioned read per place, and no other.
    uint64_t reads = locationRecordReads();
    open(3);
    EXPECT_EQ(locationRecordReads() - reads, 8u);
    EXPECT_EQ(items(frmConfig->lstUSA),
              (QStringList{"IL\tChicago", "IL\tPark Ridge", "NJ\tParsippany", "OH\tCleveland", "TX\tDallas",
                           "TX\tHouston", "WA\tSeattle", "WA\tWalla|Walla"}));
    EXPECT_EQ(frmConfig->lstWorld->count(), 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    reads = locationRecordReads();
    showPage(WorldPage);
    EXPECT_EQ(locationRecordReads() - reads, 3u);
    EXPECT_EQ(items(frmConfig->lstWorld),
              (QStringList{QString::fromUtf8("Brazil\tS\u00E3o Paulo"),
                           QString::fromUtf8("Switzerland\tZ\u00FCrich"), "United Kingdom\tLondon"}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Neither list fills again: not on page changes, not on later showings.
    showPage(UsaPage);
    showPage(WorldPage);
    frmConfig->cmdCancel->click();
    open(4);
    frmMain->activateWindow();
    settle();
    frmConfig->activateWindow();
    settle();
    EXPECT_EQ(locationRecordReads() - reads, 3u);
    EXPECT_EQ(frmConfig->lstUSA->count(), 8);
    EXPECT_EQ(frmConfig->lstWorld->count(), 3);
    EXPECT_EQ(cursorsDuringFills, (std::vector<Qt::CursorShape>{Qt::WaitCursor, Qt::WaitCursor}));
}

// The fill runs as an event of its own, yet still before the page that shows
// the list is painted: no empty list flashes up first.
TEST_F(SetupDialogTest, TheWorldPageIsFirstPaintedWithItsPlacesIn)
{
    struct FirstPaint : QObject {
        int items = -1;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint && items < 0)
                items = frmConfig->lstWorld->count();
            return false;
        }
    } spy;
    frmConfig->lstWorld->viewport()->installEventFilter(&spy);
    open(1);
    QTabBar* tabs = frmConfig->VSIndexTab1->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(WorldPage).center());
    settle();
    EXPECT_EQ(spy.items, 3);
}

TEST_F(SetupDialogTest, OkStoresTheSelectedPlaceForEveryPanel)
{
    struct Choice {
        int panel;
        int page;
        int row;
        std::string key;
        const char* section;
        std::string setting;
        QString caption;
        double offset;
    };
    const std::vector<Choice> choices = {
        {0, UsaPage, 1, "USA|IL|Park Ridge", "Options", "Local", "Local: Park Ridge - IL", -60},
        {0, WorldPage, 1, "WORLD|Switzerland|Z\xFCrich", "Options", "Local",
         QString::fromUtf8("Local: Z\u00FCrich - Switzerland"), 10},
        {1, UsaPage, 0, "USA|IL|Chicago", "Locations", "Loc1", "Chicago - IL", -60},
        {2, WorldPage, 0, "WORLD|Brazil|S\xE3o Paulo", "Locations", "Loc2",
         QString::fromUtf8("S\u00E3o Paulo - Brazil"), -30},
        {3, UsaPage, 5, "USA|TX|Houston", "Locations", "Loc3", "Houston - TX", -60},
        {4, WorldPage, 2, "WORLD|United Kingdom|London", "Locations", "Loc4", "London - United Kingdom", 0},
        {5, UsaPage, 6, "USA|WA|Seattle", "Locations", "Loc5", "Seattle - WA", -80},
        {6, WorldPage, 1, "WORLD|Switzerland|Z\xFCrich", "Locations", "Loc6",
         QString::fromUtf8("Z\u00FCrich - Switzerland"), 10},
    };
    for (const Choice& c : choices) {
        SCOPED_TRACE("panel " + std::to_string(c.panel) + ", " + c.key);
        open(c.panel);
        showPage(c.page);
        list(c.page)->setItemIndex(c.row);
        pressOk();
        EXPECT_FALSE(frmConfig->isVisible());
        EXPECT_EQ(stored(c.section, c.setting), c.key);
        EXPECT_EQ(captionOf(c.panel), c.caption);
        // The slot holds the place found: its offset comes from the file.
        EXPECT_EQ(LocationSlots[static_cast<std::size_t>(c.panel)]->utc_offset, c.offset);
    }
    // Panel 0 is never stored under "Locations", nor the others under
    // "Options".
    EXPECT_EQ(stored("Locations", "Loc0"), "(none)");
    EXPECT_EQ(stored("Options", "Loc1"), "(none)");
}

TEST_F(SetupDialogTest, ALocalPlaceChosenReplacesTheComputersZoneOnPanelZeroAtTheNextTick)
{
    // The computer is in Tokyo: panel 0 shows its clock until a place is
    // chosen, and that place's record from the very next tick.
    ScopedComputerZone::set("Asia/Tokyo");
    setUtcTime(2025, 7, 1, 20, 31, 0);
    QTimer* timer = findComponent<QTimer>(frmMain, "Timer1");
    frmMain->Timer1Timer(timer);
    ASSERT_EQ(captionOf(0), "Local Time: JST");
    ASSERT_EQ(localFace(), computerClockFace());

    open(0);
    showPage(UsaPage);
    list(UsaPage)->setItemIndex(1);
    pressOk();
    EXPECT_EQ(captionOf(0), "Local: Park Ridge - IL");
    frmMain->Timer1Timer(timer);
    EXPECT_EQ(localFace(), "1-Jul-2025|3:31 PM|1-Jul-2025  3:31 PM");
    EXPECT_TRUE(frmMain->panelToolTip(0).startsWith("UTC-5:00, daylight saving time now\n"))
        << frmMain->panelToolTip(0).toStdString();
    EXPECT_EQ(captionOf(0), "Local: Park Ridge - IL");
}

TEST_F(SetupDialogTest, OkEnterOrADoubleClickOnEmptySpaceWithNothingSelectedChangesNothing)
{
    open(2);
    const std::string before = settingsText();
    const QString caption = captionOf(2);
    TTabListBox* list = frmConfig->lstUSA;
    pressOk();
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Return);
    settle();
    const QPoint empty(20, list->visualItemRect(list->item(list->count() - 1)).bottom() + 30);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, empty);
    settle();
    EXPECT_TRUE(frmConfig->isVisible());
    EXPECT_EQ(list->itemIndex(), -1);
    EXPECT_EQ(settingsText(), before);
    EXPECT_EQ(captionOf(2), caption);
}

TEST_F(SetupDialogTest, TheActivePageChoosesTheListWhateverWasClickedLast)
{
    open(2);
    frmConfig->lstUSA->setItemIndex(4);
    showPage(WorldPage);
    const std::string before = settingsText();
    pressOk();  // the world list has no selection
    EXPECT_TRUE(frmConfig->isVisible());
    EXPECT_EQ(settingsText(), before);
}

TEST_F(SetupDialogTest, EscapeHidesTheDialogAndStoresNothing)
{
    open(5);
    frmConfig->lstUSA->setItemIndex(4);
    const std::string before = settingsText();
    QTest::keyClick(frmConfig->lstUSA, Qt::Key_Escape);
    EXPECT_FALSE(frmConfig->isVisible());
    EXPECT_EQ(settingsText(), before);
    EXPECT_EQ(captionOf(5), "Seattle - WA");
}

TEST_F(SetupDialogTest, ADoubleClickOnAPlaceSelectsAndAppliesIt)
{
    open(3);
    QTest::mouseDClick(frmConfig->lstUSA->viewport(), Qt::LeftButton, {}, itemCentre(frmConfig->lstUSA, 0));
    settle();
    EXPECT_FALSE(frmConfig->isVisible());
    EXPECT_EQ(stored("Locations", "Loc3"), "USA|IL|Chicago");
    EXPECT_EQ(captionOf(3), "Chicago - IL");
}

TEST_F(SetupDialogTest, TypingJumpsToTheFirstPlaceOfARegionAndEnterAppliesIt)
{
    open(4);
    frmConfig->lstUSA->setFocus();
    QTest::keyClicks(frmConfig->lstUSA, "TX");
    EXPECT_EQ(frmConfig->lstUSA->itemIndex(), 4);
    QTest::keyClick(frmConfig->lstUSA, Qt::Key_Return);
    settle();
    EXPECT_FALSE(frmConfig->isVisible());
    EXPECT_EQ(stored("Locations", "Loc4"), "USA|TX|Dallas");
}

TEST_F(SetupDialogTest, PageAndSelectionLastFromOneShowingToTheNext)
{
    open(2);
    showPage(WorldPage);
    frmConfig->lstWorld->setItemIndex(2);
    pressOk();
    ASSERT_EQ(captionOf(2), "London - United Kingdom");

    // Opened for panel 4, the dialog shows what it showed for panel 2, and
    // OK at once gives panel 4 that place.
    open(4);
    EXPECT_EQ(frmConfig->VSIndexTab1->currentIndex(), WorldPage);
    EXPECT_EQ(frmConfig->lstWorld->itemIndex(), 2);
    pressOk();
    EXPECT_EQ(stored("Locations", "Loc4"), "WORLD|United Kingdom|London");
    EXPECT_EQ(captionOf(4), "London - United Kingdom");
}

TEST_F(SetupDialogTest, ASecondSetupClickTurnsTheDialogToTheOtherPanel)
{
    const QString captionOf5 = captionOf(5);
    bool chosen = false;
    QTimer::singleShot(0, [&] {
        settle();  // the activation that fills the list
        frmConfig->lstUSA->setItemIndex(5);
        QTimer::singleShot(0, [&] {
            EXPECT_EQ(frmConfig->Tag, 3);
            pressOk();
            chosen = !frmConfig->isVisible();
            frmConfig->hide();  // ends both waits, whatever went wrong
        });
        findComponent<QPushButton>(frmMain, "cmdSetup3")->click();
    });
    findComponent<QPushButton>(frmMain, "cmdSetup5")->click();
    EXPECT_TRUE(chosen);
    EXPECT_FALSE(frmConfig->isVisible());
    EXPECT_EQ(stored("Locations", "Loc3"), "USA|TX|Houston");
    EXPECT_EQ(captionOf(3), "Houston - TX");
    EXPECT_EQ(captionOf(5), captionOf5);
    EXPECT_EQ(stored("Locations", "Loc5"), "USA|WA|Seattle");
}

TEST_F(SetupDialogTest, AFailedFillIsReportedRestoresTheCursorAndFillsAtTheNextActivation)
{
    Application* app = Application::instance();
    const int reports = app->reportCount();
    CloseDataFile(*UsaFile);
    open(1);
    EXPECT_EQ(app->reportCount(), reports + 1);
    EXPECT_EQ(app->lastReport().toStdString(), EInOutError(103).message());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(frmConfig->lstUSA->count(), 0);

    OpenDataFile(m_facts.exeDir + "USA.DAT", *UsaFile);
    frmMain->activateWindow();
    settle();
    frmConfig->activateWindow();
    settle();
    EXPECT_EQ(frmConfig->lstUSA->count(), 8);
}

// A window manager gives the focus back to the dialog when a report box
// closes. That is no new activation of the dialog: a fill that fails before
// its first place is reported once, not again each time its report closes.
TEST_F(SetupDialogTest, AFillThatFailsIsReportedOnceNotAgainWhenItsReportCloses)
{
    Application* app = Application::instance();
    const int reports = app->reportCount();
    CloseDataFile(*UsaFile);
    ReportsClosedByAPerson person;
    ASSERT_TRUE(openFromTheActiveMainWindow(1));
    ASSERT_TRUE(waitUntilReportedAndBackInTheDialog(reports));
    person.stop();
    EXPECT_EQ(app->reportCount(), reports + 1);
    EXPECT_EQ(app->lastReport().toStdString(), EInOutError(103).message());
    EXPECT_TRUE(frmConfig->isVisible());
}

TEST_F(SetupDialogTest, AKeyThatNamesNoRecordIsStoredAllTheSameUnderAnEmptyName)
{
    open(6);
    frmConfig->lstUSA->setItemIndex(7);
    pressOk();
    EXPECT_FALSE(frmConfig->isVisible());
    EXPECT_EQ(stored("Locations", "Loc6"), "USA|WA|Walla|Walla");
    EXPECT_EQ(captionOf(6), " - ");
    EXPECT_EQ(LocationSlots[6]->city, "");
    EXPECT_EQ(LocationSlots[6]->region, "");
}

TEST_F(SetupDialogTest, AFailedSettingsWriteIsReportedAfterSlotAndCaptionChangedAndTheDialogStaysOpen)
{
    open(1);
    frmConfig->lstUSA->setItemIndex(5);
    // A file where the settings folder was: the write cannot succeed.
    std::filesystem::remove_all(m_dir.path() / "config");
    writeFileBytes(m_dir.file("config"), "not a folder");
    Application* app = Application::instance();
    const int reports = app->reportCount();
    pressOk();
    EXPECT_EQ(app->reportCount(), reports + 1);
    EXPECT_TRUE(app->lastReport().startsWith("Unable to write to")) << app->lastReport().toStdString();
    EXPECT_EQ(captionOf(1), "Houston - TX");
    EXPECT_EQ(LocationSlots[1]->city, "Houston");
    EXPECT_TRUE(frmConfig->isVisible());
}

// ---- Finding a place ------------------------------------------------------------

class FindPlaceTest : public SetupDialogTest {
protected:
    static void type(const char* text)
    {
        frmConfig->txtFind->setFocus();
        QTest::keyClicks(frmConfig->txtFind, QString::fromUtf8(text));
        settle();
    }

    static void clearField()
    {
        frmConfig->txtFind->setFocus();
        frmConfig->txtFind->selectAll();
        QTest::keyClick(frmConfig->txtFind, Qt::Key_Backspace);
        settle();
    }

    // The lines a list shows, in order.
    static QStringList shown(const TTabListBox* list)
    {
        QStringList shown;
        for (int i = 0; i < list->count(); ++i)
            if (!list->isRowHidden(i))
                shown << list->item(i)->text();
        return shown;
    }

    static QString selected(const TTabListBox* list)
    {
        const int row = list->itemIndex();
        return row < 0 ? QString() : list->item(row)->text();
    }

    static QString accessible(QWidget* widget, QAccessible::Text what)
    {
        return QAccessible::queryAccessibleInterface(widget)->text(what);
    }
};

TEST_F(FindPlaceTest, TheFindRowLiesAboveTheNotebookWithAMnemonicOfItsOwn)
{
    open(1);
    const QLabel* label = findComponent<QLabel>(frmConfig, "lblFind");
    auto* field = findComponent<QLineEdit>(frmConfig, "txtFind");
    const QLabel* count = findComponent<QLabel>(frmConfig, "lblFindCount");
    EXPECT_EQ(label->text(), "&Find:");
    EXPECT_EQ(label->buddy(), field);
    for (const QWidget* w : {static_cast<const QWidget*>(label), static_cast<const QWidget*>(field),
                             static_cast<const QWidget*>(count)}) {
        EXPECT_EQ(w->parentWidget(), frmConfig) << w->objectName().toStdString();
        EXPECT_GE(w->geometry().top(), RowHeight) << w->objectName().toStdString();
        EXPECT_LE(w->geometry().bottom(), TopRows) << w->objectName().toStdString();
        EXPECT_GE(w->geometry().left(), 16) << w->objectName().toStdString();
    }
    EXPECT_LT(label->geometry().right(), field->geometry().left());
    EXPECT_LT(field->geometry().right(), count->geometry().left());
    EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance("Find:"), label->width());
    EXPECT_LE(QFontMetrics(count->font()).horizontalAdvance("50000 places"), count->width());

    // Alt+F reaches the field from anywhere; the other mnemonics stay the buttons'.
    QStringList mnemonics;
    for (const QString& text :
         {label->text(), frmConfig->lblName->text(), frmConfig->cmdOK->text(), frmConfig->cmdCancel->text(),
          frmConfig->VSIndexTab1->tabText(0), frmConfig->VSIndexTab1->tabText(1)})
        if (const qsizetype amp = text.indexOf('&'); amp >= 0)
            mnemonics << text.mid(amp + 1, 1).toLower();
    EXPECT_EQ(mnemonics, (QStringList{"f", "n", "o", "a"}));
    frmConfig->lstUSA->setFocus();
    QTest::keyClick(frmConfig->lstUSA, Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), field);

    // A screen reader hears the field's name and how many places show.
    EXPECT_FALSE(accessible(field, QAccessible::Name).isEmpty());
    EXPECT_EQ(count->text(), "8 places");
    EXPECT_EQ(accessible(field, QAccessible::Description), "8 places");
}

TEST_F(FindPlaceTest, TypingShowsTheMatchesSelectsTheFirstAndDownAndUpMoveThroughThem)
{
    open(1);
    frmConfig->lstUSA->setItemIndex(6);  // Seattle
    type("pa");
    EXPECT_EQ(shown(frmConfig->lstUSA), (QStringList{"IL\tPark Ridge", "NJ\tParsippany"}));
    EXPECT_EQ(shown(frmConfig->lstWorld), (QStringList{QString::fromUtf8("Brazil\tS\u00E3o Paulo")}));
    EXPECT_EQ(selected(frmConfig->lstUSA), "IL\tPark Ridge");
    EXPECT_EQ(frmConfig->lblFindCount->text(), "2 places");
    EXPECT_EQ(accessible(frmConfig->txtFind, QAccessible::Description), "2 places");

    // Down and Up go through the lines shown; the typing goes on in the field.
    QTest::keyClick(frmConfig->txtFind, Qt::Key_Down);
    EXPECT_EQ(selected(frmConfig->lstUSA), "NJ\tParsippany");
    QTest::keyClick(frmConfig->txtFind, Qt::Key_Down);
    EXPECT_EQ(selected(frmConfig->lstUSA), "NJ\tParsippany");
    QTest::keyClick(frmConfig->txtFind, Qt::Key_Up);
    EXPECT_EQ(selected(frmConfig->lstUSA), "IL\tPark Ridge");
    QTest::keyClick(frmConfig->txtFind, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), frmConfig->txtFind);
    type("rk");
    EXPECT_EQ(shown(frmConfig->lstUSA), (QStringList{"IL\tPark Ridge"}));
    EXPECT_EQ(selected(frmConfig->lstUSA), "IL\tPark Ridge");
    EXPECT_EQ(frmConfig->lblFindCount->text(), "1 place");

    // Clearing the field shows every line again, the chosen one still chosen.
    clearField();
    EXPECT_EQ(shown(frmConfig->lstUSA), items(frmConfig->lstUSA));
    EXPECT_EQ(shown(frmConfig->lstWorld), items(frmConfig->lstWorld));
    EXPECT_EQ(selected(frmConfig->lstUSA), "IL\tPark Ridge");
    EXPECT_EQ(frmConfig->lblFindCount->text(), "8 places");
}

TEST_F(FindPlaceTest, APageWithoutAMatchTurnsToTheOtherAndEnterStoresTheFirstMatch)
{
    open(2);
    EXPECT_EQ(frmConfig->lstWorld->count(), 0);
    // The field taking the focus fills the world list, for the search to
    // come; once, as a page change would.
    const uint64_t reads = locationRecordReads();
    frmConfig->txtFind->setFocus();
    settle();
    EXPECT_EQ(frmConfig->lstWorld->count(), 3);
    type("ZURICH");
    EXPECT_EQ(locationRecordReads() - reads, 3u);
    EXPECT_EQ(frmConfig->VSIndexTab1->currentIndex(), WorldPage);
    EXPECT_EQ(shown(frmConfig->lstUSA), QStringList{});
    EXPECT_EQ(frmConfig->lblFindCount->text(), "1 place");
    QTest::keyClick(frmConfig->txtFind, Qt::Key_Return);
    settle();
    EXPECT_FALSE(frmConfig->isVisible());
    EXPECT_EQ(stored("Locations", "Loc2"),
              "WORLD|Switzerland|Z\xFC"
              "rich");
    EXPECT_EQ(captionOf(2), QString::fromUtf8("Z\u00FCrich - Switzerland"));

    // The field and what it found last to the next showing; a match on the
    // U.S. page alone turns back to it.
    open(3);
    EXPECT_EQ(frmConfig->txtFind->text(), "ZURICH");
    EXPECT_EQ(frmConfig->VSIndexTab1->currentIndex(), WorldPage);
    clearField();
    EXPECT_EQ(frmConfig->VSIndexTab1->currentIndex(), WorldPage);
    type("houston");
    EXPECT_EQ(frmConfig->VSIndexTab1->currentIndex(), UsaPage);
    QTest::keyClick(frmConfig->txtFind, Qt::Key_Enter, Qt::KeypadModifier);
    settle();
    EXPECT_EQ(stored("Locations", "Loc3"), "USA|TX|Houston");
    EXPECT_EQ(captionOf(3), "Houston - TX");
}

TEST_F(FindPlaceTest, NoMatchAnywhereLeavesThePageAndNothingForEnterToTake)
{
    open(4);
    const std::string before = settingsText();
    type("atlantis");
    EXPECT_EQ(frmConfig->VSIndexTab1->currentIndex(), UsaPage);
    EXPECT_EQ(shown(frmConfig->lstUSA), QStringList{});
    EXPECT_EQ(frmConfig->lstUSA->itemIndex(), -1);
    EXPECT_EQ(frmConfig->lblFindCount->text(), "No places");
    QTest::keyClick(frmConfig->txtFind, Qt::Key_Return);
    settle();
    EXPECT_TRUE(frmConfig->isVisible());
    EXPECT_EQ(settingsText(), before);
    // Esc in the field is Cancel.
    QTest::keyClick(frmConfig->txtFind, Qt::Key_Escape);
    EXPECT_FALSE(frmConfig->isVisible());
    EXPECT_EQ(settingsText(), before);
}

// The list's own type-ahead goes by the first column of every line; it
// must not choose a line the search hides, which Enter would then store.
TEST_F(FindPlaceTest, TypeAheadInTheListPassesOverTheLinesTheSearchHides)
{
    open(4);
    type("houston");
    EXPECT_EQ(shown(frmConfig->lstUSA), QStringList{"TX\tHouston"});
    frmConfig->lstUSA->setFocus();
    for (const char* typed : {"w", "wa", "i", "t"}) {
        QTest::keyClicks(frmConfig->lstUSA, typed);
        EXPECT_EQ(selected(frmConfig->lstUSA), "TX\tHouston") << "typed " << typed;
    }
    QTest::keyClick(frmConfig->lstUSA, Qt::Key_Return);
    settle();
    EXPECT_EQ(stored("Locations", "Loc4"), "USA|TX|Houston");
}

TEST_F(FindPlaceTest, CtrlTabAndCtrlPageKeysSwitchPagesWhereverTheFocusIs)
{
    open(1);
    struct Keys {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Keys forward[] = {
        {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier},
        {"Ctrl+PgDn", Qt::Key_PageDown, Qt::ControlModifier},
        {"Ctrl+PgDn on the keypad", Qt::Key_PageDown, Qt::ControlModifier | Qt::KeypadModifier}};
    const Keys backward[] = {{"Ctrl+Shift+Tab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier},
                             {"Ctrl+PgUp", Qt::Key_PageUp, Qt::ControlModifier}};
    const auto focusOn = [](const char* name) -> QWidget* {
        const QString which = QString::fromLatin1(name);
        if (which == "list")
            return list(frmConfig->VSIndexTab1->currentIndex());
        if (which == "tabs")
            return frmConfig->VSIndexTab1->tabBar();
        return findComponent<QWidget>(frmConfig, which);
    };
    for (const char* focus : {"txtFind", "cmdOK", "cmdCancel", "tabs", "list"}) {
        for (const Keys& k : forward) {
            for (const int expected : {WorldPage, UsaPage}) {  // and round again
                QWidget* widget = focusOn(focus);
                widget->setFocus();
                QTest::keyClick(widget, k.key, k.modifiers);
                settle();
                EXPECT_EQ(frmConfig->VSIndexTab1->currentIndex(), expected) << k.name << " in " << focus;
            }
        }
        for (const Keys& k : backward) {
            for (const int expected : {WorldPage, UsaPage}) {
                QWidget* widget = focusOn(focus);
                widget->setFocus();
                QTest::keyClick(widget, k.key, k.modifiers);
                settle();
                EXPECT_EQ(frmConfig->VSIndexTab1->currentIndex(), expected) << k.name << " in " << focus;
            }
        }
    }
    // Page keys without Ctrl stay the widgets' own.
    frmConfig->txtFind->setFocus();
    QTest::keyClick(frmConfig->txtFind, Qt::Key_PageDown);
    QTest::keyClick(frmConfig->txtFind, Qt::Key_PageDown, Qt::ShiftModifier | Qt::ControlModifier);
    settle();
    EXPECT_EQ(frmConfig->VSIndexTab1->currentIndex(), UsaPage);
    EXPECT_TRUE(frmConfig->isVisible());
}

// As for the fill at an activation: the focus coming back to the field when
// the report closes brings no second try and no second report.
TEST_F(FindPlaceTest, AFillThatFailsWhenTheFieldTakesTheFocusIsReportedOnce)
{
    ASSERT_TRUE(openFromTheActiveMainWindow(1));
    // Focus given to a window not active yet arrives only with its
    // activation, which is no user's choice of the field.
    ASSERT_TRUE(QTest::qWaitFor([] { return frmConfig->isActiveWindow(); }, 10000));
    Application* app = Application::instance();
    const int reports = app->reportCount();
    CloseDataFile(*WorldFile);
    ReportsClosedByAPerson person;
    frmConfig->txtFind->setFocus(Qt::ShortcutFocusReason);
    ASSERT_TRUE(waitUntilReportedAndBackInTheDialog(reports));
    EXPECT_TRUE(frmConfig->txtFind->hasFocus());
    person.stop();
    EXPECT_EQ(app->reportCount(), reports + 1);
    EXPECT_EQ(app->lastReport().toStdString(), EInOutError(103).message());
    EXPECT_EQ(frmConfig->lstWorld->count(), 0);
    EXPECT_TRUE(frmConfig->isVisible());
}

// ---- Finding a place by the names people use ------------------------------------

// Places whose names differ by language, with NAMES.TXT beside the lists as
// the place-list tools write it: populations, other names, and the
// countries' names in German.
class FindByNamesTest : public ProgramTest {
protected:
    FindByNamesTest()
    {
        writeLocationFile(m_facts.exeDir + "USA.DAT",
                          {{"IL", "Park Ridge", -60, 0},
                           {"IN", "Warsaw", -50, 0},
                           {"NJ", "Parsippany", -50, 0},
                           {"OH", "Cleveland", -50, 0},
                           {"TX", "Dallas", -60, 0},
                           {"TX", "Paris", -60, 0},
                           {"WA", "Seattle", -80, 0}});
        writeLocationFile(m_facts.exeDir + "WORLD.DAT",
                          {{"France", "Paris", 10, 4},
                           {"Germany", "Berlin", 10, 4},
                           {"Germany", "Frankfurt (Oder)", 10, 4},
                           {"Germany", "Frankfurt am Main", 10, 4},
                           {"Germany", "Munich", 10, 4},
                           {"Japan", "Nishi-Tokyo-shi", 90, 0},
                           {"Japan", "Tokyo", 90, 0},
                           {"Netherlands", "The Hague", 10, 4},
                           {"Poland", "Warsaw", 10, 4},
                           {"Portugal", "Lisbon", 0, 4},
                           {"United Kingdom", "London", 0, 4}});
        writeFileBytes(m_facts.exeDir + "NAMES.TXT", NamesFile);
        start();
    }
    ~FindByNamesTest() override { loadCatalogues(QLocale::c(), {}, {}); }

    static constexpr const char* NamesFile =
        "# a test's own\n"
        "zonaro-names 1\n"
        "C\tFrance\tde\tFrankreich\n"
        "C\tGermany\tde\tDeutschland\tja\t\u30C9\u30A4\u30C4\n"
        "C\tNetherlands\tde\tNiederlande\n"
        "C\tPoland\tde\tPolen\n"
        "C\tUnited Kingdom\tde\tVereinigtes K\u00F6nigreich\n"
        "P\tUSA|IN|Warsaw\t14472\n"
        "P\tUSA|TX|Paris\t25171\n"
        "P\tWORLD|France|Paris\t2138551\n"
        "P\tWORLD|Germany|Berlin\t3426354\n"
        "P\tWORLD|Germany|Frankfurt (Oder)\t57873\n"
        "P\tWORLD|Germany|Frankfurt am Main\t650000\n"
        "P\tWORLD|Germany|Munich\t1260391\tM\u00FCnchen\tMonaco di Baviera\tMonachium\n"
        "P\tWORLD|Japan|Nishi-Tokyo-shi\t195164\t\u897F\u6771\u4EAC\u5E02\n"
        "P\tWORLD|Japan|Tokyo\t8336599\tTokio\t\u6771\u4EAC\u90FD\n"
        "P\tWORLD|Netherlands|The Hague\t474292\tDen Haag\tLa Haye\n"
        "P\tWORLD|Poland|Warsaw\t1702139\tWarschau\tWarszawa\n"
        "P\tWORLD|Portugal|Lisbon\t517802\tLissabon\tLisboa\n";

    static void open(int panel)
    {
        frmConfig->Tag = panel;
        frmConfig->show();
        frmConfig->raise();
        frmConfig->activateWindow();
        settle();
    }

    // From the page given, the field emptied first, as a person starts over.
    static void find(int page, const QString& text)
    {
        frmConfig->VSIndexTab1->setCurrentIndex(page);
        settle();
        frmConfig->txtFind->setFocus();
        frmConfig->txtFind->selectAll();
        QTest::keyClick(frmConfig->txtFind, Qt::Key_Backspace);
        // Each character as a key that types it, also where no key of the
        // test's keyboard has it ("ü", "東").
        for (const QChar c : text) {
            QTest::sendKeyEvent(QTest::Press, frmConfig->txtFind, Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, frmConfig->txtFind, Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
        }
        settle();
    }

    // The line the current page has selected, "page: line".
    static QString chosen()
    {
        const bool usa = frmConfig->VSIndexTab1->currentIndex() == UsaPage;
        const TTabListBox* list = usa ? frmConfig->lstUSA : frmConfig->lstWorld;
        const int row = list->itemIndex();
        return QString(usa ? "USA: " : "WORLD: ") + (row < 0 ? QString() : list->item(row)->text());
    }

    static QStringList items(const TTabListBox* list)
    {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->item(i)->text();
        return items;
    }
};

TEST_F(FindByNamesTest, NativeNamesNamesInTheUsersLanguageAndEnglishNamesSelectTheIntendedPlaceFirst)
{
    open(1);
    struct Case {
        const char* typed;
        int page;  // where the typing starts
        const char* chosen;
    };
    const Case cases[] = {
        // English names: a whole name before a word further in ("tokyo" in
        // Nishi-Tokyo-shi, listed first); of equal matches the bigger place,
        // on whichever page it is.
        {"tokyo", UsaPage, "WORLD: Japan\tTokyo"},
        {"tokyo", WorldPage, "WORLD: Japan\tTokyo"},
        {"warsaw", UsaPage, "WORLD: Poland\tWarsaw"},
        {"paris", UsaPage, "WORLD: France\tParis"},
        {"frankfurt", WorldPage, "WORLD: Germany\tFrankfurt am Main"},
        // A city with its region says which one.
        {"warsaw in", WorldPage, "USA: IN\tWarsaw"},
        {"paris tx", UsaPage, "USA: TX\tParis"},
        // The place's own name and names in other languages.
        {"M\u00FCnchen", UsaPage, "WORLD: Germany\tMunich"},
        {"munchen", WorldPage, "WORLD: Germany\tMunich"},
        {"monaco di", UsaPage, "WORLD: Germany\tMunich"},
        {"Warschau", UsaPage, "WORLD: Poland\tWarsaw"},
        {"Warszawa", UsaPage, "WORLD: Poland\tWarsaw"},
        {"Lisboa", UsaPage, "WORLD: Portugal\tLisbon"},
        {"Den Haag", UsaPage, "WORLD: Netherlands\tThe Hague"},
        {"haag", UsaPage, "WORLD: Netherlands\tThe Hague"},
        {"\u6771\u4EAC", UsaPage, "WORLD: Japan\tTokyo"},
        {"\u897F\u6771\u4EAC", UsaPage, "WORLD: Japan\tNishi-Tokyo-shi"},
        // A country's name in a language the program does not speak now
        // finds nothing: the lists name countries in English and in the
        // user's language only.
        {"Deutschland", UsaPage, "USA: "},
    };
    for (const Case& c : cases) {
        find(c.page, QString::fromUtf8(c.typed));
        EXPECT_EQ(chosen(), QString::fromUtf8(c.chosen)) << "typed " << c.typed;
    }

    // Enter takes the place chosen, under the data file's key.
    find(UsaPage, QString::fromUtf8("\u6771\u4EAC"));
    QTest::keyClick(frmConfig->txtFind, Qt::Key_Return);
    settle();
    EXPECT_FALSE(frmConfig->isVisible());
    EXPECT_EQ(IniFile->readString("Locations", "Loc1", "(none)"), "WORLD|Japan|Tokyo");
    EXPECT_EQ(captionOf(1), "Tokyo - Japan");
}

TEST_F(FindByNamesTest, InTheUsersLanguageTheWorldListNamesTheCountriesAndOkStoresTheEnglishKey)
{
    ASSERT_TRUE(loadCatalogues(QLocale(QStringLiteral("de_DE")), {QStringLiteral(ZONARO_TEST_CATALOGUES)},
                               qtCatalogueFolder())
                    .startsWith(QLatin1String("de")));
    const std::string before = settingsText();
    open(2);
    frmConfig->VSIndexTab1->setCurrentIndex(WorldPage);
    settle();
    // In the order of the names shown; a country whose name is the same in
    // German stays as it is.
    EXPECT_EQ(
        items(frmConfig->lstWorld),
        (QStringList{"Deutschland\tBerlin", "Deutschland\tFrankfurt (Oder)", "Deutschland\tFrankfurt am Main",
                     "Deutschland\tMunich", "Frankreich\tParis", "Japan\tNishi-Tokyo-shi", "Japan\tTokyo",
                     "Niederlande\tThe Hague", "Polen\tWarsaw", "Portugal\tLisbon",
                     QString::fromUtf8("Vereinigtes K\u00F6nigreich\tLondon")}));
    EXPECT_EQ(settingsText(), before);

    struct Case {
        const char* typed;
        const char* chosen;
    };
    const Case cases[] = {
        {"deutschland", "WORLD: Deutschland\tBerlin"},  // the biggest place of the country
        {"germany", "WORLD: Deutschland\tBerlin"},  // English still
        {"polen warschau", "WORLD: Polen\tWarsaw"},
        {"vereinigtes k\u00F6nigreich london", "WORLD: Vereinigtes K\u00F6nigreich\tLondon"},
    };
    for (const Case& c : cases) {
        find(UsaPage, QString::fromUtf8(c.typed));
        EXPECT_EQ(chosen(), QString::fromUtf8(c.chosen)) << "typed " << c.typed;
    }
    // The key stored is the data file's, so settings files stay the same in
    // every language.
    QTest::keyClick(frmConfig->txtFind, Qt::Key_Return);
    settle();
    EXPECT_FALSE(frmConfig->isVisible());
    EXPECT_EQ(IniFile->readString("Locations", "Loc2", "(none)"), "WORLD|United Kingdom|London");
    EXPECT_EQ(captionOf(2), "London - United Kingdom");
}

TEST_F(FindByNamesTest, ADamagedNamesFileIsReportedOnceAndFindGoesOnWithTheRecordsNames)
{
    // The third line's population is no number.
    writeFileBytes(m_facts.exeDir + "NAMES.TXT",
                   "zonaro-names 1\nP\tWORLD|Japan|Tokyo\t8336599\tTokio\nP\tWORLD|Poland|Warsaw\tmany\n");
    Application* app = Application::instance();
    const int reports = app->reportCount();
    open(3);
    find(WorldPage, "tokyo");
    EXPECT_EQ(app->reportCount(), reports + 1);
    EXPECT_EQ(app->lastReport().toStdString(),
              "I/O error 22 reading " + m_facts.exeDir +
                  "NAMES.TXT: line 3: a population that is not a whole number from 0 to 4294967295");
    // Nothing of the file is taken, and it is not read again.
    EXPECT_EQ(chosen(), "WORLD: Japan\tTokyo");
    find(WorldPage, "tokio");
    EXPECT_EQ(chosen(), "WORLD: ");
    find(UsaPage, "warsaw");
    EXPECT_EQ(chosen(), "USA: IN\tWarsaw");  // equal matches, no populations: the page stays
    EXPECT_EQ(app->reportCount(), reports + 1);
    EXPECT_TRUE(frmConfig->isVisible());
}

}  // namespace
}  // namespace zonaro::test
