/*
 * Checks the process-wide Application object, which reports exceptions, carries the title over to
 * the main form and holds the show command, together with the helpers for the program's directory
 * and for Windows-1252 text. The tests share that one object, so each either compares with the
 * state it found or puts back what it changed.
 */
#include <gtest/gtest.h>

#include <QTimer>
#include <QWidget>

#include "platform/application.h"
#include "platform/errors.h"

namespace zonaro {
namespace {

TEST(Application, AnExceptionFromAnEventHandlerIsReportedAndTheLoopGoesOn)
{
    Application* app = Application::instance();
    ASSERT_NE(app, nullptr);
    // Earlier tests may have added reports, so only the difference counts.
    const int before = app->reportCount();
    bool ranAfter = false;
    QTimer::singleShot(0, [] { throw EIniFileException("Unable to write to /x/ZONARO.INI"); });
    QTimer::singleShot(0, [] { throw std::runtime_error("plain failure"); });
    // Queued last, so it runs only if the loop survived both exceptions. The second of them is not
    // one of the program's own types.
    QTimer::singleShot(0, [&] { ranAfter = true; });
    Application::processPendingEvents();
    EXPECT_EQ(app->reportCount(), before + 2);
    EXPECT_EQ(app->lastReport(), "plain failure");
    EXPECT_TRUE(ranAfter);
}

TEST(Application, ReportShowsWindows1252NamesAsTheyWere)
{
    Application* app = Application::instance();
    app->showException(EConvertError("'Z\xFCrich' is not a valid integer value"));
    EXPECT_EQ(app->lastReport(), QString::fromUtf8("'Z\u00FCrich' is not a valid integer value"));
    // The same name as UTF-8, with C3 BC for the letter. FC alone is not valid UTF-8 and is taken
    // as Windows-1252, so both spellings give the same report.
    app->showException(EConvertError("'Z\u00FCrich' is not a valid integer value"));
    EXPECT_EQ(app->lastReport(), QString::fromUtf8("'Z\u00FCrich' is not a valid integer value"));
}

TEST(Application, TitleIsTheIconTextAndTheCaptionWhileMinimized)
{
    Application* app = Application::instance();
    QWidget form;
    form.setWindowTitle("Zonaro");
    form.show();
    app->setMainForm(&form);
    app->setTitle("31-Dec-1995  12:59 AM");
    EXPECT_EQ(form.windowIconText(), "31-Dec-1995  12:59 AM");
    EXPECT_EQ(form.windowTitle(), "Zonaro");

    app->minimize();
    EXPECT_TRUE(form.isMinimized());
    EXPECT_EQ(form.windowTitle(), "31-Dec-1995  12:59 AM");
    app->setTitle("31-Dec-1995  1:00 AM");
    EXPECT_EQ(form.windowTitle(), "31-Dec-1995  1:00 AM");
    EXPECT_EQ(form.windowIconText(), "31-Dec-1995  1:00 AM");

    // Restoring brings back the form's own caption, while the icon text keeps the latest title.
    form.showNormal();
    EXPECT_EQ(form.windowTitle(), "Zonaro");
    EXPECT_EQ(form.windowIconText(), "31-Dec-1995  1:00 AM");
    // The form is a local variable, so the application must let go of it before it is destroyed.
    app->setMainForm(nullptr);
}

TEST(Application, ShowCommandIsNormalUnlessSet)
{
    Application* app = Application::instance();
    EXPECT_EQ(app->showCommand(), SW_SHOWNORMAL);
    app->setShowCommand(SW_SHOWMINNOACTIVE);
    EXPECT_EQ(app->showCommand(), SW_SHOWMINNOACTIVE);
    app->setShowCommand(SW_SHOWNORMAL);
}

TEST(Application, ExeDirEndsWithTheSeparator)
{
    EXPECT_EQ(exeDirOf("/usr/lib/zonaro/zonaro"), "/usr/lib/zonaro/");
    EXPECT_EQ(exeDirOf("/zonaro"), "/");
    EXPECT_EQ(exeDirOf("zonaro"), "");
    const std::string exe = Application::instance()->exeName();
    EXPECT_EQ(exe.substr(exeDirOf(exe).size()), "platform_application_test");
}

TEST(Application, AnsiTextToTheWindowsAndBack)
{
    EXPECT_EQ(fromWindows1252("Z\xFCrich \x80"), QString::fromUtf8("Z\u00FCrich \u20AC"));
    EXPECT_EQ(toWindows1252(QString::fromUtf8("Z\u00FCrich \u20AC")), "Z\xFCrich \x80");
    // U+4E2D has no Windows-1252 byte and becomes a question mark; the letter after it still
    // converts.
    EXPECT_EQ(toWindows1252(QString::fromUtf8("\u4E2D\u00E9")), "?\xE9");
}

}  // namespace
}  // namespace zonaro
