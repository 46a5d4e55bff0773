// The main window's planning: every panel at a moment the user steps to or
// types in, and the shown times copied as text.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QStringList>
#include <QWheelEvent>

#include <cstdlib>
#include <optional>
#include <vector>

#include "clock/clock_texts.h"
#include "clock/tick.h"
#include "platform/application.h"
#include "ui/Main.h"
#include "ui/Plan.h"
#include "ui/clock_label.h"
#include "ui/find_component.h"
#include "ui/fonts.h"
#include "ui/handler_event.h"
#include "zones/computer_zone.h"

namespace zonaro {

namespace {

// The clock texts' colour while they show a planned moment, and the
// present's.
const QColor PlannedColour(0x00, 0xff, 0xff);
const QColor PresentColour(Qt::yellow);
// The window's own caption while it shows the present.
const char* const PresentCaption = "Zonaro";

QString panelName(const char* prefix, int index)
{
    return QLatin1String(prefix) + QString::number(index);
}

}  // namespace

void TfrmMain::buildPlanActions()
{
    m_mnuOpt->addSeparator();
    m_mnuPlan = new QAction(tr("Plan a Time..."), this);
    m_mnuPlan->setObjectName("mnuPlan");
    m_mnuPlan->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(m_mnuPlan, &QAction::triggered, this,
            [this] { runAsOwnEvent(this, [this] { mnuPlanClick(m_mnuPlan); }); });
    m_mnuOpt->addAction(m_mnuPlan);

    // Escape is its key, and only while planning: a hidden item's shortcut
    // does nothing.
    m_mnuBackToNow = new QAction(tr("Back to Now"), this);
    m_mnuBackToNow->setObjectName("mnuBackToNow");
    m_mnuBackToNow->setShortcut(QKeySequence(Qt::Key_Escape));
    m_mnuBackToNow->setVisible(false);
    connect(m_mnuBackToNow, &QAction::triggered, this,
            [this] { runAsOwnEvent(this, [this] { mnuBackToNowClick(m_mnuBackToNow); }); });
    m_mnuOpt->addAction(m_mnuBackToNow);

    m_mnuCopyTimes = new QAction(tr("Copy Times"), this);
    m_mnuCopyTimes->setObjectName("mnuCopyTimes");
    m_mnuCopyTimes->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    connect(m_mnuCopyTimes, &QAction::triggered, this, [this] { mnuCopyTimesClick(m_mnuCopyTimes); });
    m_mnuOpt->addAction(m_mnuCopyTimes);

    // While planning, the menu bar's free corner says so in words, and how
    // to get back: the colour of the times is only the second cue. In the
    // planned times' colour on their background, laid over the bar's right
    // end rather than given to the bar, so that a screen reader finds it
    // among the window's controls (a bar tells only of its items) and the
    // bar keeps its items where they are.
    m_lblPlanned = new QLabel(
        tr("Planned \u2014 Esc: now",
           "shown in the menu bar while the panels show a planned moment instead of the present, and "
           "that the Esc key returns to the present; at most about 140 pixels in bold beside the menu's "
           "items"),
        this);
    m_lblPlanned->setObjectName("lblPlanned");
    m_lblPlanned->setAutoFillBackground(true);
    m_lblPlanned->setAlignment(Qt::AlignCenter);
    m_lblPlanned->setContentsMargins(4, 0, 4, 0);
    m_lblPlanned->setFont(formFont("MS Sans Serif", 12, true));
    QPalette palette = m_lblPlanned->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, PlannedColour);
    m_lblPlanned->setPalette(palette);
    m_lblPlanned->resize(m_lblPlanned->sizeHint());
    m_lblPlanned->setVisible(false);

    // The menu's items answer their keys wherever the focus is in the
    // window; the steps have keys only.
    addActions({m_mnuPlan, m_mnuBackToNow, m_mnuCopyTimes});
    const struct {
        const char* name;
        QKeySequence key;
        int step;
        int direction;
    } steps[] = {
        {"actHourLater", QKeySequence(Qt::Key_PageUp), HourStep, 1},
        {"actHourEarlier", QKeySequence(Qt::Key_PageDown), HourStep, -1},
        {"actDayLater", QKeySequence(Qt::CTRL | Qt::Key_PageUp), DayStep, 1},
        {"actDayEarlier", QKeySequence(Qt::CTRL | Qt::Key_PageDown), DayStep, -1},
    };
    for (const auto& s : steps) {
        auto* action = new QAction(this);
        action->setObjectName(s.name);
        action->setShortcut(s.key);
        const int step = s.step, direction = s.direction;
        connect(action, &QAction::triggered, this, [this, step, direction] {
            runAsOwnEvent(this, [this, step, direction] { planStep(step, direction); });
        });
        addAction(action);
    }
}

// Offers one place per panel, in panel order, so that an index into places is also a panel number.
// The dialog starts from the moment already planned, or else from the present minute. Cancelling
// it changes nothing, as planMoment runs only on acceptance.
void TfrmMain::mnuPlanClick(QObject*)
{
    std::vector<TfrmPlan::Place> places;
    for (int i = 0; i < SlotCount; ++i) {
        const QString caption = findComponent<QGroupBox>(this, panelName("frame", i))->title();
        places.push_back({caption.isEmpty() ? tr("Panel %1").arg(i) : caption, plannedWallClockMinutes(i)});
    }
    // The panel of the focused Setup button is the current one.
    int current = 0;
    // With the focus anywhere else, or nowhere, panel 0 stays the current one.
    if (const QWidget* focus = focusWidget();
        focus && focus->objectName().startsWith(QLatin1String("cmdSetup")))
        current = focus->property("Tag").toInt();
    const DateTime from = m_planning ? m_plannedUtc : truncateToMinute(nowUtc());
    TfrmPlan dialog(this, std::move(places), current, wholeMinutes(from), m_mnuOpt24->isChecked());
    if (dialog.exec() == QDialog::Accepted)
        planMoment(minuteValue(dialog.plannedUtc()));
}

void TfrmMain::mnuBackToNowClick(QObject*)
{
    backToNow();
}

void TfrmMain::mnuCopyTimesClick(QObject*)
{
    QGuiApplication::clipboard()->setText(copyTimesText());
}

// The wall clock that panel index shows at the UTC moment u. Panel 0 follows the computer's own
// zone when localIsComputerZone is set; otherwise the slot's offset and rule decide, with the year
// taken from the computer's clock at u, not at the present.
DateTime TfrmMain::plannedWallClock(DateTime u, const data_obj& slot, int16_t index)
{
    if (index == 0 && localIsComputerZone)
        return localTimeAt(u);
    return slotWallClockInYear(u, slot.utc_offset, slot.dst_rule, OneHour, computerClockYear(u));
}

// Wraps plannedWallClock for one panel as a function from UTC minutes to wall clock minutes. The
// function keeps a bare pointer to the slot, which LocationSlots still owns, so it must not be
// used after that slot is replaced or destroyed.
WallClock TfrmMain::plannedWallClockMinutes(int index)
{
    const data_obj* slot = LocationSlots[static_cast<std::size_t>(index)].get();
    const auto panel = static_cast<int16_t>(index);
    return [slot, panel](int64_t u) { return wholeMinutes(plannedWallClock(minuteValue(u), *slot, panel)); };
}

void TfrmMain::planStep(int step, int direction)
{
    planSteps(step, direction);
}

void TfrmMain::planSteps(int step, int64_t count)
{
    const int direction = count > 0 ? 1 : -1;
    std::optional<int64_t> to;
    if (m_planning) {
        to = stepsWithinRange(wholeMinutes(m_plannedUtc), step, count);
    } else {
        // The first step from the present rounds on panel 0's clock; the
        // rest move by the step from there.
        const int64_t first =
            firstStep(wholeMinutes(truncateToMinute(nowUtc())), step, direction, plannedWallClockMinutes(0));
        to = std::llabs(count) == 1 || !withinPlanRange(first)
            ? std::optional<int64_t>(first)
            : stepsWithinRange(first, step, count - direction).value_or(first);
    }
    // A step past the first or the last moment the clocks can show is not
    // taken.
    if (!to || !withinPlanRange(*to)) {
        QApplication::beep();
        return;
    }
    planMoment(minuteValue(*to));
}

// Every way into a planned moment ends here, whether from the dialog, the keys or the wheel. The
// new state is set before drawing because showPlannedMoment reads m_plannedUtc; if that throws,
// both members are put back and the exception goes on to the caller.
void TfrmMain::planMoment(DateTime u)
{
    const bool wasPlanning = m_planning;
    const DateTime before = m_plannedUtc;
    m_plannedUtc = u;
    m_planning = true;
    try {
        showPlannedMoment();
    } catch (...) {
        // A moment the clock cannot show (beyond the year 9999) is not
        // taken; the labels still show the one before.
        m_plannedUtc = before;
        m_planning = wasPlanning;
        throw;
    }
    // Reached only once the moment is on show, so a refused step does not count as activity.
    m_lastPlanActivity = nowUtc();
    if (!wasPlanning)
        setPlanLook(true);
}

void TfrmMain::showPlannedMoment()
{
    // Every moment first, so that a failure changes no label.
    std::array<DateTime, SlotCount> x{};
    for (int16_t i = 0; i < SlotCount; ++i)
        x[static_cast<std::size_t>(i)] =
            plannedWallClock(m_plannedUtc, *LocationSlots[static_cast<std::size_t>(i)], i);
    const QString title =
        tr("Planned: ") + QString::fromStdString(titleText(x[0], m_mnuOpt24->isChecked(), m_clockWords));
    for (int16_t i = 0; i < SlotCount; ++i)
        writePanelTexts(i, x[static_cast<std::size_t>(i)]);
    notePanels(m_plannedUtc);
    markDayParts();
    Application* app = Application::instance();
    if (app->title() != title)
        app->setTitle(title);
    // The window's own caption says it too: a taskbar or title bar seen at a
    // glance tells a planned time from the present.
    if (windowTitle() != title)
        setWindowTitle(title);
}

void TfrmMain::setPlanLook(bool planning)
{
    const QString description = planning ? tr("Planned time, not the present") : QString();
    for (int i = 0; i < SlotCount; ++i) {
        auto* time = findComponent<QLabel>(this, panelName("lblTime", i));
        for (QLabel* label : {findComponent<QLabel>(this, panelName("lblDate", i)), time}) {
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, planning ? PlannedColour : PresentColour);
            label->setPalette(palette);
        }
        m_timeLabels[static_cast<std::size_t>(i)]->setPlanNote(description);
    }
    m_mnuBackToNow->setVisible(planning);
    if (planning) {
        // The bar's height, less a pixel above and below; its right end.
        const int width = m_lblPlanned->width();
        m_lblPlanned->setGeometry(m_mainMenu1->x() + m_mainMenu1->width() - width - 1, m_mainMenu1->y() + 1,
                                  width, m_mainMenu1->height() - 2);
        m_lblPlanned->raise();
    }
    m_lblPlanned->setVisible(planning);
    if (!planning)
        setWindowTitle(QString::fromLatin1(PresentCaption));
}

// Ends planning without writing any clock text; backToNow follows it with Timer1Timer. Dropping
// the collected notches keeps a part-turned wheel from counting towards a later plan.
void TfrmMain::leavePlan()
{
    m_planning = false;
    m_notches.reset();
    setPlanLook(false);
    LastShownUtc = 0.0;
}

// Does nothing when the present is already shown. Otherwise the timer's handler is run at once,
// after the planning state is cleared, rather than at its next tick.
void TfrmMain::backToNow()
{
    if (!m_planning)
        return;
    leavePlan();
    Timer1Timer(this);
}

void TfrmMain::wheelTurned(const QWheelEvent* event)
{
    // However far the wheel turned at once, one step of all its notches and
    // one drawing of the panels.
    if (const int notches = m_notches.add(event->angleDelta().y()); notches != 0)
        planSteps(NotchStep, notches);
}

QString TfrmMain::copyTimesText() const
{
    QStringList lines;
    for (int i = 0; i < SlotCount; ++i) {
        const QString caption = findComponent<QGroupBox>(this, panelName("frame", i))->title();
        const QString date = findComponent<QLabel>(this, panelName("lblDate", i))->text();
        // A panel without a place, or before the first tick, has nothing to say.
        if (caption.isEmpty() || date.isEmpty())
            continue;
        const QString day = QString::fromStdString(
            FormatClockDay(m_shownWallClock[static_cast<std::size_t>(i)], m_clockWords));
        const QString time = findComponent<QLabel>(this, panelName("lblTime", i))->text();
        // A caption with a colon of its own ("Local Time: CET/CEST") takes
        // no second one after it.
        const QString trimmed = caption.trimmed();
        const bool ownColon = trimmed.contains(QLatin1Char(':')) || trimmed.contains(QChar(0xff1a));
        const bool endsInColon = trimmed.endsWith(QLatin1Char(':')) || trimmed.endsWith(QChar(0xff1a));
        if (endsInColon)
            //: A line of the copied times whose panel caption ends in a colon: %1 the caption, %2 the
            //: weekday and date, %3 the time.
            lines << tr("%1 %2 %3", "copied times after a caption that ends in a colon")
                         .arg(trimmed, day, time);
        else if (ownColon)
            //: A line of the copied times whose panel caption has a colon of its own: %1 the caption, as in
            //: "Local Time: CET/CEST", %2 the weekday and date, %3 the time.
            lines << tr("%1 – %2 %3", "copied times after a caption with a colon").arg(caption, day, time);
        else
            //: A line of the copied times: %1 the panel's caption, %2 the weekday and date, %3 the time,
            //: as in "London - United Kingdom: Sun 25-Dec-2026 3:30 PM".
            lines << tr("%1: %2 %3", "copied times").arg(caption, day, time);
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace zonaro
