// Zonaro: a desktop world clock.
#include <malloc.h>

#include <cstdlib>

#include "app/startup.h"
#include "platform/inifile.h"
#include "ui/fonts.h"
#include "zonaro_product.h"

int main(int argc, char** argv)
{
    // One heap for every thread. The font preload's thread allocates the
    // font configuration and Qt's font database, which the user-interface
    // thread then keeps using; in an arena of the thread's own, the memory
    // that thread freed again stayed there, unused by the rest of the
    // program (about 0.2 MiB). The program's few other threads allocate
    // little. The price: while fontconfig loads, that thread and the
    // application object's making share the heap's lock, which costs the
    // first window about 3 ms; arenas of their own cost more memory.
    mallopt(M_ARENA_MAX, 1);
    const zonaro::FontconfigPreload fontconfig;
    // The version for the About box and the desktop file the window belongs
    // to: on Wayland the compositor takes the window's app_id from it.
    zonaro::Application::setApplicationVersion(QString::fromUtf8(zonaro::product::Version));
    zonaro::Application::setDesktopFileName(QString::fromUtf8(zonaro::product::AppId));
    zonaro::beginWindowSystemStart("zonaro");
    zonaro::Application app(argc, argv);
    zonaro::endWindowSystemStart();
    const zonaro::FontDatabaseFill fontDatabase;
    zonaro::MachineFacts facts;
    facts.settingsPath = zonaro::settingsFilePath([](const char* name) { return std::getenv(name); });
    facts.exeDir = zonaro::exeDirOf(app.exeName());
    facts.showCommand = app.showCommand();
    facts.locale = QLocale::system();
    return zonaro::runZonaro(app, facts);
}
