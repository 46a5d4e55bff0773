#pragma once
// The program icon at the sizes the window system is offered, rendered by
// the build from the icon's design (the generated source holds the pixels).
#include <QImage>

namespace zonaro {

// The icon at that size as it was rendered, over pixels that stay in the
// program file; a null image for a size not rendered ahead.
QImage prerenderedProgramIcon(int size);

}  // namespace zonaro
