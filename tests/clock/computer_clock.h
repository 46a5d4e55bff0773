#pragma once
#include "platform/datetime.h"
#include "support/computer_zone.h"

namespace zonaro {

// The computer's date and time, as the test sets it, for as long as the
// object lives. The computer keeps UTC, so its local time is the time set.
class ComputerClock {
public:
    explicit ComputerClock(DateTime now) : m_now(now), m_source([this] { return m_now; }) { }
    void set(DateTime now) { m_now = now; }

private:
    test::ScopedComputerZone m_zone{"UTC"};
    DateTime m_now;
    ScopedClockSource m_source;
};

inline DateTime midYear(int year)
{
    return encodeDate(year, 6, 15) + encodeTime(12, 0, 0, 0);
}

}  // namespace zonaro
