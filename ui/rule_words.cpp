#include "ui/rule_words.h"

#include <QCoreApplication>

#include <array>

#include "clock/dst_rules.h"

namespace zonaro {

namespace {

constexpr int16_t Sunday = 1, Monday = 2, Tuesday = 3, Thursday = 5, Friday = 6, Saturday = 7;

// A text to translate and its comment, as QT_TRANSLATE_NOOP3 gives them.
struct Words {
    const char* source;
    const char* comment;
};

// A day of a rule and its words: which weekday of the month, moved on by
// ExtraDays; %1 is the month's name. The weekday is part of each phrase, so
// that languages whose ordinals agree with the weekday's gender say it
// right.
struct DayPhrase {
    bool last;
    int16_t weekday;
    int16_t extraDays;
    Words words;
};

const std::array<DayPhrase, 18> DayPhrases{{
    {false, Sunday, 0, QT_TRANSLATE_NOOP3("RuleWords", "first Sunday of %1", "a day of a rule; %1: a month")},
    {false, Sunday, 7,
     QT_TRANSLATE_NOOP3("RuleWords", "second Sunday of %1", "a day of a rule; %1: a month")},
    {false, Sunday, 14,
     QT_TRANSLATE_NOOP3("RuleWords", "third Sunday of %1", "a day of a rule; %1: a month")},
    {true, Sunday, 0, QT_TRANSLATE_NOOP3("RuleWords", "last Sunday of %1", "a day of a rule; %1: a month")},
    {false, Monday, 0, QT_TRANSLATE_NOOP3("RuleWords", "first Monday of %1", "a day of a rule; %1: a month")},
    {false, Tuesday, 14,
     QT_TRANSLATE_NOOP3("RuleWords", "third Tuesday of %1", "a day of a rule; %1: a month")},
    {true, Thursday, 0,
     QT_TRANSLATE_NOOP3("RuleWords", "last Thursday of %1", "a day of a rule; %1: a month")},
    {false, Friday, 0, QT_TRANSLATE_NOOP3("RuleWords", "first Friday of %1", "a day of a rule; %1: a month")},
    {false, Friday, 7,
     QT_TRANSLATE_NOOP3("RuleWords", "second Friday of %1", "a day of a rule; %1: a month")},
    {false, Friday, 14,
     QT_TRANSLATE_NOOP3("RuleWords", "third Friday of %1", "a day of a rule; %1: a month")},
    {true, Friday, 0, QT_TRANSLATE_NOOP3("RuleWords", "last Friday of %1", "a day of a rule; %1: a month")},
    {false, Saturday, 0,
     QT_TRANSLATE_NOOP3("RuleWords", "first Saturday of %1", "a day of a rule; %1: a month")},
    {false, Saturday, 1,
     QT_TRANSLATE_NOOP3("RuleWords", "Sunday after the first Saturday of %1",
                        "a day of a rule; %1: a month")},
    {true, Sunday, -2,
     QT_TRANSLATE_NOOP3("RuleWords", "Friday before the last Sunday of %1", "a day of a rule; %1: a month")},
    {true, Thursday, 1,
     QT_TRANSLATE_NOOP3("RuleWords", "Friday after the last Thursday of %1", "a day of a rule; %1: a month")},
    {true, Sunday, -1,
     QT_TRANSLATE_NOOP3("RuleWords", "Saturday before the last Sunday of %1",
                        "a day of a rule; %1: a month")},
    {false, Thursday, 22,
     QT_TRANSLATE_NOOP3("RuleWords", "Friday after the fourth Thursday of %1",
                        "a day of a rule; %1: a month")},
    {false, Thursday, 23,
     QT_TRANSLATE_NOOP3("RuleWords", "Saturday after the fourth Thursday of %1",
                        "a day of a rule; %1: a month")},
}};

const DayPhrase* phraseFor(const DstBoundary& b)
{
    for (const DayPhrase& phrase : DayPhrases)
        if (phrase.last == b.last && phrase.weekday == b.weekday && phrase.extraDays == b.extraDays)
            return &phrase;
    return nullptr;
}

const DstRule* findRule(int16_t code)
{
    for (const DstRule& rule : dstRuleTable())
        if (rule.code == code)
            return &rule;
    return nullptr;
}

// The month as it stands in a rule's day, with what the language joins to
// it there: the genitive in Polish ("marca"), "d’avril" beside "de mars" in
// French, "March" in English.
constexpr std::array<Words, 12> MonthsInRules{{
    QT_TRANSLATE_NOOP3("RuleWords", "January", "the month in a rule's day, as %1 of: first Sunday of %1"),
    QT_TRANSLATE_NOOP3("RuleWords", "February", "the month in a rule's day, as %1 of: first Sunday of %1"),
    QT_TRANSLATE_NOOP3("RuleWords", "March", "the month in a rule's day, as %1 of: first Sunday of %1"),
    QT_TRANSLATE_NOOP3("RuleWords", "April", "the month in a rule's day, as %1 of: first Sunday of %1"),
    QT_TRANSLATE_NOOP3("RuleWords", "May", "the month in a rule's day, as %1 of: first Sunday of %1"),
    QT_TRANSLATE_NOOP3("RuleWords", "June", "the month in a rule's day, as %1 of: first Sunday of %1"),
    QT_TRANSLATE_NOOP3("RuleWords", "July", "the month in a rule's day, as %1 of: first Sunday of %1"),
    QT_TRANSLATE_NOOP3("RuleWords", "August", "the month in a rule's day, as %1 of: first Sunday of %1"),
    QT_TRANSLATE_NOOP3("RuleWords", "September", "the month in a rule's day, as %1 of: first Sunday of %1"),
    QT_TRANSLATE_NOOP3("RuleWords", "October", "the month in a rule's day, as %1 of: first Sunday of %1"),
    QT_TRANSLATE_NOOP3("RuleWords", "November", "the month in a rule's day, as %1 of: first Sunday of %1"),
    QT_TRANSLATE_NOOP3("RuleWords", "December", "the month in a rule's day, as %1 of: first Sunday of %1"),
}};

QString dayInWords(const DstBoundary& b)
{
    const DayPhrase& phrase = *phraseFor(b);
    const Words& month = MonthsInRules[static_cast<std::size_t>(b.month - 1)];
    return QCoreApplication::translate("RuleWords", phrase.words.source, phrase.words.comment)
        .arg(QCoreApplication::translate("RuleWords", month.source, month.comment));
}

// A change at a law's hour: the hour brought into 0:00 to 24:00 by moving
// the day, as the clock's own words of the rule do ("23:00" on the Saturday
// before, for an hour of -1:00 on the Sunday).
struct Switch {
    DstBoundary day;
    QString time;
    int hour;
};

Switch switchOf(DstBoundary day, int minutes)
{
    constexpr int MinutesPerDay = 24 * 60;
    const int days = minutes < 0 ? -((-minutes + MinutesPerDay - 1) / MinutesPerDay)
                                 : (minutes > MinutesPerDay ? (minutes - 1) / MinutesPerDay : 0);
    day.extraDays = static_cast<int16_t>(day.extraDays + days);
    minutes -= days * MinutesPerDay;
    return {day, QStringLiteral("%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0')),
            minutes / 60};
}

// A rule whose saving is not an hour says so after its days: %1 is the
// rule's days and hours.
const Words* savingWords(int minutes)
{
    static constexpr Words HalfAnHour =
        QT_TRANSLATE_NOOP3("RuleWords", "%1, clocks 30 minutes ahead",
                           "a daylight-saving rule that moves the clocks by half an hour (Lord Howe Island); "
                           "%1: its days and hours, as in: first Sunday of October at 2:00 to first Sunday "
                           "of April at 2:00");
    static constexpr Words TwoHours =
        QT_TRANSLATE_NOOP3("RuleWords", "%1, clocks 2 hours ahead",
                           "a daylight-saving rule that moves the clocks by two hours (Troll, Antarctica); "
                           "%1: its days and hours, as in: last Sunday of March at 1:00 to last Sunday of "
                           "October at 3:00");
    switch (minutes) {
    case 30:
        return &HalfAnHour;
    case 120:
        return &TwoHours;
    default:
        return nullptr;
    }
}

}  // namespace

bool ruleHasOwnWords(int16_t ruleCode)
{
    const DstRule* rule = findRule(ruleCode);
    if (!rule || !rule->observesDaylightTime)
        return true;
    if (rule->daylightMinutes != 60 && !savingWords(rule->daylightMinutes))
        return false;
    return phraseFor(switchOf(rule->start, rule->atLawHour ? rule->startMinutes : 0).day) &&
        phraseFor(switchOf(rule->end, rule->atLawHour ? rule->endMinutes : 0).day);
}

QString ruleInWords(int16_t ruleCode)
{
    const DstRule* rule = findRule(ruleCode);
    if (!rule || !rule->observesDaylightTime)
        return QCoreApplication::translate("RuleWords", "no daylight-saving time",
                                           "a place's rule when it keeps standard time all year");
    if (!ruleHasOwnWords(ruleCode))
        return QString::fromStdString(dstRuleName(ruleCode));
    const auto words = [rule](const DstBoundary& day, int minutes) {
        if (!rule->atLawHour)
            return dayInWords(day);
        const Switch at = switchOf(day, minutes);
        // The hour as a count, for languages whose article takes its
        // number: "a la 1:00", "a las 2:00".
        return QCoreApplication::translate(
                   "RuleWords", "%1 at %2",
                   "the day and hour of a clock change, as in: last Sunday of March at 2:00; %n is the hour",
                   at.hour)
            .arg(dayInWords(at.day), at.time);
    };
    const QString days =
        QCoreApplication::translate("RuleWords", "%1 to %2",
                                    "a daylight-saving rule: %1 the day it starts, %2 the day it ends")
            .arg(words(rule->start, rule->startMinutes), words(rule->end, rule->endMinutes));
    if (rule->daylightMinutes == 60)
        return days;
    const Words& saving = *savingWords(rule->daylightMinutes);
    return QCoreApplication::translate("RuleWords", saving.source, saving.comment).arg(days);
}

ClockWords translatedClockWords()
{
    // The panels' date stands in a label 99 pixels wide, their time in one
    // 73 pixels wide (bold, 13 pixels): every month, day and hour must fit.
    static constexpr std::array<Words, 12> Months{{
        QT_TRANSLATE_NOOP3("ClockWords", "Jan",
                           "January in the dates, as {MMM} of the date's pattern writes it"),
        QT_TRANSLATE_NOOP3("ClockWords", "Feb",
                           "February in the dates, as {MMM} of the date's pattern writes it"),
        QT_TRANSLATE_NOOP3("ClockWords", "Mar",
                           "March in the dates, as {MMM} of the date's pattern writes it"),
        QT_TRANSLATE_NOOP3("ClockWords", "Apr",
                           "April in the dates, as {MMM} of the date's pattern writes it"),
        QT_TRANSLATE_NOOP3("ClockWords", "May", "May in the dates, as {MMM} of the date's pattern writes it"),
        QT_TRANSLATE_NOOP3("ClockWords", "Jun",
                           "June in the dates, as {MMM} of the date's pattern writes it"),
        QT_TRANSLATE_NOOP3("ClockWords", "Jul",
                           "July in the dates, as {MMM} of the date's pattern writes it"),
        QT_TRANSLATE_NOOP3("ClockWords", "Aug",
                           "August in the dates, as {MMM} of the date's pattern writes it"),
        QT_TRANSLATE_NOOP3("ClockWords", "Sep",
                           "September in the dates, as {MMM} of the date's pattern writes it"),
        QT_TRANSLATE_NOOP3("ClockWords", "Oct",
                           "October in the dates, as {MMM} of the date's pattern writes it"),
        QT_TRANSLATE_NOOP3("ClockWords", "Nov",
                           "November in the dates, as {MMM} of the date's pattern writes it"),
        QT_TRANSLATE_NOOP3("ClockWords", "Dec",
                           "December in the dates, as {MMM} of the date's pattern writes it"),
    }};
    static constexpr std::array<Words, 7> Weekdays{{
        QT_TRANSLATE_NOOP3("ClockWords", "Sun", "Sunday, as {ddd} of the date patterns writes it"),
        QT_TRANSLATE_NOOP3("ClockWords", "Mon", "Monday, as {ddd} of the date patterns writes it"),
        QT_TRANSLATE_NOOP3("ClockWords", "Tue", "Tuesday, as {ddd} of the date patterns writes it"),
        QT_TRANSLATE_NOOP3("ClockWords", "Wed", "Wednesday, as {ddd} of the date patterns writes it"),
        QT_TRANSLATE_NOOP3("ClockWords", "Thu", "Thursday, as {ddd} of the date patterns writes it"),
        QT_TRANSLATE_NOOP3("ClockWords", "Fri", "Friday, as {ddd} of the date patterns writes it"),
        QT_TRANSLATE_NOOP3("ClockWords", "Sat", "Saturday, as {ddd} of the date patterns writes it"),
    }};
    const ClockWords& english = englishClockWords();
    ClockWords words = english;
    for (std::size_t i = 0; i < Weekdays.size(); ++i)
        words.weekdays[i] =
            QCoreApplication::translate("ClockWords", Weekdays[i].source, Weekdays[i].comment).toStdString();
    for (std::size_t i = 0; i < Months.size(); ++i)
        words.months[i] =
            QCoreApplication::translate("ClockWords", Months[i].source, Months[i].comment).toStdString();
    //: 12-hour marker before noon, {ap} of the 12-hour time's pattern, as in 9:07 AM.
    words.am = QCoreApplication::translate("ClockWords", "AM").toStdString();
    //: 12-hour marker from noon on, {ap} of the 12-hour time's pattern, as in 1:05 PM.
    words.pm = QCoreApplication::translate("ClockWords", "PM").toStdString();

    //: The shape of the panels' date, as in 31-Dec-1995, in a label 99 pixels wide. Fields: {d} the
    //: day, {dd} the day with a leading zero, {M} the month's number, {MM} with a leading zero, {MMM}
    //: the month's word (translated above), {yyyy} the year, {ddd} the weekday's word; any other text
    //: stands as it is. Write the date as your language writes a short date: 31. Dez. 1995,
    //: 1995/12/31(日). Each of day, month and year once.
    const QString date = QCoreApplication::translate("ClockWords", "{d}-{MMM}-{yyyy}");
    //: A weekday with a date, in the tooltips, the copied times and the Plan dialog's notes, as in
    //: Sun 31-Dec-1995; the fields as in the panels' date. A date that already names its weekday is
    //: written here as there.
    const QString day = QCoreApplication::translate("ClockWords", "{ddd} {d}-{MMM}-{yyyy}");
    //: The shape of a 12-hour time, as in 12:59 AM, in a label 73 pixels wide: {h} the hour 1 to 12,
    //: or {K} the hour 0 to 11 where your language writes the hours after midnight and noon as 0
    //: (午前0:59), {mm} the minute, {ap} the marker (translated above), placed where your language
    //: puts it.
    const QString twelve = QCoreApplication::translate("ClockWords", "{h}:{mm} {ap}");
    //: The shape of a 24-hour time, as in 0:59 or 23:59: {H} the hour 0 to 23, {mm} the minute.
    const QString twentyFour = QCoreApplication::translate("ClockWords", "{H}:{mm}");
    // A pattern that lacks a field of its own, or holds a field of the
    // other kind, would show a wrong text: the English one instead.
    if (isDatePattern(date.toStdString()))
        words.datePattern = date.toStdString();
    if (isDatePattern(day.toStdString()))
        words.dayPattern = day.toStdString();
    if (isTimePattern(twelve.toStdString(), false))
        words.twelveHourPattern = twelve.toStdString();
    if (isTimePattern(twentyFour.toStdString(), true))
        words.twentyFourHourPattern = twentyFour.toStdString();
    return words;
}

}  // namespace zonaro
