#include "support/program_fixture.h"

#include <QCoreApplication>
#include <QEvent>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include "platform/application.h"
#include "support/location_files.h"
#include "ui/find_component.h"

namespace zonaro::test {

ProgramTest::ProgramTest()
{
    facts_.exeDir = dir_.path().string() + "/";
    facts_.settingsPath = dir_.file("config/zonaro/ZONARO.INI");
    WriteFixtureDataFiles(facts_.exeDir);
    SetUtcTime(2025, 7, 1, 20, 30, 20);  // 3:30 PM in Chicago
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

void ProgramTest::SetUtcTime(int year, int month, int day, int hour, int minute, int second)
{
    utcTime_ = EncodeDate(year, month, day) + EncodeTime(hour, minute, second, 0);
}

std::string ProgramTest::LocalFace()
{
    return DateText(0).toStdString() + "|" + TimeText(0).toStdString() + "|" +
           TApplication::Instance()->Title().toStdString();
}

std::string ProgramTest::ComputerClockFace(bool twentyFourHour) const
{
    const auto seconds = static_cast<time_t>(std::llround((utcTime_ - EncodeDate(1970, 1, 1)) * 86400.0));
    tm local{};
    localtime_r(&seconds, &local);
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::string date = std::to_string(local.tm_mday) + "-" + months[local.tm_mon] + "-" +
                             std::to_string(local.tm_year + 1900);
    char time[16];
    if (twentyFourHour)
        std::snprintf(time, sizeof time, "%d:%02d", local.tm_hour, local.tm_min);
    else
        std::snprintf(time, sizeof time, "%d:%02d %s", (local.tm_hour + 11) % 12 + 1, local.tm_min,
                      local.tm_hour < 12 ? "AM" : "PM");
    return date + "|" + time + "|" + date + "  " + time;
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
