// zonaro-dat fit YEAR: for each IANA zone named on standard input, one a
// line, the offset and rule code that reproduce it for the most hours of
// YEAR. The script that makes the shipped place list takes its offsets and
// rules from here (tools/places).
#include "tools/zonaro-dat/fit.h"

#include <iostream>
#include <string>

#include "command.h"
#include "zones/zone_model.h"

namespace zonaro {

void FitZones(std::istream& zones, int year, std::ostream& out) {
    std::string zone;
    int line = 0;
    while (std::getline(zones, zone)) {
        ++line;
        if (!zone.empty() && zone.back() == '\r') zone.pop_back();
        if (zone.empty()) continue;
        std::vector<int> offsets;
        try {
            offsets = ZoneHourlyOffsets(zone, year);
        } catch (const Exception& error) {
            throw Exception("standard input:" + std::to_string(line) + ": " + error.Message());
        }
        int badOffset = 0;
        if (const auto fit = FitZone(offsets, year, &badOffset)) {
            out << zone << '\t' << fit->offset << '\t' << fit->rule << '\t' << fit->agreeingHours
                << '\t' << fit->hours << '\n';
        } else {
            out << zone << "\t-\t" << FormatUtcOffset(badOffset) << '\n';
        }
    }
}

namespace dat {

int YearArgument(const std::string& text) {
    const auto year = ParseYear(text);
    if (!year) throw UsageError("YEAR must be a year from 1900 to 2200, not '" + text + "'");
    return *year;
}

int RunFit(const Arguments& arguments) {
    FitZones(std::cin, YearArgument(arguments[0]), std::cout);
    return ExitOk;
}

}  // namespace dat

}  // namespace zonaro
