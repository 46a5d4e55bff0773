// The main window as a real X server shows it: the marks of working hours
// and night on the screen's own pixels after a start, with and without a
// window manager, and the first start's frame against the screen's right
// edge under a window manager. Run by ctest on Qt's offscreen platform
// these cases skip; the real runs are the add_test entries beside this
// file (tools/xvfb.sh, bare and with openbox).
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "clock/panel_facts.h"
#include "state/globals.h"
#include "support/contrast.h"
#include "support/program_fixture.h"
#include "ui/clock_label.h"
#include "ui/find_component.h"

namespace zonaro::test {
namespace {

bool onRealX()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

xcb_connection_t* connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection(), xcb_intern_atom(connection(), 0, static_cast<uint16_t>(std::strlen(name)), name),
        nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

xcb_window_t rootWindow()
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root;
}

// A window manager announces itself on the root window.
bool windowManagerRuns()
{
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(connection(),
                               xcb_get_property(connection(), 0, rootWindow(),
                                                atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 0, 1),
                               nullptr);
    const bool runs = reply && xcb_get_property_value_length(reply) > 0;
    std::free(reply);
    return runs;
}

// The outermost window that holds ours: the manager's frame, or our own
// window where nothing frames it; in root coordinates, borders included.
QRect outerWindowOnScreen(xcb_window_t window)
{
    const xcb_window_t root = rootWindow();
    for (;;) {
        xcb_query_tree_reply_t* tree =
            xcb_query_tree_reply(connection(), xcb_query_tree(connection(), window), nullptr);
        if (!tree)
            return {};
        const xcb_window_t parent = tree->parent;
        std::free(tree);
        if (parent == root || parent == XCB_WINDOW_NONE)
            break;
        window = parent;
    }
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(connection(), xcb_get_geometry(connection(), window), nullptr);
    if (!geometry)
        return {};
    const int border = geometry->border_width;
    const QRect outer(geometry->x, geometry->y, geometry->width + 2 * border, geometry->height + 2 * border);
    std::free(geometry);
    return outer;
}

ClockLabel* timeLabel(int panel)
{
    return findComponent<ClockLabel>(frmMain, QStringLiteral("lblTime%1").arg(panel));
}

// What the screen shows where panel's symbol goes: the X server's pixels.
QImage markOnScreen(int panel)
{
    const ClockLabel* label = timeLabel(panel);
    const QRect rect = label->markRect();
    const QPoint at = label->parentWidget()->mapToGlobal(rect.topLeft());
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, at.x(), at.y(), rect.width(), rect.height())
        .toImage();
}

int pixelsLike(const QImage& image, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += QColor(image.pixel(x, y)) == colour;
    return count;
}

// The part each panel's symbol on the screen tells: a badge of working
// hours' green, or the night's pale moon.
DayPart partOnScreen(int panel)
{
    const QImage mark = markOnScreen(panel);
    if (mark.isNull())
        return DayPart::Other;
    // Counted rather than sampled: at a fractional scale the badge's edge
    // pixels are blended.
    if (pixelsLike(mark, ClockLabel::workingHoursColour()) >= 40)
        return DayPart::WorkingHours;
    if (pixelsLike(mark, ClockLabel::nightColour()) >= 10)
        return DayPart::Night;
    return DayPart::Other;
}

std::string partsOnScreen()
{
    std::string parts;
    for (int i = 0; i < SlotCount; ++i) {
        const DayPart part = partOnScreen(i);
        parts += part == DayPart::Night ? 'N' : part == DayPart::WorkingHours ? 'W' : '-';
    }
    return parts;
}

std::string partsSet()
{
    std::string parts;
    for (int i = 0; i < SlotCount; ++i) {
        const DayPart part = timeLabel(i)->dayPart();
        parts += part == DayPart::Night ? 'N' : part == DayPart::WorkingHours ? 'W' : '-';
    }
    return parts;
}

// The default places with Mark Working Hours on.
constexpr const char* MarkedDefaultPlaces =
    "[Options]\nWorkHours=Y\n[Locations]\nLoc1=USA|IL|Park Ridge\nLoc2=USA|NJ|Parsippany\n"
    "Loc3=USA|OH|Cleveland\nLoc4=USA|TX|Dallas\nLoc5=USA|WA|Seattle\nLoc6=WORLD|United Kingdom|London\n";

class OnScreenTest : public ProgramTest {
protected:
    void SetUp() override
    {
        if (!onRealX())
            GTEST_SKIP() << "needs a real X server (tools/xvfb.sh; see CMakeLists.txt)";
    }

    // Waits, handling events, until the screen shows the parts expected.
    static ::testing::AssertionResult screenShows(const std::string& expected)
    {
        if (QTest::qWaitFor([&] { return partsOnScreen() == expected; }, 10000))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the screen shows " << partsOnScreen() << ", the labels hold "
                                             << partsSet() << ", expected " << expected;
    }
};

TEST_F(OnScreenTest, EveryMarkIsOnTheScreenAfterEachStartAndEachMinute)
{
    // Thursday 25 March 2027 and the night after it, on the computer's UTC:
    // every panel in the night; then Friday's working hours in the places
    // west of it. London's rule in the fixture files has it on summer time
    // from the Friday on.
    ScopedComputerZone::set("UTC");
    writeSettings(MarkedDefaultPlaces);
    const struct {
        int hour, minute, second;
        const char* parts;  // panels 0 to 6
    } moments[] = {
        {5, 24, 50, "NNNNNNN"},  // 5:24 AM at UTC, 12:24 AM to 10:24 PM, London 5:24
        {5, 25, 0, "NNNNNNN"},  // the first minute after the start
        {14, 30, 0, "WWWWW-W"},  // Seattle 7:30 AM, London 3:30 PM
    };
    for (int run = 0; run < 5; ++run) {
        SCOPED_TRACE("start " + std::to_string(run + 1));
        setUtcTime(2027, 3, 26, moments[0].hour, moments[0].minute, moments[0].second);
        start();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frmMain));
        for (const auto& m : moments) {
            SCOPED_TRACE(std::to_string(m.hour) + ":" + std::to_string(m.minute));
            setUtcTime(2027, 3, 26, m.hour, m.minute, m.second);
            // The tick of the timer, within a second.
            EXPECT_TRUE(screenShows(m.parts));
        }
        shutDown();
        settle();
    }
}

TEST_F(OnScreenTest, EveryChangeOfAMarkReachesTheScreenOverTenHours)
{
    // Friday 26 March 2027 from 5:24 AM to 3:24 PM at UTC, a minute at a
    // time: London's night ends and its working hours begin, and the American
    // places go from night through the early morning into theirs. After
    // every minute the screen shows what each label holds.
    ScopedComputerZone::set("UTC");
    writeSettings(MarkedDefaultPlaces);
    setUtcTime(2027, 3, 26, 5, 24, 50);
    start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frmMain));
    const DateTime first = m_utcTime;
    std::string shown = partsSet();
    ASSERT_TRUE(screenShows(shown));
    int changes = 0;
    for (int minute = 1; minute <= 600; ++minute) {
        m_utcTime = first + minute / 1440.0;
        // What the timer's next tick does.
        frmMain->Timer1Timer(frmMain);
        const std::string held = partsSet();
        for (int i = 0; i < SlotCount; ++i)
            changes += held[static_cast<std::size_t>(i)] != shown[static_cast<std::size_t>(i)];
        shown = held;
        ASSERT_TRUE(screenShows(held)) << "after " << minute << " minutes";
    }
    // The ten hours hold more than ten changes of a mark.
    EXPECT_GE(changes, 10);
    std::printf("%d changes of a mark in 600 minutes\n", changes);
}

TEST_F(OnScreenTest, TheMarksOnTheScreenKeepTheirContrast)
{
    ScopedComputerZone::set("UTC");
    writeSettings("[Options]\nWorkHours=Y\n");
    setUtcTime(2027, 3, 26, 15, 0, 0);  // 10:00 AM in Park Ridge; Seattle 8:00 AM
    start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frmMain));
    ASSERT_TRUE(screenShows("WWWWW-W"));
    const QColor working(markOnScreen(1).pixel(0, 6));
    setUtcTime(2027, 3, 26, 23, 0, 0);  // midnight in London, 6:00 PM to 4:00 PM in the US
    ASSERT_TRUE(screenShows("N----WN"));
    QColor moon(Qt::black);
    const QImage night = markOnScreen(6);
    for (int y = 0; y < night.height(); ++y)
        for (int x = 0; x < night.width(); ++x)
            if (relativeLuminance(QColor(night.pixel(x, y))) > relativeLuminance(moon))
                moon = QColor(night.pixel(x, y));
    const QColor normal(QGuiApplication::primaryScreen()
                            ->grabWindow(0, timeLabel(1)->mapToGlobal(QPoint(1, 9)).x(),
                                         timeLabel(1)->mapToGlobal(QPoint(1, 9)).y(), 1, 1)
                            .toImage()
                            .pixel(0, 0));
    EXPECT_GE(contrastRatio(working, normal), 3.0);
    EXPECT_GE(contrastRatio(moon, normal), 3.0);
    EXPECT_GE(contrastRatio(working, moon), 3.0);
    std::printf("on the screen: working hours %.2f:1 and night %.2f:1 against the labels' %s, %.2f:1 apart\n",
                contrastRatio(working, normal), contrastRatio(moon, normal), qPrintable(normal.name()),
                contrastRatio(working, moon));
}

TEST_F(OnScreenTest, TheFirstStartPutsTheWholeFrameAgainstTheScreensRightEdge)
{
    if (!windowManagerRuns())
        GTEST_SKIP() << "needs a window manager (under_window_manager.sh)";
    start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frmMain));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const auto window = static_cast<xcb_window_t>(frmMain->winId());
    // Framed, and then placed by the frame's size: the manager's frame
    // touches the right edge and is centred from top to bottom.
    const auto placed = [&] {
        const QRect outer = outerWindowOnScreen(window);
        return outer.size() != frmMain->size() && outer.right() == screen.right() &&
            std::abs(outer.top() - (screen.height() - outer.height()) / 2) <= 1;
    };
    EXPECT_TRUE(QTest::qWaitFor(placed, 20000))
        << "outer window " << outerWindowOnScreen(window).x() << "," << outerWindowOnScreen(window).y() << " "
        << outerWindowOnScreen(window).width() << "x" << outerWindowOnScreen(window).height()
        << " on a screen " << screen.width() << "x" << screen.height();
}

}  // namespace
}  // namespace zonaro::test
