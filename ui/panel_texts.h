#pragma once
// The words for what a panel tells beside its time: the difference from
// panel 0, the next change of its clocks, and the part of the day.
#include <QCoreApplication>
#include <QString>

#include "clock/panel_facts.h"

namespace zonaro {

class PanelTexts {
    Q_DECLARE_TR_FUNCTIONS(PanelTexts)
public:
    // "10 hours ahead of local time", "1 hour behind local time", "the same
    // time as local time"; with ", tomorrow" or ", yesterday" where the
    // dates differ.
    static QString difference(const WallClockDifference& difference);
    // What follows the difference when it is to change: "; 11 from Sun
    // 28-Mar-2027".
    static QString nextDifference(int minutes, const DifferenceChange& next);
    // "Sun 28-Mar-2027".
    static QString day(DateTime day);
    // "Clocks go forward 1 hour on Sun 28-Mar-2027", with " at 2:00 AM"
    // when withHour.
    static QString change(const ClockChange& change, bool withHour, bool twentyFourHour);
    // A time label's accessible description: "working hours", "night", or
    // nothing.
    static QString dayPart(DayPart part);
    // Both: "Planned time, not the present; working hours".
    static QString planAndDayPart(const QString& plan, const QString& part);
};

}  // namespace zonaro
