// The main window's side of finding a meeting time: the menu item that
// opens the planner, each panel's working week and the hours of work.
#include <QAction>
#include <QGroupBox>
#include <QMenu>

#include "clock/meeting.h"
#include "clock/plan.h"
#include "clock/tick.h"
#include "state/globals.h"
#include "ui/Main.h"
#include "ui/Meet.h"
#include "ui/find_component.h"
#include "ui/handler_event.h"
#include "ui/working_week.h"

namespace zonaro {

// Needs buildPlanActions to have run, since the item goes in just above the Back to Now item made
// there. The action is also added to the window itself, so that Ctrl+M works wherever the focus is
// in it.
void TfrmMain::buildMeetAction()
{
    m_mnuMeet = new QAction(tr("Find a Meeting Time..."), this);
    m_mnuMeet->setObjectName("mnuMeet");
    m_mnuMeet->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    connect(m_mnuMeet, &QAction::triggered, this,
            [this] { runAsOwnEvent(this, [this] { mnuMeetClick(m_mnuMeet); }); });
    // Beside the planning of one moment.
    m_mnuOpt->insertAction(m_mnuBackToNow, m_mnuMeet);
    addAction(m_mnuMeet);
}

void TfrmMain::mnuMeetClick(QObject*)
{
    // Only the first click builds the planner, starting from the planned moment or else the
    // current minute. Later clicks bring the same window back, and a newly planned moment is not
    // passed to it.
    if (!m_meet) {
        const DateTime from = m_planning ? m_plannedUtc : truncateToMinute(nowUtc());
        m_meet = new TfrmMeet(this, wholeMinutes(from));
    }
    m_meet->show();
    m_meet->raise();
    m_meet->activateWindow();
}

// Null until the planner has first been opened.
TfrmMeet* TfrmMain::meetWindow() const
{
    return m_meet;
}

QString TfrmMain::panelTitle(int index) const
{
    return findComponent<QGroupBox>(this, QStringLiteral("frame%1").arg(index))->title();
}

bool TfrmMain::twentyFourHour() const
{
    return m_mnuOpt24->isChecked();
}

WorkingWeek TfrmMain::panelWorkingWeek(int index) const
{
    return m_workingWeeks.at(static_cast<std::size_t>(index));
}

// Reads the same two keys that setWorkingHours writes, so a key renamed in one must be renamed in
// the other.
void TfrmMain::readWorkingHours()
{
    m_workingHours = workingHoursFrom(IniFile->readString("Options", "WorkFrom", ""),
                                      IniFile->readString("Options", "WorkTo", ""));
}

// The new hours are in place before the day parts are marked again, and both are done before the
// settings are written.
void TfrmMain::setWorkingHours(WorkingHours hours)
{
    m_workingHours = hours;
    markDayParts();
    IniFile->writeStrings("Options",
                          {{"WorkFrom", workTimeText(hours.from)}, {"WorkTo", workTimeText(hours.to)}});
}

// A negative index or an empty slot leaves the stored weeks alone, yet an open planner is still
// told. Only panel 0 can count as being in the computer's own zone.
void TfrmMain::followPanelPlace(int index)
{
    if (index >= 0 && LocationSlots[static_cast<std::size_t>(index)])
        m_workingWeeks[static_cast<std::size_t>(index)] = placeWorkingWeek(
            *LocationSlots[static_cast<std::size_t>(index)], index == 0 && localIsComputerZone);
    if (m_meet)
        m_meet->panelsChanged();
}

}  // namespace zonaro
