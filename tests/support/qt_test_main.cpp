// main() for tests that need the application object: Qt's offscreen
// platform unless the caller chose another one, and the fonts that the
// build installs, whatever else the machine has (tests/fonts.conf.in).
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/application.h"

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("FONTCONFIG_FILE", ZONARO_TEST_FONTCONFIG, 1);
    ::testing::InitGoogleTest(&argc, argv);
    zonaro::beginWindowSystemStart(argv[0]);
    zonaro::Application app(argc, argv);
    zonaro::endWindowSystemStart();
    app.setReportsInMessageBox(false);
    return RUN_ALL_TESTS();
}
