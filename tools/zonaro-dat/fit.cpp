// zonaro-dat fit: for each IANA zone named on standard input, one a line,
// the offset and rule code that reproduce it for the most hours of the
// twelve months from now. The script that makes the shipped place list
// takes the list's offset and rule columns from here (tools/places).
#include "tools/zonaro-dat/fit.h"

#include <iostream>
#include <string>

#include "command.h"
#include "zones/zone_model.h"

namespace zonaro {

void fitZones(std::istream& zones, ClockModel& model, std::ostream& out)
{
    std::string zone;
    int line = 0;
    while (std::getline(zones, zone)) {
        ++line;
        if (!zone.empty() && zone.back() == '\r')
            zone.pop_back();
        if (zone.empty())
            continue;
        int badOffset = 0;
        std::optional<ZoneFit> fit;
        try {
            fit = fitZoneNamed(zone, model, &badOffset);
        } catch (const Exception& error) {
            throw Exception("standard input:" + std::to_string(line) + ": " + error.message());
        }
        if (fit) {
            out << zone << '\t' << fit->offset << '\t' << fit->rule << '\t' << fit->agreeingHours << '\t'
                << fit->hours << '\n';
        } else {
            out << zone << "\t-\t" << formatUtcOffset(badOffset) << '\n';
        }
    }
}

namespace dat {

int runFit(const Arguments&)
{
    ClockModel model(twelveMonthsFrom(fitMoment()));
    fitZones(std::cin, model, std::cout);
    return ExitOk;
}

}  // namespace dat

}  // namespace zonaro
