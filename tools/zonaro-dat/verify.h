#pragma once
// zonaro-dat verify SOURCE.csv YEAR: how often the clock shows each place's
// true time through a year.
#include <iosfwd>
#include <string>
#include <vector>

#include "tools/zonaro-dat/zone_model.h"

namespace zonaro {

// The places of a place list in the `build` command's format (header line,
// then source,region,city,offset,rule,zone). Throws zonaro::Exception naming
// the file and line of a line it cannot read.
std::vector<PlaceModel> ReadPlaceList(const std::string& csvPath);

// The share of place-hours that agree and the places that agree least.
void PrintVerification(const Verification& verification, int year, std::ostream& out);

}  // namespace zonaro
