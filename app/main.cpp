// Zonaro: a desktop world clock.
#include <malloc.h>

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

#include "app/startup.h"
#include "platform/autostart.h"
#include "platform/inifile.h"
#include "ui/catalogues.h"
#include "ui/fonts.h"
#include "zonaro_product.h"

namespace {

const char* const HelpText =
    QT_TRANSLATE_NOOP("zonaro",
                      "Usage: zonaro [--tray | --help | --version]\n"
                      "A desktop world clock: the date and time at your own place and at six\n"
                      "places you choose in its Setup dialog. Your choices are kept in\n"
                      "$XDG_CONFIG_HOME/zonaro/ZONARO.INI (~/.config/zonaro/ZONARO.INI); the\n"
                      "place lists USA.DAT and WORLD.DAT lie beside the program, and\n"
                      "zonaro-dat(1) fits them to the time-zone database again.\n"
                      "With --tray the window starts hidden in the desktop's tray when Options,\n"
                      "Show in Tray is on, and minimized otherwise.\n"
                      "Other arguments are ignored. See zonaro(1).");

// The program's folder, where its catalogues are found, before the
// application object that knows it exists.
std::string ownFolder()
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : zonaro::exeDirOf(self.string());
}

// --help and --version answer as every command does and end the program;
// any other argument is left alone, so a launcher that passes one changes
// nothing. Asked before the window system starts: neither needs a display.
std::optional<int> answerHelpOrVersion(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        QString text;
        if (std::strcmp(argv[i], "--help") == 0)
            text = zonaro::translatedBeforeStart(QLocale::system(), zonaro::catalogueFolders(ownFolder()),
                                                 "zonaro", HelpText) +
                QLatin1Char('\n');
        else if (std::strcmp(argv[i], "--version") == 0)
            text = QStringLiteral("zonaro %1\n").arg(QString::fromUtf8(zonaro::product::Version));
        else
            continue;
        std::fputs(text.toLocal8Bit().constData(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    return std::nullopt;
}

// The path that starts the program, for the desktop's autostart entry:
// the command an install put in PREFIX/bin (a link to PREFIX/lib/zonaro/
// zonaro) where it leads to this very program, else the program's own path
// (a build tree's).
std::string commandPath(const std::string& program)
{
    std::error_code error;
    const std::filesystem::path self(program);
    const std::filesystem::path command = self.parent_path().parent_path().parent_path() / "bin" / "zonaro";
    if (self.parent_path().filename() == "zonaro" && self.parent_path().parent_path().filename() == "lib" &&
        std::filesystem::equivalent(command, self, error) && !error)
        return command.string();
    return program;
}

}  // namespace

int main(int argc, char** argv)
{
    if (const std::optional<int> answered = answerHelpOrVersion(argc, argv))
        return *answered;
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
    facts.autostartPath = zonaro::autostartFilePath([](const char* name) { return std::getenv(name); });
    facts.program = commandPath(app.exeName());
    for (int i = 1; i < argc; ++i)
        facts.startInTray = facts.startInTray || std::strcmp(argv[i], "--tray") == 0;
    return zonaro::runZonaro(app, facts);
}
