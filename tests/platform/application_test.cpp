#include <gtest/gtest.h>

#include <QTimer>
#include <QWidget>

#include "platform/application.h"
#include "platform/errors.h"

namespace zonaro {
namespace {

TEST(Application, AnExceptionFromAnEventHandlerIsReportedAndTheLoopGoesOn)
{
    TApplication* app = TApplication::Instance();
    ASSERT_NE(app, nullptr);
    const int before = app->ReportCount();
    bool ranAfter = false;
    QTimer::singleShot(0, [] { throw EIniFileException("Unable to write to /x/ZONARO.INI"); });
    QTimer::singleShot(0, [] { throw std::runtime_error("plain failure"); });
    QTimer::singleShot(0, [&] { ranAfter = true; });
    TApplication::ProcessMessages();
    EXPECT_EQ(app->ReportCount(), before + 2);
    EXPECT_EQ(app->LastReport(), "plain failure");
    EXPECT_TRUE(ranAfter);
}

TEST(Application, ReportShowsWindows1252NamesAsTheyWere)
{
    TApplication* app = TApplication::Instance();
    app->ShowException(EConvertError("'Z\xFCrich' is not a valid integer value"));
    EXPECT_EQ(app->LastReport(), QString::fromUtf8("'Z\u00FCrich' is not a valid integer value"));
    app->ShowException(EConvertError("'Z\u00FCrich' is not a valid integer value"));
    EXPECT_EQ(app->LastReport(), QString::fromUtf8("'Z\u00FCrich' is not a valid integer value"));
}

TEST(Application, TitleIsTheIconTextAndTheCaptionWhileMinimized)
{
    TApplication* app = TApplication::Instance();
    QWidget form;
    form.setWindowTitle("Zonaro");
    form.show();
    app->SetMainForm(&form);
    app->SetTitle("31-Dec-1995  12:59 AM");
    EXPECT_EQ(form.windowIconText(), "31-Dec-1995  12:59 AM");
    EXPECT_EQ(form.windowTitle(), "Zonaro");

    app->Minimize();
    EXPECT_TRUE(form.isMinimized());
    EXPECT_EQ(form.windowTitle(), "31-Dec-1995  12:59 AM");
    app->SetTitle("31-Dec-1995  1:00 AM");
    EXPECT_EQ(form.windowTitle(), "31-Dec-1995  1:00 AM");
    EXPECT_EQ(form.windowIconText(), "31-Dec-1995  1:00 AM");

    form.showNormal();
    EXPECT_EQ(form.windowTitle(), "Zonaro");
    EXPECT_EQ(form.windowIconText(), "31-Dec-1995  1:00 AM");
    app->SetMainForm(nullptr);
}

TEST(Application, ShowCommandIsNormalUnlessSet)
{
    TApplication* app = TApplication::Instance();
    EXPECT_EQ(app->ShowCommand(), SW_SHOWNORMAL);
    app->SetShowCommand(SW_SHOWMINNOACTIVE);
    EXPECT_EQ(app->ShowCommand(), SW_SHOWMINNOACTIVE);
    app->SetShowCommand(SW_SHOWNORMAL);
}

TEST(Application, ExeDirEndsWithTheSeparator)
{
    EXPECT_EQ(ExeDirOf("/usr/lib/zonaro/zonaro"), "/usr/lib/zonaro/");
    EXPECT_EQ(ExeDirOf("/zonaro"), "/");
    EXPECT_EQ(ExeDirOf("zonaro"), "");
    const std::string exe = TApplication::Instance()->ExeName();
    EXPECT_EQ(exe.substr(ExeDirOf(exe).size()), "platform_application_test");
}

TEST(Application, AnsiTextToTheWindowsAndBack)
{
    EXPECT_EQ(FromAnsi("Z\xFCrich \x80"), QString::fromUtf8("Z\u00FCrich \u20AC"));
    EXPECT_EQ(ToAnsi(QString::fromUtf8("Z\u00FCrich \u20AC")), "Z\xFCrich \x80");
    EXPECT_EQ(ToAnsi(QString::fromUtf8("\u4E2D\u00E9")), "?\xE9");
}

} // namespace
} // namespace zonaro
