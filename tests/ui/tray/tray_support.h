#pragma once
// What the tray tests share: the tray unit of the running program, its
// items, and the tooltip's lines worked out from what the panels show.
#include <QAction>
#include <QDate>
#include <QGroupBox>
#include <QLocale>
#include <QMenu>
#include <QString>
#include <QStringList>

#include "state/globals.h"
#include "support/program_fixture.h"
#include "ui/Main.h"
#include "ui/Tray.h"
#include "ui/find_component.h"

namespace zonaro::test {

inline TTrayIcon* tray()
{
    return findComponent<TTrayIcon>(frmMain, "Tray");
}

inline QAction* item(const char* name)
{
    return findComponent<QAction>(tray(), name);
}

// "Wed" for the panel's date text ("2-Jul-2025"), as the English clock
// words name it.
inline QString weekdayOfDateText(const QString& dateText)
{
    const QDate date = QLocale::c().toDate(dateText, QStringLiteral("d-MMM-yyyy"));
    return QLocale::c().dayName(date.dayOfWeek(), QLocale::ShortFormat);
}

// The tooltip's lines for what the panels show now: caption and time, and
// the weekday for a panel on another date than panel 0's.
inline QString panelLines()
{
    QStringList lines;
    for (int i = 0; i < SlotCount; ++i) {
        QString line = ProgramTest::captionOf(i) + QStringLiteral(": ") + ProgramTest::timeText(i);
        if (ProgramTest::dateText(i) != ProgramTest::dateText(0))
            line += QStringLiteral(", ") + weekdayOfDateText(ProgramTest::dateText(i));
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

// The labels of a menu's items, separators left out.
inline QStringList menuLabels(const QMenu* menu)
{
    QStringList labels;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            labels << action->text();
    return labels;
}

}  // namespace zonaro::test
