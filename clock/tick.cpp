/*
 * Converts between wall clocks and UTC by adding and subtracting fractions of a day. utcMinute
 * takes a place's offset and saving off its wall clock; the slot functions add a slot's own to a
 * UTC minute, and titleText formats a wall clock. Both directions need the same oneHour to agree.
 */
#include "clock/tick.h"

#include "clock/clock_texts.h"
#include "clock/dst_rules.h"

namespace zonaro {

DateTime savingInDays(int savingMinutes, DateTime oneHour)
{
    // An hour's saving is oneHour itself, not a product of it.
    return savingMinutes == 60 ? oneHour : oneHour * savingMinutes / 60.0;
}

DateTime offsetInDays(double utcOffset, DateTime oneHour)
{
    // Tenths of an hour: 55 gives 5.5 hours, -35 gives 3.5 hours behind UTC.
    return utcOffset / 10.0 * oneHour;
}

DateTime truncateToMinute(DateTime now)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, msec = 0;
    decodeDate(now, year, month, day);
    decodeTime(now, hour, minute, second, msec);
    // Rebuilt from whole fields, so 10:37:42 gives exactly the double that encoding 10:37 gives.
    return encodeDate(year, month, day) + encodeTime(hour, minute, 0, 0);
}

DateTime utcMinute(DateTime localMinute, double localOffset, int16_t localRule, DateTime oneHour)
{
    DateTime u = localMinute - offsetInDays(localOffset, oneHour);
    // The wall-clock time decides, not the place's standard time.
    if (IsDaylightTime(localMinute, localRule))
        u -= savingInDays(daylightSavingMinutes(localRule), oneHour);
    return u;
}

DateTime slotWallClock(DateTime u, double utcOffset, int16_t dstRule, DateTime oneHour)
{
    // The rule must see x before the saving is added, or its changes would shift.
    DateTime x = offsetInDays(utcOffset, oneHour) + u;
    if (IsDaylightTime(x, dstRule))
        x += savingInDays(daylightSavingMinutes(dstRule), oneHour);
    return x;
}

DateTime slotWallClockInYear(DateTime u, double utcOffset, int16_t dstRule, DateTime oneHour, int ruleYear)
{
    // ruleYear reaches only the rule test; x keeps its own date.
    DateTime x = offsetInDays(utcOffset, oneHour) + u;
    if (isDaylightTimeInYear(x, dstRule, ruleYear))
        x += savingInDays(daylightSavingMinutes(dstRule), oneHour);
    return x;
}

std::string titleText(DateTime localWallClock, bool twentyFourHour, const ClockWords& words)
{
    return FormatClockDate(localWallClock, words) + "  " +
        FormatClockTime(localWallClock, twentyFourHour, words);
}

}  // namespace zonaro
