#pragma once
// zonaro-dat verify SOURCE.csv: how often the clock shows each place's true
// time through the twelve months from now.
#include <iosfwd>
#include <vector>

#include "tools/zonaro-dat/source_csv.h"
#include "zones/zone_model.h"

namespace zonaro {

// The places of a checked place list, keyed by their names as the CSV
// spells them (UTF-8).
std::vector<PlaceModel> placeModels(const dat::SourceList& list);

// The share of place-hours that agree and the places that agree least.
void printVerification(const Verification& verification, const FitWindow& window, std::ostream& out);

}  // namespace zonaro
