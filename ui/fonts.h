#pragma once
// The forms name their fonts by two families, "System" for captions and tabs
// and "MS Sans Serif" for everything else, and size their controls to the
// widths of those faces. Systems without them get readable substitutes of
// similar width, registered once before the first form is built.
#include <QFont>
#include <QString>

namespace zonaro {

// Loads fontconfig's configuration and font caches on a thread of its own
// while the application object connects to the display; the first font use
// (registerFontSubstitutes) waits for it, and the end of the object's life
// waits for the thread. Loading it on the user-interface thread was the
// largest single piece of start-up work.
class FontconfigPreload {
public:
    FontconfigPreload();
    ~FontconfigPreload();
    FontconfigPreload(const FontconfigPreload&) = delete;
    FontconfigPreload& operator=(const FontconfigPreload&) = delete;
};

// Made once the application object exists: the preload's thread goes on to
// fill Qt's font database (every installed face, by family and style),
// which the main form's first layout would otherwise fill on the
// user-interface thread while that thread waits on the session bus for the
// accessibility bridge. The end of its life waits for the thread, before the
// application object goes.
class FontDatabaseFill {
public:
    FontDatabaseFill();
    ~FontDatabaseFill();
    FontDatabaseFill(const FontDatabaseFill&) = delete;
    FontDatabaseFill& operator=(const FontDatabaseFill&) = delete;
};

// Registers the substitutes (once a preload has loaded fontconfig); later
// calls do nothing.
void registerFontSubstitutes();

// A form font by family and character height in pixels (substitutes
// registered first).
QFont formFont(const QString& family, int pixelSize, bool bold);

}  // namespace zonaro
