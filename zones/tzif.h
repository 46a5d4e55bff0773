#pragma once
// The zone files of the tz database (RFC 8536), read strictly: the one
// reader for their transitions and for the TZ text at their end.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "zones/posix_tz.h"

namespace zonaro {

// A zone file of the tz database (RFC 8536), read strictly.
struct ZoneFile {
    std::vector<int64_t> transitions;  // strictly ascending, Unix seconds
    std::vector<int> transitionOffsets;  // seconds east of UTC from each transition on
    std::vector<bool> transitionDaylight;  // whether the type from each transition on is daylight time
    int firstOffset = 0;  // before the first transition (seconds east)
    bool firstDaylight = false;
    std::optional<PosixTz> footer;  // the rule after the last transition, when the file has one
};

// The folder of the time-zone database that is read: $TZDIR when it is set,
// else /usr/share/zoneinfo. A relative folder is taken from the current
// folder, as every other path the tool is given.
std::string tzDatabaseDir();

// The largest zone file read: far above any real one (the largest are
// under 100 KB), and small enough to read whole without a thought.
inline constexpr std::size_t MaxZoneFileBytes = std::size_t{4} << 20;

// The zone's file below tzDatabaseDir(); nullopt when there is none of
// that name (or the name is no plain relative path). Throws like
// readZoneFile() for a file that is there and cannot be read or breaks the
// format.
std::optional<ZoneFile> readZoneFileIfPresent(const std::string& zone);

// The zone's file below tzDatabaseDir(). Throws zonaro::Exception whose text names the zone, the
// file and the reason, for a zone that cannot be read or breaks the format.
ZoneFile readZoneFile(const std::string& zone);

// The path of the zone's file below tzDatabaseDir(); nullopt for a name
// that is no plain relative path ("", "/etc/passwd", "a/../b", "x,y").
std::optional<std::string> zoneFilePath(const std::string& zone);

// The bytes of a zone file, checked against every rule of the format.
// Nullopt with the reason in words when they break one.
std::optional<ZoneFile> parseZoneFile(std::string_view bytes, std::string* reason = nullptr);

// The offset east of UTC in seconds at an instant, from the transitions and then the footer.
int zoneFileOffsetAt(const ZoneFile& file, int64_t unixSeconds);

}  // namespace zonaro
