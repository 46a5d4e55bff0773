// A pair of place files fitted before a place's law changes, and a clock
// after the change: the place's panel says in its tooltip and its
// accessible description that the law changed and how to refresh the lists,
// for the present and for a planned moment, and not before the change.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QGroupBox>

#include <string>

#include "state/globals.h"
#include "support/program_fixture.h"
#include "support/zic_zones.h"
#include "tools/run_tool.h"
#include "ui/find_component.h"

namespace zonaro::test {
namespace {

// Cuba's kind of change: -04 all year, then Central time with the U.S.
// rule, from 01:30 local (05:30 UTC) on 16 January 2028.
const std::string Zones = "Rule U 2007 max - Mar Sun>=8 2:00 1:00 D\n"
                          "Rule U 2007 max - Nov Sun>=1 2:00 0 S\n"
                          "Zone Fix/Central -6:00 U C%sT\n"
                          "Zone Fix/Havana -4:00 - -04 2028 Jan 16 1:30\n"
                          "                -5:00 U C%sT\n";
const std::string Places = "source,region,city,offset,rule,zone\n"
                           "USA,TX,Dallas,0,0,Fix/Central\n"
                           "WORLD,Cuba,Holguín,0,0,Fix/Havana\n";
constexpr const char* Changed =
    "This place's law changed on 16-Jan-2028: from then on its time here may be wrong.";

QString description(int panel)
{
    auto* frame = findComponent<QGroupBox>(frmMain, QStringLiteral("frame%1").arg(panel));
    return QAccessible::queryAccessibleInterface(frame)->text(QAccessible::Description);
}

class LawChangeTest : public ProgramTest {
protected:
    LawChangeTest()
    {
        ScopedComputerZone::set("CST6CDT,M3.2.0,M11.1.0");
        m_zones.compile(Zones);
        const std::string list = m_zones.dir().file("places.csv");
        writeFileBytes(list, Places);
        // Fitted in June 2027: -04 covers most of the twelve months.
        const ToolResult fit =
            runZonaroDat({"refresh", "--now=2027-06-01T12:00Z", list, m_dir.path().string()});
        EXPECT_EQ(fit.exitCode, 0) << fit.err;
        writeSettings("[Locations]\nLoc1=USA|TX|Dallas\nLoc2=WORLD|Cuba|Holguín\n");
    }
    static void tick() { frmMain->Timer1Timer(frmMain); }
    ZicZones m_zones;
};

TEST_F(LawChangeTest, ThePanelSaysSoOnceThePresentOrAPlannedMomentReachesTheChange)
{
    setUtcTime(2028, 1, 16, 5, 29);
    start();
    ASSERT_EQ(captionOf(2).toStdString(), "Holguín - Cuba");
    EXPECT_EQ(timeText(2).toStdString(), "1:29 AM");
    EXPECT_FALSE(frmMain->panelToolTip(2).contains(QString::fromUtf8(Changed)))
        << frmMain->panelToolTip(2).toStdString();

    // The minute of the change: the tooltip and the description say it.
    setUtcTime(2028, 1, 16, 5, 30);
    tick();
    const QString tip = frmMain->panelToolTip(2);
    EXPECT_TRUE(tip.contains(QLatin1Char('\n') + QString::fromUtf8(Changed) + QLatin1Char('\n')))
        << tip.toStdString();
    EXPECT_TRUE(tip.contains(QStringLiteral("\nTo refresh the place lists, run: ") +
                             QString::fromStdString(m_dir.path().string()) +
                             QStringLiteral("/zonaro-dat refresh ")))
        << tip.toStdString();
    EXPECT_EQ(description(2), tip);
    // Dallas keeps its law, and panel 0 is the computer's own zone.
    EXPECT_FALSE(frmMain->panelToolTip(1).contains(QStringLiteral("law changed")));
    EXPECT_FALSE(frmMain->panelToolTip(0).contains(QStringLiteral("law changed")));

    // Before the change again, a planned moment after it says it too.
    setUtcTime(2027, 12, 1, 12, 0);
    LastShownUtc = 0.0;
    tick();
    EXPECT_FALSE(description(2).contains(QString::fromUtf8(Changed)));
    frmMain->planMoment(encodeDate(2028, 2, 1) + encodeTime(12, 0, 0, 0));
    EXPECT_TRUE(frmMain->panelToolTip(2).contains(QString::fromUtf8(Changed)))
        << frmMain->panelToolTip(2).toStdString();
    EXPECT_TRUE(description(2).contains(QString::fromUtf8(Changed)));
    frmMain->backToNow();
    EXPECT_FALSE(frmMain->panelToolTip(2).contains(QString::fromUtf8(Changed)));
    EXPECT_FALSE(description(2).contains(QString::fromUtf8(Changed)));
}

}  // namespace
}  // namespace zonaro::test
