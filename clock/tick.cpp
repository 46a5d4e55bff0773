#include "clock/tick.h"

#include "clock/clock_texts.h"
#include "clock/dst_rules.h"

namespace zonaro {

TDateTime OffsetInDays(double utcOffset, TDateTime oneHour) { return utcOffset / 10.0 * oneHour; }

TDateTime TruncateToMinute(TDateTime now) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, msec = 0;
    DecodeDate(now, year, month, day);
    DecodeTime(now, hour, minute, second, msec);
    return EncodeDate(year, month, day) + EncodeTime(hour, minute, 0, 0);
}

TDateTime UtcMinute(TDateTime localMinute, double localOffset, int16_t localRule,
                    TDateTime oneHour) {
    TDateTime u = localMinute - OffsetInDays(localOffset, oneHour);
    // The wall-clock time decides, not the place's standard time.
    if (IsDaylightTime(localMinute, localRule)) u -= oneHour;
    return u;
}

TDateTime SlotWallClock(TDateTime u, double utcOffset, int16_t dstRule, TDateTime oneHour) {
    TDateTime x = OffsetInDays(utcOffset, oneHour) + u;
    if (IsDaylightTime(x, dstRule)) x += oneHour;
    return x;
}

std::string TitleText(TDateTime localWallClock, bool twentyFourHour) {
    return FormatClockDate(localWallClock) + "  " + FormatClockTime(localWallClock, twentyFourHour);
}

} // namespace zonaro
