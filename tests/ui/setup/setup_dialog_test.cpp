// The Setup dialog in the running program: its form, when its lists fill,
// what OK, Enter, a double click and Esc do, and what it keeps between
// showings.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QAccessible>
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

#include "state/globals.h"
#include "controls/Tablist.h"
#include "locations/locations.h"
#include "platform/application.h"
#include "platform/errors.h"
#include "ui/Config.h"
#include "ui/find_component.h"
#include "support/location_files.h"
#include "support/program_fixture.h"

namespace zonaro::test {
namespace {

constexpr int UsaPage = 0;
constexpr int WorldPage = 1;
// The find row above the notebook makes the dialog this much higher.
constexpr int FindRow = 28;

class SetupDialogTest : public ProgramTest {
protected:
    SetupDialogTest()
    {
        // The six default places and a few more; "Z\xFCrich" is stored in
        // Windows-1252, as the data files store names.
        WriteLocationFile(facts_.exeDir + "USA.DAT", {{"IL", "Chicago", -60, 0},
                                                  {"IL", "Park Ridge", -60, 0},
                                                  {"NJ", "Parsippany", -50, 0},
                                                  {"OH", "Cleveland", -50, 0},
                                                  {"TX", "Dallas", -60, 0},
                                                  {"TX", "Houston", -60, 0},
                                                  {"WA", "Seattle", -80, 0},
                                                  // A "|" in a name makes a key that names no record.
                                                  {"WA", "Walla|Walla", -80, 0}});
        WriteLocationFile(facts_.exeDir + "WORLD.DAT", {{"Brazil", "S\xE3o Paulo", -30, 3},
                                                    {"Switzerland", "Z\xFCrich", 10, 4},
                                                    {"United Kingdom", "London", 0, 4}});
        Start();
    }

    // What the main window's Setup button does, without its wait.
    static void Open(int panel)
    {
        frmConfig->Tag = panel;
        frmConfig->show();
        frmConfig->raise();
        frmConfig->activateWindow();
        Settle();
    }

    static void ShowPage(int page)
    {
        frmConfig->VSIndexTab1->setCurrentIndex(page);
        Settle();
    }

    // OK runs as an event of its own after the click.
    static void PressOK()
    {
        frmConfig->cmdOK->click();
        Settle();
    }

    static TTabListBox* List(int page) { return page == UsaPage ? frmConfig->lstUSA : frmConfig->lstWorld; }

    static QStringList Items(const TTabListBox* list)
    {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->item(i)->text();
        return items;
    }

    static std::string Stored(const char* section, const std::string& key)
    {
        return IniFile->ReadString(section, key, "(none)");
    }

    static QPoint ItemCentre(TTabListBox* list, int row) { return list->visualItemRect(list->item(row)).center(); }
};

TEST_F(SetupDialogTest, FormHasItsComponentsWhereTheDesignPutsThem)
{
    ASSERT_NE(frmConfig, nullptr);
    EXPECT_FALSE(frmConfig->isVisible());
    EXPECT_EQ(frmConfig->windowTitle(), "Setup");
    EXPECT_EQ(frmConfig->size(), QSize(325, FindRow + 453));
    EXPECT_EQ(frmConfig->minimumSize(), frmConfig->maximumSize());
    const Qt::WindowFlags flags = frmConfig->windowFlags();
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_FALSE(flags & (Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowCloseButtonHint));

    QTabWidget* tabs = FindComponent<QTabWidget>(frmConfig, "VSIndexTab1");
    EXPECT_EQ(tabs->geometry(), QRect(0, FindRow, 325, 453));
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
        const QLabel* label = FindComponent<QLabel>(frmConfig, h.name);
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
    for (const ListDesign& l : {ListDesign{"lstUSA", "20", 56, UsaPage}, ListDesign{"lstWorld", "52", 146, WorldPage}}) {
        const auto* list = FindComponent<TTabListBox>(frmConfig, l.name);
        EXPECT_EQ(list->geometry(), QRect(16, 24, 281, 340)) << l.name;
        EXPECT_EQ(list->parentWidget(), tabs->widget(l.page)) << l.name;
        EXPECT_EQ(list->GetTabPercentages(), l.percentages) << l.name;
        EXPECT_EQ(list->TabStops(), std::vector<int>{l.cityStop}) << l.name;
        EXPECT_EQ(list->ItemHeight(), 13) << l.name;
        EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection) << l.name;
        EXPECT_FALSE(list->isSortingEnabled()) << l.name;
        EXPECT_EQ(list->font().pixelSize(), 11) << l.name;
    }

    auto* ok = FindComponent<QPushButton>(frmConfig, "cmdOK");
    auto* cancel = FindComponent<QPushButton>(frmConfig, "cmdCancel");
    EXPECT_EQ(ok->geometry(), QRect(48, FindRow + 408, 81, 33));
    EXPECT_EQ(cancel->geometry(), QRect(160, FindRow + 408, 81, 33));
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

TEST_F(SetupDialogTest, FocusStartsOnOkAndTabRunsOkCancelNotebook)
{
    Open(1);
    EXPECT_EQ(QApplication::focusWidget(), frmConfig->cmdOK);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), frmConfig->cmdCancel);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), frmConfig->VSIndexTab1->tabBar());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), frmConfig->lstUSA);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), frmConfig->txtFind);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), frmConfig->cmdOK);
}

TEST_F(SetupDialogTest, OpensCentredTheFirstTimeAndWhereItWasLeftAfterwards)
{
    Open(1);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(frmConfig->pos(), QPoint((screen.width() - 325) / 2, (screen.height() - FindRow - 453) / 2));
    frmConfig->cmdCancel->click();
    frmConfig->move(30, 40);
    Open(2);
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
    uint64_t reads = LocationRecordReads();
    Open(3);
    EXPECT_EQ(LocationRecordReads() - reads, 8u);
    EXPECT_EQ(Items(frmConfig->lstUSA),
              (QStringList{"IL\tChicago", "IL\tPark Ridge", "NJ\tParsippany", "OH\tCleveland", "TX\tDallas",
                           "TX\tHouston", "WA\tSeattle", "WA\tWalla|Walla"}));
    EXPECT_EQ(frmConfig->lstWorld->count(), 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    reads = LocationRecordReads();
    ShowPage(WorldPage);
    EXPECT_EQ(LocationRecordReads() - reads, 3u);
    EXPECT_EQ(Items(frmConfig->lstWorld), (QStringList{QString::fromUtf8("Brazil\tS\u00E3o Paulo"),
                                                       QString::fromUtf8("Switzerland\tZ\u00FCrich"),
                                                       "United Kingdom\tLondon"}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Neither list fills again: not on page changes, not on later showings.
    ShowPage(UsaPage);
    ShowPage(WorldPage);
    frmConfig->cmdCancel->click();
    Open(4);
    frmMain->activateWindow();
    Settle();
    frmConfig->activateWindow();
    Settle();
    EXPECT_EQ(LocationRecordReads() - reads, 3u);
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
    Open(1);
    QTabBar* tabs = frmConfig->VSIndexTab1->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(WorldPage).center());
    Settle();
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
        {2, WorldPage, 0, "WORLD|Brazil|S\xE3o Paulo", "Locations", "Loc2", QString::fromUtf8("S\u00E3o Paulo - Brazil"), -30},
        {3, UsaPage, 5, "USA|TX|Houston", "Locations", "Loc3", "Houston - TX", -60},
        {4, WorldPage, 2, "WORLD|United Kingdom|London", "Locations", "Loc4", "London - United Kingdom", 0},
        {5, UsaPage, 6, "USA|WA|Seattle", "Locations", "Loc5", "Seattle - WA", -80},
        {6, WorldPage, 1, "WORLD|Switzerland|Z\xFCrich", "Locations", "Loc6",
         QString::fromUtf8("Z\u00FCrich - Switzerland"), 10},
    };
    for (const Choice& c : choices) {
        SCOPED_TRACE("panel " + std::to_string(c.panel) + ", " + c.key);
        Open(c.panel);
        ShowPage(c.page);
        List(c.page)->SetItemIndex(c.row);
        PressOK();
        EXPECT_FALSE(frmConfig->isVisible());
        EXPECT_EQ(Stored(c.section, c.setting), c.key);
        EXPECT_EQ(Caption(c.panel), c.caption);
        // The slot holds the place found: its offset comes from the file.
        EXPECT_EQ(LocationSlots[static_cast<std::size_t>(c.panel)]->utc_offset, c.offset);
    }
    // Panel 0 is never stored under "Locations", nor the others under
    // "Options".
    EXPECT_EQ(Stored("Locations", "Loc0"), "(none)");
    EXPECT_EQ(Stored("Options", "Loc1"), "(none)");
}

TEST_F(SetupDialogTest, ALocalPlaceChosenReplacesTheComputersZoneOnPanelZeroAtTheNextTick)
{
    // The computer is in Tokyo: panel 0 shows its clock until a place is
    // chosen, and that place's record from the very next tick.
    ScopedComputerZone::Set("Asia/Tokyo");
    SetUtcTime(2025, 7, 1, 20, 31, 0);
    QTimer* timer = FindComponent<QTimer>(frmMain, "Timer1");
    frmMain->Timer1Timer(timer);
    ASSERT_EQ(Caption(0), "Local Time: JST");
    ASSERT_EQ(LocalFace(), ComputerClockFace());

    Open(0);
    ShowPage(UsaPage);
    List(UsaPage)->SetItemIndex(1);
    PressOK();
    EXPECT_EQ(Caption(0), "Local: Park Ridge - IL");
    frmMain->Timer1Timer(timer);
    EXPECT_EQ(LocalFace(), "1-Jul-2025|3:31 PM|1-Jul-2025  3:31 PM");
    EXPECT_TRUE(frmMain->PanelToolTip(0).startsWith("UTC-6:00\n")) << frmMain->PanelToolTip(0).toStdString();
    EXPECT_EQ(Caption(0), "Local: Park Ridge - IL");
}

TEST_F(SetupDialogTest, OkEnterOrADoubleClickOnEmptySpaceWithNothingSelectedChangesNothing)
{
    Open(2);
    const std::string before = Settings();
    const QString caption = Caption(2);
    TTabListBox* list = frmConfig->lstUSA;
    PressOK();
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Return);
    Settle();
    const QPoint empty(20, list->visualItemRect(list->item(list->count() - 1)).bottom() + 30);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, empty);
    Settle();
    EXPECT_TRUE(frmConfig->isVisible());
    EXPECT_EQ(list->ItemIndex(), -1);
    EXPECT_EQ(Settings(), before);
    EXPECT_EQ(Caption(2), caption);
}

TEST_F(SetupDialogTest, TheActivePageChoosesTheListWhateverWasClickedLast)
{
    Open(2);
    frmConfig->lstUSA->SetItemIndex(4);
    ShowPage(WorldPage);
    const std::string before = Settings();
    PressOK();  // the world list has no selection
    EXPECT_TRUE(frmConfig->isVisible());
    EXPECT_EQ(Settings(), before);
}

TEST_F(SetupDialogTest, EscapeHidesTheDialogAndStoresNothing)
{
    Open(5);
    frmConfig->lstUSA->SetItemIndex(4);
    const std::string before = Settings();
    QTest::keyClick(frmConfig->lstUSA, Qt::Key_Escape);
    EXPECT_FALSE(frmConfig->isVisible());
    EXPECT_EQ(Settings(), before);
    EXPECT_EQ(Caption(5), "Seattle - WA");
}

TEST_F(SetupDialogTest, ADoubleClickOnAPlaceSelectsAndAppliesIt)
{
    Open(3);
    QTest::mouseDClick(frmConfig->lstUSA->viewport(), Qt::LeftButton, {}, ItemCentre(frmConfig->lstUSA, 0));
    Settle();
    EXPECT_FALSE(frmConfig->isVisible());
    EXPECT_EQ(Stored("Locations", "Loc3"), "USA|IL|Chicago");
    EXPECT_EQ(Caption(3), "Chicago - IL");
}

TEST_F(SetupDialogTest, TypingJumpsToTheFirstPlaceOfARegionAndEnterAppliesIt)
{
    Open(4);
    frmConfig->lstUSA->setFocus();
    QTest::keyClicks(frmConfig->lstUSA, "TX");
    EXPECT_EQ(frmConfig->lstUSA->ItemIndex(), 4);
    QTest::keyClick(frmConfig->lstUSA, Qt::Key_Return);
    Settle();
    EXPECT_FALSE(frmConfig->isVisible());
    EXPECT_EQ(Stored("Locations", "Loc4"), "USA|TX|Dallas");
}

TEST_F(SetupDialogTest, PageAndSelectionLastFromOneShowingToTheNext)
{
    Open(2);
    ShowPage(WorldPage);
    frmConfig->lstWorld->SetItemIndex(2);
    PressOK();
    ASSERT_EQ(Caption(2), "London - United Kingdom");

    // Opened for panel 4, the dialog shows what it showed for panel 2, and
    // OK at once gives panel 4 that place.
    Open(4);
    EXPECT_EQ(frmConfig->VSIndexTab1->currentIndex(), WorldPage);
    EXPECT_EQ(frmConfig->lstWorld->ItemIndex(), 2);
    PressOK();
    EXPECT_EQ(Stored("Locations", "Loc4"), "WORLD|United Kingdom|London");
    EXPECT_EQ(Caption(4), "London - United Kingdom");
}

TEST_F(SetupDialogTest, ASecondSetupClickTurnsTheDialogToTheOtherPanel)
{
    const QString captionOf5 = Caption(5);
    bool chosen = false;
    QTimer::singleShot(0, [&] {
        Settle();  // the activation that fills the list
        frmConfig->lstUSA->SetItemIndex(5);
        QTimer::singleShot(0, [&] {
            EXPECT_EQ(frmConfig->Tag, 3);
            PressOK();
            chosen = !frmConfig->isVisible();
            frmConfig->hide();  // ends both waits, whatever went wrong
        });
        FindComponent<QPushButton>(frmMain, "cmdSetup3")->click();
    });
    FindComponent<QPushButton>(frmMain, "cmdSetup5")->click();
    EXPECT_TRUE(chosen);
    EXPECT_FALSE(frmConfig->isVisible());
    EXPECT_EQ(Stored("Locations", "Loc3"), "USA|TX|Houston");
    EXPECT_EQ(Caption(3), "Houston - TX");
    EXPECT_EQ(Caption(5), captionOf5);
    EXPECT_EQ(Stored("Locations", "Loc5"), "USA|WA|Seattle");
}

TEST_F(SetupDialogTest, AFailedFillIsReportedRestoresTheCursorAndFillsAtTheNextActivation)
{
    TApplication* app = TApplication::Instance();
    const int reports = app->ReportCount();
    CloseDataFile(*UsaFile);
    Open(1);
    EXPECT_EQ(app->ReportCount(), reports + 1);
    EXPECT_EQ(app->LastReport().toStdString(), EInOutError(103).Message());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(frmConfig->lstUSA->count(), 0);

    OpenDataFile(facts_.exeDir + "USA.DAT", *UsaFile);
    frmMain->activateWindow();
    Settle();
    frmConfig->activateWindow();
    Settle();
    EXPECT_EQ(frmConfig->lstUSA->count(), 8);
}

// A window manager gives the focus back to the dialog when a report box
// closes. That is no new activation of the dialog: a fill that fails before
// its first place is reported once, not again each time its report closes.
TEST_F(SetupDialogTest, AFillThatFailsIsReportedOnceNotAgainWhenItsReportCloses)
{
    TApplication* app = TApplication::Instance();
    const int reports = app->ReportCount();
    CloseDataFile(*UsaFile);
    app->SetReportsInMessageBox(true);
    // Each report is closed a while after it shows, as a person would.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    });
    closer.start(300);
    Open(1);
    QTest::qWait(1500);
    // No report can be open here: each one runs its own loop inside qWait.
    app->SetReportsInMessageBox(false);
    closer.stop();
    EXPECT_EQ(app->ReportCount(), reports + 1);
    EXPECT_TRUE(frmConfig->isVisible());
}

TEST_F(SetupDialogTest, AKeyThatNamesNoRecordIsStoredAllTheSameUnderAnEmptyName)
{
    Open(6);
    frmConfig->lstUSA->SetItemIndex(7);
    PressOK();
    EXPECT_FALSE(frmConfig->isVisible());
    EXPECT_EQ(Stored("Locations", "Loc6"), "USA|WA|Walla|Walla");
    EXPECT_EQ(Caption(6), " - ");
    EXPECT_EQ(LocationSlots[6]->city, "");
    EXPECT_EQ(LocationSlots[6]->region, "");
}

TEST_F(SetupDialogTest, AFailedSettingsWriteIsReportedAfterSlotAndCaptionChangedAndTheDialogStaysOpen)
{
    Open(1);
    frmConfig->lstUSA->SetItemIndex(5);
    // A file where the settings folder was: the write cannot succeed.
    std::filesystem::remove_all(dir_.path() / "config");
    WriteFileBytes(dir_.file("config"), "not a folder");
    TApplication* app = TApplication::Instance();
    const int reports = app->ReportCount();
    PressOK();
    EXPECT_EQ(app->ReportCount(), reports + 1);
    EXPECT_TRUE(app->LastReport().startsWith("Unable to write to")) << app->LastReport().toStdString();
    EXPECT_EQ(Caption(1), "Houston - TX");
    EXPECT_EQ(LocationSlots[1]->city, "Houston");
    EXPECT_TRUE(frmConfig->isVisible());
}

// ---- Finding a place ------------------------------------------------------------

class FindPlaceTest : public SetupDialogTest {
protected:
    static void Type(const char* text)
    {
        frmConfig->txtFind->setFocus();
        QTest::keyClicks(frmConfig->txtFind, QString::fromUtf8(text));
        Settle();
    }

    static void ClearField()
    {
        frmConfig->txtFind->setFocus();
        frmConfig->txtFind->selectAll();
        QTest::keyClick(frmConfig->txtFind, Qt::Key_Backspace);
        Settle();
    }

    // The lines a list shows, in order.
    static QStringList Shown(const TTabListBox* list)
    {
        QStringList shown;
        for (int i = 0; i < list->count(); ++i)
            if (!list->isRowHidden(i))
                shown << list->item(i)->text();
        return shown;
    }

    static QString Selected(const TTabListBox* list)
    {
        const int row = list->ItemIndex();
        return row < 0 ? QString() : list->item(row)->text();
    }

    static QString Accessible(QWidget* widget, QAccessible::Text what)
    {
        return QAccessible::queryAccessibleInterface(widget)->text(what);
    }
};

TEST_F(FindPlaceTest, TheFindRowLiesAboveTheNotebookWithAMnemonicOfItsOwn)
{
    Open(1);
    const QLabel* label = FindComponent<QLabel>(frmConfig, "lblFind");
    auto* field = FindComponent<QLineEdit>(frmConfig, "txtFind");
    const QLabel* count = FindComponent<QLabel>(frmConfig, "lblFindCount");
    EXPECT_EQ(label->text(), "&Find:");
    EXPECT_EQ(label->buddy(), field);
    for (const QWidget* w : {static_cast<const QWidget*>(label), static_cast<const QWidget*>(field),
                             static_cast<const QWidget*>(count)}) {
        EXPECT_EQ(w->parentWidget(), frmConfig) << w->objectName().toStdString();
        EXPECT_LE(w->geometry().bottom(), FindRow) << w->objectName().toStdString();
        EXPECT_GE(w->geometry().left(), 16) << w->objectName().toStdString();
    }
    EXPECT_LT(label->geometry().right(), field->geometry().left());
    EXPECT_LT(field->geometry().right(), count->geometry().left());
    EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance("Find:"), label->width());
    EXPECT_LE(QFontMetrics(count->font()).horizontalAdvance("50000 places"), count->width());

    // Alt+F reaches the field from anywhere; the other mnemonics stay the buttons'.
    QStringList mnemonics;
    for (const QString& text : {label->text(), frmConfig->cmdOK->text(), frmConfig->cmdCancel->text(),
                                frmConfig->VSIndexTab1->tabText(0), frmConfig->VSIndexTab1->tabText(1)})
        if (const qsizetype amp = text.indexOf('&'); amp >= 0)
            mnemonics << text.mid(amp + 1, 1).toLower();
    EXPECT_EQ(mnemonics, (QStringList{"f", "o", "a"}));
    frmConfig->lstUSA->setFocus();
    QTest::keyClick(frmConfig->lstUSA, Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), field);

    // A screen reader hears the field's name and how many places show.
    EXPECT_FALSE(Accessible(field, QAccessible::Name).isEmpty());
    EXPECT_EQ(count->text(), "8 places");
    EXPECT_EQ(Accessible(field, QAccessible::Description), "8 places");
}

TEST_F(FindPlaceTest, TypingShowsTheMatchesSelectsTheFirstAndDownAndUpMoveThroughThem)
{
    Open(1);
    frmConfig->lstUSA->SetItemIndex(6);  // Seattle
    Type("pa");
    EXPECT_EQ(Shown(frmConfig->lstUSA), (QStringList{"IL\tPark Ridge", "NJ\tParsippany"}));
    EXPECT_EQ(Shown(frmConfig->lstWorld), (QStringList{QString::fromUtf8("Brazil\tS\u00E3o Paulo")}));
    EXPECT_EQ(Selected(frmConfig->lstUSA), "IL\tPark Ridge");
    EXPECT_EQ(frmConfig->lblFindCount->text(), "2 places");
    EXPECT_EQ(Accessible(frmConfig->txtFind, QAccessible::Description), "2 places");

    // Down and Up go through the lines shown; the typing goes on in the field.
    QTest::keyClick(frmConfig->txtFind, Qt::Key_Down);
    EXPECT_EQ(Selected(frmConfig->lstUSA), "NJ\tParsippany");
    QTest::keyClick(frmConfig->txtFind, Qt::Key_Down);
    EXPECT_EQ(Selected(frmConfig->lstUSA), "NJ\tParsippany");
    QTest::keyClick(frmConfig->txtFind, Qt::Key_Up);
    EXPECT_EQ(Selected(frmConfig->lstUSA), "IL\tPark Ridge");
    QTest::keyClick(frmConfig->txtFind, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), frmConfig->txtFind);
    Type("rk");
    EXPECT_EQ(Shown(frmConfig->lstUSA), (QStringList{"IL\tPark Ridge"}));
    EXPECT_EQ(Selected(frmConfig->lstUSA), "IL\tPark Ridge");
    EXPECT_EQ(frmConfig->lblFindCount->text(), "1 place");

    // Clearing the field shows every line again, the chosen one still chosen.
    ClearField();
    EXPECT_EQ(Shown(frmConfig->lstUSA), Items(frmConfig->lstUSA));
    EXPECT_EQ(Shown(frmConfig->lstWorld), Items(frmConfig->lstWorld));
    EXPECT_EQ(Selected(frmConfig->lstUSA), "IL\tPark Ridge");
    EXPECT_EQ(frmConfig->lblFindCount->text(), "8 places");
}

TEST_F(FindPlaceTest, APageWithoutAMatchTurnsToTheOtherAndEnterStoresTheFirstMatch)
{
    Open(2);
    EXPECT_EQ(frmConfig->lstWorld->count(), 0);
    // The field taking the focus fills the world list, for the search to
    // come; once, as a page change would.
    const uint64_t reads = LocationRecordReads();
    frmConfig->txtFind->setFocus();
    Settle();
    EXPECT_EQ(frmConfig->lstWorld->count(), 3);
    Type("ZURICH");
    EXPECT_EQ(LocationRecordReads() - reads, 3u);
    EXPECT_EQ(frmConfig->VSIndexTab1->currentIndex(), WorldPage);
    EXPECT_EQ(Shown(frmConfig->lstUSA), QStringList{});
    EXPECT_EQ(frmConfig->lblFindCount->text(), "1 place");
    QTest::keyClick(frmConfig->txtFind, Qt::Key_Return);
    Settle();
    EXPECT_FALSE(frmConfig->isVisible());
    EXPECT_EQ(Stored("Locations", "Loc2"), "WORLD|Switzerland|Z\xFC" "rich");
    EXPECT_EQ(Caption(2), QString::fromUtf8("Z\u00FCrich - Switzerland"));

    // The field and what it found last to the next showing; a match on the
    // U.S. page alone turns back to it.
    Open(3);
    EXPECT_EQ(frmConfig->txtFind->text(), "ZURICH");
    EXPECT_EQ(frmConfig->VSIndexTab1->currentIndex(), WorldPage);
    ClearField();
    EXPECT_EQ(frmConfig->VSIndexTab1->currentIndex(), WorldPage);
    Type("houston");
    EXPECT_EQ(frmConfig->VSIndexTab1->currentIndex(), UsaPage);
    QTest::keyClick(frmConfig->txtFind, Qt::Key_Enter, Qt::KeypadModifier);
    Settle();
    EXPECT_EQ(Stored("Locations", "Loc3"), "USA|TX|Houston");
    EXPECT_EQ(Caption(3), "Houston - TX");
}

TEST_F(FindPlaceTest, NoMatchAnywhereLeavesThePageAndNothingForEnterToTake)
{
    Open(4);
    const std::string before = Settings();
    Type("atlantis");
    EXPECT_EQ(frmConfig->VSIndexTab1->currentIndex(), UsaPage);
    EXPECT_EQ(Shown(frmConfig->lstUSA), QStringList{});
    EXPECT_EQ(frmConfig->lstUSA->ItemIndex(), -1);
    EXPECT_EQ(frmConfig->lblFindCount->text(), "No places");
    QTest::keyClick(frmConfig->txtFind, Qt::Key_Return);
    Settle();
    EXPECT_TRUE(frmConfig->isVisible());
    EXPECT_EQ(Settings(), before);
    // Esc in the field is Cancel.
    QTest::keyClick(frmConfig->txtFind, Qt::Key_Escape);
    EXPECT_FALSE(frmConfig->isVisible());
    EXPECT_EQ(Settings(), before);
}

// The list's own type-ahead goes by the first column of every line; it
// must not choose a line the search hides, which Enter would then store.
TEST_F(FindPlaceTest, TypeAheadInTheListPassesOverTheLinesTheSearchHides)
{
    Open(4);
    Type("houston");
    EXPECT_EQ(Shown(frmConfig->lstUSA), QStringList{"TX\tHouston"});
    frmConfig->lstUSA->setFocus();
    for (const char* typed : {"w", "wa", "i", "t"}) {
        QTest::keyClicks(frmConfig->lstUSA, typed);
        EXPECT_EQ(Selected(frmConfig->lstUSA), "TX\tHouston") << "typed " << typed;
    }
    QTest::keyClick(frmConfig->lstUSA, Qt::Key_Return);
    Settle();
    EXPECT_EQ(Stored("Locations", "Loc4"), "USA|TX|Houston");
}

TEST_F(FindPlaceTest, CtrlTabAndCtrlPageKeysSwitchPagesWhereverTheFocusIs)
{
    Open(1);
    struct Keys {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Keys forward[] = {{"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier},
                            {"Ctrl+PgDn", Qt::Key_PageDown, Qt::ControlModifier},
                            {"Ctrl+PgDn on the keypad", Qt::Key_PageDown, Qt::ControlModifier | Qt::KeypadModifier}};
    const Keys backward[] = {{"Ctrl+Shift+Tab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier},
                             {"Ctrl+PgUp", Qt::Key_PageUp, Qt::ControlModifier}};
    const auto focusOn = [](const char* name) -> QWidget* {
        const QString which = QString::fromLatin1(name);
        if (which == "list")
            return List(frmConfig->VSIndexTab1->currentIndex());
        if (which == "tabs")
            return frmConfig->VSIndexTab1->tabBar();
        return FindComponent<QWidget>(frmConfig, which);
    };
    for (const char* focus : {"txtFind", "cmdOK", "cmdCancel", "tabs", "list"}) {
        for (const Keys& k : forward) {
            for (const int expected : {WorldPage, UsaPage}) {  // and round again
                QWidget* widget = focusOn(focus);
                widget->setFocus();
                QTest::keyClick(widget, k.key, k.modifiers);
                Settle();
                EXPECT_EQ(frmConfig->VSIndexTab1->currentIndex(), expected) << k.name << " in " << focus;
            }
        }
        for (const Keys& k : backward) {
            for (const int expected : {WorldPage, UsaPage}) {
                QWidget* widget = focusOn(focus);
                widget->setFocus();
                QTest::keyClick(widget, k.key, k.modifiers);
                Settle();
                EXPECT_EQ(frmConfig->VSIndexTab1->currentIndex(), expected) << k.name << " in " << focus;
            }
        }
    }
    // Page keys without Ctrl stay the widgets' own.
    frmConfig->txtFind->setFocus();
    QTest::keyClick(frmConfig->txtFind, Qt::Key_PageDown);
    QTest::keyClick(frmConfig->txtFind, Qt::Key_PageDown, Qt::ShiftModifier | Qt::ControlModifier);
    Settle();
    EXPECT_EQ(frmConfig->VSIndexTab1->currentIndex(), UsaPage);
    EXPECT_TRUE(frmConfig->isVisible());
}

// As for the fill at an activation: the focus coming back to the field when
// the report closes brings no second try and no second report.
TEST_F(FindPlaceTest, AFillThatFailsWhenTheFieldTakesTheFocusIsReportedOnce)
{
    Open(1);
    TApplication* app = TApplication::Instance();
    const int reports = app->ReportCount();
    CloseDataFile(*WorldFile);
    app->SetReportsInMessageBox(true);
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    });
    closer.start(300);
    // Focus given to a window not active yet arrives only with its
    // activation, which is no user's choice of the field.
    ASSERT_TRUE(QTest::qWaitFor([] { return frmConfig->isActiveWindow(); }, 10000));
    frmConfig->txtFind->setFocus(Qt::ShortcutFocusReason);
    QTest::qWait(1500);
    app->SetReportsInMessageBox(false);
    closer.stop();
    EXPECT_EQ(app->ReportCount(), reports + 1);
    EXPECT_EQ(app->LastReport().toStdString(), EInOutError(103).Message());
    EXPECT_EQ(frmConfig->lstWorld->count(), 0);
    EXPECT_TRUE(frmConfig->isVisible());
}

} // namespace
} // namespace zonaro::test
