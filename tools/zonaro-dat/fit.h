#pragma once
// zonaro-dat fit YEAR: the offset and rule code that model each zone named
// on standard input.
#include <iosfwd>

namespace zonaro {

// One line out per zone name in: ZONE<TAB>OFFSET<TAB>RULE<TAB>AGREEING
// HOURS<TAB>HOURS, or ZONE<TAB>-<TAB>OFFSET for a zone that keeps an offset
// no record can hold (not a whole number of six minutes).
void FitZones(std::istream& zones, int year, std::ostream& out);

}  // namespace zonaro
