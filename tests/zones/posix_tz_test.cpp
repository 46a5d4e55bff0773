// The TZ texts at the end of zone files: read whole or refused, and the
// offset they give at an instant, against zic's own transitions.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "support/zic_zones.h"
#include "zones/posix_tz.h"
#include "zones/tzif.h"

namespace zonaro {
namespace {

using Form = PosixTzDate::Form;

// Weekday 0 is Sunday and week 5 is the last such weekday of the month. The default of 7200
// seconds is the 2:00 that POSIX assumes when a date has no "/time".
PosixTzDate monthWeekDay(int month, int week, int weekday, int time = 7200)
{
    PosixTzDate d;
    d.form = Form::MonthWeekDay;
    d.month = month;
    d.week = week;
    d.weekday = weekday;
    d.timeSeconds = time;
    return d;
}

// Julian1 is the "J" form, which counts from 1 and skips 29 February, so J60 is 1 March in every
// year. Julian0 counts from 0 and includes the leap day.
PosixTzDate julian(Form form, int day, int time = 7200)
{
    PosixTzDate d;
    d.form = form;
    d.day = day;
    d.timeSeconds = time;
    return d;
}

// Offsets are seconds east of UTC, with the sign opposite to the text's. The daylight offset must
// be given here even where the text leaves it out and means one hour ahead of standard time.
PosixTz withDaylight(std::string standard, int standardOffset, std::string daylight, int daylightOffset,
                     PosixTzDate start, PosixTzDate end)
{
    PosixTz tz;
    tz.standardAbbreviation = std::move(standard);
    tz.standardOffsetSeconds = standardOffset;
    tz.hasDaylightTime = true;
    tz.daylightAbbreviation = std::move(daylight);
    tz.daylightOffsetSeconds = daylightOffset;
    tz.start = start;
    tz.end = end;
    return tz;
}

TEST(PosixTz, ReadsEveryFormOfTheText)
{
    PosixTz kathmandu;
    kathmandu.standardAbbreviation = "+0545";
    kathmandu.standardOffsetSeconds = 5 * 3600 + 45 * 60;
    // The last text has every part written out: "-1:02:03" is 3600 + 120 + 3 = 3723 seconds east,
    // and "+0:30" is 1800 seconds west. Times of a change may be negative or go past 24 hours, as
    // "/26" does for 2:00 on the following day.
    const struct {
        const char* text;
        PosixTz tz;
    } cases[] = {
        {"<+0545>-5:45", kathmandu},
        {"CST6CDT,M3.2.0,M11.1.0",
         withDaylight("CST", -6 * 3600, "CDT", -5 * 3600, monthWeekDay(3, 2, 0), monthWeekDay(11, 1, 0))},
        {"<-03>3<-02>,M3.5.0/-2,M10.5.0/-1",
         withDaylight("-03", -3 * 3600, "-02", -2 * 3600, monthWeekDay(3, 5, 0, -7200),
                      monthWeekDay(10, 5, 0, -3600))},
        {"IST-2IDT,M3.4.4/26,M10.5.0",
         withDaylight("IST", 2 * 3600, "IDT", 3 * 3600, monthWeekDay(3, 4, 4, 26 * 3600),
                      monthWeekDay(10, 5, 0))},
        {"EST5EDT,0/0,J365/25",
         withDaylight("EST", -5 * 3600, "EDT", -4 * 3600, julian(Form::Julian0, 0, 0),
                      julian(Form::Julian1, 365, 25 * 3600))},
        {"<+1030>-10:30<+11>-11,M10.1.0,M4.1.0",
         withDaylight("+1030", 37800, "+11", 39600, monthWeekDay(10, 1, 0), monthWeekDay(4, 1, 0))},
        {"XXX-1:02:03YYY+0:30,J60/+167:59:59,300/-167",
         withDaylight("XXX", 3723, "YYY", -1800, julian(Form::Julian1, 60, 167 * 3600 + 59 * 60 + 59),
                      julian(Form::Julian0, 300, -167 * 3600))},
    };
    for (const auto& c : cases) {
        const auto tz = parsePosixTz(c.text);
        ASSERT_TRUE(tz.has_value()) << c.text;
        EXPECT_EQ(*tz, c.tz) << c.text;
    }
}

TEST(PosixTz, RefusesAnyTextThatIsNotWhole)
{
    // Each text breaks one part of the grammar: a name that is too short or not closed, an offset
    // out of range or with one-digit minutes, a daylight name without both of its dates, a date
    // field outside its range, a time of 168 hours, or characters left over at either end.
    for (const char* text : {"",
                             "XYZ",
                             "<+09",
                             "<+09>",
                             "+09",
                             "UT0",
                             "<AB>1",
                             "EST",
                             "EST+",
                             "EST25",
                             "EST5:60",
                             "EST5:3",
                             "EST5:30:",
                             "EST5 ",
                             " EST5",
                             "EST5EDT",
                             "EST5EDT4",
                             "EST5EDT,M3.2.0",
                             "EST5EDT,M3.2.0,",
                             "EST5EDT,M3.2.0,M11.1.0,",
                             "EST5EDT,M13.1.0,M11.1.0",
                             "EST5EDT,M0.1.0,M11.1.0",
                             "EST5EDT,M3.6.0,M11.1.0",
                             "EST5EDT,M3.0.0,M11.1.0",
                             "EST5EDT,M3.2.7,M11.1.0",
                             "EST5EDT,M3.2,M11.1.0",
                             "EST5EDT,J0,J365",
                             "EST5EDT,J366,J1",
                             "EST5EDT,366,1",
                             "EST5EDT,M3.2.0/168,M11.1.0",
                             "EST5EDT,M3.2.0/-168,M11.1.0",
                             "EST5EDT,M3.2.0/2:5,M11.1.0",
                             "EST5EDT;M3.2.0,M11.1.0",
                             "EST5\nEDT,M3.2.0,M11.1.0",
                             "EST5EDT,M3.2.0,M11.1.0\n"}) {
        EXPECT_FALSE(parsePosixTz(text).has_value()) << '"' << text << '"';
    }
    // The length is given because a plain character pointer would end at the null and pass on only
    // "EST5". The null counts as a leftover character.
    EXPECT_FALSE(parsePosixTz(std::string_view("EST5\0", 5)).has_value());
}

// Seconds since 1970 for a UTC date and time. timegm ignores the computer's zone, where mktime
// would apply it and make the expected instants depend on the machine.
int64_t utc(int year, int month, int day, int hour, int minute = 0, int second = 0)
{
    tm fields{};
    // tm counts years from 1900 and months from 0.
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    return static_cast<int64_t>(::timegm(&fields));
}

TEST(PosixTz, ChangesOnTheClockInForceBeforeTheChange)
{
    const PosixTz central = *parsePosixTz("CST6CDT,M3.2.0,M11.1.0");
    const PosixTz sydney = *parsePosixTz("AEST-10AEDT,M10.1.0,M4.1.0/3");
    // Daylight time ends at 25:00 EDT on 31 December, which is 5:00 UTC on 1 January. It starts
    // again at 0:00 EST on 1 January, the same instant, so no standard time may appear between the
    // two.
    const PosixTz allYear = *parsePosixTz("EST5EDT,0/0,J365/25");
    const struct {
        // A reference, so the zones above have to outlive the table.
        const PosixTz& tz;
        int64_t at;
        int offset;
        bool daylight;
    } cases[] = {
        // 14 March 2027, 02:00 CST; 7 November 2027, 02:00 CDT.
        {central, utc(2027, 3, 14, 7, 59, 59), -6 * 3600, false},
        {central, utc(2027, 3, 14, 8), -5 * 3600, true},
        {central, utc(2027, 11, 7, 6, 59, 59), -5 * 3600, true},
        {central, utc(2027, 11, 7, 7), -6 * 3600, false},
        // Over New Year: 4 April 2027 03:00 AEDT, 3 October 2027 02:00 AEST.
        {sydney, utc(2027, 1, 1, 0), 11 * 3600, true},
        {sydney, utc(2027, 4, 3, 15, 59, 59), 11 * 3600, true},
        {sydney, utc(2027, 4, 3, 16), 10 * 3600, false},
        {sydney, utc(2027, 10, 2, 15, 59, 59), 10 * 3600, false},
        {sydney, utc(2027, 10, 2, 16), 11 * 3600, true},
        {sydney, utc(2027, 12, 31, 23), 11 * 3600, true},
        // Daylight time all year, over New Year and 29 February alike.
        {allYear, utc(2027, 12, 31, 23, 59, 59), -4 * 3600, true},
        {allYear, utc(2028, 1, 1, 5), -4 * 3600, true},
        {allYear, utc(2028, 2, 29, 12), -4 * 3600, true},
        {allYear, utc(2028, 12, 31, 4, 59, 59), -4 * 3600, true},
        {allYear, utc(2029, 1, 1, 5), -4 * 3600, true},
    };
    for (const auto& c : cases) {
        const PosixTzMoment m = posixTzAt(c.tz, c.at);
        EXPECT_EQ(m.offsetSeconds, c.offset) << c.at;
        EXPECT_EQ(m.daylight, c.daylight) << c.at;
    }
}

// At the ends of the range, working out the year or adding an offset must not overflow. Which side
// of a change these instants fall on is left open; only one of the zone's two offsets may come
// back.
TEST(PosixTz, AnswersForEveryInstantAnInteger64Holds)
{
    const PosixTz central = *parsePosixTz("CST6CDT,M3.2.0,M11.1.0");
    for (int64_t at : {std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), int64_t{0},
                       int64_t{-1}}) {
        const PosixTzMoment m = posixTzAt(central, at);
        EXPECT_TRUE(m.offsetSeconds == -6 * 3600 || m.offsetSeconds == -5 * 3600) << at;
    }
    // Four hundred years on, the calendar and the rule repeat.
    const int64_t fourCenturies = int64_t{146097} * 86400;
    // 400,000 years away the answer must still be that of July, and in the next line that of
    // January.
    EXPECT_TRUE(posixTzAt(central, utc(2027, 7, 1, 0) + 1000 * fourCenturies).daylight);
    EXPECT_FALSE(posixTzAt(central, utc(2027, 1, 1, 0) - 1000 * fourCenturies).daylight);
}

// zic writes both: the transitions to 2037 one by one ("-b fat"), and the TZ
// text that continues them. Every hour of those years, the text must give
// what the transitions give.
TEST(PosixTz, AgreesHourByHourWithTheTransitionsZicWrites)
{
    test::ZicZones zones;
    // The laws give their hour on different clocks: "u" is UTC, "s" standard time and no letter
    // wall time, while a TZ text always uses the wall clock before the change. Israel's "Fri>=23
    // 2:00" has no week number of its own, so it becomes the fourth Thursday at 26:00, and
    // Greenland's "-1:00" is 23:00 on Saturday.
    zones.compile("Rule U 2007 max - Mar Sun>=8 2:00 1:00 D\n"
                  "Rule U 2007 max - Nov Sun>=1 2:00 0 S\n"
                  "Zone Fix/Central -6:00 U C%sT\n"
                  "Rule E 1981 max - Mar lastSun 1:00u 1:00 S\n"
                  "Rule E 1996 max - Oct lastSun 1:00u 0 -\n"
                  "Zone Fix/Europe 1:00 E CE%sT\n"
                  "Rule A 2008 max - Apr Sun>=1 2:00s 0 S\n"
                  "Rule A 2008 max - Oct Sun>=1 2:00s 1:00 D\n"
                  "Zone Fix/South 10:00 A AE%sT\n"
                  "Rule I 2013 max - Mar Fri>=23 2:00 1:00 D\n"
                  "Rule I 2013 max - Oct lastSun 2:00 0 S\n"
                  "Zone Fix/Israel 2:00 I I%sT\n"
                  "Rule G 2008 max - Mar lastSun -1:00 1:00 -\n"
                  "Rule G 2008 max - Oct lastSun -1:00 0 -\n"
                  "Zone Fix/Greenland -2:00 G -02/-01\n"
                  "Rule H 2008 max - Apr Sun>=1 2:30 0 S\n"
                  "Rule H 2008 max - Oct Sun>=1 2:00 0:30 D\n"
                  "Zone Fix/Howe 10:30 H +1030/+11\n",
                  "-b fat");
    for (const char* zone :
         {"Fix/Central", "Fix/Europe", "Fix/South", "Fix/Israel", "Fix/Greenland", "Fix/Howe"}) {
        const ZoneFile file = readZoneFile(zone);
        ASSERT_TRUE(file.footer.has_value()) << zone;
        ASSERT_TRUE(file.footer->hasDaylightTime) << zone;
        // A file that left its years to the footer would have few transitions, and the comparison
        // below would then cover little or nothing.
        ASSERT_GT(file.transitions.size(), 40u) << zone;
        // Counts the transitions at or before t. Since t only grows, the index moves forward
        // through the list once per zone instead of searching again each hour.
        std::size_t next = 0;
        int checked = 0;
        for (int64_t t = utc(2026, 1, 1, 0); t < file.transitions.back(); t += 3600) {
            // With "<=", a transition already applies at its own second, as posixTzAt must have it
            // too.
            while (next < file.transitions.size() && file.transitions[next] <= t)
                ++next;
            // Keeps next - 1 from wrapping around when no transition comes before t.
            ASSERT_GT(next, 0u);
            const PosixTzMoment m = posixTzAt(*file.footer, t);
            // An assertion rather than an expectation, so that a wrong rule stops at its first
            // hour instead of reporting thousands.
            ASSERT_EQ(m.offsetSeconds, file.transitionOffsets[next - 1]) << zone << " at " << t;
            ASSERT_EQ(m.daylight, file.transitionDaylight[next - 1]) << zone << " at " << t;
            ++checked;
        }
        // Ten years of 365 days have 87,600 hours. This fails if the loop ended early or did not
        // run at all.
        EXPECT_GT(checked, 10 * 8760) << zone;
    }
}

}  // namespace
}  // namespace zonaro
