#include "app/startup.h"

#include <malloc.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTimer>

#include <exception>
#include <filesystem>

#include "locations/keys.h"
#include "locations/law_changes.h"
#include "platform/datetime.h"
#include "state/globals.h"
#include "ui/Config.h"
#include "ui/Main.h"
#include "ui/Tray.h"
#include "ui/catalogues.h"
#include "ui/error_texts.h"
#include "ui/panel_names.h"
#include "ui/pictures.h"
#include "ui/start_failure.h"
#include "ui/style.h"
#include "zones/computer_zone.h"

namespace zonaro {

namespace {

constexpr int16_t NoDaylightTimeRule = 3;
constexpr int ReleaseStartUpMemoryAfterMs = 1000;

// The command that fits this copy's place lists again: the package's refit
// service where the lists are the package's, else zonaro-dat beside the
// program on the installed source list.
QString refreshCommand(const std::string& exeDir)
{
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path dir = fs::path(exeDir).lexically_normal();
    if (dir.filename().empty())
        dir = dir.parent_path();
    const fs::path usa = dir / "USA.DAT";
    if (fs::is_symlink(usa, error) && fs::read_symlink(usa, error).parent_path() == "/var/lib/zonaro")
        return QStringLiteral("sudo systemctl start zonaro-data.service");
    const fs::path installedList = dir.parent_path().parent_path() / "share" / "zonaro" / "locations.csv";
    const auto quoted = [](const std::string& path) {
        const QString text = QString::fromStdString(path);
        return text.contains(QLatin1Char(' ')) ? QLatin1Char('\'') + text + QLatin1Char('\'') : text;
    };
    const QString list = fs::is_regular_file(installedList, error) ? quoted(installedList.string())
                                                                   : QStringLiteral("PLACES.csv");
    // A folder that is not the user's to write (an installed copy) takes
    // sudo.
    const QString sudo = ::access(dir.c_str(), W_OK) == 0 ? QString() : QStringLiteral("sudo ");
    return sudo + quoted((dir / "zonaro-dat").string()) + QStringLiteral(" refresh ") + list +
        QLatin1Char(' ') + quoted(dir.string());
}

QString placeCaption(const data_obj& slot)
{
    return fromWindows1252(slot.city) + QStringLiteral(" - ") + fromWindows1252(slot.region);
}

void resolveLocalSlot()
{
    data_obj& local = *LocationSlots[0];
    const std::string key = IniFile->readString("Options", "Local", "");
    localIsComputerZone = key.empty();
    if (!key.empty()) {
        lookupStoredLocation(key, local, *WorldFile, *UsaFile);
        frmMain->setPanelPlace(0, keyChoosesWorldFile(key));
        if (!local.region.empty())
            frmMain->setPanelCaption(0, localPlaceCaption(placeCaption(local)));
    } else {
        // Panel 0 follows the computer's own clock; the slot keeps the
        // zone's standard offset and no rule, for whoever reads it.
        const ZoneYear zone = computerZoneYear(nowUtc());
        local.city.clear();
        local.region.clear();
        local.utc_offset = zone.standardOffsetMinutes / 6.0;
        local.dst_rule = NoDaylightTimeRule;
        frmMain->setPanelCaption(0, computerZoneCaption(zone));
    }
}

void resolvePlaceSlots()
{
    // "Loc1" alone decides whether the defaults are written, and then all
    // six are written over.
    if (IniFile->readString("Locations", "Loc1", "").empty())
        WriteDefaultLocations();
    for (int i = 1; i < SlotCount; ++i) {
        const std::string key = IniFile->readString("Locations", "Loc" + std::to_string(i), "");
        if (key.empty())
            continue;
        data_obj& slot = *LocationSlots[static_cast<std::size_t>(i)];
        lookupStoredLocation(key, slot, *WorldFile, *UsaFile);
        frmMain->setPanelPlace(i, keyChoosesWorldFile(key));
        if (!slot.region.empty())
            frmMain->setPanelCaption(i, placeCaption(slot));
    }
}

}  // namespace

void WriteDefaultLocations()
{
    // One write for all six: "Loc1" alone decides whether they are written,
    // so a start that ended after some of them would keep the rest blank
    // for good.
    IniFile->writeStrings("Locations",
                          {{"Loc1", "USA|IL|Park Ridge"},
                           {"Loc2", "USA|NJ|Parsippany"},
                           {"Loc3", "USA|OH|Cleveland"},
                           {"Loc4", "USA|TX|Dallas"},
                           {"Loc5", "USA|WA|Seattle"},
                           {"Loc6", "WORLD|United Kingdom|London"}});
}

void startUp(const MachineFacts& facts)
{
    Application* app = Application::instance();
    app->setShowCommand(facts.showCommand);
    deferUnshownStandardIcons();
    // The menu bar belongs to the window on every desktop; asked first, Qt
    // would look for a desktop's global menu service over D-Bus and wait for
    // the answer.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);

    // The texts of every window and report in the user's language, before
    // the first window is made.
    loadCatalogues(facts.locale,
                   facts.catalogueFolders.isEmpty() ? catalogueFolders(facts.exeDir) : facts.catalogueFolders,
                   facts.qtCatalogueFolder.isEmpty() ? qtCatalogueFolder() : facts.qtCatalogueFolder);
    app->setReportWording(translatedErrorText);
    localeTwentyFourHour = localeUsesTwentyFourHour(facts.locale);

    IniFile = std::make_unique<TIniFile>(facts.settingsPath);
    OneHour = strToTime("01:00:00");
    ExeDir = facts.exeDir;
    app->setTitle("Zonaro");

    // The first form created is the main form; its creation already reads
    // the 24-hour option.
    frmMain = new TfrmMain();
    app->setMainForm(frmMain);
    auto* tray = new TTrayIcon(frmMain, {facts.autostartPath, facts.program, facts.startInTray});
    // Out of the tray's reach, --tray starts minimized.
    const bool hidden = tray->startsHidden();
    if (facts.startInTray && !hidden)
        app->setShowCommand(SW_SHOWMINNOACTIVE);
    frmConfig = new TfrmConfig();

    WorldFile = std::make_unique<data_file>();
    UsaFile = std::make_unique<data_file>();
    OpenDataFile(ExeDir + "WORLD.DAT", *WorldFile);
    OpenDataFile(ExeDir + "USA.DAT", *UsaFile);

    for (auto& slot : LocationSlots)
        slot = std::make_unique<data_obj>();
    // The moments at which the fit of the data files stops agreeing with
    // the tz database, for the panels' notes.
    frmMain->setLawChanges(readFitRecordIn(ExeDir).lawChanges, refreshCommand(ExeDir));

    resolveLocalSlot();
    resolvePlaceSlots();
    for (int i = 0; i < SlotCount; ++i)
        if (const QString name = readPanelName(i); !name.isEmpty())
            frmMain->setPanelOwnName(i, name);

    // Showing activates the window, and its activation runs the first clock
    // tick: the dates and times appear with the window.
    if (hidden) {
        // The window stays in the tray; the panels and the icon's tooltip
        // are there at once all the same.
        frmMain->Timer1Timer(frmMain);
    } else {
        frmMain->show();
        frmMain->raise();
        frmMain->activateWindow();
    }
    // The window system maps the window and then asks for its first frame:
    // the icon is handed over in that wait, as are the first frame's faces
    // (the window loads them once shown).
    QTimer::singleShot(0, app, [app] { app->setWindowIcon(programIcon()); });
    // Much of what start-up allocates (reading the font configuration,
    // building the forms and their layouts) is freed again by the time the
    // window is up; the pages go back to the system rather than stay with
    // an idle clock.
    QTimer::singleShot(ReleaseStartUpMemoryAfterMs, app, [] { malloc_trim(0); });
}

void shutDown()
{
    // After a failed start a file may never have been opened; a released
    // RecordFile closes itself quietly.
    if (WorldFile && WorldFile->file.isOpen())
        CloseDataFile(*WorldFile);
    if (UsaFile && UsaFile->file.isOpen())
        CloseDataFile(*UsaFile);
    WorldFile.reset();
    UsaFile.reset();
    for (auto& slot : LocationSlots)
        slot.reset();

    // Start-up made the forms and releases them, last-created first: a
    // top-level window has no parent to do it, and every window must be gone
    // before the application object is.
    delete frmConfig;
    frmConfig = nullptr;
    delete frmMain;
    frmMain = nullptr;
    IniFile.reset();
}

int runZonaro(Application& app, const MachineFacts& facts)
{
    try {
        startUp(facts);
    } catch (const std::exception& error) {
        // Released before the report: the report's message box runs events,
        // and a half-built program must not tick meanwhile.
        shutDown();
        app.showException(error, startFailureAdvice(error, facts.exeDir));
        return 1;
    }
    app.exec();
    shutDown();
    return 0;
}

}  // namespace zonaro
