#pragma once
// A program started in-process on fixture files: a settings folder and data
// files of its own, and a clock the test sets.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QString>
#include <string>

#include "app/startup.h"
#include "platform/datetime.h"
#include "state/globals.h"
#include "support/computer_zone.h"
#include "support/named_zones.h"
#include "support/temp_dir.h"
#include "ui/Main.h"

namespace zonaro::test {

class ProgramTest : public ::testing::Test {
public:
    // Handles what is pending, the activation and deferred deletions too.
    static void settle();

    static QString captionOf(int panel);
    static QString dateText(int panel);
    static QString timeText(int panel);
    // Panel 0's date and time, and the title, as "date|time|title".
    static std::string localFace();

protected:
    ProgramTest();
    ~ProgramTest() override;

    // Starts the program (everything before the message loop) and lets the
    // first activation happen.
    void start(int showCommand = SW_SHOWNORMAL);

    // The UTC time that the computer's clock reads; its local time follows
    // from the computer's zone (America/Chicago unless the test moves it;
    // the named zones are the tests' own, support/named_zones.h).
    void setUtcTime(int year, int month, int day, int hour, int minute, int second = 0);

    void writeSettings(const std::string& text) const;
    std::string settingsText() const;

    // What the computer's clock shows at the UTC time set, as the C library
    // tells it, in the same form.
    std::string computerClockFace(bool twentyFourHour = false) const;

    // Before the zone: the C library reads the zone's file when TZ is set.
    NamedZones m_zones;
    ScopedComputerZone m_zone{"America/Chicago"};
    TempDir m_dir;
    MachineFacts m_facts;
    DateTime m_utcTime = 0.0;
    ScopedClockSource m_clock{[this] { return m_utcTime; }};
};

}  // namespace zonaro::test
