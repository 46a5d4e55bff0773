#pragma once
// The texts of the desktop entry and of the AppStream file that a desktop
// shows in the user's language: lupdate finds them here for the
// translators, and the build's zonaro-desktop-texts writes their
// translations from the compiled catalogues into both files. Each is the
// English of the file, word for word (runs of white space count as one
// blank).
#include <QtGlobal>

namespace zonaro::desktop {

struct Text {
    const char* source;
    const char* comment;
};

inline constexpr Text Texts[] = {
    QT_TRANSLATE_NOOP3("DesktopEntry", "World Clock", "the kind of program, shown in menus beside its name"),
    QT_TRANSLATE_NOOP3("DesktopEntry", "The date and time at your own place and at six places you choose",
                       "the program's tooltip in menus"),
    QT_TRANSLATE_NOOP3("DesktopEntry", "time;clock;world;zone;timezone;",
                       "words that find the program in a menu's search, each followed by ';'"),
    QT_TRANSLATE_NOOP3("AppStream", "A small world clock for seven places",
                       "the one-line summary in software centres"),
    QT_TRANSLATE_NOOP3(
        "AppStream",
        "Zonaro keeps one small window on the desktop with the date and time at your own place "
        "and at six places you choose, one above the other.",
        "a paragraph of the software centre's description"),
    QT_TRANSLATE_NOOP3("AppStream", "Places from a U.S. list by state and a world list by country",
                       "an item of the software centre's list of features"),
    QT_TRANSLATE_NOOP3("AppStream", "Each place follows its own daylight-saving rule",
                       "an item of the software centre's list of features"),
    QT_TRANSLATE_NOOP3("AppStream", "12-hour or 24-hour times",
                       "an item of the software centre's list of features"),
    QT_TRANSLATE_NOOP3("AppStream", "Your choices are kept between runs",
                       "an item of the software centre's list of features"),
    QT_TRANSLATE_NOOP3("AppStream", "Zonaro is free software under the MIT licence.",
                       "a paragraph of the software centre's description"),
};

}  // namespace zonaro::desktop
