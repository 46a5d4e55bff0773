// Settling an output folder over any record of a replacement. The input is
// the record's bytes; it is put into a folder of decoys beside the data
// files (a note, a folder, a link that leads out, a kept copy of a data file,
// a folder named as a kept copy) next to a folder outside, and the folder is
// settled as build and refresh settle it.
//
// Checked: nothing crashes, leaks or reads out of bounds; nothing outside
// the folder, and nothing in it but the data files, the record of the last
// fit and the tool's own temporaries, is ever changed; a refused record
// leaves the folder exactly as it was; and once a record is taken, it is
// gone and each data file that is there holds data.
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

#include "fuzz_support.h"
#include "locations/locations.h"
#include "tools/zonaro-dat/atomic_output.h"
#include "tools/zonaro-dat/build.h"
#include "tools/zonaro-dat/command.h"

namespace {

namespace fs = std::filesystem;

const std::string OldUsa = std::string(20, 'U') + std::string(20, 'S') + std::string("\x00\x00\x00\x00", 4);
const std::string NewUsa = std::string(20, 'N') + std::string(20, 'Y') + std::string("\xC4\xFF\x6A\x00", 4);
const std::string OldWorld = std::string(20, 'W') + std::string(20, 'O') + std::string("\x37\x00\x03\x00", 4);

// Every entry below root: its kind and, for a file, its bytes; a link's
// target.
std::map<std::string, std::string> snapshot(const fs::path& root)
{
    std::map<std::string, std::string> entries;
    for (const auto& item : fs::recursive_directory_iterator(root)) {
        const std::string name = fs::relative(item.path(), root).string();
        if (item.is_symlink())
            entries[name] = "link " + fs::read_symlink(item.path()).string();
        else if (item.is_directory())
            entries[name] = "folder";
        else
            entries[name] = "file " + zonaro::fuzz::readFile(item.path().string());
    }
    return entries;
}

bool isToolsOwn(const std::string& name)
{
    return name == "USA.DAT" || name == "WORLD.DAT" || name == "LASTFIT.TXT" ||
        name == ".zonaro-dat.replacing" ||
        ((name.starts_with(".USA.DAT.") || name.starts_with(".WORLD.DAT.") ||
          name.starts_with(".LASTFIT.TXT.")) &&
         name.find('/') == std::string::npos);
}

void makeDecoys(const fs::path& out, const fs::path& outside)
{
    fs::remove_all(out.parent_path());
    fs::create_directories(out / "folder");
    fs::create_directories(out / ".WORLD.DAT.old-2-2");
    fs::create_directories(outside / "folder");
    zonaro::fuzz::writeFile((outside / "secret").string(), "root:*:19000:0:99999:7:::\n");
    zonaro::fuzz::writeFile((outside / "folder" / "inside").string(), "kept");
    zonaro::fuzz::writeFile((out / "USA.DAT").string(), NewUsa);
    zonaro::fuzz::writeFile((out / ".USA.DAT.old-1-1").string(), OldUsa);
    zonaro::fuzz::writeFile((out / "WORLD.DAT").string(), OldWorld);
    zonaro::fuzz::writeFile((out / "LASTFIT.TXT").string(), "agreeing-place-hours 1\nplace-hours 1\n");
    zonaro::fuzz::writeFile((out / "notes.txt").string(), "mine");
    zonaro::fuzz::writeFile((out / "folder" / "inside").string(), "kept");
    fs::create_symlink(outside / "secret", out / "link");
    fs::create_symlink("../outside/folder", out / ".USA.DAT.old-3-3");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // What settling says on stdout is no part of the check.
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    ::close(null);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const fs::path root = fs::path(zonaro::fuzz::scratchFolder()) / "journal";
    const fs::path out = root / "out";
    const fs::path outside = root / "outside";
    makeDecoys(out, outside);
    zonaro::fuzz::writeFile((out / ".zonaro-dat.replacing").string(),
                            std::string_view(reinterpret_cast<const char*>(data), size));
    const auto insideBefore = snapshot(out);
    const auto outsideBefore = snapshot(outside);

    bool refused = false;
    try {
        zonaro::dat::settleOutputFolder(out, zonaro::dat::outputFiles());
    } catch (const zonaro::dat::FileError& error) {
        refused = true;
        const std::string text = error.what();
        ZONARO_FUZZ_CHECK(text.starts_with((out / ".zonaro-dat.replacing").string() + ": "), text);
    }

    ZONARO_FUZZ_CHECK(snapshot(outside) == outsideBefore, "outside the folder");
    const auto insideAfter = snapshot(out);
    if (refused) {
        ZONARO_FUZZ_CHECK(insideAfter == insideBefore, "a refused record changed the folder");
        return 0;
    }
    ZONARO_FUZZ_CHECK(!insideAfter.contains(".zonaro-dat.replacing"), "the record stays");
    for (const auto& [name, entry] : insideBefore)
        if (!isToolsOwn(name) || entry.starts_with("folder") || entry.starts_with("link"))
            ZONARO_FUZZ_CHECK(insideAfter.contains(name) && insideAfter.at(name) == entry, name);
    for (const char* name : {"USA.DAT", "WORLD.DAT"})
        if (insideAfter.contains(name)) {
            const std::string& entry = insideAfter.at(name);
            ZONARO_FUZZ_CHECK(
                entry == "file " + OldUsa || entry == "file " + NewUsa || entry == "file " + OldWorld, name);
        }
    return 0;
}
