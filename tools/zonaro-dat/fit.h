#pragma once
// zonaro-dat fit: the offset and rule code that model each zone named on
// standard input, for the twelve months from the moment of fitting.
#include <iosfwd>

#include "zones/zone_model.h"

namespace zonaro {

// One line out per zone name in: ZONE<TAB>OFFSET<TAB>RULE<TAB>AGREEING
// HOURS<TAB>HOURS, or ZONE<TAB>-<TAB>OFFSET for a zone that keeps no offset
// a record can hold (not a whole number of six minutes).
void fitZones(std::istream& zones, ClockModel& model, std::ostream& out);

}  // namespace zonaro
