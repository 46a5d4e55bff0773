// A handler run as an event of its own: it runs after the code that fired
// it has finished, and what it raises reaches the central report.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>

#include <memory>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/errors.h"
#include "ui/handler_event.h"

namespace zonaro {
namespace {

TEST(RunAsOwnEvent, RaisesIntoTheCentralReportOnceItsCallerIsDone)
{
    Application& app = *Application::instance();
    QObject form;
    QAction item;
    std::vector<std::string> steps;
    QObject::connect(&item, &QAction::triggered, [&] {
        runAsOwnEvent(&form, [&] {
            steps.push_back("handler");
            throw EIniFileException("Unable to write to ZONARO.INI");
        });
        steps.push_back("trigger handled");
    });
    const int reportsBefore = app.reportCount();

    item.trigger();
    EXPECT_EQ(steps, (std::vector<std::string>{"trigger handled"}));
    QCoreApplication::processEvents();
    EXPECT_EQ(steps, (std::vector<std::string>{"trigger handled", "handler"}));
    EXPECT_EQ(app.reportCount(), reportsBefore + 1);
    EXPECT_EQ(app.lastReport(), "Unable to write to ZONARO.INI");

    // The loop goes on: the next handler runs as usual.
    runAsOwnEvent(&form, [&] { steps.push_back("next"); });
    QCoreApplication::processEvents();
    EXPECT_EQ(steps.back(), "next");
    EXPECT_EQ(app.reportCount(), reportsBefore + 1);
}

TEST(RunAsOwnEvent, IsDroppedWhenItsFormIsGone)
{
    auto form = std::make_unique<QObject>();
    bool ran = false;
    runAsOwnEvent(form.get(), [&] { ran = true; });
    form.reset();
    QCoreApplication::processEvents();
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace zonaro
