// Each place's working week from the CLDR data that Qt carries, by the
// place's country: a record's (iso3166.tab names it), the United States for
// a U.S. record, the computer zone's from zone.tab.
#include <gtest/gtest.h>

#include <string>

#include "support/computer_zone.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "ui/working_week.h"

namespace zonaro {
namespace {

constexpr int Sun = 1, Mon = 2, Tue = 3, Wed = 4, Thu = 5, Fri = 6, Sat = 7;

WorkingWeek weekOf(std::initializer_list<int> weekdays)
{
    WorkingWeek week{0};
    for (const int day : weekdays)
        week.days |= static_cast<uint8_t>(1u << (day - 1));
    return week;
}

const WorkingWeek MondayToFriday = weekOf({Mon, Tue, Wed, Thu, Fri});
const WorkingWeek SundayToThursday = weekOf({Sun, Mon, Tue, Wed, Thu});

TEST(WorkingWeek, IsTheCountrysInQtsData)
{
    const struct {
        const char* code;
        WorkingWeek week;
    } cases[] = {
        {"DE", MondayToFriday},
        {"IL", SundayToThursday},
        {"SA", SundayToThursday},
        // Iran rests on Friday alone.
        {"IR", weekOf({Sat, Sun, Mon, Tue, Wed, Thu})},
        // The Emirates moved to Monday to Friday (2022).
        {"AE", MondayToFriday},
        {"US", MondayToFriday},
    };
    for (const auto& c : cases)
        EXPECT_EQ(workingWeekOfTerritory(QString::fromLatin1(c.code)), c.week) << c.code;
    EXPECT_EQ(workingWeekOfTerritory(QStringLiteral("ZZ")), std::nullopt);
    EXPECT_EQ(workingWeekOfTerritory(QString()), std::nullopt);
}

TEST(WorkingWeek, OfAPanelsPlaceComesFromItsCountry)
{
    test::TempDir dir;
    const test::ScopedEnv tzdir("TZDIR", dir.path().string());
    test::writeFileBytes(dir.file("iso3166.tab"),
                         "IL\tIsrael\nSA\tSaudi Arabia\nGB\tBritain (UK)\nUS\tUnited States\n");
    test::writeFileBytes(dir.file("zone.tab"), "IL\t+314650+0351326\tAsia/Jerusalem\n");
    const auto record = [](const char* region, bool usa) {
        data_obj slot;
        slot.region = region;
        slot.usaRecord = usa;
        return slot;
    };
    EXPECT_EQ(placeWorkingWeek(record("Israel", false), false), SundayToThursday);
    EXPECT_EQ(placeWorkingWeek(record("Saudi Arabia", false), false), SundayToThursday);
    EXPECT_EQ(placeWorkingWeek(record("United Kingdom", false), false), MondayToFriday);
    // A U.S. record's region is a state: "IL" is Illinois, not Israel.
    EXPECT_EQ(placeWorkingWeek(record("IL", true), false), MondayToFriday);
    // A country the tables do not know works as most do.
    EXPECT_EQ(placeWorkingWeek(record("Atlantis", false), false), MondayToFriday);
    // The computer's own zone: its country, whatever the record says.
    const test::ScopedComputerZone zone("Asia/Jerusalem");
    EXPECT_EQ(placeWorkingWeek(record("", false), true), SundayToThursday);
}

}  // namespace
}  // namespace zonaro
