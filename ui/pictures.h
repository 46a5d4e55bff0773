#pragma once
// The program's pictures, all drawn by the program itself: the program icon
// and the button glyphs (each with a grey twin for the disabled state).
#include <QIcon>
#include <QPixmap>

namespace zonaro {

// The program icon in every size it ships (16 to 256 pixels).
QIcon ProgramIcon();
// The program icon at one size in pixels.
QPixmap ProgramIconPixmap(int size);

// 18 x 18 glyphs: the green check mark (OK) and the red cross (Cancel), with
// their disabled twins in QIcon::Disabled.
QIcon CheckMarkGlyph();
QIcon CrossGlyph();

} // namespace zonaro
