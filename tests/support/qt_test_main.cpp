// main() for tests that need the application object: Qt's offscreen
// platform unless the caller chose another one.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/application.h"

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    zonaro::BeginWindowSystemStart(argv[0]);
    zonaro::TApplication app(argc, argv);
    zonaro::EndWindowSystemStart();
    app.SetReportsInMessageBox(false);
    return RUN_ALL_TESTS();
}
