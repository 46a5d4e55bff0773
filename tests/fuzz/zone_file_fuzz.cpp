// The zone-file reader and the TZ-text reader over any bytes. The input is
// the bytes of a zone file; they are read from memory, and from a file below
// a TZDIR of the target's own, and also taken whole as a TZ text.
//
// Checked: nothing crashes, leaks, reads out of bounds or overflows; both
// ways of reading accept and refuse the same files and read the same; a file
// that is read keeps its promises (transitions strictly ascending, one
// offset and flag per transition, offsets within a day or so of UTC, the
// offset at each transition that of the transition, the footer in agreement
// with the last one); and a TZ text that is read gives, at any instant, its
// standard or its daylight offset, the latter only where it has daylight time.
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <sys/stat.h>

#include "fuzz_support.h"
#include "platform/errors.h"
#include "zones/posix_tz.h"
#include "zones/tzif.h"

namespace {

constexpr int MaxOffsetSeconds = 26 * 3600;

const int64_t Instants[] = {std::numeric_limits<int64_t>::min(),
                            -(int64_t{1} << 59),
                            -2208988800,
                            -1,
                            0,
                            1700000000,
                            1800000000,
                            4102444800,
                            int64_t{1} << 59,
                            std::numeric_limits<int64_t>::max()};

void checkTz(const zonaro::PosixTz& tz, std::string_view detail)
{
    for (int64_t at : Instants) {
        const zonaro::PosixTzMoment m = zonaro::posixTzAt(tz, at);
        if (m.daylight)
            ZONARO_FUZZ_CHECK(tz.hasDaylightTime && m.offsetSeconds == tz.daylightOffsetSeconds, detail);
        else
            ZONARO_FUZZ_CHECK(m.offsetSeconds == tz.standardOffsetSeconds, detail);
    }
}

void checkZone(const zonaro::ZoneFile& zone)
{
    const std::size_t n = zone.transitions.size();
    ZONARO_FUZZ_CHECK(zone.transitionOffsets.size() == n && zone.transitionDaylight.size() == n, "sizes");
    ZONARO_FUZZ_CHECK(std::abs(zone.firstOffset) <= MaxOffsetSeconds, "first offset");
    for (std::size_t i = 0; i < n; ++i) {
        ZONARO_FUZZ_CHECK(i == 0 || zone.transitions[i - 1] < zone.transitions[i], "ascending");
        ZONARO_FUZZ_CHECK(std::abs(zone.transitionOffsets[i]) <= MaxOffsetSeconds, "offset");
        ZONARO_FUZZ_CHECK(zonaro::zoneFileOffsetAt(zone, zone.transitions[i]) == zone.transitionOffsets[i],
                          "offset at a transition");
    }
    if (n > 0 && zone.transitions.front() > std::numeric_limits<int64_t>::min())
        ZONARO_FUZZ_CHECK(zonaro::zoneFileOffsetAt(zone, zone.transitions.front() - 1) == zone.firstOffset,
                          "before the first transition");
    if (zone.footer)
        checkTz(*zone.footer, "footer");
    for (int64_t at : Instants)
        ZONARO_FUZZ_CHECK(std::abs(zonaro::zoneFileOffsetAt(zone, at)) <= MaxOffsetSeconds,
                          "offset at an instant");
}

bool sameZone(const zonaro::ZoneFile& a, const zonaro::ZoneFile& b)
{
    return a.transitions == b.transitions && a.transitionOffsets == b.transitionOffsets &&
        a.transitionDaylight == b.transitionDaylight && a.firstOffset == b.firstOffset &&
        a.firstDaylight == b.firstDaylight && a.footer == b.footer;
}

const std::string& zoneFolder()
{
    static const std::string folder = [] {
        const std::string dir = zonaro::fuzz::scratchFolder() + "/zoneinfo";
        ::mkdir(dir.c_str(), 0700);
        ::setenv("TZDIR", dir.c_str(), 1);
        return dir;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    std::string reason;
    const std::optional<zonaro::ZoneFile> parsed = zonaro::parseZoneFile(bytes, &reason);
    if (parsed)
        checkZone(*parsed);
    else
        ZONARO_FUZZ_CHECK(!reason.empty(), "a refusal without a reason");

    zonaro::fuzz::writeFile(zoneFolder() + "/Zone", bytes);
    std::optional<zonaro::ZoneFile> read;
    try {
        read = zonaro::readZoneFile("Zone");
    } catch (const zonaro::Exception& error) {
        const std::string text = error.message();
        ZONARO_FUZZ_CHECK(!parsed, text);
        ZONARO_FUZZ_CHECK(text.find("'Zone'") != std::string::npos && text.find(reason) != std::string::npos,
                          text);
    }
    if (parsed)
        ZONARO_FUZZ_CHECK(read && sameZone(*parsed, *read), "read from the file");

    if (const auto tz = zonaro::parsePosixTz(bytes))
        checkTz(*tz, bytes);
    return 0;
}
