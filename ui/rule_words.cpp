#include "ui/rule_words.h"

#include <QCoreApplication>

#include <array>

#include "clock/dst_rules.h"
#include "ui/catalogues.h"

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

QString dayInWords(const DstBoundary& b)
{
    // The month as the catalogue's language writes it in a date: the
    // genitive in Polish ("marca"), "March" in English.
    const DayPhrase& phrase = *phraseFor(b);
    return QCoreApplication::translate("RuleWords", phrase.words.source, phrase.words.comment)
        .arg(catalogueLocale().monthName(b.month, QLocale::LongFormat));
}

// A change at a law's hour: the hour brought into 0:00 to 24:00 by moving
// the day, as the clock's own words of the rule do ("23:00" on the Saturday
// before, for an hour of -1:00 on the Sunday).
struct Switch {
    DstBoundary day;
    QString time;
};

Switch switchOf(DstBoundary day, int minutes)
{
    constexpr int MinutesPerDay = 24 * 60;
    const int days = minutes < 0 ? -((-minutes + MinutesPerDay - 1) / MinutesPerDay)
                                 : (minutes > MinutesPerDay ? (minutes - 1) / MinutesPerDay : 0);
    day.extraDays = static_cast<int16_t>(day.extraDays + days);
    minutes -= days * MinutesPerDay;
    return {day, QStringLiteral("%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'))};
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
        return QCoreApplication::translate(
                   "RuleWords", "%1 at %2",
                   "the day and hour of a clock change, as in: last Sunday of March at 2:00")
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
    // The date text is day-month-year joined by "-", in a label 99 pixels
    // wide: an abbreviation without a dot or a "-" of its own.
    static constexpr std::array<Words, 12> Months{{
        QT_TRANSLATE_NOOP3("ClockWords", "Jan",
                           "month in the date 25-Dec-2026: an abbreviation without a dot"),
        QT_TRANSLATE_NOOP3("ClockWords", "Feb",
                           "month in the date 25-Dec-2026: an abbreviation without a dot"),
        QT_TRANSLATE_NOOP3("ClockWords", "Mar",
                           "month in the date 25-Dec-2026: an abbreviation without a dot"),
        QT_TRANSLATE_NOOP3("ClockWords", "Apr",
                           "month in the date 25-Dec-2026: an abbreviation without a dot"),
        QT_TRANSLATE_NOOP3("ClockWords", "May",
                           "month in the date 25-Dec-2026: an abbreviation without a dot"),
        QT_TRANSLATE_NOOP3("ClockWords", "Jun",
                           "month in the date 25-Dec-2026: an abbreviation without a dot"),
        QT_TRANSLATE_NOOP3("ClockWords", "Jul",
                           "month in the date 25-Dec-2026: an abbreviation without a dot"),
        QT_TRANSLATE_NOOP3("ClockWords", "Aug",
                           "month in the date 25-Dec-2026: an abbreviation without a dot"),
        QT_TRANSLATE_NOOP3("ClockWords", "Sep",
                           "month in the date 25-Dec-2026: an abbreviation without a dot"),
        QT_TRANSLATE_NOOP3("ClockWords", "Oct",
                           "month in the date 25-Dec-2026: an abbreviation without a dot"),
        QT_TRANSLATE_NOOP3("ClockWords", "Nov",
                           "month in the date 25-Dec-2026: an abbreviation without a dot"),
        QT_TRANSLATE_NOOP3("ClockWords", "Dec",
                           "month in the date 25-Dec-2026: an abbreviation without a dot"),
    }};
    static constexpr std::array<Words, 7> Weekdays{{
        QT_TRANSLATE_NOOP3("ClockWords", "Sun", "weekday in the copied times, as in Sun 25-Dec-2026 3:30 PM"),
        QT_TRANSLATE_NOOP3("ClockWords", "Mon", "weekday in the copied times, as in Sun 25-Dec-2026 3:30 PM"),
        QT_TRANSLATE_NOOP3("ClockWords", "Tue", "weekday in the copied times, as in Sun 25-Dec-2026 3:30 PM"),
        QT_TRANSLATE_NOOP3("ClockWords", "Wed", "weekday in the copied times, as in Sun 25-Dec-2026 3:30 PM"),
        QT_TRANSLATE_NOOP3("ClockWords", "Thu", "weekday in the copied times, as in Sun 25-Dec-2026 3:30 PM"),
        QT_TRANSLATE_NOOP3("ClockWords", "Fri", "weekday in the copied times, as in Sun 25-Dec-2026 3:30 PM"),
        QT_TRANSLATE_NOOP3("ClockWords", "Sat", "weekday in the copied times, as in Sun 25-Dec-2026 3:30 PM"),
    }};
    ClockWords words;
    for (std::size_t i = 0; i < Weekdays.size(); ++i)
        words.weekdays[i] =
            QCoreApplication::translate("ClockWords", Weekdays[i].source, Weekdays[i].comment).toStdString();
    for (std::size_t i = 0; i < Months.size(); ++i)
        words.months[i] =
            QCoreApplication::translate("ClockWords", Months[i].source, Months[i].comment).toStdString();
    //: 12-hour marker before noon, as in 9:07 AM, in a label 73 pixels wide;
    //: keep AM unless your language has a short marker that follows the time.
    words.am = QCoreApplication::translate("ClockWords", "AM").toStdString();
    //: 12-hour marker from noon on, as in 1:05 PM, in a label 73 pixels wide;
    //: keep PM unless your language has a short marker that follows the time.
    words.pm = QCoreApplication::translate("ClockWords", "PM").toStdString();
    return words;
}

}  // namespace zonaro
