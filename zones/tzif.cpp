/*
 * Turns a zone name into a checked table of UTC offsets and answers which offset holds at an
 * instant. The name becomes a path, the file is read whole, and one cursor walks its bytes from
 * the front: a header and a 32-bit block, then, except in version 1, a second header, a 64-bit
 * block and the footer. The cursor passes a header or block only once that has been checked, and
 * the first broken rule ends the parse with a reason in words. Reading by name turns that reason
 * into an exception with zone and path. Lookups rely on the ascending times and equally long
 * vectors that the parse has established.
 */
#include "zones/tzif.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/errors.h"
#include "platform/small_file.h"

namespace zonaro {

namespace {

constexpr std::size_t HeaderBytes = 44;
// Four bytes of offset, one daylight flag, one index into the abbreviation characters.
constexpr std::size_t TypeBytes = 6;
// Offsets beyond these (more than 25 hours west, 26 hours east) are none
// that a place keeps.
constexpr int32_t MinTypeOffset = -89999;
constexpr int32_t MaxTypeOffset = 93599;

uint32_t bigEndian32(const unsigned char* p)
{
    // Each byte is widened before the shift: as a plain int, a first byte of 0x80 or more shifted
    // by 24 would run into the sign bit.
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | uint32_t{p[3]};
}

int64_t bigEndianTime(const unsigned char* p, std::size_t size)
{
    // The cast to int32_t makes the widening keep the sign: FF FF FF FF is -1, not 4294967295.
    if (size == 4)
        return static_cast<int32_t>(bigEndian32(p));
    return static_cast<int64_t>(uint64_t{bigEndian32(p)} << 32 | bigEndian32(p + 4));
}

// The six counts of one header, which alone fix the size of the block behind it. With 4-byte
// times, 2 transitions, 2 types and 8 characters take 2 * 5 + 2 * 6 + 8 = 30 bytes.
struct Counts {
    uint64_t isut = 0, isstd = 0, leap = 0, time = 0, type = 0, chars = 0;

    // All counts are 32-bit and multiplied in 64 bits: no sum overflows.
    uint64_t blockBytes(std::size_t timeSize) const
    {
        return time * (timeSize + 1) + type * TypeBytes + chars + leap * (timeSize + 4) + isstd + isut;
    }
};

// A file's bytes, read from the front.
class Bytes {
public:
    explicit Bytes(std::string_view bytes) : m_bytes(bytes) { }

    uint64_t left() const { return m_bytes.size() - m_at; }
    const unsigned char* here() const
    {
        return reinterpret_cast<const unsigned char*>(m_bytes.data()) + m_at;
    }
    std::string_view rest() const { return m_bytes.substr(m_at); }
    // Unchecked: callers compare n with left() first, because a position past the end would make
    // left() wrap round to a huge number.
    void skip(uint64_t n) { m_at += static_cast<std::size_t>(n); }

private:
    std::string_view m_bytes;
    std::size_t m_at = 0;
};

// Returns false so that a check can report and leave in one statement. The texts are worded to
// follow "a zone file with", which readZoneFileIfPresent() puts before them.
bool fail(std::string* reason, const std::string& text)
{
    if (reason)
        *reason = text;
    return false;
}

std::optional<ZoneFile> refused(std::string* reason, const std::string& text)
{
    fail(reason, text);
    return std::nullopt;
}

// Moves the cursor only when the header is accepted. It overwrites c, so the first block must have
// been read before the second header is.
bool readHeader(Bytes& in, char& version, Counts& c, std::string* reason)
{
    if (in.left() < HeaderBytes || std::memcmp(in.here(), "TZif", 4) != 0)
        return fail(reason, "no zone-file header (\"TZif\")");
    const unsigned char* h = in.here();
    version = static_cast<char>(h[4]);
    // The version is a character, not a number: NUL for version 1, then '2' to '4'.
    if (version != '\0' && (version < '2' || version > '4'))
        return fail(reason, "unknown zone-file version " + std::to_string(h[4]));
    // The counts stand in another order than the arrays they describe; readBlock() lays out the
    // arrays.
    c.isut = bigEndian32(h + 20);
    c.isstd = bigEndian32(h + 24);
    c.leap = bigEndian32(h + 28);
    c.time = bigEndian32(h + 32);
    c.type = bigEndian32(h + 36);
    c.chars = bigEndian32(h + 40);
    if (c.type == 0)
        return fail(reason, "no local time types");
    if (c.chars == 0)
        return fail(reason, "no abbreviations");
    // Indicators are either left out or given once per type; readBlock() indexes them by type and
    // depends on this.
    if ((c.isut != 0 && c.isut != c.type) || (c.isstd != 0 && c.isstd != c.type))
        return fail(reason, "indicator counts that differ from the number of local time types");
    // A transition names its type in one byte, so a type past index 255 could not be reached.
    if (c.type > 256)
        return fail(reason, "more than 256 local time types");
    in.skip(HeaderBytes);
    return true;
}

// One data block, checked whole, into zone.
bool readBlock(Bytes& in, const Counts& c, std::size_t timeSize, ZoneFile& zone, std::string* reason)
{
    // Has to come before any pointer is formed: once it passes, all seven arrays lie inside the
    // file, whatever the counts claim.
    if (c.blockBytes(timeSize) > in.left())
        return fail(reason,
                    "counts that need " + std::to_string(c.blockBytes(timeSize)) +
                        " bytes where the file holds " + std::to_string(in.left()));
    // The arrays follow one another without gaps, so each pointer starts where the array before it
    // ends.
    const unsigned char* times = in.here();
    const unsigned char* indices = times + c.time * timeSize;
    const unsigned char* types = indices + c.time;
    const unsigned char* chars = types + c.type * TypeBytes;
    const unsigned char* leaps = chars + c.chars;
    const unsigned char* isstd = leaps + c.leap * (timeSize + 4);
    const unsigned char* isut = isstd + c.isstd;

    struct Type {
        int offset;
        bool daylight;
    };
    std::vector<Type> typeList;
    for (uint64_t i = 0; i < c.type; ++i) {
        const unsigned char* t = types + i * TypeBytes;
        const auto offset = static_cast<int32_t>(bigEndian32(t));
        if (offset < MinTypeOffset || offset > MaxTypeOffset)
            return fail(reason,
                        "a local time type " + std::to_string(i) + " with the offset " +
                            std::to_string(offset) + " s");
        if (t[4] > 1)
            return fail(reason,
                        "a local time type " + std::to_string(i) + " whose daylight flag is " +
                            std::to_string(t[4]));
        if (t[5] >= c.chars)
            return fail(reason,
                        "a local time type " + std::to_string(i) +
                            " whose abbreviation lies outside the file's");
        typeList.push_back({offset, t[4] == 1});
    }
    // With this NUL and the index check above, every abbreviation ends inside the block. The index
    // is valid because readHeader() refuses a count of zero characters.
    if (chars[c.chars - 1] != '\0')
        return fail(reason, "abbreviations that do not end in a NUL");
    for (uint64_t i = 0; i < c.type; ++i) {
        if (c.isstd != 0 && isstd[i] > 1)
            return fail(reason, "a standard/wall indicator that is neither 0 nor 1");
        // An instant given in UT must also be marked as standard time. The test for c.isstd == 0
        // comes first, so that isstd is not read when the file has none.
        if (c.isut != 0 && (isut[i] > 1 || (isut[i] == 1 && (c.isstd == 0 || isstd[i] != 1))))
            return fail(reason, "a UT/local indicator that is neither 0 nor 1, or set for wall-clock time");
    }
    for (uint64_t i = 0; i < c.time; ++i) {
        const int64_t t = bigEndianTime(times + i * timeSize, timeSize);
        // Equal times are refused too: the binary searches need a strict order, and two types at
        // one instant would leave the offset open.
        if (i > 0 && t <= bigEndianTime(times + (i - 1) * timeSize, timeSize))
            return fail(reason, "transition " + std::to_string(i) + " that is not later than the one before");
        if (indices[i] >= c.type)
            return fail(reason,
                        "transition " + std::to_string(i) + " to local time type " +
                            std::to_string(indices[i]) + " of " + std::to_string(c.type));
        // The three vectors grow together, so one index means the same transition in all of them.
        zone.transitions.push_back(t);
        zone.transitionOffsets.push_back(typeList[indices[i]].offset);
        zone.transitionDaylight.push_back(typeList[indices[i]].daylight);
    }
    // Leap-second records are checked for order but not kept.
    for (uint64_t i = 1; i < c.leap; ++i) {
        const unsigned char* record = leaps + i * (timeSize + 4);
        if (bigEndianTime(record, timeSize) <= bigEndianTime(record - (timeSize + 4), timeSize))
            return fail(reason, "leap seconds out of order");
    }
    // Type 0 holds before the first transition; readHeader() has made sure that there is one.
    zone.firstOffset = typeList[0].offset;
    zone.firstDaylight = typeList[0].daylight;
    in.skip(c.blockBytes(timeSize));
    return true;
}

// A TZ text as a message can show it: other bytes than printable ASCII as
// \xNN, and a long one cut short.
std::string shown(std::string_view text)
{
    constexpr std::size_t MaxShown = 64;
    static constexpr char Hex[] = "0123456789abcdef";
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size() && i < MaxShown; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The quote and the backslash are escaped as well, so that neither the end of the text nor
        // an escape can be mistaken. A tab comes out as \x09.
        if (c >= 0x20 && c < 0x7f && c != '\\' && c != '"') {
            out += static_cast<char>(c);
        } else {
            out += "\\x";
            out += Hex[c >> 4];
            out += Hex[c & 0xf];
        }
    }
    out += text.size() > MaxShown ? "\"..." : "\"";
    return out;
}

// Takes all that is left as the footer, and needs zone's transitions filled in already to compare
// the rule with the last of them.
bool readFooter(Bytes& in, ZoneFile& zone, std::string* reason)
{
    const std::string_view rest = in.rest();
    // A lone newline would be both front and back; the size test refuses it and keeps size() - 2
    // from wrapping.
    if (rest.size() < 2 || rest.front() != '\n' || rest.back() != '\n')
        return fail(reason, "no TZ text between two newlines at its end");
    const std::string_view text = rest.substr(1, rest.size() - 2);
    if (text.find('\n') != std::string_view::npos)
        return fail(reason, "more than a TZ text after its data");
    // An empty text is allowed: footer stays unset, and the last transition's offset then holds
    // from there on.
    if (text.empty())
        return true;
    zone.footer = parsePosixTz(text);
    if (!zone.footer)
        return fail(reason, "the TZ text " + shown(text) + " at its end, which is none");
    // Both ways of reading the instant of the last transition must agree.
    if (!zone.transitions.empty()) {
        const PosixTzMoment m = posixTzAt(*zone.footer, zone.transitions.back());
        if (m.offsetSeconds != zone.transitionOffsets.back() || m.daylight != zone.transitionDaylight.back())
            return fail(reason,
                        "a TZ text " + shown(text) + " at its end that disagrees with its last transition");
    }
    return true;
}

// The offset from the transitions alone.
int transitionOffsetAt(const ZoneFile& zone, int64_t t)
{
    // Finds the first transition later than t, so the one before it is in force. With transitions
    // at 100 and 200, t = 200 already gets the second offset, t = 199 still the first.
    const auto after = std::upper_bound(zone.transitions.begin(), zone.transitions.end(), t);
    if (after == zone.transitions.begin())
        return zone.firstOffset;
    return zone.transitionOffsets[static_cast<std::size_t>(after - zone.transitions.begin()) - 1];
}

// A file that writes its transitions twice, in 32 and in 64 bits (all but
// the slimmest do), must tell the same in both up to the last 32-bit one: a
// byte changed in one of them shows here.
bool sameWhereBothTell(const ZoneFile& narrow, const ZoneFile& wide, std::string* reason)
{
    if (narrow.transitions.empty())
        return true;
    const int64_t end = narrow.transitions.back();
    // Instants outside the span that the 32-bit data covers count as agreeing, since only the
    // 64-bit data speaks there.
    const auto check = [&](int64_t t) {
        return t > end || t < INT32_MIN || transitionOffsetAt(narrow, t) == transitionOffsetAt(wide, t);
    };
    // Offsets change only at a transition of either table, so testing each one and the second
    // before it covers every stretch between them. The INT64_MIN test keeps t - 1 from
    // overflowing.
    for (const ZoneFile* zone : {&narrow, &wide}) {
        for (int64_t t : zone->transitions) {
            if (!check(t) || (t > INT64_MIN && !check(t - 1)))
                return fail(reason,
                            "32-bit and 64-bit data that disagree at " + std::to_string(t) + " (Unix time)");
        }
    }
    return true;
}

[[noreturn]] void refuse(const std::string& zone, const std::string& path, const std::string& reason)
{
    throw Exception("time zone '" + zone + "': " + path + ": " + reason);
}

// The whole file, or nullopt when there is none.
std::optional<std::string> readBytes(const std::string& zone, const std::string& path)
{
    // Only a missing file gives nullopt. Every other failure throws through refuse(), which never
    // returns, so those cases need no break; Failed leaves the switch for the system's error text
    // at the end.
    SmallFile file = readSmallFile(path, MaxZoneFileBytes);
    switch (file.outcome) {
    case SmallFile::Outcome::Read:
        return std::move(file.bytes);
    case SmallFile::Outcome::Missing:
        return std::nullopt;
    case SmallFile::Outcome::NotRegular:
        refuse(zone, path, "not a regular file");
    case SmallFile::Outcome::TooLarge:
        refuse(zone, path, "larger than " + std::to_string(MaxZoneFileBytes) + " bytes, which no zone file is");
    case SmallFile::Outcome::Failed:
        break;
    }
    refuse(zone, path, std::strerror(file.error));
}

}  // namespace

std::string tzDatabaseDir()
{
    const char* dir = std::getenv("TZDIR");
    // An empty TZDIR counts as unset; otherwise the zone would be looked up from the root folder.
    return dir != nullptr && *dir != '\0' ? dir : "/usr/share/zoneinfo";
}

std::optional<std::string> zoneFilePath(const std::string& zone)
{
    if (zone.empty() || zone.front() == '/' || zone.back() == '/')
        return std::nullopt;
    // Checks the name part by part between slashes. min() turns "no further slash" into the end of
    // the name, and start then passes the size and ends the loop. "a/../b" fails at its second
    // part, "a//b" at the empty one.
    std::size_t start = 0;
    while (start <= zone.size()) {
        const std::size_t slash = std::min(zone.find('/', start), zone.size());
        const std::string_view part = std::string_view(zone).substr(start, slash - start);
        if (part.empty() || part == "." || part == "..")
            return std::nullopt;
        start = slash + 1;
    }
    // The length is given because the set itself contains a NUL, which would end a plain C string.
    // A NUL in a name would cut the path short when it is opened.
    if (zone.find_first_of(std::string_view(",:\n\t\0", 5)) != std::string::npos)
        return std::nullopt;
    return tzDatabaseDir() + "/" + zone;
}

std::optional<ZoneFile> parseZoneFile(std::string_view bytes, std::string* reason)
{
    Bytes in(bytes);
    char version = 0;
    Counts c;
    if (!readHeader(in, version, c, reason))
        return std::nullopt;
    ZoneFile zone;
    // Version 1 ends after its 32-bit block: no second header, no footer.
    if (version == '\0') {
        if (!readBlock(in, c, 4, zone, reason))
            return std::nullopt;
        if (in.left() != 0)
            return refused(reason, "bytes after its data");
        return zone;
    }
    // The 32-bit block is checked, and compared with the 64-bit one behind
    // it, which holds the same and more.
    ZoneFile narrow;
    if (!readBlock(in, c, 4, narrow, reason))
        return std::nullopt;
    char secondVersion = 0;
    if (!readHeader(in, secondVersion, c, reason))
        return std::nullopt;
    if (secondVersion != version)
        return refused(reason, "two headers of different versions");
    // c now holds the second header's counts. The order matters: the footer and the comparison
    // both need the 64-bit transitions, and the first failure leaves its own reason.
    if (!readBlock(in, c, 8, zone, reason) || !readFooter(in, zone, reason) ||
        !sameWhereBothTell(narrow, zone, reason))
        return std::nullopt;
    return zone;
}

std::optional<ZoneFile> readZoneFileIfPresent(const std::string& zone)
{
    const std::optional<std::string> path = zoneFilePath(zone);
    if (!path)
        return std::nullopt;
    const std::optional<std::string> bytes = readBytes(zone, *path);
    if (!bytes)
        return std::nullopt;
    std::string reason;
    std::optional<ZoneFile> file = parseZoneFile(*bytes, &reason);
    if (!file)
        refuse(zone, *path, "a zone file with " + reason);
    return file;
}

ZoneFile readZoneFile(const std::string& zone)
{
    std::optional<ZoneFile> file = readZoneFileIfPresent(zone);
    // A name that zoneFilePath() refuses has no path, so the message puts one together just to
    // show what was asked for.
    if (!file)
        throw Exception("unknown time zone '" + zone + "' (no zone file " +
                        zoneFilePath(zone).value_or(tzDatabaseDir() + "/" + zone) + ")");
    return std::move(*file);
}

// From the last transition on, the footer's rule decides, so that instants beyond the table still
// switch. Without a footer the last transition's offset goes on.
int zoneFileOffsetAt(const ZoneFile& file, int64_t unixSeconds)
{
    const auto& times = file.transitions;
    if (times.empty())
        return file.footer ? posixTzAt(*file.footer, unixSeconds).offsetSeconds : file.firstOffset;
    if (unixSeconds < times.front())
        return file.firstOffset;
    if (file.footer && unixSeconds >= times.back())
        return posixTzAt(*file.footer, unixSeconds).offsetSeconds;
    // The instant is not before the first transition here, so the search cannot return begin() and
    // the - 1 cannot wrap.
    const auto after = std::upper_bound(times.begin(), times.end(), unixSeconds);
    return file.transitionOffsets[static_cast<std::size_t>(after - times.begin()) - 1];
}

}  // namespace zonaro
