// Panel 0 as the computer's own zone (no "Local" key): its caption, its date
// and time against the computer's clock all year and on a switch night, the
// other panels untouched by the computer's zone, and a computer that moves.
#include <gtest/gtest.h>

#include <QTimer>

#include <ctime>
#include <ostream>
#include <string>
#include <vector>

#include "clock/clock_texts.h"
#include "platform/application.h"
#include "state/globals.h"
#include "support/program_fixture.h"
#include "ui/find_component.h"

namespace zonaro::test {
namespace {

// The record places of the six defaults at the fixture's 20:30 UTC on
// 1 July 2025, whatever the computer's zone.
const std::vector<std::string> DefaultPlacesAtStart{"1-Jul-2025 3:30 PM", "1-Jul-2025 4:30 PM",
                                                    "1-Jul-2025 4:30 PM", "1-Jul-2025 3:30 PM",
                                                    "1-Jul-2025 1:30 PM", "1-Jul-2025 9:30 PM"};

std::vector<std::string> otherPanels()
{
    std::vector<std::string> faces;
    for (int panel = 1; panel < SlotCount; ++panel)
        faces.push_back(ProgramTest::dateText(panel).toStdString() + " " +
                        ProgramTest::timeText(panel).toStdString());
    return faces;
}

void tick()
{
    frmMain->Timer1Timer(findComponent<QTimer>(frmMain, "Timer1"));
}

struct ComputerZoneCase {
    const char* name;
    const char* tz;
    const char* caption;  // over the twelve months from 1 July 2025
};

void PrintTo(const ComputerZoneCase& c, std::ostream* out)
{
    *out << c.tz;
}

class ComputerZoneTest : public ProgramTest, public ::testing::WithParamInterface<ComputerZoneCase> { };

TEST_P(ComputerZoneTest, PanelZeroIsTheComputersClockAllYearAndTheOthersKeepTheirPlaces)
{
    ScopedComputerZone::set(GetParam().tz);
    start();
    EXPECT_EQ(captionOf(0), GetParam().caption);
    EXPECT_EQ(localFace(), computerClockFace());
    EXPECT_EQ(otherPanels(), DefaultPlacesAtStart);
    EXPECT_EQ(settingsText().find("Local"), std::string::npos) << settingsText();

    // Every 61 hours and 7 minutes for a year: each hour of the day, each
    // day of the week, the switch nights' days among them.
    std::vector<DateTime> instants;
    for (int step = 0; step < 144; ++step)
        instants.push_back(m_utcTime + step * (61.0 / 24 + 7.0 / 1440));
    std::vector<std::vector<std::string>> others;
    for (const DateTime instant : instants) {
        m_utcTime = instant;
        tick();
        ASSERT_EQ(localFace(), computerClockFace())
            << "at UTC " << FormatClockDate(instant) << " " << FormatClockTime(instant, true);
        others.push_back(otherPanels());
    }
    // The same instants on a computer that keeps UTC: the other panels do
    // not care.
    ScopedComputerZone::set("UTC");
    for (std::size_t i = 0; i < instants.size(); ++i) {
        m_utcTime = instants[i];
        tick();
        ASSERT_EQ(otherPanels(), others[i])
            << "at UTC " << FormatClockDate(instants[i]) << " " << FormatClockTime(instants[i], true);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Zones, ComputerZoneTest,
    ::testing::Values(ComputerZoneCase{"Chicago", "America/Chicago", "Local Time: CST/CDT"},
                      ComputerZoneCase{"Berlin", "Europe/Berlin", "Local Time: CET/CEST"},
                      ComputerZoneCase{"Tokyo", "Asia/Tokyo", "Local Time: JST"},
                      ComputerZoneCase{"Utc", "UTC", "Local Time: UTC"},
                      ComputerZoneCase{"Kathmandu", "Asia/Kathmandu", "Local Time: UTC+5:45"},
                      ComputerZoneCase{"Chatham", "Pacific/Chatham", "Local Time: UTC+12:45/UTC+13:45"}),
    [](const auto& info) { return std::string(info.param.name); });

using ComputerZoneProgramTest = ProgramTest;

int minutes(const std::string& face)
{
    // "d-Mon-yyyy h:mm AM"
    const auto space = face.find(' ');
    const int hour = std::stoi(face.substr(space + 1));
    const int minute = std::stoi(face.substr(face.find(':') + 1, 2));
    return (hour % 12 + (face.find("PM") != std::string::npos ? 12 : 0)) * 60 + minute;
}

TEST_F(ComputerZoneProgramTest, OnBerlinsSpringNightOnlyPanelZeroFollowsTheComputer)
{
    // The last Sunday of March of next year; the computer switches in that
    // night, the default places do not (they did weeks before, or later).
    ScopedComputerZone::set("Europe/Berlin");
    int year = 0, month = 0, day = 0;
    decodeDate(encodeDate(1970, 1, 1) + static_cast<double>(std::time(nullptr)) / 86400.0, year, month, day);
    DateTime sunday = encodeDate(year + 1, 3, 31);
    while (dayOfWeek(sunday) != 1)
        sunday -= 1.0;
    m_utcTime = sunday - 1.5 / 24;  // 22:30 UTC, 23:30 in Berlin
    start();
    std::vector<std::string> before = otherPanels();
    // 00:30, 01:30, then 03:30 (or 02:30 without the switch) and 04:30 in
    // Berlin: the old clock showed every panel an hour off at 00:30.
    for (const double hoursAfterMidnight : {-0.5, 0.5, 1.5, 2.5}) {
        m_utcTime = sunday + hoursAfterMidnight / 24;
        tick();
        EXPECT_EQ(localFace(), computerClockFace()) << hoursAfterMidnight;
        const std::vector<std::string> now = otherPanels();
        for (std::size_t i = 0; i < now.size(); ++i) {
            const int moved = ((minutes(now[i]) - minutes(before[i])) % 1440 + 1440) % 1440;
            EXPECT_EQ(moved, 60) << "panel " << i + 1 << ": " << before[i] << " then " << now[i];
        }
        before = now;
    }
}

TEST_F(ComputerZoneProgramTest, ATravellersComputerIsFollowedFromTheNextMinute)
{
    ScopedComputerZone::set("Europe/Berlin");
    start();
    ASSERT_EQ(captionOf(0), "Local Time: CET/CEST");
    const std::vector<std::string> others = otherPanels();

    ScopedComputerZone::set("Asia/Kathmandu");
    setUtcTime(2025, 7, 1, 20, 31, 0);
    tick();
    EXPECT_EQ(captionOf(0), "Local Time: UTC+5:45");
    EXPECT_EQ(localFace(), computerClockFace());
    EXPECT_EQ(timeText(0), "2:16 AM");
    EXPECT_EQ(frmMain->panelToolTip(0),
              "UTC+5:45, no daylight saving time\nThis computer's time zone: Asia/Kathmandu");
    for (std::size_t i = 0; i < others.size(); ++i)
        EXPECT_EQ(minutes(otherPanels()[i]), (minutes(others[i]) + 1) % 1440) << "panel " << i + 1;
}

TEST_F(ComputerZoneProgramTest, AStoredLocalPlaceIsShownFromItsRecordWhateverTheComputersZone)
{
    ScopedComputerZone::set("Europe/Berlin");
    writeSettings("[Options]\nLocal=USA|HI|Honolulu\n[Locations]\nLoc1=USA|IL|Park Ridge\n");
    start();
    EXPECT_EQ(captionOf(0), "Local: Honolulu - HI");
    EXPECT_EQ(localFace(), "1-Jul-2025|10:30 AM|1-Jul-2025  10:30 AM");
    EXPECT_TRUE(frmMain->panelToolTip(0).startsWith("UTC-10:00, no daylight saving time"))
        << frmMain->panelToolTip(0).toStdString();

    // Moving the computer changes nothing on panel 0.
    ScopedComputerZone::set("Asia/Tokyo");
    setUtcTime(2025, 7, 1, 20, 31, 0);
    tick();
    EXPECT_EQ(captionOf(0), "Local: Honolulu - HI");
    EXPECT_EQ(localFace(), "1-Jul-2025|10:31 AM|1-Jul-2025  10:31 AM");
}

}  // namespace
}  // namespace zonaro::test
