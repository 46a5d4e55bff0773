#pragma once
// A window kept above the others by the window manager (X11's
// _NET_WM_STATE_ABOVE), set and cleared on the window as it is: Qt's own
// flag would make a new native window at the next showing.
#include <QWidget>

namespace zonaro {

// Asks the window manager to keep the shown window above the others, or no
// longer; a window not shown gets the state when it is next shown
// (keepAboveWhenShown).
void setKeptAbove(QWidget* window, bool above);

// Called just before the window is mapped (its show event): the state it
// should have goes with the mapping.
void keepAboveWhenShown(QWidget* window, bool above);

}  // namespace zonaro
