// The zone-file reader: zic's files read as zic wrote them, and every
// damaged, special or oversized file refused quickly with the zone, the file
// and the reason named.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <future>
#include <string>

#include "platform/errors.h"
#include "support/zic_zones.h"
#include "zones/tzif.h"

namespace zonaro {
namespace {

class ZoneFileTest : public testing::Test {
protected:
    static std::string UsRules()
    {
        return "Rule U 1967 2006 - Apr lastSun 2:00 1:00 D\n"
               "Rule U 1967 2006 - Oct lastSun 2:00 0 S\n"
               "Rule U 2007 max - Mar Sun>=8 2:00 1:00 D\n"
               "Rule U 2007 max - Nov Sun>=1 2:00 0 S\n";
    }
    ZoneFileTest()
    {
        m_zones.compile(UsRules() + "Zone Fix/Central -6:00 U C%sT\nZone Fix/India 5:30 - IST\n");
    }

    std::string bytesOf(const std::string& zone) const { return test::readFileBytes(m_zones.zoneFile(zone)); }

    // The reason readZoneFile() gives, after checking that it names the
    // zone and its file.
    std::string refusal(const std::string& zone)
    {
        try {
            readZoneFile(zone);
        } catch (const Exception& error) {
            const std::string text = error.message();
            EXPECT_NE(text.find("'" + zone + "'"), std::string::npos) << text;
            EXPECT_NE(text.find(m_zones.zoneFile(zone)), std::string::npos) << text;
            return text;
        }
        ADD_FAILURE() << zone << " was read";
        return {};
    }

    test::ZicZones m_zones;
};

int64_t utc(int year, int month, int day, int hour)
{
    tm fields{};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    return static_cast<int64_t>(::timegm(&fields));
}

TEST_F(ZoneFileTest, ReadsTheTransitionsAndTheRuleAfterThem)
{
    const ZoneFile central = readZoneFile("Fix/Central");
    ASSERT_FALSE(central.transitions.empty());
    EXPECT_TRUE(std::is_sorted(central.transitions.begin(), central.transitions.end()));
    ASSERT_TRUE(central.footer.has_value());
    EXPECT_EQ(*central.footer, *parsePosixTz("CST6CDT,M3.2.0,M11.1.0"));
    const struct {
        int64_t at;
        int offset;
    } cases[] = {
        {utc(1960, 1, 1, 0), -6 * 3600},  // before the first transition
        {utc(1970, 7, 1, 0), -5 * 3600},  // from the transitions
        {utc(1970, 12, 1, 0), -6 * 3600}, {utc(2027, 7, 1, 0), -5 * 3600},  // from the rule after them
        {utc(2027, 12, 1, 0), -6 * 3600}, {utc(2400, 7, 1, 0), -5 * 3600},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zoneFileOffsetAt(central, c.at), c.offset) << c.at;

    const ZoneFile india = readZoneFile("Fix/India");
    EXPECT_EQ(zoneFileOffsetAt(india, utc(2027, 7, 1, 0)), 19800);
    EXPECT_EQ(zoneFileOffsetAt(india, utc(1900, 7, 1, 0)), 19800);
}

TEST_F(ZoneFileTest, RefusesADamagedFileNamingTheReason)
{
    const std::string good = bytesOf("Fix/Central");
    const test::ZoneFileLayout at(good);
    ASSERT_GT(at.timeCount, 4u);
    ASSERT_EQ(good.substr(at.footer), "\nCST6CDT,M3.2.0,M11.1.0\n");
    const auto footer = [&](const std::string& text) { return test::withFooter(good, text); };

    const std::string sixtyBytes = test::sixtyByteZoneFile();
    // 5 * 0x33333334 bytes of transitions: 4 when multiplied in 32 bits.
    const std::string wrapping = test::zoneFileHeader({0, 0, 0, 0x33333334u, 1, 1}, 44 + 4 + 6 + 1);
    // A 1970 transition at the time of the one before it.
    const std::string outOfOrder = test::withTransitionOutOfOrder(good, 3);
    std::string badIndex = good;
    badIndex[at.indices + 2] = static_cast<char>(at.typeCount);
    std::string badType = good;  // a daylight flag of 2
    badType[at.types + 4] = 2;

    const struct {
        const char* name;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"sixty bytes", sixtyBytes, "no abbreviations"},
        {"wrapping counts", wrapping, "bytes where the file holds"},
        {"out of order", outOfOrder, "transition 3 that is not later"},
        {"type index", badIndex, "transition 2 to local time type"},
        {"daylight flag", badType, "daylight flag is 2"},
        {"footer XYZ", footer("XYZ"), "\"XYZ\""},
        {"footer <+09", footer("<+09"), "\"<+09\""},
        {"footer with a NUL", footer(std::string("\xb6\0UTC0", 6)), "\"\\xb6\\x00UTC0\""},
        {"footer of another zone", footer("EST5EDT,M3.2.0,M11.1.0"), "disagrees with its last transition"},
        {"no footer", good.substr(0, at.footer), "no TZ text"},
        {"more after the footer", good + "x", "no TZ text"},
        {"cut short", good.substr(0, at.indices), "bytes where the file holds"},
        {"empty", "", "no zone-file header"},
        {"not a zone file", "#!/bin/sh\n", "no zone-file header"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::writeFileBytes(m_zones.zoneFile("Fix/Central"), c.bytes);
        EXPECT_NE(refusal("Fix/Central").find(c.reason), std::string::npos) << refusal("Fix/Central");
        std::string reason;
        EXPECT_FALSE(parseZoneFile(c.bytes, &reason).has_value());
        EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
    }
}

// A file that holds its transitions in 32 and in 64 bits, with one of them
// moved by an hour in one block only: still in order, but no longer one zone.
TEST_F(ZoneFileTest, RefusesAFileWhose32And64BitDataDisagree)
{
    m_zones.compile(UsRules() + "Zone Fix/Fat -6:00 U C%sT\n", "-b fat");
    const std::string good = bytesOf("Fix/Fat");
    ASSERT_NO_THROW(readZoneFile("Fix/Fat"));
    const test::ZoneFileLayout at(good);
    ASSERT_GT(at.timeCount, 100u);
    std::string moved = good;
    moved[at.times + 8 * 100 + 6] = static_cast<char>(moved[at.times + 8 * 100 + 6] + 0x0e);  // + 3584 s
    ASSERT_LT(test::ZoneFileLayout::bigEndian32(moved, at.times + 8 * 100 + 4),
              test::ZoneFileLayout::bigEndian32(moved, at.times + 8 * 101 + 4));
    test::writeFileBytes(m_zones.zoneFile("Fix/Fat"), moved);
    EXPECT_NE(refusal("Fix/Fat").find("32-bit and 64-bit data that disagree"), std::string::npos);
}

// Runs a read that must end by itself; one that waits on a FIFO is woken by
// a writer opening it, so that a failing test still ends.
std::string refusalWithin(const std::function<std::string()>& read, const std::string& fifo)
{
    auto done = std::async(std::launch::async, read);
    if (done.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        ADD_FAILURE() << "the read did not end";
        const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
    }
    return done.get();
}

TEST_F(ZoneFileTest, RefusesSpecialAndOversizedFilesWithoutWaitingOrReadingThem)
{
    namespace fs = std::filesystem;
    const fs::path zoneinfo = m_zones.zoneinfo();
    ASSERT_EQ(::mkfifo((zoneinfo / "Fix/Fifo").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", zoneinfo / "Fix/Zero");
    fs::create_directory(zoneinfo / "Fix/Folder");
    {
        // Two gigabytes that take no room on the disk.
        const int fd = ::open((zoneinfo / "Fix/Sparse").c_str(), O_WRONLY | O_CREAT, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, off_t{2} << 30), 0);
        ::close(fd);
    }
    // Just above the limit, with a real zone file at its start.
    test::writeFileBytes((zoneinfo / "Fix/Large").string(),
                         bytesOf("Fix/India") + std::string(MaxZoneFileBytes, '\n'));

    EXPECT_NE(refusalWithin([&] { return refusal("Fix/Fifo"); }, (zoneinfo / "Fix/Fifo").string())
                  .find("not a regular file"),
              std::string::npos);
    EXPECT_NE(refusal("Fix/Zero").find("not a regular file"), std::string::npos);
    EXPECT_NE(refusal("Fix/Folder").find("not a regular file"), std::string::npos);
    EXPECT_NE(refusal("Fix/Sparse").find("larger than"), std::string::npos);
    EXPECT_NE(refusal("Fix/Large").find("larger than"), std::string::npos);
}

TEST_F(ZoneFileTest, AZoneIsKnownWhenItsFileIsThereAndThrowsWhenThatFileIsBroken)
{
    EXPECT_TRUE(readZoneFileIfPresent("Fix/India").has_value());
    for (const char* name : {"Fix/Mars", "Fix/India/Deeper", "", "/etc/passwd", "Fix/../Fix/India",
                             "Fix//India", "Fix/India/", "./Fix/India", "Fix/In,dia"})
        EXPECT_FALSE(readZoneFileIfPresent(name).has_value()) << name;
    EXPECT_THROW(readZoneFile("Fix/Mars"), Exception);
    try {
        readZoneFile("Fix/Mars");
    } catch (const Exception& error) {
        EXPECT_NE(error.message().find("unknown time zone 'Fix/Mars'"), std::string::npos) << error.message();
    }

    test::writeFileBytes(m_zones.zoneFile("Fix/India"), "TZif");
    EXPECT_THROW(readZoneFileIfPresent("Fix/India"), Exception);
    EXPECT_NE(refusal("Fix/India").find("no zone-file header"), std::string::npos);
    ::chmod(m_zones.zoneFile("Fix/Central").c_str(), 0);
    if (::geteuid() != 0) {
        EXPECT_NE(refusal("Fix/Central").find("Permission denied"), std::string::npos);
    }
}

// The one reader answers the same whether the database folder is given
// from the root or from the current folder.
TEST_F(ZoneFileTest, ARelativeDatabaseFolderIsTakenFromTheCurrentFolder)
{
    const ZoneFile absolute = readZoneFile("Fix/Central");
    const std::filesystem::path saved = std::filesystem::current_path();
    std::filesystem::current_path(m_zones.dir().path());
    ZoneFile relative;
    {
        test::ScopedEnv tzdir("TZDIR", "zoneinfo");
        EXPECT_EQ(*zoneFilePath("Fix/Central"), "zoneinfo/Fix/Central");
        relative = readZoneFile("Fix/Central");
    }
    std::filesystem::current_path(saved);
    EXPECT_EQ(relative.transitions, absolute.transitions);
    EXPECT_EQ(relative.transitionOffsets, absolute.transitionOffsets);
    EXPECT_EQ(relative.footer, absolute.footer);
}

}  // namespace
}  // namespace zonaro
