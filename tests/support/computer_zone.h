#pragma once
// The computer's time zone, as the test sets it through TZ, for as long as
// the object lives; the zone before comes back afterwards.
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace zonaro::test {

class ScopedComputerZone {
public:
    explicit ScopedComputerZone(const std::string& tz)
    {
        if (const char* saved = std::getenv("TZ"))
            m_saved = saved;
        set(tz);
    }
    ~ScopedComputerZone()
    {
        if (m_saved)
            setenv("TZ", m_saved->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    ScopedComputerZone(const ScopedComputerZone&) = delete;
    ScopedComputerZone& operator=(const ScopedComputerZone&) = delete;

    // Moves the computer to another zone, as a traveller does.
    static void set(const std::string& tz)
    {
        setenv("TZ", tz.c_str(), 1);
        tzset();
    }

private:
    std::optional<std::string> m_saved;
};

}  // namespace zonaro::test
