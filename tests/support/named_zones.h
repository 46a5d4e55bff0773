#pragma once
// A tz database of the tests' own, compiled by zic, with TZDIR pointing
// there while the object lives: the zones that tests name (as a computer's
// zone, or a place's to fit or verify), under their usual names, each with today's law as the source below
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
Zone America/St_Johns -3:30 US N%sT
Zone America/Phoenix -7:00 - MST
Zone America/Sao_Paulo -3:00 - -03
Rule Chile 2000 max - Apr Sun>=2 3:00u 0 -
Rule Chile 2000 max - Sep Sun>=2 4:00u 1:00 -
Zone America/Santiago -4:00 Chile -04/-03
Rule EU 2000 max - Mar lastSun 1:00u 1:00 S
Rule EU 2000 max - Oct lastSun 1:00u 0 -
Zone Europe/London 0:00 EU GMT/BST
Zone Europe/Berlin 1:00 EU CE%sT
Zone Europe/Paris 1:00 EU CE%sT
Zone Europe/Athens 2:00 EU EE%sT
# Ireland's standard time is its summer time; winter saves minus an hour.
Rule Eire 2000 max - Mar lastSun 1:00u 0 -
Rule Eire 2000 max - Oct lastSun 1:00u -1:00 -
Zone Europe/Dublin 1:00 Eire IST/GMT
Rule Zion 2000 max - Mar Fri>=23 2:00 1:00 D
Rule Zion 2000 max - Oct lastSun 2:00 0 S
Zone Asia/Jerusalem 2:00 Zion I%sT
Zone Asia/Kolkata 5:30 - IST
Zone Asia/Kathmandu 5:45 - +0545
Zone Asia/Tokyo 9:00 - JST
Zone Australia/Eucla 8:45 - +0845
Rule AN 2000 max - Apr Sun>=1 2:00s 0 S
Rule AN 2000 max - Oct Sun>=1 2:00s 1:00 D
Zone Australia/Sydney 10:00 AN AE%sT
Rule NZ 2000 max - Sep lastSun 2:00s 1:00 D
Rule NZ 2000 max - Apr Sun>=1 2:00s 0 S
Zone Pacific/Auckland 12:00 NZ NZ%sT
Rule Chatham 2000 max - Sep lastSun 2:45s 1:00 -
Rule Chatham 2000 max - Apr Sun>=1 2:45s 0 -
Zone Pacific/Chatham 12:45 Chatham +1245/+1345
Zone Pacific/Kiritimati 14:00 - +14
Zone UTC 0 - UTC
)";

class NamedZones : public ZicZones {
public:
    NamedZones() { compile(NamedZoneLaws); }
};

}  // namespace zonaro::test
