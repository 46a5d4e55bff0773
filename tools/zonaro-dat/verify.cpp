// zonaro-dat verify SOURCE.csv
#include "tools/zonaro-dat/verify.h"

#include <cstdio>
#include <iostream>

#include "command.h"
#include "platform/text.h"

namespace zonaro {

namespace {

constexpr std::size_t WorstShown = 20;

std::string percent(double share)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3f%%", share * 100.0);
    return text;
}

}  // namespace

std::vector<PlaceModel> placeModels(const dat::SourceList& list)
{
    std::vector<PlaceModel> places;
    places.reserve(list.places.size());
    for (const dat::SourcePlace& p : list.places) {
        places.push_back(PlaceModel{p.source + "|" + cp1252ToUtf8(p.region) + "|" + cp1252ToUtf8(p.city),
                                    p.zone, p.offset, p.rule});
    }
    return places;
}

void printVerification(const Verification& verification, const FitWindow& window, std::ostream& out)
{
    out << formatMoment(window.start) << " to " << formatMoment(window.hourAt(window.hours)) << " ("
        << window.hours << " hours): " << verification.agreeingHours << " of " << verification.hours
        << " place-hours agree (" << percent(verification.share()) << "), " << verification.places.size()
        << " places\n";
    std::size_t wrong = 0;
    for (const PlaceAgreement& p : verification.places)
        wrong += p.rightAtStart ? 0 : 1;
    out << "Places wrong at the start: " << wrong << "\n";
    out << "Places that agree least:\n";
    for (const PlaceAgreement& p : verification.worst(WorstShown)) {
        out << percent(p.share()) << '\t' << p.place.key << '\t' << p.place.zone << '\t' << p.place.offset
            << '\t' << p.place.rule << '\n';
    }
}

namespace dat {

int runVerify(const Arguments& arguments)
{
    const SourceList list = readSourceCsv(arguments[0]);
    if (!list.faults.empty()) {
        std::fflush(stdout);
        for (const SourceFault& fault : list.faults)
            std::fprintf(stderr, "%s\n", fault.text.c_str());
        return ExitNegative;
    }
    // A zone the database does not know is named with its line, before any
    // work is done.
    int unknownZones = 0;
    for (const SourcePlace& place : list.places) {
        if (!zoneIsKnown(place.zone)) {
            ++unknownZones;
            std::fprintf(stderr, "%s:%d: unknown time zone '%s'\n", arguments[0].c_str(), place.line,
                         place.zone.c_str());
        }
    }
    if (unknownZones > 0)
        return ExitFailure;
    ClockModel model(twelveMonthsFrom(fitMoment()));
    printVerification(verifyPlaces(placeModels(list), model), model.window(), std::cout);
    return ExitOk;
}

}  // namespace dat

}  // namespace zonaro
