// zonaro-dat lookup DIR KEY
#include <cstdio>
#include <filesystem>

#include "command.h"
#include "locations/keys.h"
#include "locations/locations.h"
#include "platform/text.h"

namespace zonaro::dat {

// Both files are opened before the key is resolved, so a missing USA.DAT fails the command even
// when the key selects WORLD.DAT.
int runLookup(const Arguments& arguments)
{
    const std::filesystem::path dir = arguments[0];
    const auto key = utf8ToCp1252(arguments[1]);
    if (!key)
        throw UsageError("KEY is not valid UTF-8 or holds a character that Windows-1252 lacks");

    // Opened in the program's order, so a missing file is reported alike.
    const std::string worldPath = (dir / "WORLD.DAT").string();
    const std::string usaPath = (dir / "USA.DAT").string();
    data_file worldFile;
    data_file usaFile;
    onFile(worldPath, [&] { OpenDataFile(worldPath, worldFile); });
    onFile(usaPath, [&] { OpenDataFile(usaPath, usaFile); });

    data_obj slot;
    // LookupLocation receives both files, but onFile takes a single path, so the same test on the
    // key picks which file the call is reported under.
    onFile(keyChoosesWorldFile(*key) ? worldPath : usaPath,
           [&] { LookupLocation(*key, slot, worldFile, usaFile); });
    onFile(worldPath, [&] { CloseDataFile(worldFile); });
    onFile(usaPath, [&] { CloseDataFile(usaFile); });

    // An empty region in the slot is the sign that nothing matched; the answer goes to stdout and
    // only the exit code marks it as negative.
    if (slot.region.empty()) {
        std::printf("not found\n");
        return ExitNegative;
    }
    std::printf("%s\t%s\t%d\t%d\n", shownName(slot.region).c_str(), shownName(slot.city).c_str(),
                static_cast<int>(slot.utc_offset), slot.dst_rule);
    return ExitOk;
}

}  // namespace zonaro::dat
