#pragma once
// A program started in-process on fixture files: a settings folder and data
// files of its own, and a clock the test sets.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QString>
#include <string>

#include "state/globals.h"
#include "app/startup.h"
#include "platform/datetime.h"
#include "support/temp_dir.h"
#include "ui/Main.h"

namespace zonaro::test {

class ProgramTest : public ::testing::Test {
public:
    // Handles what is pending, the activation and deferred deletions too.
    static void Settle();

protected:
    ProgramTest();
    ~ProgramTest() override;

    // Starts the program (everything before the message loop) and lets the
    // first activation happen.
    void Start(int showCommand = SW_SHOWNORMAL);

    // The computer's local time that Now() reads.
    void SetLocalTime(int year, int month, int day, int hour, int minute, int second = 0);

    void WriteSettings(const std::string& text) const;
    std::string Settings() const;

    static QString Caption(int panel);
    static QString DateText(int panel);
    static QString TimeText(int panel);

    TempDir dir_;
    MachineFacts facts_;
    TDateTime localTime_ = 0.0;
    ScopedClockSource clock_{[this] { return localTime_; }};
};

} // namespace zonaro::test
