#pragma once
// The program-wide state: single variables created by start-up in a fixed
// order and released by it in a fixed order.
#include <array>
#include <memory>
#include <string>

#include "locations/locations.h"
#include "platform/datetime.h"
#include "platform/inifile.h"

namespace zonaro {

class TfrmMain;
class TfrmConfig;
class TAboutBox;

inline constexpr int SlotCount = 7;

extern std::unique_ptr<TIniFile> IniFile;
extern DateTime OneHour;
extern std::string ExeDir;
extern TfrmMain* frmMain;
extern TfrmConfig* frmConfig;
extern TAboutBox* AboutBox;
extern std::unique_ptr<data_file> WorldFile;
extern std::unique_ptr<data_file> UsaFile;
extern std::array<std::unique_ptr<data_obj>, SlotCount> LocationSlots;
extern DateTime LastShownUtc;
// True while no "Local" key is stored: slot 0 is then the computer's own time
// zone, and panel 0 shows the computer's clock instead of a record's time.
extern bool localIsComputerZone;
// The clock mode of the user's locale (24-hour where its times carry no
// AM/PM marker), shown while no "24Hour" key is stored.
extern bool localeTwentyFourHour;

}  // namespace zonaro
