#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "controls/Tablist.h"
#include "platform/application.h"
#include "platform/errors.h"

namespace zonaro {
namespace {

// ---- The property text ------------------------------------------------------

struct Accepted {
    const char* text;
    const char* readBack;
};

// Test names show the text under test, not the object's bytes.
void PrintTo(const Accepted& c, std::ostream* out)
{
    *out << ::testing::PrintToString(c.text);
}

class TabPercentagesAccepted : public ::testing::TestWithParam<Accepted> { };

TEST_P(TabPercentagesAccepted, ReadsBackInItsOwnForm)
{
    const Accepted& c = GetParam();
    EXPECT_EQ(formatTabPercentages(parseTabPercentages(c.text)), c.readBack) << "text: '" << c.text << "'";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TabPercentagesAccepted,
    ::testing::Values(Accepted{"20", "20"}, Accepted{"  20 , 52  ", "20, 52"}, Accepted{"20,52", "20, 52"},
                      Accepted{"20 52", "20, 52"}, Accepted{"20    52", "20, 52"}, Accepted{"0", "0"},
                      Accepted{"0, 50", "0, 50"}, Accepted{"200", "200"}, Accepted{"\t20\t", "20"},
                      Accepted{"+20 $34", "20, 52"},
                      Accepted{"1 2 3 4 5 6 7 8 9 10", "1, 2, 3, 4, 5, 6, 7, 8, 9, 10"},
                      // Text after the tenth value is never looked at.
                      Accepted{"1 2 3 4 5 6 7 8 9 10 11", "1, 2, 3, 4, 5, 6, 7, 8, 9, 10"},
                      Accepted{"1 2 3 4 5 6 7 8 9 10 x", "1, 2, 3, 4, 5, 6, 7, 8, 9, 10"},
                      // A number followed by a separator is read from its
                      // first 15 characters; the last number is not cut.
                      Accepted{"0000000000000150,160", "15, 160"},
                      Accepted{"10, 0000000000000150", "10, 150"}));

struct Refused {
    std::string text;
    bool order;  // EOrderException, else EConvertError
    std::string message;
};

// The text names the test case; a long run of leading blanks shows as its
// count, so that the name stays readable.
void PrintTo(const Refused& c, std::ostream* out)
{
    const std::size_t blanks = std::min(c.text.find_first_not_of(' '), c.text.size());
    if (blanks > 8)
        *out << blanks << " blanks, then " << ::testing::PrintToString(c.text.substr(blanks));
    else
        *out << ::testing::PrintToString(c.text);
}

class TabPercentagesRefused : public ::testing::TestWithParam<Refused> { };

const std::string RangeMessage = "Tab percentage values must be between 0 and 200";
const std::string OrderMessage = "Tab percentage values must be in increasing order";

std::string notInteger(const std::string& text)
{
    return "'" + text + "' is not a valid integer value";
}

TEST_P(TabPercentagesRefused, RaisesTheRightErrorWithItsMessage)
{
    const Refused& c = GetParam();
    try {
        parseTabPercentages(c.text);
        ADD_FAILURE() << "accepted: '" << c.text << "'";
    } catch (const EOrderException& e) {
        EXPECT_TRUE(c.order) << "text: '" << c.text << "'";
        EXPECT_EQ(e.message(), c.message);
    } catch (const EConvertError& e) {
        EXPECT_FALSE(c.order) << "text: '" << c.text << "'";
        EXPECT_EQ(e.message(), c.message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TabPercentagesRefused,
    ::testing::Values(Refused{"", false, notInteger("")}, Refused{"   ", false, notInteger("")},
                      Refused{"20,", false, notInteger("")}, Refused{",20", false, notInteger("")},
                      Refused{"20,,30", false, notInteger("")},
                      // Everything before the first comma is one number.
                      Refused{"20 30,40", false, notInteger("20 30")},
                      // A tab is trimmed at the ends but separates nothing.
                      Refused{"20\t30", false, notInteger("20\t30")},
                      Refused{"abc", false, notInteger("abc")},
                      Refused{"00000000000000x1, 5", false, notInteger("00000000000000x")},
                      Refused{"5, 0000000000000x1", false, notInteger("0000000000000x1")},
                      // Trimmed before the cut, so the cut text may end in a
                      // blank, and is converted as it stands.
                      Refused{"12345678901234 5,6", false, notInteger("12345678901234 ")},
                      Refused{"201", true, RangeMessage}, Refused{"-5", true, RangeMessage},
                      Refused{"50 50", true, OrderMessage}, Refused{"60, 40", true, OrderMessage},
                      // The range test comes before the order test.
                      Refused{"50, -5", true, RangeMessage},
                      // The text is a short text: what lies beyond 255
                      // characters is not part of it.
                      Refused{std::string(255, ' ') + "5", false, notInteger("")}));

// ---- Tab stops --------------------------------------------------------------

TEST(TabStops, LieAtThePercentageOfTheOuterWidthTruncatedThroughDialogUnits)
{
    TTabPercentages p = parseTabPercentages("20, 52");
    EXPECT_EQ(tabStopUnits(p, 281, 8), (std::vector<int16_t>{28, 73}));
    EXPECT_EQ(tabStopPixels(tabStopUnits(p, 281, 8), 8), (std::vector<int>{56, 146}));
    // Only the leading run of values of 1 or more counts.
    EXPECT_TRUE(tabStopUnits(parseTabPercentages("0, 50"), 281, 8).empty());
    // A stop beyond 16 bits is refused; the last one that fits is not.
    EXPECT_EQ(tabStopUnits(parseTabPercentages("200"), 32767, 8), (std::vector<int16_t>{32767}));
    EXPECT_THROW(tabStopUnits(parseTabPercentages("200"), 32768, 8), ERangeError);
    EXPECT_THROW(tabStopUnits(parseTabPercentages("200"), 16777215, 8), ERangeError);
}

TEST(TabListBox, NeverAssignedReadsZeroAndSetsNoStops)
{
    TTabListBox list;
    EXPECT_EQ(list.GetTabPercentages(), "0");
    EXPECT_EQ(list.tabPercentagesText(), "0");
    EXPECT_TRUE(list.tabStops().empty());
    EXPECT_EQ(list.LastIndex, -1);
}

TEST(TabListBox, AcceptedAssignmentAppliesStopsAtOnce)
{
    TTabListBox list;
    list.resize(281, 340);
    list.setProperty("TabPercentages", "20");
    EXPECT_EQ(list.tabStops(), std::vector<int>{56});
    list.SetTabPercentages("52");
    EXPECT_EQ(list.tabStops(), std::vector<int>{146});
    list.SetTabPercentages("0, 50");
    EXPECT_EQ(list.GetTabPercentages(), "0, 50");
    EXPECT_TRUE(list.tabStops().empty());
    // A shorter assignment clears the entries behind its last value.
    list.SetTabPercentages("1 2 3 4 5 6 7 8 9 10");
    list.SetTabPercentages("30");
    EXPECT_EQ(list.GetTabPercentages(), "30");
    EXPECT_EQ(list.tabStops(), std::vector<int>{84});
}

TEST(TabListBox, RejectedAssignmentsLeaveValuesAndStopsAsTheyWere)
{
    TTabListBox list;
    list.resize(281, 340);
    list.SetTabPercentages("20, 52");
    const TTabPercentages before = list.Percentages;
    for (const char* text : {"", "20 30,40", "201", "60, 40", "1 2 3 4 5 6 7 8 9 9"}) {
        EXPECT_ANY_THROW(list.SetTabPercentages(text)) << text;
        EXPECT_EQ(list.GetTabPercentages(), "20, 52") << text;
        EXPECT_EQ(list.Percentages, before) << text;
        EXPECT_EQ(list.tabStops(), (std::vector<int>{56, 146})) << text;
    }
}

TEST(TabListBox, OnlyAWidthChangeSendsNewStops)
{
    QWidget form;
    form.resize(600, 600);
    auto* list = new TTabListBox(&form);
    list->setGeometry(16, 24, 281, 340);
    list->SetTabPercentages("20");
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_EQ(list->tabStops(), std::vector<int>{56});

    // The stored value changes behind the control's back: only a width
    // change shows it.
    list->Percentages[1] = 52;
    list->setGeometry(40, 50, 281, 200);
    EXPECT_EQ(list->tabStops(), std::vector<int>{56});
    list->setGeometry(40, 50, 300, 200);
    EXPECT_EQ(list->tabStops(), std::vector<int>{156});
}

TEST(TabListBox, AnAssignmentWhoseStopsDoNotFitTheWidthIsRefusedAndChangesNothing)
{
    TTabListBox list;
    list.resize(40000, 100);
    list.SetTabPercentages("20");
    ASSERT_EQ(list.tabStops(), std::vector<int>{8000});
    const TTabPercentages before = list.Percentages;
    // 100 percent still fits 16 bits at this width; 200 does not.
    EXPECT_THROW(list.SetTabPercentages("100 200"), ERangeError);
    EXPECT_EQ(list.GetTabPercentages(), "20");
    EXPECT_EQ(list.Percentages, before);
    EXPECT_EQ(list.tabStops(), std::vector<int>{8000});
}

class TabListBoxTooWide : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_list->setGeometry(0, 0, 281, 100);
        m_list->SetTabPercentages("100 200");
        m_form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_form));
        ASSERT_EQ(m_list->tabStops(), (std::vector<int>{280, 562}));
        m_reports = m_app->reportCount();
    }

    // Runs what the list has queued for itself, as the event loop would.
    void runQueuedEvents() { QCoreApplication::sendPostedEvents(m_list, QEvent::MetaCall); }

    Application* m_app = Application::instance();
    QWidget m_form;
    TTabListBox* m_list = new TTabListBox(&m_form);
    int m_reports = 0;
};

TEST_F(TabListBoxTooWide, AWidthWhoseStopsDoNotFitKeepsTheOldStopsAndIsReportedAfterTheResize)
{
    // The resizes finish without raising through Qt's geometry code.
    m_list->setGeometry(0, 0, 40000, 100);
    m_list->setGeometry(0, 0, 50000, 100);
    EXPECT_EQ(m_list->width(), 50000);
    EXPECT_EQ(m_app->reportCount(), m_reports);
    EXPECT_EQ(m_list->tabStops(), (std::vector<int>{280, 562}));

    // Then one central report for the run of them; nothing else changed.
    runQueuedEvents();
    EXPECT_EQ(m_app->reportCount(), m_reports + 1);
    EXPECT_EQ(m_app->lastReport(), "Range check error");
    EXPECT_EQ(m_list->tabStops(), (std::vector<int>{280, 562}));
    EXPECT_EQ(m_list->GetTabPercentages(), "100, 200");

    // A width that fits again brings stops for it.
    m_list->setGeometry(0, 0, 300, 100);
    EXPECT_EQ(m_list->tabStops(), (std::vector<int>{300, 600}));
}

TEST_F(TabListBoxTooWide, AWidthThatFitsAgainBeforeTheReportIsNoError)
{
    m_list->setGeometry(0, 0, 40000, 100);
    m_list->setGeometry(0, 0, 300, 100);
    runQueuedEvents();
    EXPECT_EQ(m_app->reportCount(), m_reports);
    EXPECT_EQ(m_list->tabStops(), (std::vector<int>{300, 600}));
}

TEST(TabListBox, TextAfterATabStartsAtTheNextStop)
{
    TTabListBox list;
    list.resize(281, 340);
    list.SetTabPercentages("20, 52");
    EXPECT_EQ(list.nextTabPosition(0), 56);
    EXPECT_EQ(list.nextTabPosition(55), 56);
    EXPECT_EQ(list.nextTabPosition(56), 146);
    // Beyond the last stop the list box's own stops (every 64 pixels) serve.
    EXPECT_EQ(list.nextTabPosition(150), 192);
}

// ---- Clicks and changes -----------------------------------------------------

class TabListBoxInput : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_list.resize(281, 340);
        m_list.SetTabPercentages("20");
        for (const char* item : {"IL\tChicago", "IL\tPark Ridge", "TX\tDallas", "United Kingdom\tLondon"})
            m_list.addItem(QString::fromLatin1(item));
        m_list.OnClick = [this](QObject* sender) {
            EXPECT_EQ(sender, &m_list);
            m_events.push_back("click");
        };
        m_list.OnChange = [this](QObject* sender) {
            EXPECT_EQ(sender, &m_list);
            m_events.push_back("change " + std::to_string(m_list.LastIndex));
        };
        m_list.OnDblClick = [this](QObject*) {
            m_events.push_back("double " + std::to_string(m_list.itemIndex()));
        };
        m_list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_list));
        m_list.setFocus();
    }

    void clickItem(int row) { QTest::mouseClick(m_list.viewport(), Qt::LeftButton, {}, itemCentre(row)); }
    QPoint itemCentre(int row) { return m_list.visualItemRect(m_list.item(row)).center(); }
    std::vector<std::string> take() { return std::exchange(m_events, {}); }

    TTabListBox m_list;
    std::vector<std::string> m_events;
};

TEST_F(TabListBoxInput, UserSelectionsRunOnClickAndOnChangeOnlyWhenTheIndexMoves)
{
    // A selection by the program notifies nobody and records nothing.
    m_list.setItemIndex(1);
    EXPECT_EQ(m_list.itemIndex(), 1);
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(m_list.LastIndex, -1);

    // The user's first selection always counts as a change, even of the
    // item the program had selected.
    clickItem(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"click", "change 1"}));
    clickItem(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"click"}));
    QTest::keyClick(&m_list, Qt::Key_Down);
    EXPECT_EQ(take(), (std::vector<std::string>{"click", "change 2"}));
    clickItem(0);
    EXPECT_EQ(take(), (std::vector<std::string>{"click", "change 0"}));

    // Change compares with the index it recorded last, not with the
    // selection the program made since.
    m_list.setItemIndex(3);
    EXPECT_TRUE(take().empty());
    clickItem(0);
    EXPECT_EQ(take(), (std::vector<std::string>{"click"}));
}

TEST_F(TabListBoxInput, DoubleClickSelectsThenReportsAndEmptySpaceDoesNothing)
{
    QTest::mouseDClick(m_list.viewport(), Qt::LeftButton, {}, itemCentre(2));
    EXPECT_EQ(take(), (std::vector<std::string>{"click", "change 2", "double 2"}));
    const QPoint below(20, m_list.visualItemRect(m_list.item(3)).bottom() + 40);
    QTest::mouseClick(m_list.viewport(), Qt::LeftButton, {}, below);
    QTest::mouseDClick(m_list.viewport(), Qt::LeftButton, {}, below);
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(m_list.itemIndex(), 2);
}

TEST_F(TabListBoxInput, EachSignalFollowsItsHandler)
{
    QObject::connect(&m_list, &TTabListBox::clickedByUser, [this] { m_events.push_back("clickedByUser"); });
    QObject::connect(&m_list, &TTabListBox::changed,
                     [this](int index) { m_events.push_back("changed " + std::to_string(index)); });
    QObject::connect(&m_list, &TTabListBox::doubleClickedByUser,
                     [this] { m_events.push_back("doubleClickedByUser"); });

    QTest::mouseDClick(m_list.viewport(), Qt::LeftButton, {}, itemCentre(2));
    EXPECT_EQ(take(),
              (std::vector<std::string>{"click", "clickedByUser", "change 2", "changed 2", "double 2",
                                        "doubleClickedByUser"}));
    clickItem(2);
    EXPECT_EQ(take(), (std::vector<std::string>{"click", "clickedByUser"}));
    m_list.setItemIndex(0);
    EXPECT_TRUE(take().empty());
}

TEST_F(TabListBoxInput, SignalsComeWithoutHandlersToo)
{
    m_list.OnClick = nullptr;
    m_list.OnChange = nullptr;
    m_list.OnDblClick = nullptr;
    QSignalSpy clicks(&m_list, &TTabListBox::clickedByUser);
    QSignalSpy changes(&m_list, &TTabListBox::changed);
    QSignalSpy doubleClicks(&m_list, &TTabListBox::doubleClickedByUser);

    clickItem(1);
    QTest::keyClick(&m_list, Qt::Key_Down);
    clickItem(2);
    // A selection by the program is no user's click.
    m_list.setItemIndex(0);
    QTest::mouseDClick(m_list.viewport(), Qt::LeftButton, {}, itemCentre(3));

    EXPECT_EQ(clicks.count(), 4);
    ASSERT_EQ(changes.count(), 3);
    EXPECT_EQ(changes.at(0).at(0).toInt(), 1);
    EXPECT_EQ(changes.at(1).at(0).toInt(), 2);
    EXPECT_EQ(changes.at(2).at(0).toInt(), 3);
    EXPECT_EQ(doubleClicks.count(), 1);
    EXPECT_TRUE(take().empty());
}

TEST_F(TabListBoxInput, TypingJumpsToTheFirstLineStartingWithTheText)
{
    QTest::keyClicks(&m_list, "Uni");
    EXPECT_EQ(m_list.itemIndex(), 3);
    EXPECT_EQ(take(), (std::vector<std::string>{"click", "change 3"}));
}

}  // namespace
}  // namespace zonaro
