#pragma once
// The forms name their fonts by two families, "System" for captions and tabs
// and "MS Sans Serif" for everything else, and size their controls to the
// widths of those faces. Systems without them get readable substitutes of
// similar width, registered once before the first form is built.
#include <QFont>
#include <QString>

namespace zonaro {

// Registers the substitutes; later calls do nothing.
void RegisterFontSubstitutes();

// A form font by family and character height in pixels (substitutes
// registered first).
QFont FormFont(const QString& family, int pixelSize, bool bold);

} // namespace zonaro
