#pragma once
// Zones of a test's own, compiled by zic from its source form into a
// zoneinfo folder of their own, with TZDIR pointing there while the object
// lives.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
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

}  // namespace zonaro::test
