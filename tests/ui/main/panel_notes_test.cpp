// What the panels tell beside their time, in the running program: names of
// the user's own, through the Setup dialog and the settings file; the
// difference from panel 0 and the next clock change in the tooltip and the
// accessible description; working hours and night on the time labels.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "controls/Tablist.h"
#include "state/globals.h"
#include "support/contrast.h"
#include "support/program_fixture.h"
#include "ui/Config.h"
#include "ui/clock_label.h"
#include "ui/find_component.h"

namespace zonaro::test {
namespace {

// The US rule fixed as the computer's zone, so that any tz database agrees.
constexpr const char* ChicagoRule = "CST6CDT,M3.2.0,M11.1.0";

const std::string DefaultPlaces =
    "[Locations]\n"
    "Loc1=USA|IL|Park Ridge\nLoc2=USA|NJ|Parsippany\nLoc3=USA|OH|Cleveland\n"
    "Loc4=USA|TX|Dallas\nLoc5=USA|WA|Seattle\nLoc6=WORLD|United Kingdom|London\n";

QString description(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

QGroupBox* frame(int panel)
{
    return findComponent<QGroupBox>(frmMain, QStringLiteral("frame%1").arg(panel));
}

ClockLabel* timeLabel(int panel)
{
    return findComponent<ClockLabel>(frmMain, QStringLiteral("lblTime%1").arg(panel));
}

// The panel's drawing where the time label's symbol goes.
QImage markImage(int panel)
{
    return frame(panel)->grab(timeLabel(panel)->markRect()).toImage();
}

int pixelsLike(const QImage& image, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += QColor(image.pixel(x, y)) == colour;
    return count;
}

QColor lightestPixel(const QImage& image)
{
    QColor lightest(Qt::black);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (relativeLuminance(QColor(image.pixel(x, y))) > relativeLuminance(lightest))
                lightest = QColor(image.pixel(x, y));
    return lightest;
}

class PanelNotesTest : public ProgramTest {
protected:
    static void tick() { frmMain->Timer1Timer(frmMain); }

    static void open(int panel)
    {
        frmConfig->Tag = panel;
        frmConfig->show();
        frmConfig->activateWindow();
        settle();
    }

    static void pressOk()
    {
        frmConfig->cmdOK->click();
        settle();
    }

    // The texts of the message boxes shown meanwhile, each closed as it
    // shows.
    class MessageBoxes {
    public:
        MessageBoxes()
        {
            QObject::connect(&m_timer, &QTimer::timeout, [this] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    texts.push_back(box->text().toStdString());
                    box->close();
                }
            });
            m_timer.start(20);
        }
        std::vector<std::string> texts;

    private:
        QTimer m_timer;
    };
};

TEST_F(PanelNotesTest, NamesInAnyScriptComeBackAsTypedAndLeaveTheRestOfTheFileAlone)
{
    const std::string settings = "; clocks of the family\n[Options]\n24Hour=N\nColour=blue\n" +
        DefaultPlaces +
        "[Names]\n"
        "Local=\xE3\x82\x8F\xE3\x81\x9F\xE3\x81\x97\n"  // わたし
        "Loc2=Mum \xF0\x9F\x8C\xB8\n"  // a blossom
        "Loc3=\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0 & Co\n"  // Москва
        "Loc4=\xD9\x85\xD9\x83\xD8\xAA\xD8\xA8\n"  // مكتب
        "Loc7=never read\n";
    writeSettings(settings);
    start();
    EXPECT_EQ(captionOf(0), QString::fromUtf8("\xE3\x82\x8F\xE3\x81\x9F\xE3\x81\x97"));
    EXPECT_EQ(captionOf(1), "Park Ridge - IL");
    EXPECT_EQ(captionOf(2), QString::fromUtf8("Mum \xF0\x9F\x8C\xB8"));
    EXPECT_EQ(captionOf(3), QString::fromUtf8("\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0 & Co"));
    EXPECT_EQ(captionOf(4), QString::fromUtf8("\xD9\x85\xD9\x83\xD8\xAA\xD8\xA8"));
    // The place's own caption leads the tooltip, and what a screen reader
    // hears of the panel.
    EXPECT_TRUE(
        frmMain->panelToolTip(0).startsWith("Local Time: CST/CDT\nUTC-5:00, daylight saving time now\n"))
        << frmMain->panelToolTip(0).toStdString();
    EXPECT_TRUE(frmMain->panelToolTip(2).startsWith("Parsippany - NJ\nUTC-4:00, daylight saving time now\n"));
    EXPECT_TRUE(frmMain->panelToolTip(1).startsWith("UTC-5:00, daylight saving time now\n"));
    EXPECT_EQ(description(frame(2)), frmMain->panelToolTip(2));
    EXPECT_EQ(settingsText(), settings);

    // A new name for panel 5, with a place chosen in the dialog; the field
    // is reached by its mnemonic.
    open(5);
    EXPECT_EQ(frmConfig->txtName->text(), "");
    QTest::keyClick(frmConfig->cmdOK, Qt::Key_N, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), frmConfig->txtName);
    const QString oma = QString::fromUtf8("Oma \xF0\x9F\x91\xB5\xF0\x9F\x8F\xBD \xE6\x9D\xB1\xE4\xBA\xAC");
    frmConfig->txtName->setText(QStringLiteral("  ") + oma + QStringLiteral(" "));
    frmConfig->lstUSA->setItemIndex(5);  // Seattle
    pressOk();
    EXPECT_FALSE(frmConfig->isVisible());
    EXPECT_EQ(captionOf(5), oma);
    EXPECT_TRUE(frmMain->panelToolTip(5).startsWith("Seattle - WA\n"));
    std::string expected = settings;
    expected += "Loc5=" + oma.toStdString() + "\n";
    EXPECT_EQ(settingsText(), expected);

    // The dialog shows each panel's name; an empty one gives the place's
    // caption back. Seattle, still selected, was chosen for panel 5: panel
    // 2 keeps its own place.
    open(2);
    EXPECT_EQ(frmConfig->txtName->text(), QString::fromUtf8("Mum \xF0\x9F\x8C\xB8"));
    frmConfig->txtName->clear();
    pressOk();
    EXPECT_EQ(captionOf(2), "Parsippany - NJ");
    EXPECT_TRUE(frmMain->panelToolTip(2).startsWith("UTC-4:00, daylight saving time now\n"));

    // And all of it again at the next start.
    shutDown();
    start();
    EXPECT_EQ(captionOf(5), oma);
    EXPECT_EQ(captionOf(2), "Parsippany - NJ");
    EXPECT_EQ(captionOf(3), QString::fromUtf8("\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0 & Co"));
}

TEST_F(PanelNotesTest, WithoutNamesTheSettingsFileGetsNoNamesSection)
{
    start();
    const std::string before = settingsText();
    open(3);
    frmConfig->lstUSA->setItemIndex(5);
    pressOk();
    EXPECT_EQ(captionOf(3), "Seattle - WA");
    EXPECT_EQ(settingsText().find("[Names]"), std::string::npos) << settingsText();
}

TEST_F(PanelNotesTest, ANameLongerThanSixtyCharactersIsRefusedWithAClearMessage)
{
    start();
    const std::string before = settingsText();
    open(4);
    frmConfig->lstUSA->setItemIndex(4);
    {
        MessageBoxes boxes;
        frmConfig->txtName->setText(QString(61, QChar('x')));
        pressOk();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.texts.empty(); }, 10000));
        settle();
        EXPECT_EQ(boxes.texts[0],
                  "A panel's name can have at most 60 characters; this one has 61. Please make it shorter.");
    }
    EXPECT_TRUE(frmConfig->isVisible());
    EXPECT_EQ(frmConfig->focusWidget(), frmConfig->txtName);
    EXPECT_EQ(captionOf(4), "Dallas - TX");
    EXPECT_EQ(settingsText(), before);

    // Sixty characters are taken, emoji counted as one each.
    QString sixty;
    for (int i = 0; i < 60; ++i)
        sixty += QString::fromUtf8("\xF0\x9F\x98\x80");
    frmConfig->txtName->setText(sixty);
    pressOk();
    EXPECT_FALSE(frmConfig->isVisible());
    EXPECT_EQ(captionOf(4), sixty);
    EXPECT_EQ(IniFile->readString("Names", "Loc4", ""), sixty.toStdString());

    // Pasted tabs and line breaks become blanks.
    open(4);
    frmConfig->txtName->setText("Aunt\tMay\nand Ben");
    pressOk();
    EXPECT_EQ(captionOf(4), "Aunt May and Ben");
    EXPECT_EQ(IniFile->readString("Names", "Loc4", ""), "Aunt May and Ben");
}

// A stored name with control characters or characters that steer its
// direction shows without them (a control as a space, a steering character
// dropped), and OK with nothing changed leaves its stored text as it is; a
// steering character typed or pasted into the field goes at once.
TEST_F(PanelNotesTest, ANameShowsWithoutControlOrDirectionCharactersAndAnUnchangedOkKeepsItsText)
{
    const std::string settings = "[Options]\n24Hour=N\n" + DefaultPlaces +
        "[Names]\n"
        "Loc1=Tab\there\x01\n"
        "Loc2=\xE2\x80\xAE"
        "olleH\n"  // a right-to-left override, then "olleH"
        "Loc3=Mum \xE2\x81\xA7\xD9\x85\xD9\x83\xD8\xAA\xD8\xA8\xE2\x81\xA9\n"  // مكتب in an isolate
        "Loc4=\x1B[31mRed\n";
    writeSettings(settings);
    start();
    const struct {
        int panel;
        QString shown;
    } names[] = {
        {1, QStringLiteral("Tab here")},
        {2, QStringLiteral("olleH")},
        {3, QString::fromUtf8("Mum \xD9\x85\xD9\x83\xD8\xAA\xD8\xA8")},
        {4, QStringLiteral("[31mRed")},
    };
    for (const auto& name : names) {
        SCOPED_TRACE(name.panel);
        EXPECT_EQ(captionOf(name.panel), name.shown);
        open(name.panel);
        EXPECT_EQ(frmConfig->txtName->text(), name.shown);
        pressOk();
        EXPECT_EQ(captionOf(name.panel), name.shown);
        frmConfig->hide();
    }
    EXPECT_EQ(settingsText(), settings);

    open(5);
    frmConfig->txtName->setFocus();
    // Key by key, as a keyboard or an input method types them.
    for (const QChar c : QString::fromUtf8("\xE2\x80\xAE"
                                           "Mum\xE2\x80\x8F")) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(frmConfig->txtName, &press);
    }
    EXPECT_EQ(frmConfig->txtName->text(), "Mum");
    frmConfig->txtName->setText(QString::fromUtf8("Oma\xE2\x80\xAD"));
    pressOk();
    EXPECT_EQ(captionOf(5), "Oma");
    EXPECT_EQ(IniFile->readString("Names", "Loc5", ""), "Oma");
}

// The lists keep their lines from one showing to the next, for whichever
// panel they served: a new name alone does not take the line still
// selected, nor does it need one.
TEST_F(PanelNotesTest, ANewNameAloneKeepsThePanelsPlaceAndStoresOnlyTheName)
{
    start();
    // Nothing selected yet: the name goes in all the same.
    open(3);
    ASSERT_EQ(frmConfig->lstUSA->itemIndex(), -1);
    frmConfig->txtName->setText("Office");
    pressOk();
    EXPECT_FALSE(frmConfig->isVisible());
    EXPECT_EQ(captionOf(3), "Office");
    EXPECT_TRUE(frmMain->panelToolTip(3).startsWith("Cleveland - OH\n"))
        << frmMain->panelToolTip(3).toStdString();

    // Seattle for panel 2, left selected.
    open(2);
    frmConfig->lstUSA->setItemIndex(5);
    pressOk();
    ASSERT_EQ(captionOf(2), "Seattle - WA");
    const std::string before = settingsText();

    struct Rename {
        int panel;
        const char* name;
        QString placeCaption;
    };
    for (const Rename& r : {Rename{4, "Mum", "Dallas - TX"}, Rename{0, "Home", "Local Time: CST/CDT"}}) {
        SCOPED_TRACE(r.panel);
        open(r.panel);
        ASSERT_EQ(frmConfig->lstUSA->itemIndex(), 5);
        frmConfig->txtName->setText(r.name);
        pressOk();
        EXPECT_FALSE(frmConfig->isVisible());
        EXPECT_EQ(captionOf(r.panel), r.name);
        EXPECT_TRUE(frmMain->panelToolTip(r.panel).startsWith(r.placeCaption + "\n"))
            << frmMain->panelToolTip(r.panel).toStdString();
    }
    EXPECT_EQ(LocationSlots[4]->city, "Dallas");
    EXPECT_TRUE(localIsComputerZone);
    // The places' keys are as they were, to the byte; only the names came.
    const std::string after = settingsText();
    const std::string names = "[Names]\nLoc3=Office\nLoc4=Mum\nLocal=Home\n";
    EXPECT_EQ(after, before.substr(0, before.find("[Names]")) + names) << after;
    EXPECT_EQ(before.substr(before.find("[Names]")), "[Names]\nLoc3=Office\n");

    // Clearing a name alone gives back the caption of the panel's own place.
    open(4);
    frmConfig->txtName->clear();
    pressOk();
    EXPECT_EQ(captionOf(4), "Dallas - TX");
    EXPECT_EQ(IniFile->readString("Locations", "Loc4", ""), "USA|TX|Dallas");
}

// Whatever puts a line before OK in this showing is a choice, and a new
// name then comes with the place; what only moves the focus, or leaves no
// line, is none.
TEST_F(PanelNotesTest, ANewNameWithAPlaceChosenInTheSameShowingStoresBoth)
{
    start();
    // Both lists filled, and a line in each left from an earlier use.
    open(0);
    frmConfig->VSIndexTab1->setCurrentIndex(1);
    settle();
    frmConfig->cmdCancel->click();
    const auto leaveLines = [] {
        frmConfig->txtFind->clear();
        frmConfig->VSIndexTab1->setCurrentIndex(0);
        settle();
        frmConfig->lstUSA->setItemIndex(1);  // Park Ridge
        frmConfig->lstWorld->setItemIndex(0);  // Sao Paulo
    };

    // Each on a panel of another place than the lines left.
    TTabListBox* usa = frmConfig->lstUSA;
    struct Choice {
        const char* what;
        int panel;
        std::function<void()> act;
        std::string key;  // stored for the panel afterwards
        QString placeCaption;
    };
    const std::vector<Choice> choices{
        {"a press on the line already selected", 3,
         [usa] {
             QTest::mouseClick(usa->viewport(), Qt::LeftButton, {},
                               usa->visualItemRect(usa->item(1)).center());
         },
         "USA|IL|Park Ridge", "Park Ridge - IL"},
        {"Down in the list", 4,
         [usa] {
             usa->setFocus();
             QTest::keyClick(usa, Qt::Key_Down);
         },
         "USA|NJ|Parsippany", "Parsippany - NJ"},
        // Its first matches are the lines selected already, in both lists.
        {"a search", 5,
         [] {
             frmConfig->txtFind->setFocus();
             QTest::keyClicks(frmConfig->txtFind, "p");
         },
         "USA|IL|Park Ridge", "Park Ridge - IL"},
        {"a change of page", 6, [usa] { QTest::keyClick(usa, Qt::Key_PageDown, Qt::ControlModifier); },
         "WORLD|Brazil|S\xE3o Paulo", QString::fromUtf8("S\u00E3o Paulo - Brazil")},
        // No choices: the panel keeps its place.
        {"the focus entering the list", 2, [usa] { usa->setFocus(Qt::TabFocusReason); }, "USA|NJ|Parsippany",
         "Parsippany - NJ"},
        {"a search that finds nothing", 1,
         [] {
             frmConfig->txtFind->setFocus();
             QTest::keyClicks(frmConfig->txtFind, "atlantis");
         },
         "USA|IL|Park Ridge", "Park Ridge - IL"},
    };
    for (const Choice& c : choices) {
        SCOPED_TRACE(c.what);
        leaveLines();
        open(c.panel);
        frmConfig->txtName->setText(QString("Panel %1").arg(c.panel));
        c.act();
        settle();
        pressOk();
        EXPECT_FALSE(frmConfig->isVisible());
        EXPECT_EQ(captionOf(c.panel), QString("Panel %1").arg(c.panel));
        EXPECT_TRUE(frmMain->panelToolTip(c.panel).startsWith(c.placeCaption + "\n"))
            << frmMain->panelToolTip(c.panel).toStdString();
        EXPECT_EQ(IniFile->readString("Locations", "Loc" + std::to_string(c.panel), ""), c.key);
        EXPECT_EQ(IniFile->readString("Names", "Loc" + std::to_string(c.panel), ""),
                  "Panel " + std::to_string(c.panel));
    }
}

// Another Setup button pressed while the dialog is open turns it to that
// panel: a line chosen before served the first panel, one chosen after
// serves the second.
TEST_F(PanelNotesTest, AnotherSetupButtonPressedMeanwhileStartsTheChoiceAfresh)
{
    writeSettings(DefaultPlaces + "[Names]\nLoc3=Office\n");
    start();
    struct Round {
        bool chooseAfterTheSwitch;
        QString nameBefore;  // of panel 3, shown once the dialog serves it
        std::string key;  // of panel 3 afterwards
    };
    for (const Round& r :
         {Round{false, "Office", "USA|OH|Cleveland"}, Round{true, "Bob", "USA|HI|Honolulu"}}) {
        SCOPED_TRACE(r.chooseAfterTheSwitch);
        QString nameShown;
        QTimer::singleShot(0, [&] {
            settle();
            frmConfig->lstUSA->setItemIndex(r.chooseAfterTheSwitch ? 1 : 0);
            QTimer::singleShot(0, [&] {
                nameShown = frmConfig->txtName->text();
                if (r.chooseAfterTheSwitch)
                    frmConfig->lstUSA->setItemIndex(0);
                frmConfig->txtName->setText(r.chooseAfterTheSwitch ? "Rita" : "Bob");
                pressOk();
                frmConfig->hide();  // ends both waits, whatever went wrong
            });
            findComponent<QPushButton>(frmMain, "cmdSetup3")->click();
        });
        findComponent<QPushButton>(frmMain, "cmdSetup5")->click();
        EXPECT_FALSE(frmConfig->isVisible());
        EXPECT_EQ(nameShown, r.nameBefore);
        EXPECT_EQ(IniFile->readString("Locations", "Loc3", ""), r.key);
        EXPECT_EQ(IniFile->readString("Locations", "Loc5", ""), "USA|WA|Seattle");
        EXPECT_EQ(captionOf(3), r.chooseAfterTheSwitch ? "Rita" : "Bob");
        EXPECT_EQ(captionOf(5), "Seattle - WA");
    }
}

TEST_F(PanelNotesTest, TooltipsTellTheDifferenceFromLocalTimeAndTheNextChange)
{
    ScopedComputerZone::set(ChicagoRule);
    setUtcTime(2027, 3, 25, 12, 0);  // 7:00 AM in Chicago (daylight time since 14 March)
    start();
    struct Place {
        double offset;
        int16_t rule;
        const char* expectedEnd;
    };
    const std::vector<Place> places{
        {-60.0, 100, "\nthe same time as local time"},
        // Europe: forward on its own switch day, and the difference with it.
        {10.0, 2,
         "\n6 hours ahead of local time; 7 from Sun 28-Mar-2027\n"
         "Clocks go forward 1 hour on Sun 28-Mar-2027"},
        // Sydney: back on the first Sunday of April.
        {100.0, 101,
         "\n16 hours ahead of local time; 15 from Sun 4-Apr-2027\n"
         "Clocks go back 1 hour on Sun 4-Apr-2027"},
        {55.0, 3, "\n10 hours 30 minutes ahead of local time"},
        {-100.0, 3, "\n5 hours behind local time"},
        {127.5, 3, "\n17 hours 45 minutes ahead of local time, tomorrow"},
    };
    for (std::size_t i = 0; i < places.size(); ++i) {
        LocationSlots[i + 1]->utc_offset = places[i].offset;
        LocationSlots[i + 1]->dst_rule = places[i].rule;
    }
    LastShownUtc = 0.0;
    tick();
    for (std::size_t i = 0; i < places.size(); ++i) {
        const QString tip = frmMain->panelToolTip(static_cast<int>(i + 1));
        EXPECT_TRUE(tip.endsWith(QString::fromUtf8(places[i].expectedEnd)))
            << i + 1 << ": " << tip.toStdString();
        EXPECT_EQ(description(frame(static_cast<int>(i + 1))), tip) << i + 1;
    }
    // Panel 0, the computer's zone, has nothing to change within 14 days.
    EXPECT_FALSE(frmMain->panelToolTip(0).contains("Clocks go"));
}

TEST_F(PanelNotesTest, TheComputersChangeComesWithItsHourFourteenDaysAheadToTheMinute)
{
    ScopedComputerZone::set(ChicagoRule);
    // Forward at 2:00 AM on 14 March 2027, which is 08:00 UTC.
    setUtcTime(2027, 2, 28, 7, 59);
    start();
    tick();
    EXPECT_FALSE(description(frame(0)).contains("Clocks go")) << description(frame(0)).toStdString();
    // Park Ridge keeps the same law and switches two hours before the
    // computer (at midnight of its standard time): one switching night, and
    // the same time as local time after it.
    EXPECT_TRUE(description(frame(1)).endsWith(
        "\nthe same time as local time\nClocks go forward 1 hour on Sun 14-Mar-2027"))
        << description(frame(1)).toStdString();

    setUtcTime(2027, 2, 28, 8, 0);
    tick();
    EXPECT_TRUE(description(frame(0)).endsWith("\nClocks go forward 1 hour on Sun 14-Mar-2027 at 2:00 AM"))
        << description(frame(0)).toStdString();
    // London (rule 104) goes forward later: its difference changes with
    // local time first.
    EXPECT_TRUE(description(frame(6)).contains("\n6 hours ahead of local time; 5 from Sun 14-Mar-2027"))
        << description(frame(6)).toStdString();

    // In 24-hour form from the next redraw.
    findComponent<QAction>(frmMain, "mnuOpt24")->trigger();
    settle();
    tick();
    EXPECT_TRUE(description(frame(0)).endsWith(" at 2:00")) << description(frame(0)).toStdString();

    // Gone once the clocks have changed.
    setUtcTime(2027, 3, 14, 8, 0);
    tick();
    EXPECT_FALSE(description(frame(0)).contains("Clocks go")) << description(frame(0)).toStdString();
}

TEST_F(PanelNotesTest, AQuarterHourComputerZoneGetsExactDifferences)
{
    struct Case {
        const char* tz;
        int year, month, day, hour, minute;  // UTC
        double offset;
        const char* expected;
    };
    const std::vector<Case> cases{
        {"<+0545>-5:45", 2027, 6, 1, 12, 0, 55.0, "15 minutes behind local time"},
        {"<+0545>-5:45", 2027, 6, 1, 12, 0, 60.0, "15 minutes ahead of local time"},
        {"<+0545>-5:45", 2027, 6, 1, 12, 0, -60.0, "11 hours 45 minutes behind local time"},
        {"<+0545>-5:45", 2027, 6, 1, 16, 0, 100.0, "4 hours 15 minutes ahead of local time, tomorrow"},
        // Chatham in its summer, +13:45: Honolulu is yesterday.
        {"<+1245>-12:45<+1345>,M9.5.0/2:45,M4.1.0/3:45", 2027, 1, 15, 0, 0, -100.0,
         "23 hours 45 minutes behind local time, yesterday"},
        {"<+1245>-12:45<+1345>,M9.5.0/2:45,M4.1.0/3:45", 2027, 1, 15, 0, 0, 137.5,
         "the same time as local time"},
        {"<+1245>-12:45<+1345>,M9.5.0/2:45,M4.1.0/3:45", 2027, 1, 15, 0, 0, 127.5,
         "1 hour behind local time"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tz) + " " + c.expected);
        ScopedComputerZone::set(c.tz);
        setUtcTime(c.year, c.month, c.day, c.hour, c.minute);
        start();
        LocationSlots[3]->utc_offset = c.offset;
        LocationSlots[3]->dst_rule = 3;
        EXPECT_TRUE(frmMain->panelToolTip(3).endsWith(QString("\n") + c.expected))
            << frmMain->panelToolTip(3).toStdString();
        shutDown();
    }
}

TEST_F(PanelNotesTest, WorkingHoursAndNightAreMarkedWithoutChangingTheLabels)
{
    writeSettings(DefaultPlaces + "[Options]\nWorkHours=y\n");
    // Friday 19 March 2027, 15:00 UTC: 10:00 in Chicago, 15:00 in London.
    setUtcTime(2027, 3, 19, 15, 0);
    start();
    auto* option = findComponent<QAction>(frmMain, "mnuOptWork");
    ASSERT_TRUE(option->isChecked());
    LocationSlots[3]->utc_offset = 100.0;  // 01:00 on Saturday
    LocationSlots[3]->dst_rule = 3;
    LocationSlots[4]->utc_offset = 55.0;  // 20:30
    LocationSlots[4]->dst_rule = 3;
    LastShownUtc = 0.0;
    tick();
    const QRect geometry = timeLabel(3)->geometry();
    const QString text = timeLabel(3)->text();
    EXPECT_EQ(timeLabel(0)->dayPart(), DayPart::WorkingHours);
    EXPECT_EQ(timeLabel(6)->dayPart(), DayPart::WorkingHours);
    EXPECT_EQ(timeLabel(3)->dayPart(), DayPart::Night);
    EXPECT_EQ(timeLabel(4)->dayPart(), DayPart::Other);
    EXPECT_EQ(description(timeLabel(0)), "working hours");
    EXPECT_EQ(description(timeLabel(3)), "night");
    EXPECT_EQ(description(timeLabel(4)), "");

    // As drawn: the label's ground, and each part's symbol beside the label
    // on its badge (the panel draws it).
    const QImage working = timeLabel(0)->grab().toImage();
    const QImage night = timeLabel(3)->grab().toImage();
    const QImage neither = timeLabel(4)->grab().toImage();
    const QColor workingGround(working.pixel(1, 9));
    const QColor normalGround(neither.pixel(1, 9));
    EXPECT_EQ(normalGround, QColor(Qt::black));
    EXPECT_EQ(QColor(night.pixel(1, 9)), normalGround);
    const QImage workingMark = markImage(0);
    const QImage nightMark = markImage(3);
    const QColor nightInk = lightestPixel(nightMark);
    // The working-hours symbol is a dark figure on a badge of the label's
    // green; the night symbol a light figure on the labels' black.
    EXPECT_EQ(QColor(workingMark.pixel(0, 6)), workingGround);
    EXPECT_EQ(QColor(nightMark.pixel(0, 6)), normalGround);
    EXPECT_GE(pixelsLike(workingMark, normalGround), 30);
    EXPECT_GE(pixelsLike(nightMark, nightInk), 20);
    EXPECT_EQ(pixelsLike(markImage(4), normalGround) + pixelsLike(markImage(4), workingGround), 0);

    // Each mark 3:1 against the normal label and against the other mark,
    // and the times stay readable on working hours' green, in the present's
    // yellow and in planning's cyan.
    EXPECT_GE(contrastRatio(workingGround, normalGround), 3.0);
    EXPECT_GE(contrastRatio(nightInk, normalGround), 3.0);
    EXPECT_GE(contrastRatio(workingGround, nightInk), 3.0);
    EXPECT_GE(contrastRatio(workingGround, QColor(Qt::yellow)), 4.5);
    EXPECT_GE(contrastRatio(workingGround, QColor(0, 255, 255)), 4.5);
    std::printf("contrast: working hours %.2f:1 and night %.2f:1 against the label's black, %.2f:1 between "
                "them; the time on working hours %.2f:1 (yellow), %.2f:1 (cyan)\n",
                contrastRatio(workingGround, normalGround), contrastRatio(nightInk, normalGround),
                contrastRatio(workingGround, nightInk), contrastRatio(workingGround, QColor(Qt::yellow)),
                contrastRatio(workingGround, QColor(0, 255, 255)));

    // Off: at once, stored, and nothing marked nor said.
    option->trigger();
    settle();
    EXPECT_FALSE(option->isChecked());
    EXPECT_NE(settingsText().find("WorkHours=N"), std::string::npos) << settingsText();
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(timeLabel(i)->dayPart(), DayPart::Other) << i;
        EXPECT_EQ(description(timeLabel(i)), "") << i;
    }
    EXPECT_EQ(QColor(timeLabel(0)->grab().toImage().pixel(1, 9)), QColor(Qt::black));
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(pixelsLike(markImage(i), QColor(Qt::black)), 0) << i;
    EXPECT_EQ(timeLabel(3)->geometry(), geometry);
    EXPECT_EQ(timeLabel(3)->text(), text);

    // On again, from the menu; the marks follow the minutes shown.
    option->trigger();
    settle();
    EXPECT_NE(settingsText().find("WorkHours=Y"), std::string::npos);
    EXPECT_EQ(timeLabel(0)->dayPart(), DayPart::WorkingHours);
    setUtcTime(2027, 3, 19, 23, 0);  // 18:00 in Chicago
    tick();
    EXPECT_EQ(timeLabel(0)->dayPart(), DayPart::Other);
    EXPECT_EQ(timeLabel(6)->dayPart(), DayPart::Night);
}

TEST_F(PanelNotesTest, TheOptionIsOffUnlessStoredAsY)
{
    for (const char* value : {"", "N", "yes", "1", "Y", "y"}) {
        SCOPED_TRACE(value);
        writeSettings(DefaultPlaces + "[Options]\nWorkHours=" + value + "\n");
        start();
        const bool on = std::string(value) == "Y" || std::string(value) == "y";
        EXPECT_EQ(findComponent<QAction>(frmMain, "mnuOptWork")->isChecked(), on);
        // Tuesday 1 July 2025, 3:30 PM in Chicago.
        EXPECT_EQ(timeLabel(0)->dayPart(), on ? DayPart::WorkingHours : DayPart::Other);
        EXPECT_EQ(description(timeLabel(0)), on ? "working hours" : "");
        shutDown();
    }
}

TEST_F(PanelNotesTest, WhilePlanningTheNotesAndMarksTellOfThePlannedMoment)
{
    ScopedComputerZone::set(ChicagoRule);
    writeSettings(DefaultPlaces + "[Options]\nWorkHours=Y\n");
    setUtcTime(2027, 3, 19, 15, 0);  // Friday, 10:00 AM in Chicago
    start();
    EXPECT_EQ(description(timeLabel(0)), "working hours");
    const QString present = description(frame(6));

    // Wednesday 20 October 2027, 7:00 AM in Chicago; London goes back on
    // the last Sunday of October, Chicago only in November.
    frmMain->planMoment(encodeDate(2027, 10, 20) + encodeTime(12, 0, 0, 0));
    EXPECT_EQ(description(timeLabel(0)), "Planned time, not the present");
    EXPECT_EQ(description(timeLabel(6)), "Planned time, not the present; working hours");
    EXPECT_TRUE(description(frame(6)).endsWith("\n6 hours ahead of local time; 5 from Sun 31-Oct-2027\n"
                                               "Clocks go back 1 hour on Sun 31-Oct-2027"))
        << description(frame(6)).toStdString();
    EXPECT_EQ(frmMain->panelToolTip(6), description(frame(6)));

    // Eleven at night in Chicago.
    frmMain->planMoment(encodeDate(2027, 10, 21) + encodeTime(4, 0, 0, 0));
    EXPECT_EQ(description(timeLabel(0)), "Planned time, not the present; night");

    frmMain->backToNow();
    EXPECT_EQ(description(timeLabel(0)), "working hours");
    EXPECT_EQ(description(frame(6)), present);
}

}  // namespace
}  // namespace zonaro::test
