// The main window's present minute, kept for those who show the present
// beside the window (the tray's tooltip), also while the panels show a
// planned moment.
#include <QLabel>

#include "clock/clock_texts.h"
#include "clock/tick.h"
#include "ui/Main.h"
#include "ui/find_component.h"

namespace zonaro {

void TfrmMain::keepPresent(bool on)
{
    m_keepPresent = on;
    if (!on)
        return;
    m_presentUtc = 0.0;
    if (m_planning)
        notePresentWhilePlanning();
    else if (LastShownUtc != 0.0)
        notePresentShown(LastShownUtc);
}

void TfrmMain::notePresentShown(DateTime u)
{
    if (!m_keepPresent)
        return;
    m_presentUtc = u;
    for (int i = 0; i < SlotCount; ++i) {
        const QString index = QString::number(i);
        PresentPanel& panel = m_present[static_cast<std::size_t>(i)];
        panel.date = findComponent<QLabel>(this, QLatin1String("lblDate") + index)->text();
        panel.time = findComponent<QLabel>(this, QLatin1String("lblTime") + index)->text();
        panel.weekday = QString::fromStdString(
            weekdayAbbreviation(m_shownWallClock[static_cast<std::size_t>(i)], m_clockWords));
    }
    emit presentMinuteShown();
}

void TfrmMain::notePresentWhilePlanning()
{
    // The labels show the plan: the present's texts are worked out here as
    // the tick would write them, once per minute.
    if (!m_keepPresent)
        return;
    const DateTime u = truncateToMinute(nowUtc());
    if (u == m_presentUtc)
        return;
    m_presentUtc = u;
    for (int16_t i = 0; i < SlotCount; ++i) {
        const DateTime x = panelWallClock(u, *LocationSlots[static_cast<std::size_t>(i)], i);
        PresentPanel& panel = m_present[static_cast<std::size_t>(i)];
        panel.date = QString::fromStdString(FormatClockDate(x, m_clockWords));
        panel.time = QString::fromStdString(formatClockTime(x));
        panel.weekday = QString::fromStdString(weekdayAbbreviation(x, m_clockWords));
    }
    emit presentMinuteShown();
}

}  // namespace zonaro
