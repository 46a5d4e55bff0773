#include "ui/panel_texts.h"

#include <cstdlib>

#include "clock/clock_texts.h"

namespace zonaro {

namespace {

// With no catalogue for the language, the English source itself: "(s)"
// becomes the plural's "s", or nothing for one.
QString counted(QString text, int n)
{
    return text.replace(QLatin1String("(s)"), n == 1 ? QString() : QStringLiteral("s"));
}

}  // namespace

QString PanelTexts::amount(int minutes)
{
    const int magnitude = std::abs(minutes);
    const int hours = magnitude / 60;
    const int rest = magnitude % 60;
    if (rest == 0)
        return counted(tr("%n hour(s)", nullptr, hours), hours);
    if (hours == 0)
        return counted(tr("%n minute(s)", nullptr, rest), rest);
    //: An amount of time: "5 hours 30 minutes"; %1 the hours, %2 the minutes.
    return tr("%1 %2", "hours and minutes")
        .arg(counted(tr("%n hour(s)", nullptr, hours), hours),
             counted(tr("%n minute(s)", nullptr, rest), rest));
}

QString PanelTexts::difference(const WallClockDifference& difference)
{
    QString text;
    if (difference.minutes == 0)
        text = tr("the same time as local time");
    else if (difference.minutes > 0)
        //: %1 is an amount of time: "10 hours", "5 hours 30 minutes".
        text = tr("%1 ahead of local time").arg(amount(difference.minutes));
    else
        //: %1 is an amount of time: "1 hour", "3 hours 30 minutes".
        text = tr("%1 behind local time").arg(amount(difference.minutes));
    switch (difference.days) {
    case 0:
        return text;
    case 1:
        //: The place's date is the day after local time's.
        return tr("%1, tomorrow").arg(text);
    case -1:
        //: The place's date is the day before local time's.
        return tr("%1, yesterday").arg(text);
    default:
        return difference.days > 0
            //: %1 the difference from local time; the place's date is %n days after local time's.
            ? counted(tr("%1, %n day(s) later", nullptr, difference.days), difference.days).arg(text)
            //: %1 the difference from local time; the place's date is %n days before local time's.
            : counted(tr("%1, %n day(s) earlier", nullptr, -difference.days), -difference.days).arg(text);
    }
}

QString PanelTexts::nextDifference(int minutes, const DifferenceChange& next)
{
    QString what;
    if (next.minutes == 0)
        //: What a difference from local time becomes: "; the same time from Sun 28-Mar-2027".
        what = tr("the same time");
    else if ((next.minutes > 0) != (minutes > 0) || minutes == 0)
        what = next.minutes > 0
            //: What a difference from local time becomes, the other way: "; 1 hour ahead from Sun
            //: 4-Oct-2026".
            ? tr("%1 ahead").arg(amount(next.minutes))
            //: What a difference from local time becomes, the other way: "; 1 hour behind from Sun
            //: 4-Oct-2026".
            : tr("%1 behind").arg(amount(next.minutes));
    else if (next.minutes % 60 == 0 && minutes % 60 == 0)
        //: The hours that a difference from local time becomes, as a bare number: "; 11 from Sun
        //: 28-Mar-2027".
        what = tr("%n", "hours ahead or behind", std::abs(next.minutes) / 60);
    else
        what = amount(next.minutes);
    //: Follows the difference from local time: "10 hours ahead of local time; 11 from Sun 28-Mar-2027".
    return tr("; %1 from %2").arg(what, day(next.day));
}

QString PanelTexts::day(DateTime day)
{
    static const char* const weekdays[] = {
        QT_TRANSLATE_NOOP("PanelTexts", "Sun"), QT_TRANSLATE_NOOP("PanelTexts", "Mon"),
        QT_TRANSLATE_NOOP("PanelTexts", "Tue"), QT_TRANSLATE_NOOP("PanelTexts", "Wed"),
        QT_TRANSLATE_NOOP("PanelTexts", "Thu"), QT_TRANSLATE_NOOP("PanelTexts", "Fri"),
        QT_TRANSLATE_NOOP("PanelTexts", "Sat")};
    //: A weekday and a date: "Sun 28-Mar-2027".
    return tr("%1 %2", "weekday and date")
        .arg(tr(weekdays[dayOfWeek(day) - 1]), QString::fromStdString(FormatClockDate(day)));
}

QString PanelTexts::change(const ClockChange& change, bool withHour, bool twentyFourHour)
{
    const QString how = amount(change.minutes);
    const QString when = PanelTexts::day(change.day);
    if (!withHour)
        return change.minutes > 0
            //: %1 an amount of time, %2 a day: "Clocks go forward 1 hour on Sun 28-Mar-2027".
            ? tr("Clocks go forward %1 on %2").arg(how, when)
            //: %1 an amount of time, %2 a day: "Clocks go back 1 hour on Sun 25-Oct-2026".
            : tr("Clocks go back %1 on %2").arg(how, when);
    const QString hour = QString::fromStdString(FormatClockTime(change.leaves, twentyFourHour));
    //: %1 an amount of time, %2 a day, %3 the time the clocks leave: "Clocks go forward 1 hour on Sun
    //: 8-Mar-2026 at 2:00 AM".
    return change.minutes > 0 ? tr("Clocks go forward %1 on %2 at %3").arg(how, when, hour)
                              //: %1 an amount of time, %2 a day, %3 the time the clocks leave: "Clocks go
                              //: back 1 hour on Sun 1-Nov-2026 at 2:00 AM".
                              : tr("Clocks go back %1 on %2 at %3").arg(how, when, hour);
}

QString PanelTexts::dayPart(DayPart part)
{
    switch (part) {
    case DayPart::WorkingHours:
        //: What a screen reader says of a time that falls in working hours (09:00 to 17:59, Monday to
        //: Friday).
        return tr("working hours");
    case DayPart::Night:
        //: What a screen reader says of a time that falls at night (22:00 to 06:59).
        return tr("night");
    case DayPart::Other:
        break;
    }
    return QString();
}

QString PanelTexts::planAndDayPart(const QString& plan, const QString& part)
{
    //: A time label's description: that it shows a planned moment, then "working hours" or "night".
    return tr("%1; %2").arg(plan, part);
}

}  // namespace zonaro
