#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

#include <cstdlib>
#include <optional>

#include "ui/fonts.h"

using namespace zonaro;

// The preload's thread waits for the go to fill Qt's font database; its
// owner's end must not wait for a go that never comes (a start-up that
// failed before the application object was made).
TEST(FontPreload, EndsWithItsOwnerWhetherOrNotTheFillWasAskedFor)
{
    {
        const FontconfigPreload preload;
    }
    {
        const FontconfigPreload preload;
        const FontDatabaseFill fill;
        // The first form font waits for fontconfig only, not for the fill.
        const QFont caption = formFont("System", 13, true);
        EXPECT_EQ(QFontInfo(caption).pixelSize(), 13);
        EXPECT_TRUE(QFontInfo(caption).bold());
    }
    {
        const FontconfigPreload preload;
        const FontDatabaseFill fill;
    }
    EXPECT_FALSE(QFontDatabase::families().isEmpty());
}

// Qt ends the program with exit() from inside its message loop when the
// connection to the display breaks; the preload's owners never end then,
// and the program must still end with the code exit() was given instead of
// aborting over a thread left to join. The display goes long after the
// start, so the font database is filled by then (or was never asked for).
TEST(FontPreload, AnExitFromInsideTheProgramKeepsItsCode)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto run = [](bool fill) {
        const FontconfigPreload preload;
        std::optional<FontDatabaseFill> database;
        if (fill)
            database.emplace();
        (void)formFont("System", 13, true);
        if (fill)
            (void)QFontDatabase::families();  // waits for the fill
        std::exit(3);
    };
    EXPECT_EXIT(run(true), ::testing::ExitedWithCode(3), "");
    EXPECT_EXIT(run(false), ::testing::ExitedWithCode(3), "");
}
