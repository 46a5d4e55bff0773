// zonaro-dat refresh SOURCE.csv DIR: the data files fitted afresh to the
// system's time-zone database for the twelve months from now.
#include <cstdio>
#include <map>
#include <optional>
#include <set>

#include "atomic_output.h"
#include "build.h"
#include "command.h"
#include "zones/zone_model.h"

namespace zonaro::dat {
namespace {

struct FitSummary {
    long long agreeingHours = 0;
    long long hours = 0;
    std::set<std::string> wrongAtStart;  // zones
};

// Every place gets its zone's offset and rule in place of the list's own.
// A zone that no record can hold is an error: the files stay as they were.
FitSummary fitList(SourceList& list, ClockModel& model)
{
    std::map<std::string, ZoneFit> fits;
    FitSummary summary;
    for (SourcePlace& place : list.places) {
        auto fit = fits.find(place.zone);
        if (fit == fits.end()) {
            int unrepresentable = 0;
            const std::optional<ZoneFit> found = fitZoneNamed(place.zone, model, &unrepresentable);
            if (!found)
                throw Exception("line " + std::to_string(place.line) + ": zone " + place.zone +
                                " keeps offsets that no record can hold (" +
                                formatUtcOffset(unrepresentable) + ")");
            fit = fits.emplace(place.zone, *found).first;
        }
        place.offset = fit->second.offset;
        place.rule = fit->second.rule;
        summary.agreeingHours += fit->second.agreeingHours;
        summary.hours += fit->second.hours;
        if (!fit->second.rightAtStart)
            summary.wrongAtStart.insert(place.zone);
    }
    return summary;
}

}  // namespace

int runRefresh(const Arguments& arguments)
{
    const std::string& sourcePath = arguments[0];
    // A pair that a killed run left half replaced is put back whole even
    // when this run then fails.
    settleOutputFolder(arguments[1], dataFileNames());
    SourceList list = readSourceCsv(sourcePath);
    ClockModel model(twelveMonthsFrom(fitMoment()));
    std::optional<FitSummary> summary;
    if (list.faults.empty())
        summary = fitList(list, model);
    const int code = buildDataFiles(std::move(list), sourcePath, arguments[1]);
    if (code == ExitOk && summary) {
        const FitWindow& window = model.window();
        std::printf("fitted to %s for %s to %s: %.3f%% of place-hours agree\n", tzDatabaseDir().c_str(),
                    formatMoment(window.start).c_str(), formatMoment(window.hourAt(window.hours)).c_str(),
                    summary->hours == 0 ? 100.0 : 100.0 * summary->agreeingHours / summary->hours);
        for (const std::string& zone : summary->wrongAtStart)
            std::printf("%s: not right at this moment (a switch of its law is near, or no record "
                        "holds its offset)\n",
                        zone.c_str());
    }
    return code;
}

}  // namespace zonaro::dat
