#include "app/startup.h"

#include <exception>

#include "state/globals.h"
#include "locations/keys.h"
#include "platform/datetime.h"
#include "ui/Config.h"
#include "ui/Main.h"
#include "ui/pictures.h"
#include "zones/computer_zone.h"

namespace zonaro {

namespace {

constexpr int16_t NoDaylightTimeRule = 3;

QString PlaceCaption(const data_obj& slot)
{
    return FromAnsi(slot.city) + QStringLiteral(" - ") + FromAnsi(slot.region);
}

void ResolveLocalSlot()
{
    data_obj& local = *LocationSlots[0];
    const std::string key = IniFile->ReadString("Options", "Local", "");
    LocalIsComputerZone = key.empty();
    if (!key.empty()) {
        LookupStoredLocation(key, local, *WorldFile, *UsaFile);
        if (!local.region.empty())
            frmMain->setPanelCaption(0, QStringLiteral("Local: ") + PlaceCaption(local));
    } else {
        // Panel 0 follows the computer's own clock; the slot keeps the
        // zone's standard offset and no rule, for whoever reads it.
        const ZoneYear zone = ComputerZoneYear(NowUtc());
        local.city.clear();
        local.region.clear();
        local.utc_offset = zone.standardOffsetMinutes / 6.0;
        local.dst_rule = NoDaylightTimeRule;
        frmMain->setPanelCaption(0, ComputerZoneCaption(zone));
    }
}

void ResolvePlaceSlots()
{
    // "Loc1" alone decides whether the defaults are written, and then all
    // six are written over.
    if (IniFile->ReadString("Locations", "Loc1", "").empty())
        WriteDefaultLocations();
    for (int i = 1; i < SlotCount; ++i) {
        const std::string key = IniFile->ReadString("Locations", "Loc" + std::to_string(i), "");
        if (key.empty())
            continue;
        data_obj& slot = *LocationSlots[static_cast<std::size_t>(i)];
        LookupStoredLocation(key, slot, *WorldFile, *UsaFile);
        if (!slot.region.empty())
            frmMain->setPanelCaption(i, PlaceCaption(slot));
    }
}

} // namespace

void WriteDefaultLocations()
{
    // One write for all six: "Loc1" alone decides whether they are written,
    // so a start that ended after some of them would keep the rest blank
    // for good.
    IniFile->WriteStrings("Locations", {{"Loc1", "USA|IL|Park Ridge"},
                                        {"Loc2", "USA|NJ|Parsippany"},
                                        {"Loc3", "USA|OH|Cleveland"},
                                        {"Loc4", "USA|TX|Dallas"},
                                        {"Loc5", "USA|WA|Seattle"},
                                        {"Loc6", "WORLD|United Kingdom|London"}});
}

void StartUp(const MachineFacts& facts)
{
    TApplication* app = TApplication::Instance();
    app->SetShowCommand(facts.showCommand);
    app->setWindowIcon(ProgramIcon());

    IniFile = std::make_unique<TIniFile>(facts.settingsPath);
    OneHour = StrToTime("01:00:00");
    ExeDir = facts.exeDir;
    app->SetTitle("Zonaro");

    // The first form created is the main form; its creation already reads
    // the 24-hour option.
    frmMain = new TfrmMain();
    app->SetMainForm(frmMain);
    frmConfig = new TfrmConfig();

    WorldFile = std::make_unique<data_file>();
    UsaFile = std::make_unique<data_file>();
    OpenDataFile(ExeDir + "WORLD.DAT", *WorldFile);
    OpenDataFile(ExeDir + "USA.DAT", *UsaFile);

    for (auto& slot : LocationSlots)
        slot = std::make_unique<data_obj>();

    ResolveLocalSlot();
    ResolvePlaceSlots();

    // Showing activates the window, and its activation runs the first clock
    // tick: the dates and times appear with the window.
    frmMain->show();
    frmMain->raise();
    frmMain->activateWindow();
}

void ShutDown()
{
    // After a failed start a file may never have been opened; a released
    // RecordFile closes itself quietly.
    if (WorldFile && WorldFile->file.IsOpen())
        CloseDataFile(*WorldFile);
    if (UsaFile && UsaFile->file.IsOpen())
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

int RunZonaro(TApplication& app, const MachineFacts& facts)
{
    try {
        StartUp(facts);
    } catch (const std::exception& error) {
        // Released before the report: the report's message box runs events,
        // and a half-built program must not tick meanwhile.
        ShutDown();
        app.ShowException(error);
        return 1;
    }
    app.exec();
    ShutDown();
    return 0;
}

} // namespace zonaro
