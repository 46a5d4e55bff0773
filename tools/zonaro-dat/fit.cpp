// zonaro-dat fit YEAR: for each IANA zone named on standard input, one a
// line, the offset and rule code that reproduce it for the most hours of
// YEAR. The place-list script takes its offsets and rules from here.
#include "tools/zonaro-dat/fit.h"

#include <iostream>
#include <string>

#include "tools/zonaro-dat/zone_model.h"

namespace zonaro {

// ZONE<TAB>OFFSET<TAB>RULE<TAB>AGREEING HOURS<TAB>HOURS, or, for a zone no
// record can hold, ZONE<TAB>-<TAB>the offending offset.
void FitZones(std::istream& zones, int year, std::ostream& out) {
    std::string zone;
    while (std::getline(zones, zone)) {
        if (!zone.empty() && zone.back() == '\r') zone.pop_back();
        if (zone.empty()) continue;
        int badOffset = 0;
        const auto fit = FitZone(ZoneHourlyOffsets(zone, year), year, &badOffset);
        if (fit) {
            out << zone << '\t' << fit->offset << '\t' << fit->rule << '\t' << fit->agreeingHours
                << '\t' << fit->hours << '\n';
        } else {
            out << zone << "\t-\t" << FormatUtcOffset(badOffset) << '\n';
        }
    }
}

}  // namespace zonaro
