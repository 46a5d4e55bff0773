#pragma once
#include "platform/datetime.h"
#include "support/computer_zone.h"

namespace zonaro {

// The computer's date and time, as the test sets it, for as long as the
// object lives. The computer keeps UTC, so its local time is the time set.
class ComputerClock {
public:
    explicit ComputerClock(TDateTime now) : now_(now), source_([this] { return now_; }) {}
    void Set(TDateTime now) { now_ = now; }

private:
    test::ScopedComputerZone zone_{"UTC"};
    TDateTime now_;
    ScopedClockSource source_;
};

inline TDateTime MidYear(int year) { return EncodeDate(year, 6, 15) + EncodeTime(12, 0, 0, 0); }

} // namespace zonaro
