// Zonaro: a desktop world clock.
#include <cstdlib>

#include "app/startup.h"
#include "platform/inifile.h"
#include "ui/fonts.h"
#include "zonaro_product.h"

int main(int argc, char** argv)
{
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
    return zonaro::runZonaro(app, facts);
}
