#pragma once
// Which country a place lies in, as a two-letter ISO 3166 code, from the tz
// database's own tables: iso3166.tab for a country named as the place list
// names it, zone.tab (else zone1970.tab) for the computer's zone. The files
// are read strictly from $TZDIR, else /usr/share/zoneinfo, once per folder.
#include <string>

namespace zonaro {

// The code of a country by its name in UTF-8: iso3166.tab's name, or the
// common English name that the place list gives a few countries instead
// ("United Kingdom" for "Britain (UK)"); "" for a name neither holds.
std::string territoryOfCountryName(const std::string& name);

// The code of the country a zone of the tz database lies in: zone.tab's
// one, else the first of zone1970.tab's; "" for a zone neither lists.
std::string territoryOfZone(const std::string& zone);

}  // namespace zonaro
