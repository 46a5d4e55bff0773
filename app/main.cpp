// Zonaro: a desktop world clock.
#include <cstdlib>

#include "app/startup.h"
#include "platform/inifile.h"
#include "zonaro_product.h"

int main(int argc, char** argv)
{
    // The version for the About box and the desktop file the window belongs
    // to: on Wayland the compositor takes the window's app_id from it.
    zonaro::TApplication::setApplicationVersion(QString::fromUtf8(zonaro::product::Version));
    zonaro::TApplication::setDesktopFileName(QString::fromUtf8(zonaro::product::AppId));
    zonaro::BeginWindowSystemStart("zonaro");
    zonaro::TApplication app(argc, argv);
    zonaro::EndWindowSystemStart();
    zonaro::MachineFacts facts;
    facts.settingsPath = zonaro::SettingsFilePath([](const char* name) { return std::getenv(name); });
    facts.exeDir = zonaro::ExeDirOf(app.ExeName());
    facts.showCommand = app.ShowCommand();
    return zonaro::RunZonaro(app, facts);
}
