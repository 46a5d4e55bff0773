// The windows in German, Japanese and Polish as a user sees them, drawn by
// a real X server with the system's fonts: saved to BUILD/screenshots/ for a
// person to look at (main-de.png, main-planned-de.png, setup-de.png, setup-us-de.png,
// about-de.png, plan-de.png, plan-nodate-de.png, and -ja, -pl).
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <cstdlib>
#include <memory>

#include "language_support.h"
#include "support/program_fixture.h"
#include "ui/About.h"
#include "ui/Config.h"
#include "ui/Plan.h"
#include "ui/date_field.h"
#include "ui/find_component.h"

namespace zonaro::test {
namespace {

class ScreenshotsTest : public ProgramTest { };

// A failed ASSERT leaves only this helper, not the test that called it, so the remaining windows
// are still saved.
void save(QWidget* window, const QString& path)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window)) << path.toStdString();
    ASSERT_TRUE(window->grab().save(path)) << path.toStdString();
}

TEST_F(ScreenshotsTest, ShowTheWindowsInGermanJapaneseAndPolish)
{
    const char* build = std::getenv("ZONARO_BUILD_DIR");
    ASSERT_NE(build, nullptr);
    const QString folder = QString::fromLocal8Bit(build) + QStringLiteral("/screenshots");
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const char* language : {"de", "ja", "pl"}) {
        m_facts.locale = QLocale(QString::fromLatin1(language));
        m_facts.catalogueFolders = {builtCatalogueFolder()};
        start();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frmMain));
        save(frmMain, QStringLiteral("%1/main-%2.png").arg(folder, QString::fromLatin1(language)));
        // Planned, with working hours and night marked: 9:30 AM in
        // Parsippany, 6:30 AM in Seattle, 2:30 PM in London.
        auto* marks = findComponent<QAction>(frmMain, QStringLiteral("mnuOptWork"));
        marks->trigger();
        frmMain->planMoment(encodeDate(2025, 7, 1) + encodeTime(13, 30, 0, 0));
        settle();
        save(frmMain, QStringLiteral("%1/main-planned-%2.png").arg(folder, QString::fromLatin1(language)));
        frmMain->backToNow();
        marks->trigger();
        settle();

        frmConfig->show();
        frmConfig->VSIndexTab1->setCurrentIndex(0);
        settle();
        save(frmConfig, QStringLiteral("%1/setup-us-%2.png").arg(folder, QString::fromLatin1(language)));
        frmConfig->VSIndexTab1->setCurrentIndex(1);
        settle();
        save(frmConfig, QStringLiteral("%1/setup-%2.png").arg(folder, QString::fromLatin1(language)));
        frmConfig->hide();

        std::vector<TfrmPlan::Place> places;
        for (int i = 0; i < SlotCount; ++i)
            places.push_back({captionOf(i), [](int64_t utc) { return utc; }});
        auto plan = std::make_unique<TfrmPlan>(frmMain, std::move(places), 1, wholeMinutes(m_utcTime), false);
        plan->show();
        save(plan.get(), QStringLiteral("%1/plan-%2.png").arg(folder, QString::fromLatin1(language)));
        // What the dialog says of a typed text that is no date.
        auto* edit = plan->findChild<DateField*>(QStringLiteral("dtpDate"))->findChild<QLineEdit*>();
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("12/13/"));
        save(plan.get(), QStringLiteral("%1/plan-nodate-%2.png").arg(folder, QString::fromLatin1(language)));
        plan.reset();

        auto about = std::make_unique<TAboutBox>(frmMain);
        about->show();
        save(about.get(), QStringLiteral("%1/about-%2.png").arg(folder, QString::fromLatin1(language)));
        about.reset();
        shutDown();
        settle();
    }
}

}  // namespace
}  // namespace zonaro::test
