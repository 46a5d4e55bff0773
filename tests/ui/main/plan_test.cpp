// Planning in the main window: the steps by key and wheel, the typed moment,
// the look that tells a plan from the present, the return to the present,
// and the copied times.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <QWheelEvent>

#include <QElapsedTimer>

#include <limits>
#include <string>
#include <vector>

#include "clock/plan.h"
#include "platform/application.h"
#include "state/globals.h"
#include "support/contrast.h"
#include "support/program_fixture.h"
#include "ui/Plan.h"
#include "ui/date_field.h"
#include "ui/find_component.h"
#include "ui/fitted_texts.h"

namespace zonaro::test {
namespace {

using PlanTest = ProgramTest;

QLabel* label(const char* prefix, int panel)
{
    return findComponent<QLabel>(frmMain, QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(panel));
}

QString title()
{
    return Application::instance()->title();
}

// Every panel's date and time, and the title.
std::vector<QString> faces()
{
    std::vector<QString> all;
    for (int i = 0; i < SlotCount; ++i)
        all.push_back(ProgramTest::dateText(i) + " " + ProgramTest::timeText(i));
    all.push_back(title());
    return all;
}

void key(int keyCode, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(frmMain, static_cast<Qt::Key>(keyCode), modifiers);
    ProgramTest::settle();
}

// A turn over panel 3's time, as the window gets it from a label, which
// leaves wheels to its parents (the real server's wheel is the end-to-end
// test's).
void wheel(int angle)
{
    const QWidget* over = label("lblTime", 3);
    const QPointF at = over->mapTo(frmMain, QPointF(over->width() / 2.0, over->height() / 2.0));
    QWheelEvent event(at, frmMain->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(frmMain, &event);
    ProgramTest::settle();
}

QLabel* plannedNotice()
{
    return findComponent<QLabel>(frmMain, "lblPlanned");
}

// Planning's look on every clock label, or the present's: told by words in
// the window's title and its menu bar, and by the colour of the times.
void expectLook(bool planning)
{
    EXPECT_EQ(frmMain->windowTitle(), planning ? title() : QStringLiteral("Zonaro"));
    EXPECT_EQ(frmMain->windowTitle().startsWith("Planned: "), planning);
    EXPECT_EQ(plannedNotice()->isVisible(), planning);
    EXPECT_EQ(plannedNotice()->text(), QString::fromUtf8("Planned \u2014 Esc: now"));
    for (int i = 0; i < SlotCount; ++i) {
        for (const char* prefix : {"lblDate", "lblTime"}) {
            const QColor colour = label(prefix, i)->palette().color(QPalette::WindowText);
            EXPECT_EQ(colour == QColor(Qt::yellow), !planning) << prefix << i;
        }
        EXPECT_EQ(label("lblTime", i)->accessibleDescription().isEmpty(), !planning) << i;
    }
    EXPECT_EQ(findComponent<QAction>(frmMain, "mnuBackToNow")->isVisible(), planning);
    EXPECT_EQ(frmMain->isPlanning(), planning);
}

TEST_F(PlanTest, KeysAndTheWheelStepFromThePresentAndEscapeReturnsToIt)
{
    start();
    const std::string settings = settingsText();
    ASSERT_EQ(timeText(0), "3:30 PM");
    expectLook(false);

    // The first step rounds to the hour; later ones move by the step.
    key(Qt::Key_PageUp);
    expectLook(true);
    EXPECT_EQ(timeText(0), "4:00 PM");
    EXPECT_EQ(timeText(2), "5:00 PM");
    EXPECT_EQ(timeText(6), "10:00 PM");
    EXPECT_EQ(title(), "Planned: 1-Jul-2025  4:00 PM");
    EXPECT_EQ(frmMain->shownUtc(), encodeDate(2025, 7, 1) + encodeTime(21, 0, 0, 0));
    key(Qt::Key_PageUp);
    EXPECT_EQ(timeText(0), "5:00 PM");
    key(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(dateText(0) + " " + timeText(0), "30-Jun-2025 5:00 PM");
    key(Qt::Key_PageUp, Qt::ControlModifier);
    key(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(dateText(6) + " " + timeText(6), "2-Jul-2025 11:00 PM");
    key(Qt::Key_PageDown);
    EXPECT_EQ(dateText(0) + " " + timeText(0), "2-Jul-2025 4:00 PM");

    // A high-resolution wheel's parts add up to a notch of 15 minutes.
    wheel(40);
    wheel(40);
    EXPECT_EQ(timeText(0), "4:00 PM");
    wheel(40);
    EXPECT_EQ(timeText(0), "4:15 PM");
    wheel(-240);
    EXPECT_EQ(timeText(0), "3:45 PM");

    // The present at once, not at the next minute.
    key(Qt::Key_Escape);
    expectLook(false);
    EXPECT_EQ(faces().back(), "1-Jul-2025  3:30 PM");
    EXPECT_EQ(dateText(0) + " " + timeText(0), "1-Jul-2025 3:30 PM");
    EXPECT_EQ(frmMain->shownUtc(), encodeDate(2025, 7, 1) + encodeTime(20, 30, 0, 0));

    // From the present, a notch rounds to the quarter hour; Back to Now
    // returns as Escape does, and Escape without a plan does nothing.
    wheel(120);
    EXPECT_EQ(timeText(0), "3:45 PM");
    findComponent<QAction>(frmMain, "mnuBackToNow")->trigger();
    settle();
    expectLook(false);
    EXPECT_EQ(timeText(0), "3:30 PM");
    key(Qt::Key_Escape);
    EXPECT_EQ(timeText(0), "3:30 PM");

    // Nothing of the plan is stored.
    EXPECT_EQ(settingsText(), settings);
}

// Where every control of the window is, and the menu bar's items.
std::vector<std::string> layoutOfTheWindow()
{
    std::vector<std::string> places;
    const auto where = [](const QRect& r) {
        return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
            std::to_string(r.height());
    };
    places.push_back("window " + where(QRect(QPoint(), frmMain->size())));
    for (const QWidget* w : frmMain->findChildren<QWidget*>())
        if (w->isVisible() && w != plannedNotice())
            places.push_back(w->objectName().toStdString() + " " + where(w->geometry()));
    const auto* bar = findComponent<QMenuBar>(frmMain, "MainMenu1");
    for (QAction* item : bar->actions())
        places.push_back(item->text().toStdString() + " " + where(bar->actionGeometry(item)));
    return places;
}

TEST_F(PlanTest, TheWordsThatSayPlannedTakeTheMenuBarsFreeCornerAndMoveNothing)
{
    start();
    const std::vector<std::string> present = layoutOfTheWindow();
    const auto* bar = findComponent<QMenuBar>(frmMain, "MainMenu1");

    key(Qt::Key_PageDown, Qt::ControlModifier);
    ASSERT_TRUE(frmMain->isPlanning());
    EXPECT_EQ(layoutOfTheWindow(), present);
    // Whole, inside the bar, clear of its items, and in a colour that reads
    // on its background.
    const QRect notice = plannedNotice()->geometry();
    EXPECT_TRUE(showsWholeText(plannedNotice()));
    EXPECT_TRUE(bar->geometry().contains(notice)) << notice.x() << "," << notice.y();
    for (QAction* item : bar->actions())
        EXPECT_FALSE(bar->actionGeometry(item).translated(bar->pos()).intersects(notice))
            << item->text().toStdString();
    const QWidget* more = bar->findChild<QWidget*>("qt_menubar_ext_button");
    EXPECT_FALSE(more && more->isVisible());
    const QImage drawn = plannedNotice()->grab().toImage();
    EXPECT_GE(
        contrastRatio(QColor(drawn.pixel(1, 1)), plannedNotice()->palette().color(QPalette::WindowText)),
        7.0);

    key(Qt::Key_Escape);
    expectLook(false);
    EXPECT_EQ(layoutOfTheWindow(), present);
}

TEST_F(PlanTest, PlannedPanelsAreWhatTheTickShowsWhenTheClockReadsThatMoment)
{
    start();
    const DateTime present = m_utcTime;
    const struct {
        int year, month, day, hour, minute;
    } moments[] = {
        {2025, 3, 9, 5, 59},
        {2025, 3, 9, 6, 0},
        {2025, 3, 9, 7, 59},
        {2025, 3, 9, 8, 0},
        {2025, 11, 2, 5, 30},
        {2025, 11, 2, 6, 30},
        {2025, 11, 2, 7, 30},
        {2025, 3, 28, 0, 30},
        {2025, 10, 26, 0, 30},
        {2025, 12, 31, 23, 30},
        {2026, 1, 1, 6, 30},
        {2026, 3, 8, 12, 0},
        // Another year than the computer's: its own switch days decide.
        {2027, 3, 14, 14, 0},
        {2027, 11, 7, 5, 30},
        {2024, 2, 29, 23, 59},
    };
    for (const auto& m : moments) {
        const DateTime u = encodeDate(m.year, m.month, m.day) + encodeTime(m.hour, m.minute, 0, 0);
        SCOPED_TRACE(std::to_string(m.year) + "-" + std::to_string(m.month) + "-" + std::to_string(m.day) +
                     " " + std::to_string(m.hour) + ":" + std::to_string(m.minute) + " UTC");
        m_utcTime = u + encodeTime(0, 0, 42, 0);
        frmMain->Timer1Timer(nullptr);
        std::vector<QString> ticked = faces();
        ticked.back() = "Planned: " + ticked.back();

        m_utcTime = present;
        frmMain->Timer1Timer(nullptr);
        frmMain->planMoment(u);
        EXPECT_EQ(faces(), ticked);
        frmMain->backToNow();
    }
}

TEST_F(PlanTest, FiveMinutesWithoutAStepReturnToThePresent)
{
    start();
    key(Qt::Key_PageUp);
    m_utcTime += encodeTime(0, 4, 0, 0);
    frmMain->Timer1Timer(nullptr);
    key(Qt::Key_PageUp);  // a step starts the five minutes anew
    m_utcTime += encodeTime(0, 4, 59, 0);
    frmMain->Timer1Timer(nullptr);
    EXPECT_TRUE(frmMain->isPlanning());
    EXPECT_EQ(timeText(0), "5:00 PM");

    m_utcTime += encodeTime(0, 0, 1, 0);
    frmMain->Timer1Timer(nullptr);
    expectLook(false);
    EXPECT_EQ(timeText(0), "3:39 PM");
    EXPECT_EQ(title(), "1-Jul-2025  3:39 PM");
}

// Opens "Plan a Time...", lets fill() work on the dialog and press OK or
// Cancel, and returns when it is closed.
void withPlanDialog(const std::function<void(TfrmPlan&)>& fill)
{
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TfrmPlan*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        seen = true;
        fill(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    frmMain->mnuPlanClick(nullptr);
    ProgramTest::settle();
    EXPECT_TRUE(seen);
}

void type(TfrmPlan& dialog, int place, QDate date, QTime time)
{
    findComponent<QComboBox>(&dialog, "cboPlace")->setCurrentIndex(place);
    findComponent<DateField>(&dialog, "dtpDate")->setDate(date);
    findComponent<QTimeEdit>(&dialog, "dtpTime")->setTime(time);
}

void pressOK(TfrmPlan& dialog)
{
    findComponent<QPushButton>(&dialog, "cmdOK")->click();
}

TEST_F(PlanTest, ATypedMomentShowsEveryPanelWhenThatPlacesClockReadsIt)
{
    start();
    findComponent<QPushButton>(frmMain, "cmdSetup6")->setFocus();
    withPlanDialog([](TfrmPlan& dialog) {
        // The panels' captions, the focused panel's chosen, at its time.
        const auto* place = findComponent<QComboBox>(&dialog, "cboPlace");
        ASSERT_EQ(place->count(), 7);
        EXPECT_EQ(place->itemText(0), captionOf(0));
        EXPECT_EQ(place->itemText(6), "London - United Kingdom");
        EXPECT_EQ(place->currentIndex(), 6);
        EXPECT_EQ(findComponent<DateField>(&dialog, "dtpDate")->text(), "1-Jul-2025");
        EXPECT_EQ(findComponent<QTimeEdit>(&dialog, "dtpTime")->text(), "9:30 PM");
        EXPECT_EQ(dialog.noteText(), "");

        type(dialog, 6, QDate(2026, 12, 29), QTime(14, 0));
        pressOK(dialog);
    });
    EXPECT_EQ(dateText(6) + " " + timeText(6), "29-Dec-2026 2:00 PM");
    EXPECT_EQ(dateText(0) + " " + timeText(0), "29-Dec-2026 8:00 AM");
    EXPECT_EQ(timeText(5), "6:00 AM");
    EXPECT_EQ(title(), "Planned: 29-Dec-2026  8:00 AM");
    expectLook(true);

    // Cancel keeps what is shown.
    withPlanDialog([](TfrmPlan& dialog) { type(dialog, 0, QDate(2026, 1, 1), QTime(9, 0)); });
    EXPECT_EQ(timeText(0), "8:00 AM");
}

TEST_F(PlanTest, ASkippedOrRepeatedWallTimeIsTakenAsThePanelShowsItAndTheDialogSaysSo)
{
    start();
    const struct {
        int place;
        QDate date;
        QTime time;
        const char* shown;  // the place's panel afterwards
        DateTime utc;
        const char* note;  // a part of what the dialog says
    } cases[] = {
        // The computer's clock skips 2:00 to 2:59 and shows 1:00 to 1:59 twice.
        {0, QDate(2025, 3, 9), QTime(2, 30), "9-Mar-2025 3:30 AM",
         encodeDate(2025, 3, 9) + encodeTime(8, 30, 0, 0), "2:30 AM on 9-Mar-2025 does not occur there"},
        {0, QDate(2025, 11, 2), QTime(1, 30), "2-Nov-2025 1:30 AM",
         encodeDate(2025, 11, 2) + encodeTime(6, 30, 0, 0), "1:30 AM on 2-Nov-2025 occurs twice"},
        // A place's rule changes its clock at 0:00.
        {1, QDate(2025, 3, 9), QTime(0, 30), "9-Mar-2025 1:30 AM",
         encodeDate(2025, 3, 9) + encodeTime(6, 30, 0, 0), "Planned: 1:30 AM."},
        {6, QDate(2025, 10, 26), QTime(0, 30), "26-Oct-2025 12:30 AM",
         encodeDate(2025, 10, 25) + encodeTime(23, 30, 0, 0), "the first 12:30 AM, 60 minutes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        QString note;
        withPlanDialog([&](TfrmPlan& dialog) {
            type(dialog, c.place, c.date, c.time);
            note = findComponent<QLabel>(&dialog, "lblNote")->text();
            pressOK(dialog);
        });
        EXPECT_TRUE(note.contains(QLatin1String(c.note))) << note.toStdString();
        EXPECT_EQ(dateText(c.place) + " " + timeText(c.place), c.shown);
        EXPECT_EQ(frmMain->shownUtc(), c.utc);
    }
}

// A wheel turned as far as one event can tell is one step of all its
// notches, drawn once, and no further than planning reaches; there a step
// beyond is not taken (a beep, no error), and the Plan dialog shows the
// planned moment as it is and refuses a typed one beyond, with its reason.
TEST_F(PlanTest, StepsOfAnySizeStayWithinPlanningsRangeAndTheDialogShowsItsEnd)
{
    start();
    const int reports = Application::instance()->reportCount();
    constexpr int Farthest = std::numeric_limits<int>::max();
    QElapsedTimer took;
    took.start();
    wheel(Farthest);
    // 3:30 PM rounds to 3:45 PM; each notch after it is 15 minutes.
    EXPECT_EQ(wholeMinutes(frmMain->shownUtc()),
              wholeMinutes(encodeDate(2025, 7, 1) + encodeTime(20, 45, 0, 0)) +
                  (int64_t{Farthest} / 120 - 1) * NotchStep);
    for (int turn = 0; turn < 20; ++turn)
        wheel(Farthest);
    // A guard against a hang, not a measure: notch by notch, one turn took
    // minutes.
    EXPECT_LT(took.elapsed(), 20000);
    const int64_t top = wholeMinutes(frmMain->shownUtc());
    EXPECT_LE(top, lastPlanMinute());
    EXPECT_GT(top, lastPlanMinute() - NotchStep);
    for (const auto& step :
         {std::pair{Qt::Key_PageUp, Qt::NoModifier}, {Qt::Key_PageUp, Qt::ControlModifier}}) {
        key(step.first, step.second);
        EXPECT_EQ(wholeMinutes(frmMain->shownUtc()), top);
    }

    // The dialog at the top, for a panel behind UTC and one ahead of it:
    // the planned moment as the panel shows it, kept by OK.
    frmMain->planMoment(minuteValue(lastPlanMinute()));
    for (const char* setup : {"cmdSetup0", "cmdSetup6"}) {
        findComponent<QPushButton>(frmMain, setup)->setFocus();
        const int panel = QString::fromLatin1(setup).back().digitValue();
        SCOPED_TRACE(dateText(panel).toStdString());
        withPlanDialog([&](TfrmPlan& dialog) {
            EXPECT_EQ(findComponent<DateField>(&dialog, "dtpDate")->text(), dateText(panel));
            EXPECT_EQ(findComponent<QTimeEdit>(&dialog, "dtpTime")->text(), timeText(panel));
            EXPECT_EQ(dialog.noteText(), "");
            pressOK(dialog);
        });
        EXPECT_EQ(wholeMinutes(frmMain->shownUtc()), lastPlanMinute());
    }
    // The last hour of 9999 in Chicago is past the range's last UTC minute.
    withPlanDialog([&](TfrmPlan& dialog) {
        type(dialog, 0, QDate(9999, 12, 31), QTime(23, 0));
        pressOK(dialog);
        EXPECT_TRUE(dialog.isVisible());
        const QString note = findComponent<QLabel>(&dialog, "lblNote")->text();
        EXPECT_TRUE(note.contains(QLatin1String("from 2-Jan-1900 to 30-Dec-9999"))) << note.toStdString();
    });
    EXPECT_EQ(wholeMinutes(frmMain->shownUtc()), lastPlanMinute());

    // And at the bottom, down.
    frmMain->planMoment(minuteValue(firstPlanMinute()));
    key(Qt::Key_PageDown);
    wheel(-Farthest);
    EXPECT_EQ(wholeMinutes(frmMain->shownUtc()), firstPlanMinute());
    EXPECT_EQ(Application::instance()->reportCount(), reports);
}

TEST_F(PlanTest, CopyTimesPutsTheShownPanelsOnTheClipboard)
{
    start();
    // Panel 0's caption has a colon of its own ("Local Time: CST/CDT"): a
    // dash, not a second colon, comes before its time.
    ASSERT_TRUE(captionOf(0).contains(QLatin1Char(':'))) << captionOf(0).toStdString();
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              captionOf(0) +
                  " – Tue 1-Jul-2025 3:30 PM\n"
                  "Park Ridge - IL: Tue 1-Jul-2025 3:30 PM\n"
                  "Parsippany - NJ: Tue 1-Jul-2025 4:30 PM\n"
                  "Cleveland - OH: Tue 1-Jul-2025 4:30 PM\n"
                  "Dallas - TX: Tue 1-Jul-2025 3:30 PM\n"
                  "Seattle - WA: Tue 1-Jul-2025 1:30 PM\n"
                  "London - United Kingdom: Tue 1-Jul-2025 9:30 PM");

    // Planned, in 24-hour form, a panel without a caption left out, and a
    // caption that ends in a colon followed by its time alone.
    findComponent<QAction>(frmMain, "mnuOpt24")->trigger();
    settle();
    key(Qt::Key_PageUp, Qt::ControlModifier);
    frmMain->setPanelCaption(3, QString());
    frmMain->setPanelCaption(4, "Office:");
    findComponent<QAction>(frmMain, "mnuCopyTimes")->trigger();
    settle();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              captionOf(0) +
                  " – Wed 2-Jul-2025 0:00\n"
                  "Park Ridge - IL: Wed 2-Jul-2025 0:00\n"
                  "Parsippany - NJ: Wed 2-Jul-2025 1:00\n"
                  "Office: Wed 2-Jul-2025 0:00\n"
                  "Seattle - WA: Tue 1-Jul-2025 22:00\n"
                  "London - United Kingdom: Wed 2-Jul-2025 6:00");
}

TEST_F(PlanTest, APlaceChosenOrTheHourFormatSwitchedWhilePlanningShowsAtThePlannedMoment)
{
    start();
    key(Qt::Key_PageUp);
    ASSERT_EQ(timeText(2), "5:00 PM");
    // What the Setup dialog does on OK: the slot, then the caption.
    LocationSlots[2]->utc_offset = 55.0;
    LocationSlots[2]->dst_rule = 3;
    frmMain->setPanelCaption(2, "Mumbai - India");
    EXPECT_EQ(dateText(2) + " " + timeText(2), "2-Jul-2025 2:30 AM");

    findComponent<QAction>(frmMain, "mnuOpt24")->trigger();
    settle();
    EXPECT_EQ(timeText(0), "16:00");
    EXPECT_EQ(title(), "Planned: 1-Jul-2025  16:00");
    withPlanDialog(
        [](TfrmPlan& dialog) { EXPECT_EQ(findComponent<QTimeEdit>(&dialog, "dtpTime")->text(), "16:00"); });
    EXPECT_TRUE(frmMain->isPlanning());
}

}  // namespace
}  // namespace zonaro::test
