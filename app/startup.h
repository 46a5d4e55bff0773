#pragma once
// The program's start and end: the program-wide objects created in a fixed
// order, the location slots filled from the settings file, the main window
// shown, the message loop run, and everything released in a fixed order.
#include <QLocale>
#include <QString>
#include <QStringList>
#include <string>

#include "platform/application.h"

namespace zonaro {

// What start-up learns from the machine. main() works these out; tests
// give their own (and replace the clock with SetClockSource).
struct MachineFacts {
    std::string settingsPath;  // full path of ZONARO.INI
    std::string exeDir;  // folder of the data files, with its trailing "/"
    int showCommand = SW_SHOWNORMAL;
    // The user's locale: the language of the texts and the clock mode
    // shown until one is chosen. The C locale: English, 12-hour times.
    QLocale locale = QLocale::c();
    // Where the program's catalogues are; empty: beside the program and in
    // its installed share folder. And Qt's own catalogues.
    QStringList catalogueFolders;
    QString qtCatalogueFolder;
    // The desktop's autostart entry and the program it starts; started with
    // --tray (hidden in the tray, or minimized where there is none).
    std::string autostartPath;
    std::string program;
    bool startInTray = false;
};

// Writes the six default places into section "Locations", all in one
// write: afterwards the file holds all six or none.
void WriteDefaultLocations();

// Creates the program-wide state and shows the main window (everything up
// to the message loop). Raises whatever fails; what was created stays for
// ShutDown to release.
void startUp(const MachineFacts& facts);

// Closes the data files and releases the slots, the two forms and the
// settings object; releases only what exists, so it serves after a failed
// StartUp too.
void shutDown();

// The whole run on an existing application object: start-up, the message
// loop until the main window closes, the release. Returns the exit code: 0
// after a normal close, 1 when start-up failed (reported in a message box
// and on standard error).
int runZonaro(Application& app, const MachineFacts& facts);

}  // namespace zonaro
