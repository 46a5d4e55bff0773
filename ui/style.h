#pragma once
// The application's style, wrapped so that standard icons the program never
// shows cost nothing at start-up.
namespace zonaro {

// Wraps the style the application already uses (whichever the desktop or
// its style plugins chose) in a proxy that differs in one thing: the menu
// bar's extension-button icon is asked of that style only when it is first
// drawn or measured. Asking for it builds the icon from image files, which
// loads every installed image-format plugin; the button only shows on a
// menu bar too narrow for its items. Call before the first window is built.
void deferUnshownStandardIcons();

}  // namespace zonaro
