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
// (registerFontSubstitutes) waits for it, and so does the end of the
// object's life. Loading it on the user-interface thread was the largest
// single piece of start-up work.
class FontconfigPreload {
public:
    FontconfigPreload();
    ~FontconfigPreload();
    FontconfigPreload(const FontconfigPreload&) = delete;
    FontconfigPreload& operator=(const FontconfigPreload&) = delete;
};

// Registers the substitutes (after a preload has finished); later calls do
// nothing.
void registerFontSubstitutes();

// A form font by family and character height in pixels (substitutes
// registered first).
QFont formFont(const QString& family, int pixelSize, bool bold);

}  // namespace zonaro
