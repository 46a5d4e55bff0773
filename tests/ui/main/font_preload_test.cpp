#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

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
