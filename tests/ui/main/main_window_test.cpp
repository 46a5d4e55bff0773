// The main window: its form, the clock tick as the window drives it, the
// 24-hour command, activation, the minimized start, the Setup wait and the
// About box.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <filesystem>
#include <ostream>
#include <string>
#include <tuple>

#include "clock/dst_rules.h"
#include "platform/application.h"
#include "state/globals.h"
#include "support/program_fixture.h"
#include "ui/About.h"
#include "ui/Config.h"
#include "ui/find_component.h"
#include "ui/icon_design.h"
#include "ui/pictures.h"
#include "ui/prerendered_icon.h"
#include "zonaro_product.h"

namespace zonaro::test {
namespace {

// Helpers like this one look the component up by its object name in frmMain on each call, so a
// test holds no pointer from an earlier window. frmMain comes up with start(), so the tests call
// start() first.
QTimer* timer1()
{
    return findComponent<QTimer>(frmMain, "Timer1");
}

QAction* option24()
{
    return findComponent<QAction>(frmMain, "mnuOpt24");
}

// The panel number, 0 to 6, is appended to the name: setupButton(3) finds "cmdSetup3".
QPushButton* setupButton(int panel)
{
    return findComponent<QPushButton>(frmMain, QStringLiteral("cmdSetup%1").arg(panel));
}

// Moves the program's active window away from the main window and back.
void returnFocusFromAnotherWindow()
{
    // A plain window of the program's own. It lives until the end of this function, by which time
    // the main window has been activated again.
    QWidget other;
    other.show();
    other.activateWindow();
    // The events of this activation have to be handled before the next one is asked for; otherwise
    // the main window might never be seen to lose its active state.
    ProgramTest::settle();
    frmMain->activateWindow();
    ProgramTest::settle();
}

// ---- The form -------------------------------------------------------------------

using MainWindowTest = ProgramTest;

TEST_F(MainWindowTest, FormHasThePanelsAndMenuUnderTheirNames)
{
    start();
    // The panels sit in this child widget, so the sizes and positions below are measured without
    // the menu bar or the window frame.
    const QWidget* client = findComponent<QWidget>(frmMain, "ClientArea");
    EXPECT_EQ(client->size(), QSize(290, 434));
    // Equal minimum, maximum and current sizes are what makes the window impossible to resize.
    EXPECT_EQ(frmMain->size(), frmMain->minimumSize());
    EXPECT_EQ(frmMain->size(), frmMain->maximumSize());
    EXPECT_FALSE(frmMain->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(frmMain->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(frmMain->windowTitle(), "Zonaro");

    for (int i = 0; i < 7; ++i) {
        const auto* frame = findComponent<QGroupBox>(frmMain, QStringLiteral("frame%1").arg(i));
        // Panels repeat every 60 pixels and are 57 high, which leaves 3 between them. The last one
        // starts at 6 + 60 * 6 = 366 and ends at 423, within the 434 of the client area.
        EXPECT_EQ(frame->geometry(), QRect(12, 6 + 60 * i, 265, 57)) << i;
        EXPECT_EQ(frame->parentWidget(), client);
        // Tag carries the panel number. The frame and its Setup button are both checked for it,
        // and the tooltip test further down relies on it to tell which panel a part belongs to.
        EXPECT_EQ(frame->property("Tag").toInt(), i);
        // The search starts at the frame and not at frmMain, so finding the label also proves that
        // it belongs to this panel.
        const auto* date = findComponent<QLabel>(frame, QStringLiteral("lblDate%1").arg(i));
        const auto* time = findComponent<QLabel>(frame, QStringLiteral("lblTime%1").arg(i));
        EXPECT_EQ(date->geometry(), QRect(8, 24, 99, 19));
        EXPECT_EQ(time->geometry(), QRect(120, 24, 73, 19));
        EXPECT_EQ(date->palette().color(QPalette::WindowText), QColor(Qt::yellow));
        EXPECT_EQ(date->palette().color(QPalette::Window), QColor(Qt::black));
        const auto* setup = findComponent<QPushButton>(frame, QStringLiteral("cmdSetup%1").arg(i));
        EXPECT_EQ(setup->geometry(), QRect(208, 22, 44, 23));
        EXPECT_EQ(setup->text(), "Setup");
        EXPECT_EQ(setup->property("Tag").toInt(), i);

        // Family, pixel height, bold.
        const auto fontOf = [](const QWidget* w) {
            // One tuple lets a single comparison cover all three properties and shows them
            // together when it fails.
            return std::make_tuple(w->font().family(), w->font().pixelSize(), w->font().bold());
        };
        EXPECT_EQ(fontOf(frame), std::make_tuple(QString("System"), 13, true));
        EXPECT_EQ(fontOf(date), std::make_tuple(QString("MS Sans Serif"), 13, true));
        EXPECT_EQ(fontOf(time), fontOf(date));
        EXPECT_EQ(fontOf(setup), std::make_tuple(QString("MS Sans Serif"), 12, false));
    }

    // "&About" is a command in the bar itself, "&Options" a drop-down.
    const auto* bar = findComponent<QMenuBar>(frmMain, "MainMenu1");
    // An ASSERT, because the checks below index into the list and would read past its end if there
    // were fewer actions.
    ASSERT_EQ(bar->actions().size(), 2);
    EXPECT_EQ(bar->actions()[0], findComponent<QAction>(frmMain, "mnuHelpAbout"));
    EXPECT_EQ(bar->actions()[0]->text(), "&About");
    EXPECT_EQ(bar->actions()[0]->menu(), nullptr);
    const auto* options = findComponent<QMenu>(frmMain, "mnuOpt");
    EXPECT_EQ(bar->actions()[1], options->menuAction());
    EXPECT_EQ(options->title(), "&Options");
    // "24-hour clock" and "Mark Working Hours", then the planning items
    // after a separator, the meeting planner beside "Plan a Time...", and
    // the tray's four after another separator.
    ASSERT_EQ(options->actions().size(), 12);
    // The positions add up to the twelve: two display options at 0 and 1, a separator at 2,
    // planning items at 3 to 6, this separator at 7 and the tray's items at 8 to 11. An item
    // inserted anywhere shifts the indices after it.
    EXPECT_TRUE(options->actions()[7]->isSeparator());
    EXPECT_EQ(options->actions()[4], findComponent<QAction>(frmMain, "mnuMeet"));
    EXPECT_EQ(options->actions()[4]->text(), "Find a Meeting Time...");
    EXPECT_EQ(options->actions()[4]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
    EXPECT_EQ(options->actions()[0], option24());
    EXPECT_TRUE(options->actions()[2]->isSeparator());
    EXPECT_EQ(option24()->text(), "24-hour clock");
    EXPECT_TRUE(option24()->isCheckable());
    EXPECT_EQ(options->actions()[1], findComponent<QAction>(frmMain, "mnuOptWork"));
    EXPECT_EQ(options->actions()[1]->text(), "Mark Working Hours");
    EXPECT_TRUE(options->actions()[1]->isCheckable());
    EXPECT_FALSE(options->actions()[1]->isChecked());
    // The timer fires each second although the labels show minutes, so a new minute appears at
    // most about a second late.
    EXPECT_EQ(timer1()->interval(), 1000);

    // Against the right edge of the screen, centred vertically.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // QRect::right() is left + width - 1, the last column inside the rectangle, hence the - 1 on
    // the screen's side too.
    EXPECT_EQ(frmMain->frameGeometry().right(), screen.width() - 1);
    EXPECT_EQ(frmMain->frameGeometry().top(), (screen.height() - frmMain->frameGeometry().height()) / 2);
}

// Works on bare sizes, so it needs neither a window nor the fixture. The left edge is screen width
// minus window width, the top is half the difference in height, and both are held to 16 signed
// bits. First case: 1024 - 292 = 732, and (768 - 481) / 2 = 143 with the half dropped. Last case:
// 40000 - 292 = 39708, which wraps to 39708 - 65536 = -25828.
TEST(MainWindowPlacement, RightEdgeAndVerticalCentreIn16BitArithmetic)
{
    const struct {
        QSize screen;
        QSize window;
        QPoint expected;
    } cases[] = {
        {{1024, 768}, {292, 481}, {732, 143}},
        {{200, 768}, {292, 480}, {-92, 144}},  // narrower than the window
        {{1024, 401}, {292, 480}, {732, -39}},  // -79 halves toward zero
        {{40000, 768}, {292, 480}, {-25828, 144}},  // 39708 does not fit 16 bits
    };
    for (const auto& c : cases)
        EXPECT_EQ(mainWindowPlacement(c.screen, c.window), c.expected)
            << c.screen.width() << "x" << c.screen.height();
}

TEST_F(MainWindowTest, TabRunsThroughTheSetupButtonsAndWraps)
{
    start();
    // The first Setup button has the focus right after the start, which the count of tabs below
    // depends on.
    EXPECT_EQ(QApplication::focusWidget(), setupButton(0));
    for (int i = 1; i <= 7; ++i) {
        // The key goes to whichever widget has the focus now, so each step starts where the one
        // before ended. The seventh tab gives 7 % 7 = 0, back to the first button.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), setupButton(i % 7)) << "after " << i << " tabs";
    }
}

// Measures with the fonts really in use, so a substituted font that is too wide for the fixed
// label sizes fails here instead of cutting off text on the screen.
TEST_F(MainWindowTest, ClockTextsFitTheirLabels)
{
    start();
    const QLabel* date = findComponent<QLabel>(frmMain, "lblDate0");
    const QLabel* time = findComponent<QLabel>(frmMain, "lblTime0");
    const QFontMetrics dateMetrics(date->font());
    const QFontMetrics timeMetrics(time->font());
    EXPECT_LE(dateMetrics.height(), date->height());
    for (const char* month :
         {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"}) {
        // A two-digit day gives the longest form of a date, eleven characters. Every month is
        // tried because letter widths differ in a proportional font.
        const QString text = QStringLiteral("28-%1-2026").arg(QLatin1String(month));
        EXPECT_LE(dateMetrics.horizontalAdvance(text), date->width()) << text.toStdString();
    }
    // The hours with two digits make the longest times of the 12-hour format.
    for (int hour = 10; hour <= 12; ++hour)
        for (const char* suffix : {"AM", "PM"}) {
            const QString text = QStringLiteral("%1:58 %2").arg(hour).arg(QLatin1String(suffix));
            EXPECT_LE(timeMetrics.horizontalAdvance(text), time->width()) << text.toStdString();
        }
    const QPushButton* setup = setupButton(0);
    EXPECT_LE(QFontMetrics(setup->font()).horizontalAdvance("Setup"), setup->width() - 4);
    const QGroupBox* frame = findComponent<QGroupBox>(frmMain, "frame6");
    // The same limit, the frame's width less 16, decides in the long-caption test below whether a
    // caption counts as too long.
    EXPECT_LE(QFontMetrics(frame->font()).horizontalAdvance(frame->title()), frame->width() - 16);
}

// The offset a panel's clock keeps at the moment shown, whether that is
// daylight saving or standard time, now or then, and a place without
// daylight saving time saying so once; the rule follows in words.
TEST_F(MainWindowTest, PanelToolTipTellsTheOffsetInForceAndWhichTimeThatIs)
{
    start();
    const struct {
        // The offset is standard time in tenths of an hour: 55.0 is 5:30, 105.0 is 10:30 and -40.0
        // is -4:00. The expected texts add the daylight saving shift where it is in force, so the
        // southern places have theirs in January.
        int panel;
        double offset;
        int16_t rule;
        const char* january;  // the first line, mid-January
        const char* july;  // and mid-July
    } places[] = {
        // The computer's own zone, America/Chicago.
        {0, 0.0, 0, "UTC-6:00, standard time now", "UTC-5:00, daylight saving time now"},
        {1, 100.0, 115, "UTC+11:00, daylight saving time now", "UTC+10:00, standard time now"},  // Sydney
        // Lord Howe's clocks go on half an hour.
        {2, 105.0, 120, "UTC+11:00, daylight saving time now", "UTC+10:30, standard time now"},
        {3, 55.0, 3, "UTC+5:30, no daylight saving time", "UTC+5:30, no daylight saving time"},  // Mumbai
        {4, 0.0, 107, "UTC+0:00, standard time now", "UTC+1:00, daylight saving time now"},  // London
        {5, -40.0, 118, "UTC-3:00, daylight saving time now", "UTC-4:00, standard time now"},  // Santiago
        {6, -60.0, 100, "UTC-6:00, standard time now", "UTC-5:00, daylight saving time now"},  // Park Ridge
    };
    for (const auto& p : places) {
        // Panel 0 follows the computer's own zone, so the offset and rule in its row are
        // placeholders and are not written to a slot.
        if (p.panel == 0)
            continue;
        // The slots are changed directly, without the Setup dialog. The tooltips are read after
        // the tick or planned moment that follows.
        LocationSlots[static_cast<std::size_t>(p.panel)]->utc_offset = p.offset;
        LocationSlots[static_cast<std::size_t>(p.panel)]->dst_rule = p.rule;
    }
    // A DateTime counts in days, so date and time of day are simply added. At 3:00 UTC it is still
    // the evening of the 14th in Chicago and already the morning of the 15th in Mumbai, which the
    // last check of this test uses.
    const DateTime january = encodeDate(2026, 1, 15) + encodeTime(3, 0, 0, 0);
    const DateTime july = encodeDate(2026, 7, 15) + encodeTime(3, 0, 0, 0);
    // Checks all the panels for one moment. The first flag picks the January or July text, the
    // second says whether the moment is a planned one, in which case the tooltip must say "then"
    // where it otherwise says "now".
    const auto expectFirstLines = [&](bool inJanuary, bool planned) {
        for (const auto& p : places) {
            SCOPED_TRACE(std::to_string(p.panel) + (inJanuary ? " in January" : " in July") +
                         (planned ? ", planned" : ""));
            const QStringList lines = frmMain->panelToolTip(p.panel).split('\n');
            QString first = QString::fromUtf8(inJanuary ? p.january : p.july);
            // Mumbai's text holds no " now", so the replacement leaves it as it is.
            if (planned)
                first.replace(" now", " then");
            EXPECT_EQ(lines[0], first);
            if (p.panel == 0) {
                EXPECT_EQ(lines[1], "This computer's time zone: America/Chicago");
            } else if (p.rule == 3) {
                // Said once: no rule line, and no word of standard time.
                EXPECT_FALSE(frmMain->panelToolTip(p.panel).contains("standard time"));
                // The first letter is left out so that the search matches the rule's wording with
                // a capital or a small d. The hyphen keeps it from matching "no daylight saving
                // time" on the first line.
                EXPECT_FALSE(frmMain->panelToolTip(p.panel).contains("aylight-saving"));
            } else {
                QString rule = QString::fromStdString(dstRuleName(p.rule));
                // The rule's name is stored to be read inside a sentence; the tooltip starts a
                // line with it, so its first letter becomes a capital.
                rule[0] = rule[0].toUpper();
                EXPECT_EQ(lines[1], rule);
            }
            // Searches the whole tooltip, not just its first line, so the two wordings can't be
            // mixed anywhere in it.
            EXPECT_FALSE(frmMain->panelToolTip(p.panel).contains(planned ? " now" : " then"));
        }
    };
    // m_utcTime is the clock the program reads under this fixture. Calling the tick by hand makes
    // the new time take effect without waiting for the timer.
    m_utcTime = january;
    frmMain->Timer1Timer(nullptr);
    expectFirstLines(true, false);
    // From January, a moment in July planned; and the other way round.
    frmMain->planMoment(july);
    expectFirstLines(false, true);
    frmMain->backToNow();
    m_utcTime = july;
    frmMain->Timer1Timer(nullptr);
    expectFirstLines(false, false);
    frmMain->planMoment(january);
    expectFirstLines(true, true);
    frmMain->backToNow();

    // The difference follows, as before.
    EXPECT_TRUE(frmMain->panelToolTip(3).endsWith("\n10 hours 30 minutes ahead of local time, tomorrow"))
        << frmMain->panelToolTip(3).toStdString();
}

TEST_F(MainWindowTest, ACaptionTooLongForItsPanelShowsWholeOnTheTooltipsFirstLine)
{
    start();
    auto* frame = findComponent<QGroupBox>(frmMain, "frame3");
    // Taken while the caption still fits, so it holds the tooltip without a caption line and
    // serves as the tail of the expected text below.
    const QString facts = frmMain->panelToolTip(3);
    // A caption that fits is not repeated.
    ASSERT_TRUE(facts.startsWith("UTC")) << facts.toStdString();
    for (const char* caption :
         {"Ras Al Khaimah City - United Arab Emirates", "San Pedro de Macor\u00EDs - Dominican Republic"}) {
        frame->setTitle(QString::fromUtf8(caption));
        // Guards the test itself: with a font narrow enough for the caption to fit, the comparison
        // below would be checking the wrong case.
        ASSERT_GT(QFontMetrics(frame->font()).horizontalAdvance(frame->title()), frame->width() - 16)
            << caption;
        EXPECT_EQ(frmMain->panelToolTip(3), frame->title() + "\n" + facts) << caption;
    }
}

TEST_F(MainWindowTest, ToolTipOverAnyPartOfAPanelShowsThatPanelsToolTip)
{
    start();
    for (const char* name : {"frame2", "lblDate2", "lblTime4", "cmdSetup5"}) {
        SCOPED_TRACE(name);
        auto* part = findComponent<QWidget>(frmMain, name);
        // Three pixels from the top lies inside even the shortest of these parts, the labels of 19
        // pixels.
        const QPoint inside(part->width() / 2, 3);
        QHelpEvent request(QEvent::ToolTip, inside, part->mapToGlobal(inside));
        // sendEvent delivers at once, so the tooltip's text can be read on the next lines without
        // waiting for a hover delay.
        QApplication::sendEvent(part, &request);
        const int panel = part->property("Tag").toInt();
        EXPECT_EQ(QToolTip::text(), frmMain->panelToolTip(panel));
        QToolTip::hideText();
    }
}

TEST(ProgramPictures, IconIsA16ColourImageAtItsDesignSizeAndDrawnAtEverySize)
{
    const QImage classic = drawProgramIconImage32();
    EXPECT_EQ(classic.size(), QSize(32, 32));
    EXPECT_LE(classic.colorCount(), 16);
    // colorCount() is 0 for an image without a colour table, so the upper limit alone would also
    // accept a true-colour image.
    EXPECT_GT(classic.colorCount(), 0);
    const QIcon icon = programIcon();
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QImage drawn = icon.pixmap(QSize(size, size)).toImage();
        EXPECT_EQ(drawn.size(), QSize(size, size)) << size;
        // Both sides are brought to one format, so this compares colours and transparency and not
        // how the pixels are stored. The loop over the offered sizes below is stricter and
        // compares the formats too.
        EXPECT_EQ(drawn.convertToFormat(QImage::Format_ARGB32),
                  programIconPixmap(size).toImage().convertToFormat(QImage::Format_ARGB32))
            << size;
    }
    // A high-density screen gets the drawing at its own pixel size.
    const QPixmap dense = icon.pixmap(QSize(32, 32), 2.0);
    EXPECT_EQ(dense.size(), QSize(64, 64));
    EXPECT_EQ(dense.devicePixelRatio(), 2.0);
    const QList<QSize> offered = icon.availableSizes();
    for (int size : {16, 32, 48})
        EXPECT_TRUE(offered.contains(QSize(size, size))) << size;

    // What the build rendered ahead for the window system is the design as
    // it is drawn now, in the pixmap's own format, at every size offered.
    for (const QSize& size : offered) {
        // The round trip through QPixmap turns the fresh drawing into the format this platform's
        // pixmaps use, the one the image rendered ahead must already have.
        const QImage drawn = QPixmap::fromImage(drawProgramIcon(size.width())).toImage();
        EXPECT_EQ(programIconPixmap(size.width()).toImage(), drawn) << size.width();
        EXPECT_EQ(prerenderedProgramIcon(size.width()).format(), drawn.format()) << size.width();
    }
    // 64 has no image rendered ahead, yet the icon delivers that size in the loop above, so a null
    // result here must not be taken for a failure by callers.
    EXPECT_TRUE(prerenderedProgramIcon(64).isNull());

    const QIcon check = checkMarkGlyph();
    const QImage normal = check.pixmap(QSize(18, 18), 1.0, QIcon::Normal).toImage();
    const QImage disabled = check.pixmap(QSize(18, 18), 1.0, QIcon::Disabled).toImage();
    EXPECT_EQ(normal.size(), QSize(18, 18));
    EXPECT_NE(normal, disabled);
    // The disabled twin is grey: red and green alike in every pixel.
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 18; ++x)
            EXPECT_EQ(qGreen(disabled.pixel(x, y)), qRed(disabled.pixel(x, y)));
    // Screens of two and three times the density get the glyph drawn at
    // their own pixel size.
    for (const qreal ratio : {2.0, 3.0}) {
        const QPixmap dense = check.pixmap(QSize(18, 18), ratio, QIcon::Normal);
        EXPECT_EQ(dense.size(), QSize(18, 18) * ratio) << ratio;
        EXPECT_EQ(dense.devicePixelRatio(), ratio) << ratio;
    }
}

TEST_F(MainWindowTest, MenuBarExtensionIconIsTheDesktopStylesOwnWhenAskedFor)
{
    start();
    // The application's style is a proxy around the desktop's; baseStyle() below reaches the
    // wrapped one to ask for its icon directly.
    auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr);
    auto* bar = findComponent<QMenuBar>(frmMain, "MainMenu1");
    // The object name Qt itself gives the button that appears when a menu bar has no room for all
    // its items. A Qt that named it otherwise would fail the ASSERT below.
    auto* extension = bar->findChild<QToolButton*>("qt_menubar_ext_button");
    ASSERT_NE(extension, nullptr);
    ASSERT_FALSE(extension->icon().isNull());
    const QIcon own =
        style->baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, bar);
    // QIcon has no comparison of its own, so the two are compared by the pixels they draw at one
    // size and ratio.
    EXPECT_EQ(extension->icon().pixmap(QSize(16, 16), 1.0).toImage(),
              own.pixmap(QSize(16, 16), 1.0).toImage());
}

// ---- The tick --------------------------------------------------------------------

TEST_F(MainWindowTest, TickRedrawsOncePerMinute)
{
    start();
    ASSERT_EQ(timeText(1), "3:30 PM");
    auto* label = findComponent<QLabel>(frmMain, "lblTime1");

    // Within the same minute the tick ends early and touches no label.
    label->setText("stale");
    // 59 seconds into the minute already shown, the latest second that must still count as the
    // same one.
    setUtcTime(2025, 7, 1, 20, 30, 59);
    frmMain->Timer1Timer(timer1());
    EXPECT_EQ(label->text(), "stale");

    setUtcTime(2025, 7, 1, 20, 31, 0);
    frmMain->Timer1Timer(timer1());
    EXPECT_EQ(label->text(), "3:31 PM");
    // London is on summer time in July, so 20:31 UTC is 9:31 PM there while Chicago shows 3:31 PM.
    EXPECT_EQ(timeText(6), "9:31 PM");
    EXPECT_EQ(Application::instance()->title(), "1-Jul-2025  3:31 PM");
}

TEST_F(MainWindowTest, AClockThatCannotGoOnIsReportedOnceThenStandsStillAndTheWindowStillCloses)
{
    start();
    // The last minute whose date can still be shown, drawn normally so that there is a good text
    // to compare with later.
    setUtcTime(9999, 12, 31, 23, 59);
    frmMain->Timer1Timer(timer1());
    const QString lastShown = dateText(0);
    EXPECT_EQ(lastShown, "31-Dec-9999");

    // The computer's clock reaches the year 10000 (UTC), which no date here holds.
    m_utcTime += 1.0 / 1440;
    Application& app = *Application::instance();
    const int reportsBefore = app.reportCount();
    // From here the real timer drives the tick through the event loop, so the failure reaches the
    // application's report as it would in use. The interval of 1 ms saves waiting a second for it.
    timer1()->setInterval(1);
    timer1()->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return app.reportCount() > reportsBefore; }, 10000));
    EXPECT_EQ(app.lastReport(), "Invalid date 10000-1-1");
    EXPECT_FALSE(timer1()->isActive());

    // Neither a tick nor an activation nor a Setup wait starts it again.
    EXPECT_NO_THROW(frmMain->Timer1Timer(timer1()));
    returnFocusFromAnotherWindow();
    // Queued before the click because click() doesn't return until the Setup dialog is hidden; the
    // callback runs inside that wait and ends it.
    QTimer::singleShot(0, [] { frmConfig->hide(); });
    setupButton(1)->click();
    settle();
    // A Setup wait normally ends by starting the timer again, as the tests of the wait below show;
    // after this failure it must leave it stopped.
    EXPECT_FALSE(timer1()->isActive());
    EXPECT_EQ(app.reportCount(), reportsBefore + 1);
    EXPECT_EQ(dateText(0), lastShown);

    EXPECT_TRUE(frmMain->close());
    EXPECT_FALSE(frmMain->isVisible());
}

TEST_F(MainWindowTest, ActivationFromAnotherWindowTicksAtOnce)
{
    start();
    timer1()->stop();  // only the activation can redraw now
    setUtcTime(2025, 7, 1, 20, 45, 0);
    returnFocusFromAnotherWindow();
    EXPECT_EQ(timeText(0), "3:45 PM");

    // A return from another program activates no window of ours anew.
    setUtcTime(2025, 7, 1, 20, 46, 0);
    // The events are sent straight to the window with no other window of the program becoming
    // active in between, which is what sets this case apart from the one above. The clock is a
    // minute further on, so a tick would show 3:46 PM.
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(frmMain, &deactivate);
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(frmMain, &activate);
    settle();
    EXPECT_EQ(timeText(0), "3:45 PM");
}

TEST_F(MainWindowTest, ActivationAfterAnotherProgramAndThenTheSetupDialogTicks)
{
    start();
    timer1()->stop();  // only the activation can redraw now
    // Another program takes the focus from the main window, and the user
    // comes back straight into the Setup dialog, then to the main window.
    QApplication::setActiveWindow(nullptr);
    settle();
    // Shown directly and not through a Setup button, so no Setup wait is running that could start
    // the timer again.
    frmConfig->show();
    frmConfig->activateWindow();
    settle();
    // The time moves on only after the dialog has become active, so 3:47 PM can come only from the
    // main window's activation below.
    setUtcTime(2025, 7, 1, 20, 47, 0);
    frmConfig->hide();
    frmMain->activateWindow();
    settle();
    EXPECT_EQ(timeText(0), "3:47 PM");
}

TEST_F(MainWindowTest, TwentyFourHourCommandStoresAndSwitchesAtTheNextTick)
{
    start();
    timer1()->stop();  // the test is the timer
    ASSERT_EQ(timeText(0), "3:30 PM");
    option24()->trigger();
    settle();
    EXPECT_TRUE(option24()->isChecked());
    EXPECT_NE(settingsText().find("24Hour=Y"), std::string::npos) << settingsText();
    EXPECT_EQ(timeText(0), "3:30 PM");  // the command draws nothing itself
    // The clock hasn't moved, and a tick within the minute already shown would normally end early.
    // The command therefore has to make the display count as out of date, or the new format would
    // wait for the next minute.
    frmMain->Timer1Timer(timer1());
    EXPECT_EQ(timeText(0), "15:30");
    EXPECT_EQ(Application::instance()->title(), "1-Jul-2025  15:30");

    option24()->trigger();
    settle();
    EXPECT_FALSE(option24()->isChecked());
    EXPECT_NE(settingsText().find("24Hour=N"), std::string::npos) << settingsText();
    frmMain->Timer1Timer(timer1());
    EXPECT_EQ(timeText(0), "3:30 PM");
}

TEST_F(MainWindowTest, FailedWriteOfTheOptionIsReportedAndTheDisplayFollowsAnyway)
{
    start();
    timer1()->stop();  // the test is the timer
    // With a plain file standing where the folder was, the settings can't be written below it,
    // whatever rights the user running the test has.
    std::filesystem::remove_all(m_dir.path() / "config");
    writeFileBytes(m_dir.file("config"), "a file where the settings folder was");
    Application& app = *Application::instance();
    const int reportsBefore = app.reportCount();

    option24()->trigger();
    settle();
    EXPECT_EQ(app.reportCount(), reportsBefore + 1);
    EXPECT_TRUE(app.lastReport().startsWith("Unable to write to")) << app.lastReport().toStdString();
    EXPECT_TRUE(option24()->isChecked());
    // Zero marks nothing as shown yet, so the next tick redraws even within the same minute. It
    // must be reset although the write failed.
    EXPECT_EQ(LastShownUtc, 0.0);
    frmMain->Timer1Timer(timer1());
    EXPECT_EQ(timeText(0), "15:30");
}

// One way the setting may stand in the file and the format it must lead to. The name becomes the
// suffix of the test's name, so it holds letters and digits only.
struct HourSetting {
    const char* name;
    const char* line;  // in section "Options"; "" for none
    bool twentyFour;
};

// GoogleTest finds this by its name and argument type and prints the setting's line with a
// failure, where it would otherwise print the struct's bytes.
void PrintTo(const HourSetting& setting, std::ostream* out)
{
    *out << (*setting.line ? setting.line : "no 24Hour line");
}

class HourSettingTest : public ProgramTest, public ::testing::WithParamInterface<HourSetting> { };

TEST_P(HourSettingTest, ChoosesTheTimeFormat)
{
    // For the missing case the line is empty, which leaves a blank line in the section and no
    // 24Hour key.
    writeSettings(std::string("[Options]\n") + GetParam().line + "\n[Locations]\nLoc1=USA|IL|Park Ridge\n");
    start();
    EXPECT_EQ(option24()->isChecked(), GetParam().twentyFour);
    EXPECT_EQ(timeText(0), GetParam().twentyFour ? "15:30" : "3:30 PM");
}

// The letter Y turns the option on in either case, and the key's own case doesn't matter either.
// "Yes", "1", an empty value and a missing key all leave the 12-hour format.
INSTANTIATE_TEST_SUITE_P(Values, HourSettingTest,
                         ::testing::Values(HourSetting{"LowerCaseY", "24Hour=y", true},
                                           HourSetting{"KeyInOtherCase", "24hour=Y", true},
                                           HourSetting{"Yes", "24Hour=Yes", false},
                                           HourSetting{"One", "24Hour=1", false},
                                           HourSetting{"Empty", "24Hour=", false},
                                           HourSetting{"Missing", "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The minimized start ------------------------------------------------------------

class MinimizedStartTest : public ProgramTest, public ::testing::WithParamInterface<int> { };

TEST_P(MinimizedStartTest, MinimizesOnceWhenAskedTo)
{
    const int command = GetParam();
    const bool minimizing = command == SW_SHOWMINIMIZED || command == SW_SHOWMINNOACTIVE;
    start(command);
    EXPECT_EQ(frmMain->isMinimized(), minimizing);
    // Holds for the maximized command too: the window has a fixed size, so that command starts it
    // like a normal one.
    EXPECT_FALSE(frmMain->isMaximized());
    // The clocks are filled in even when the window starts minimized.
    EXPECT_EQ(timeText(0), "3:30 PM");

    // Once restored, the window must stay so: a later activation must not carry out the start
    // command a second time.
    frmMain->showNormal();
    settle();
    returnFocusFromAnotherWindow();
    EXPECT_FALSE(frmMain->isMinimized());
}

INSTANTIATE_TEST_SUITE_P(ShowCommands, MinimizedStartTest,
                         ::testing::Values(SW_SHOWNORMAL, SW_SHOWMINIMIZED, 3 /* maximized */,
                                           SW_SHOWMINNOACTIVE),
                         [](const auto& info) -> std::string {
                             // Turns the command into a readable test name; the default keeps a
                             // value added to the list later from ending up without one.
                             switch (info.param) {
                             case SW_SHOWNORMAL:
                                 return "Normal";
                             case SW_SHOWMINIMIZED:
                                 return "Minimized";
                             case SW_SHOWMINNOACTIVE:
                                 return "MinimizedNotActive";
                             case 3:
                                 return "Maximized";
                             default:
                                 return "Command" + std::to_string(info.param);
                             }
                         });

// ---- The Setup wait ------------------------------------------------------------------

TEST_F(MainWindowTest, SecondSetupClickTurnsTheDialogAndBothWaitsEnd)
{
    start();
    bool innerRan = false;
    bool innerWaitOver = false;
    // This runs inside the wait that click() on button 5 starts, and itself clicks button 3, so a
    // second wait nests in the first. The innermost callback hides the dialog, which ends the
    // inner wait and then the outer one.
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(frmConfig->isVisible());
        EXPECT_EQ(frmConfig->Tag, 5);
        // The clock's timer stands still for as long as a Setup wait runs, the nested one
        // included.
        EXPECT_FALSE(timer1()->isActive());
        QTimer::singleShot(0, [&] {
            innerRan = true;
            EXPECT_EQ(frmConfig->Tag, 3);
            EXPECT_FALSE(timer1()->isActive());
            frmConfig->hide();  // as OK or Cancel do
        });
        setupButton(3)->click();
        innerWaitOver = true;
    });
    setupButton(5)->click();
    // Reached only when both waits have returned; a wait that missed the hidden dialog would hang
    // the test here.
    EXPECT_TRUE(innerRan);
    EXPECT_TRUE(innerWaitOver);
    EXPECT_FALSE(frmConfig->isVisible());
    EXPECT_TRUE(timer1()->isActive());
    EXPECT_TRUE(frmMain->isVisible());
}

TEST_F(MainWindowTest, EnterKeypadEnterAndSpaceOnAFocusedSetupButtonOpenTheDialog)
{
    start();
    struct Press {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    int panel = 0;
    for (const Press& p : {Press{"Enter", Qt::Key_Return, Qt::NoModifier},
                           Press{"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
                           Press{"Space", Qt::Key_Space, Qt::NoModifier}}) {
        SCOPED_TRACE(p.name);
        ++panel;
        QPushButton* button = setupButton(panel);
        button->setFocus();
        // Stays -1 if the dialog was not visible when the callback ran, so the comparison with the
        // panel number fails in that case too.
        int shownFor = -1;
        QTimer::singleShot(0, [&] {
            shownFor = frmConfig->isVisible() ? frmConfig->Tag : -1;
            frmConfig->hide();
        });
        // Like click(), this returns only after the callback has hidden the dialog.
        QTest::keyClick(button, p.key, p.modifiers);
        EXPECT_EQ(shownFor, panel);
        EXPECT_FALSE(frmConfig->isVisible());
        EXPECT_TRUE(timer1()->isActive());
    }
    // Enter with Ctrl or Alt held is no press of the button.
    setupButton(1)->setFocus();
    QTest::keyClick(setupButton(1), Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClick(setupButton(1), Qt::Key_Return, Qt::AltModifier);
    ProgramTest::settle();
    EXPECT_FALSE(frmConfig->isVisible());
}

TEST_F(MainWindowTest, ClosingTheWindowEndsASetupWait)
{
    start();
    bool closed = false;
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(frmConfig->isVisible());
        // The main window is closed from inside the wait. The wait must notice this and return, or
        // the click below would never come back.
        closed = frmMain->close();
    });
    setupButton(2)->click();
    EXPECT_TRUE(closed);
    EXPECT_FALSE(frmConfig->isVisible());
    EXPECT_FALSE(frmMain->isVisible());
}

// ---- The About box ----------------------------------------------------------------------

TEST_F(MainWindowTest, EachAboutCommandShowsAFreshCentredBox)
{
    start();
    for (int use = 0; use < 2; ++use) {
        // A QPointer turns null when its object is deleted, which is how the end of the loop can
        // tell that the box is gone without touching freed memory.
        QPointer<TAboutBox> shown;
        // The box is modal and trigger() returns only once it is closed, so the checks are queued
        // first and run while it is open.
        QTimer::singleShot(0, [&] {
            shown = AboutBox;
            ASSERT_TRUE(shown);
            // A box used before would carry the mark of its first use.
            EXPECT_FALSE(shown->property("used").isValid());
            shown->setProperty("used", true);
            EXPECT_TRUE(shown->isModal());
            EXPECT_TRUE(shown->isVisible());
            EXPECT_EQ(shown->windowTitle(), "About");
            EXPECT_EQ(shown->size(), QSize(346, 183));
            const QRect screen = QGuiApplication::primaryScreen()->geometry();
            EXPECT_EQ(shown->pos(), QPoint((screen.width() - 346) / 2, (screen.height() - 183) / 2));
            EXPECT_EQ(findComponent<QLabel>(shown, "ProductName")->text(), "Zonaro, version 2.1a");
            EXPECT_EQ(findComponent<QLabel>(shown, "Copyright")->text(),
                      QStringLiteral("E-mail: ") + QString::fromUtf8(product::Contact));
            EXPECT_EQ(findComponent<QLabel>(shown, "Comments")->text(),
                      "Freeware.  All suggestions welcome.");
            EXPECT_FALSE(findComponent<QLabel>(shown, "ProgramIcon")->pixmap().isNull());
            QWidget* ok = findComponent<QPushButton>(shown, "OKButton");
            EXPECT_EQ(shown->focusWidget(), ok);
            // Enter presses the default button.
            QTest::keyClick(shown->focusWidget(), Qt::Key_Return);
        });
        findComponent<QAction>(frmMain, "mnuHelpAbout")->trigger();
        // At this point the box is hidden but not yet deleted; the deletion happens while settle()
        // handles events, and only then may the pointer be null.
        ASSERT_TRUE(shown);
        EXPECT_FALSE(shown->isVisible());
        settle();
        EXPECT_TRUE(shown.isNull()) << "released after use";
        EXPECT_EQ(AboutBox, nullptr);
    }
}

}  // namespace
}  // namespace zonaro::test
