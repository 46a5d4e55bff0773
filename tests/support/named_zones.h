#pragma once
// A tz database of the tests' own, compiled by zic, with TZDIR pointing
// there while the object lives: the zones that tests name as a computer's
// zone, under their usual names, each with today's law as the source below
// writes it, in force from 2000 on. What a test expects of such a zone so
// follows from the law it reads here, whatever the release of the system's
// tz database (which may move a place onto another law, in the past too).
#include "support/zic_zones.h"

namespace zonaro::test {

inline constexpr const char* NamedZoneLaws = R"(# Rule NAME FROM TO - IN ON AT SAVE LETTER
Rule US 2000 max - Mar Sun>=8 2:00 1:00 D
Rule US 2000 max - Nov Sun>=1 2:00 0 S
Zone America/Chicago -6:00 US C%sT
Zone America/New_York -5:00 US E%sT
Rule EU 2000 max - Mar lastSun 1:00u 1:00 S
Rule EU 2000 max - Oct lastSun 1:00u 0 -
Zone Europe/Berlin 1:00 EU CE%sT
Zone Europe/London 0:00 EU GMT/BST
Zone Asia/Tokyo 9:00 - JST
Zone Asia/Kathmandu 5:45 - +0545
Rule Chatham 2000 max - Sep lastSun 2:45s 1:00 -
Rule Chatham 2000 max - Apr Sun>=1 2:45s 0 -
Zone Pacific/Chatham 12:45 Chatham +1245/+1345
Zone UTC 0 - UTC
)";

class NamedZones : public ZicZones {
public:
    NamedZones() { compile(NamedZoneLaws); }
};

}  // namespace zonaro::test
