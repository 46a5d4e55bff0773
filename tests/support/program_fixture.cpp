#include "support/program_fixture.h"

#include <QCoreApplication>
#include <QEvent>

#include <filesystem>

#include "support/location_files.h"
#include "ui/find_component.h"

namespace zonaro::test {

ProgramTest::ProgramTest()
{
    facts_.exeDir = dir_.path().string() + "/";
    facts_.settingsPath = dir_.file("config/zonaro/ZONARO.INI");
    WriteFixtureDataFiles(facts_.exeDir);
    SetLocalTime(2026, 7, 1, 15, 30, 20);
}

ProgramTest::~ProgramTest()
{
    ShutDown();
    Settle();
}

void ProgramTest::Start(int showCommand)
{
    facts_.showCommand = showCommand;
    StartUp(facts_);
    Settle();
}

void ProgramTest::Settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void ProgramTest::SetLocalTime(int year, int month, int day, int hour, int minute, int second)
{
    localTime_ = EncodeDate(year, month, day) + EncodeTime(hour, minute, second, 0);
}

void ProgramTest::WriteSettings(const std::string& text) const
{
    std::filesystem::create_directories(std::filesystem::path(facts_.settingsPath).parent_path());
    WriteFileBytes(facts_.settingsPath, text);
}

std::string ProgramTest::Settings() const
{
    return ReadFileBytes(facts_.settingsPath);
}

QString ProgramTest::Caption(int panel)
{
    return FindComponent<QGroupBox>(frmMain, QStringLiteral("frame%1").arg(panel))->title();
}

QString ProgramTest::DateText(int panel)
{
    return FindComponent<QLabel>(frmMain, QStringLiteral("lblDate%1").arg(panel))->text();
}

QString ProgramTest::TimeText(int panel)
{
    return FindComponent<QLabel>(frmMain, QStringLiteral("lblTime%1").arg(panel))->text();
}

} // namespace zonaro::test
