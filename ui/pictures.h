#pragma once
// The program's pictures, all drawn by the program itself: the program icon
// and the button glyphs (each with a grey twin for the disabled state).
#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace zonaro {

// The program icon: a yellow sun rising over the curved blue-and-white edge
// of the Earth against a black, starry sky. Drawn at whatever size a screen
// asks for, so it is crisp at any density; it offers 16, 32 and 48 pixels to
// the window system, and the installed icons carry 16 to 256.
QIcon programIcon();
// The program icon at one size in pixels, as drawProgramIcon draws it (at
// 32 the 16-colour picture); the sizes offered to the window system come as
// the build rendered them.
QPixmap programIconPixmap(int size);

// 18 x 18 glyphs: the green check mark (OK) and the red cross (Cancel), with
// their disabled twins in QIcon::Disabled; drawn when first asked for, at
// the size a screen of up to three times the density asks for.
QIcon checkMarkGlyph();
QIcon crossGlyph();

}  // namespace zonaro
