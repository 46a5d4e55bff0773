// Zonaro: a desktop world clock.
#include <cstdlib>

#include "app/startup.h"
#include "platform/inifile.h"
#include "ui/fonts.h"

int main(int argc, char** argv)
{
    const zonaro::FontconfigPreload fontconfig;
    zonaro::TApplication app(argc, argv);
    zonaro::MachineFacts facts;
    facts.settingsPath = zonaro::SettingsFilePath([](const char* name) { return std::getenv(name); });
    facts.exeDir = zonaro::ExeDirOf(app.ExeName());
    facts.showCommand = app.ShowCommand();
    return zonaro::RunZonaro(app, facts);
}
