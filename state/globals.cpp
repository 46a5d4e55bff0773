/*
 * Defines the program-wide variables with empty, zero or false starting values; the unique_ptr
 * ones own their objects, the raw window pointers delete nothing.
 */
#include "state/globals.h"

namespace zonaro {

std::unique_ptr<TIniFile> IniFile;
DateTime OneHour = 0.0;
std::string ExeDir;
TfrmMain* frmMain = nullptr;
TfrmConfig* frmConfig = nullptr;
TAboutBox* AboutBox = nullptr;
std::unique_ptr<data_file> WorldFile;
std::unique_ptr<data_file> UsaFile;
std::array<std::unique_ptr<data_obj>, SlotCount> LocationSlots;
DateTime LastShownUtc = 0.0;
bool localeTwentyFourHour = false;
bool localIsComputerZone = false;

}  // namespace zonaro
