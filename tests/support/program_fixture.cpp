/*
 * Runs the program inside the test process on a temporary folder and reads back what its main
 * window shows. The program's clock reads m_utcTime, so setUtcTime() moves the time without
 * waiting. Settings written before start() are there when the program starts; localFace() and
 * computerClockFace() build the same text form, so that the two can be compared directly.
 */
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
    m_facts.exeDir = m_dir.path().string() + "/";
    m_facts.settingsPath = m_dir.file("config/zonaro/ZONARO.INI");
    writeFixtureDataFiles(m_facts.exeDir);
    setUtcTime(2025, 7, 1, 20, 30, 20);  // 3:30 PM in Chicago
}

// This body runs before the members are destroyed, so the shutdown and its deferred deletions
// still find the folder, the clock and the zone in place.
ProgramTest::~ProgramTest()
{
    shutDown();
    settle();
}

void ProgramTest::start(int showCommand)
{
    m_facts.showCommand = showCommand;
    startUp(m_facts);
    settle();
}

void ProgramTest::settle()
{
    // Outside a running event loop processEvents() leaves deferred deletions pending, so they are
    // sent explicitly; handling one event can post another, hence several rounds.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void ProgramTest::setUtcTime(int year, int month, int day, int hour, int minute, int second)
{
    m_utcTime = encodeDate(year, month, day) + encodeTime(hour, minute, second, 0);
}

std::string ProgramTest::localFace()
{
    return dateText(0).toStdString() + "|" + timeText(0).toStdString() + "|" +
        Application::instance()->title().toStdString();
}

std::string ProgramTest::computerClockFace(bool twentyFourHour) const
{
    // A DateTime counts in days; rounding matters because most times of day are not exact binary
    // fractions.
    const auto seconds = static_cast<time_t>(std::llround((m_utcTime - encodeDate(1970, 1, 1)) * 86400.0));
    tm local{};
    localtime_r(&seconds, &local);
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::string date = std::to_string(local.tm_mday) + "-" + months[local.tm_mon] + "-" +
        std::to_string(local.tm_year + 1900);
    char time[16];
    // On the 12-hour face, hour 0 gives 11 % 12 + 1 = 12 and hour 15 gives 26 % 12 + 1 = 3.
    if (twentyFourHour)
        std::snprintf(time, sizeof time, "%d:%02d", local.tm_hour, local.tm_min);
    else
        std::snprintf(time, sizeof time, "%d:%02d %s", (local.tm_hour + 11) % 12 + 1, local.tm_min,
                      local.tm_hour < 12 ? "AM" : "PM");
    return date + "|" + time + "|" + date + "  " + time;
}

void ProgramTest::writeSettings(const std::string& text) const
{
    std::filesystem::create_directories(std::filesystem::path(m_facts.settingsPath).parent_path());
    writeFileBytes(m_facts.settingsPath, text);
}

std::string ProgramTest::settingsText() const
{
    return readFileBytes(m_facts.settingsPath);
}

QString ProgramTest::captionOf(int panel)
{
    return findComponent<QGroupBox>(frmMain, QStringLiteral("frame%1").arg(panel))->title();
}

QString ProgramTest::dateText(int panel)
{
    return findComponent<QLabel>(frmMain, QStringLiteral("lblDate%1").arg(panel))->text();
}

QString ProgramTest::timeText(int panel)
{
    return findComponent<QLabel>(frmMain, QStringLiteral("lblTime%1").arg(panel))->text();
}

}  // namespace zonaro::test
