#pragma once
// The program icon's design, drawn with QPainter into plain images: what the
// program shows, what the build renders ahead of time for the window system
// and what the installed icon theme carries all come from here.
#include <QImage>

namespace zonaro {

// The icon at one size in pixels, drawn smooth; at 32 it is the 16-colour
// picture of drawProgramIconImage32.
QImage drawProgramIcon(int size);
// The 32 x 32 picture drawn pixel for pixel, without smoothing, in 16 basic
// colours (an indexed image with a 16-entry colour table).
QImage drawProgramIconImage32();

}  // namespace zonaro
