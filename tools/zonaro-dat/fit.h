#pragma once
#include <iosfwd>

namespace zonaro {

void FitZones(std::istream& zones, int year, std::ostream& out);

}  // namespace zonaro
