#include "ui/panel_texts.h"

#include <QStringList>

#include <cstdlib>

#include "clock/clock_texts.h"
#include "ui/rule_words.h"

namespace zonaro {

namespace {

// With no catalogue for the language, the English source itself: "(s)"
// becomes the plural's "s", or nothing for one.
QString counted(QString text, int n)
{
    return text.replace(QLatin1String("(s)"), n == 1 ? QString() : QStringLiteral("s"));
}

// A text to translate and its comment, as QT_TRANSLATE_N_NOOP3 gives them.
struct Words {
    const char* source;
    const char* comment;
};

// One sentence with an amount of time in it, in three forms: for whole
// hours (%n the hours), for minutes alone (%n the minutes), and for hours
// and minutes (%n the hours, the minutes as the last placeholder). The
// sentence's other placeholders come first in every form.
struct AmountSentence {
    Words hours;
    Words minutes;
    Words both;
};

QString minutesAfterHours(int minutes)
{
    //: The minutes that follow the hours in a sentence: the "30 minutes" of "5 hours 30 minutes ahead
    //: of local time".
    return counted(PanelTexts::tr("%n minute(s)", "the minutes after the hours", minutes), minutes);
}

QString withAmount(const AmountSentence& sentence, int signedMinutes, const QStringList& others)
{
    const int magnitude = std::abs(signedMinutes);
    const int hours = magnitude / 60;
    const int rest = magnitude % 60;
    QString text;
    if (rest == 0)
        text = counted(PanelTexts::tr(sentence.hours.source, sentence.hours.comment, hours), hours);
    else if (hours == 0)
        text = counted(PanelTexts::tr(sentence.minutes.source, sentence.minutes.comment, rest), rest);
    else
        text = counted(PanelTexts::tr(sentence.both.source, sentence.both.comment, hours), hours);
    QStringList args = others;
    if (rest != 0 && hours != 0)
        args << minutesAfterHours(rest);
    switch (args.size()) {
    case 0:
        return text;
    case 1:
        return text.arg(args[0]);
    case 2:
        return text.arg(args[0], args[1]);
    default:
        return text.arg(args[0], args[1], args[2]);
    }
}

// The sentences, each in its three forms, so that every language can give
// the number the case and the form the sentence needs.
const AmountSentence Ahead{
    QT_TRANSLATE_N_NOOP3("PanelTexts", "%n hour(s) ahead of local time",
                         "a place's difference from local time; %n the hours"),
    QT_TRANSLATE_N_NOOP3("PanelTexts", "%n minute(s) ahead of local time",
                         "a place's difference from local time; %n the minutes"),
    QT_TRANSLATE_N_NOOP3(
        "PanelTexts", "%n hour(s) %1 ahead of local time",
        "a place's difference from local time; %n the hours, %1 the minutes: 5 hours 30 minutes")};
const AmountSentence Behind{
    QT_TRANSLATE_N_NOOP3("PanelTexts", "%n hour(s) behind local time",
                         "a place's difference from local time; %n the hours"),
    QT_TRANSLATE_N_NOOP3("PanelTexts", "%n minute(s) behind local time",
                         "a place's difference from local time; %n the minutes"),
    QT_TRANSLATE_N_NOOP3(
        "PanelTexts", "%n hour(s) %1 behind local time",
        "a place's difference from local time; %n the hours, %1 the minutes: 3 hours 30 minutes")};
const AmountSentence AheadTomorrow{
    QT_TRANSLATE_N_NOOP3("PanelTexts", "%n hour(s) ahead of local time, tomorrow",
                         "a place's difference from local time, where the date is a day later; %n the hours"),
    QT_TRANSLATE_N_NOOP3(
        "PanelTexts", "%n minute(s) ahead of local time, tomorrow",
        "a place's difference from local time, where the date is a day later; %n the minutes"),
    QT_TRANSLATE_N_NOOP3("PanelTexts", "%n hour(s) %1 ahead of local time, tomorrow",
                         "a place's difference from local time, where the date is a day later; %n the hours, "
                         "%1 the minutes: 5 hours 30 minutes")};
const AmountSentence BehindYesterday{
    QT_TRANSLATE_N_NOOP3(
        "PanelTexts", "%n hour(s) behind local time, yesterday",
        "a place's difference from local time, where the date is a day earlier; %n the hours"),
    QT_TRANSLATE_N_NOOP3(
        "PanelTexts", "%n minute(s) behind local time, yesterday",
        "a place's difference from local time, where the date is a day earlier; %n the minutes"),
    QT_TRANSLATE_N_NOOP3(
        "PanelTexts", "%n hour(s) %1 behind local time, yesterday",
        "a place's difference from local time, where the date is a day earlier; %n the hours, "
        "%1 the minutes: 3 hours 30 minutes")};
const AmountSentence BecomesAhead{
    QT_TRANSLATE_N_NOOP3("PanelTexts", "; %n hour(s) ahead from %1",
                         "follows a difference behind local time: ahead from day %1 on; %n the hours"),
    QT_TRANSLATE_N_NOOP3("PanelTexts", "; %n minute(s) ahead from %1",
                         "follows a difference behind local time: ahead from day %1 on; %n the minutes"),
    QT_TRANSLATE_N_NOOP3(
        "PanelTexts", "; %n hour(s) %2 ahead from %1",
        "follows a difference behind local time: ahead from day %1 on; %n the hours, %2 the minutes")};
const AmountSentence BecomesBehind{
    QT_TRANSLATE_N_NOOP3("PanelTexts", "; %n hour(s) behind from %1",
                         "follows a difference ahead of local time: behind from day %1 on; %n the hours"),
    QT_TRANSLATE_N_NOOP3("PanelTexts", "; %n minute(s) behind from %1",
                         "follows a difference ahead of local time: behind from day %1 on; %n the minutes"),
    QT_TRANSLATE_N_NOOP3(
        "PanelTexts", "; %n hour(s) %2 behind from %1",
        "follows a difference ahead of local time: behind from day %1 on; %n the hours, %2 the minutes")};
const AmountSentence Becomes{
    QT_TRANSLATE_N_NOOP3(
        "PanelTexts", "; %n hour(s) from %1",
        "follows a difference from local time: the new one, the same way, from day %1 on; %n the hours"),
    QT_TRANSLATE_N_NOOP3(
        "PanelTexts", "; %n minute(s) from %1",
        "follows a difference from local time: the new one, the same way, from day %1 on; %n the minutes"),
    QT_TRANSLATE_N_NOOP3("PanelTexts", "; %n hour(s) %2 from %1",
                         "follows a difference from local time: the new one, the same way, from day %1 on; "
                         "%n the hours, %2 the minutes")};
const AmountSentence Forward{QT_TRANSLATE_N_NOOP3("PanelTexts", "Clocks go forward %n hour(s) on %1",
                                                  "%1 a day: Sun 28-Mar-2027; %n the hours"),
                             QT_TRANSLATE_N_NOOP3("PanelTexts", "Clocks go forward %n minute(s) on %1",
                                                  "%1 a day: Sun 28-Mar-2027; %n the minutes"),
                             QT_TRANSLATE_N_NOOP3("PanelTexts", "Clocks go forward %n hour(s) %2 on %1",
                                                  "%1 a day: Sun 28-Mar-2027; %n the hours, %2 the minutes")};
const AmountSentence Back{QT_TRANSLATE_N_NOOP3("PanelTexts", "Clocks go back %n hour(s) on %1",
                                               "%1 a day: Sun 25-Oct-2026; %n the hours"),
                          QT_TRANSLATE_N_NOOP3("PanelTexts", "Clocks go back %n minute(s) on %1",
                                               "%1 a day: Sun 25-Oct-2026; %n the minutes"),
                          QT_TRANSLATE_N_NOOP3("PanelTexts", "Clocks go back %n hour(s) %2 on %1",
                                               "%1 a day: Sun 25-Oct-2026; %n the hours, %2 the minutes")};
const AmountSentence ForwardAt{
    QT_TRANSLATE_N_NOOP3("PanelTexts", "Clocks go forward %n hour(s) on %1 at %2",
                         "%1 a day, %2 the time the clocks leave: 2:00 AM; %n the hours"),
    QT_TRANSLATE_N_NOOP3("PanelTexts", "Clocks go forward %n minute(s) on %1 at %2",
                         "%1 a day, %2 the time the clocks leave: 2:00 AM; %n the minutes"),
    QT_TRANSLATE_N_NOOP3("PanelTexts", "Clocks go forward %n hour(s) %3 on %1 at %2",
                         "%1 a day, %2 the time the clocks leave: 2:00 AM; %n the hours, %3 the minutes")};
const AmountSentence BackAt{
    QT_TRANSLATE_N_NOOP3("PanelTexts", "Clocks go back %n hour(s) on %1 at %2",
                         "%1 a day, %2 the time the clocks leave: 2:00 AM; %n the hours"),
    QT_TRANSLATE_N_NOOP3("PanelTexts", "Clocks go back %n minute(s) on %1 at %2",
                         "%1 a day, %2 the time the clocks leave: 2:00 AM; %n the minutes"),
    QT_TRANSLATE_N_NOOP3("PanelTexts", "Clocks go back %n hour(s) %3 on %1 at %2",
                         "%1 a day, %2 the time the clocks leave: 2:00 AM; %n the hours, %3 the minutes")};

}  // namespace

QString PanelTexts::difference(const WallClockDifference& difference)
{
    // A place ahead whose date is a day later, or behind and a day
    // earlier: one sentence.
    if (difference.days == 1 && difference.minutes > 0)
        return withAmount(AheadTomorrow, difference.minutes, {});
    if (difference.days == -1 && difference.minutes < 0)
        return withAmount(BehindYesterday, difference.minutes, {});
    QString text;
    if (difference.minutes == 0)
        text = tr("the same time as local time");
    else
        text = withAmount(difference.minutes > 0 ? Ahead : Behind, difference.minutes, {});
    switch (difference.days) {
    case 0:
        return text;
    case 1:
        //: The place's date is the day after local time's; %1 is the whole difference: "10 hours ahead
        //: of local time".
        return tr("%1, tomorrow").arg(text);
    case -1:
        //: The place's date is the day before local time's; %1 is the whole difference: "10 hours behind
        //: local time".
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
    const QString when = day(next.day);
    if (next.minutes == 0)
        //: Follows a difference from local time: "10 hours ahead of local time; the same time from Sun
        //: 28-Mar-2027".
        return tr("; the same time from %1").arg(when);
    if ((next.minutes > 0) != (minutes > 0) || minutes == 0)
        return withAmount(next.minutes > 0 ? BecomesAhead : BecomesBehind, next.minutes, {when});
    if (next.minutes % 60 == 0 && minutes % 60 == 0) {
        const int hours = std::abs(next.minutes) / 60;
        //: Follows a difference in whole hours: "10 hours ahead of local time; 11 from Sun 28-Mar-2027";
        //: %n the hours of the new difference, in the same direction; %1 the day. English leaves the
        //: unit out; write it where your language needs it.
        return tr("; %n from %1", "the new difference in hours", hours).arg(when);
    }
    return withAmount(Becomes, next.minutes, {when});
}

QString PanelTexts::day(DateTime day)
{
    // The panels' own words for the weekday and the month, in the
    // catalogue's shape of a weekday with a date.
    return QString::fromStdString(FormatClockDay(day, translatedClockWords()));
}

QString PanelTexts::change(const ClockChange& change, bool withHour, bool twentyFourHour)
{
    const QString when = PanelTexts::day(change.day);
    if (!withHour)
        return withAmount(change.minutes > 0 ? Forward : Back, change.minutes, {when});
    int hour = 0, minute = 0, second = 0, msec = 0;
    decodeTime(change.leaves, hour, minute, second, msec);
    const int shownHour = twentyFourHour || hour % 12 != 0 ? (twentyFourHour ? hour : hour % 12) : 12;
    //: The time that a clock change leaves from, as %2 of "Clocks go forward 1 hour on Sun 8-Mar-2026 at
    //: %2"; %n is the hour it shows (0 to 23, or 1 to 12), for languages whose article takes the hour's
    //: number: "a la 1:00", "a las 2:00".
    const QString time = tr("%1", "the time of a clock change", shownHour)
                             .arg(QString::fromStdString(
                                 FormatClockTime(change.leaves, twentyFourHour, translatedClockWords())));
    return withAmount(change.minutes > 0 ? ForwardAt : BackAt, change.minutes, {when, time});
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
