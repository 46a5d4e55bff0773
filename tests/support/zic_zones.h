#pragma once
// Zones of a test's own, compiled by zic from its source form into a
// zoneinfo folder of their own, with TZDIR pointing there while the object
// lives; and where the parts of such a file lie, to damage them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace zonaro::test {

class ZicZones {
public:
    // options: zic's own, such as "-b fat" for explicit transitions to 2037.
    void compile(const std::string& source, const std::string& options = "")
    {
        const std::string file = m_dir.file("zones.txt");
        writeFileBytes(file, source);
        const std::string command =
            "/usr/sbin/zic " + options + " -d '" + zoneinfo().string() + "' '" + file + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    std::filesystem::path zoneinfo() const { return m_dir.path() / "zoneinfo"; }
    std::string zoneFile(const std::string& zone) const { return (zoneinfo() / zone).string(); }
    const TempDir& dir() const { return m_dir; }

private:
    TempDir m_dir;
    ScopedEnv m_tzdir{"TZDIR", (m_dir.path() / "zoneinfo").string()};
};

// Where the parts of the 64-bit data block of a version 2+ zone file lie.
struct ZoneFileLayout {
    std::size_t times = 0, indices = 0, types = 0, footer = 0;
    uint32_t timeCount = 0, typeCount = 0;

    explicit ZoneFileLayout(const std::string& bytes)
    {
        const auto count = [&](std::size_t header, int n) {
            return uint64_t{bigEndian32(bytes, header + 20 + 4 * n)};
        };
        const auto blockBytes = [&](std::size_t header, uint64_t timeSize) {
            return count(header, 3) * (timeSize + 1) + count(header, 4) * 6 + count(header, 5) +
                count(header, 2) * (timeSize + 4) + count(header, 1) + count(header, 0);
        };
        const std::size_t second = 44 + blockBytes(0, 4);
        timeCount = static_cast<uint32_t>(count(second, 3));
        typeCount = static_cast<uint32_t>(count(second, 4));
        times = second + 44;
        indices = times + 8 * timeCount;
        types = indices + timeCount;
        footer = times + blockBytes(second, 8);
    }

    static uint32_t bigEndian32(const std::string& bytes, std::size_t at)
    {
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
        return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | uint32_t{p[3]};
    }
};

// A zone file's bytes with transition `index` moved to the time of the one
// before it.
inline std::string withTransitionOutOfOrder(const std::string& bytes, std::size_t index)
{
    const ZoneFileLayout at(bytes);
    std::string damaged = bytes;
    damaged.replace(at.times + 8 * index, 8, bytes.substr(at.times + 8 * (index - 1), 8));
    return damaged;
}

// A zone file's bytes with another TZ text at the end.
inline std::string withFooter(const std::string& bytes, const std::string& text)
{
    return bytes.substr(0, ZoneFileLayout(bytes).footer) + "\n" + text + "\n";
}

// A version 0 header with the six counts given (UT/local, standard/wall,
// leap seconds, transitions, types, abbreviation bytes), padded with NULs to
// size.
inline std::string zoneFileHeader(std::initializer_list<uint32_t> counts, std::size_t size)
{
    std::string bytes = "TZif" + std::string(16, '\0');
    for (uint32_t count : counts)
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes += static_cast<char>(count >> shift & 0xff);
    bytes.resize(size, '\0');
    return bytes;
}

// The file of the heap overflow: 6 * 2^31 bytes of types that are
// not there, in 60 bytes.
inline std::string sixtyByteZoneFile()
{
    return zoneFileHeader({0, 0, 0, 1, 0x80000000u, 0}, 60);
}

}  // namespace zonaro::test
