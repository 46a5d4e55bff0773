// zonaro-dat refresh SOURCE.csv DIR: the data files fitted afresh to the
// system's time-zone database for the twelve months from now.
#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "atomic_output.h"
#include "build.h"
#include "command.h"
#include "last_fit.h"
#include "zones/zone_model.h"

namespace zonaro::dat {
namespace {

constexpr std::size_t WorstZonesShown = 5;

struct FitSummary {
    long long agreeingHours = 0;
    long long hours = 0;
    std::set<std::string> wrongAtStart;  // zones
    std::map<std::string, ZoneFit> fits;  // by zone
    std::map<std::string, int64_t> lawChanges;  // by zone: its record's first disagreement
    std::map<std::string, int> lawChangePlaces;  // by zone
    std::vector<LawChange> placeLawChanges;  // by place, in the list's order
};

// Every place gets its zone's offset and rule in place of the list's own.
// A zone that no record can hold, or whose file cannot be read, is an
// error: the files stay as they were.
FitSummary fitList(SourceList& list, const std::string& sourcePath, ClockModel& model)
{
    FitSummary summary;
    std::map<std::string, ZoneFit>& fits = summary.fits;
    for (SourcePlace& place : list.places) {
        auto fit = fits.find(place.zone);
        if (fit == fits.end()) {
            int unrepresentable = 0;
            std::optional<ZoneFit> found;
            try {
                found = fitZoneNamed(place.zone, model, &unrepresentable);
            } catch (const Exception& error) {
                throw Exception(sourcePath + ":" + std::to_string(place.line) + ": " + error.message());
            }
            if (!found)
                throw Exception("line " + std::to_string(place.line) + ": zone " + place.zone +
                                " keeps offsets that no record can hold (" +
                                formatUtcOffset(unrepresentable) + ")");
            fit = fits.emplace(place.zone, *found).first;
        }
        place.offset = fit->second.offset;
        place.rule = fit->second.rule;
        if (fit->second.agreeingHours < fit->second.hours) {
            // From this moment on the record shows another time than the
            // zone: the program tells it in the place's panel, and the
            // package's timer fits again then.
            auto change = summary.lawChanges.find(place.zone);
            if (change == summary.lawChanges.end()) {
                const std::optional<int64_t> first =
                    firstDisagreement(place.zone, model, place.offset, place.rule);
                change = summary.lawChanges.emplace(place.zone, first.value_or(model.window().start)).first;
            }
            ++summary.lawChangePlaces[place.zone];
            summary.placeLawChanges.push_back(
                {change->second, lawChangeKeyOf(place.source == "WORLD", place.region, place.city)});
        }
        summary.agreeingHours += fit->second.agreeingHours;
        summary.hours += fit->second.hours;
        if (!fit->second.rightAtStart)
            summary.wrongAtStart.insert(place.zone);
    }
    return summary;
}

// A fit well below the last one: the files stay as they were, and the
// zones that agree least are named as the first places to look.
int refuseLowerAgreement(const FitSummary& summary, const FitAgreement& reached, const FitAgreement& last,
                         const std::string& outDir)
{
    std::fflush(stdout);
    std::fprintf(
        stderr,
        "zonaro-dat: the fit to %s agrees for %.3f%% of place-hours, more than %.1f percentage points "
        "below the %.3f%% of the last refresh; %s/USA.DAT and WORLD.DAT are kept as they were "
        "(remove %s/%s to accept this fit)\n",
        tzDatabaseDir().c_str(), reached.share() * 100.0, AgreementMargin * 100.0, last.share() * 100.0,
        outDir.c_str(), outDir.c_str(), LastFitFileName);
    std::vector<std::pair<std::string, ZoneFit>> zones(summary.fits.begin(), summary.fits.end());
    std::stable_sort(zones.begin(), zones.end(), [](const auto& a, const auto& b) {
        return static_cast<long long>(a.second.agreeingHours) * b.second.hours <
            static_cast<long long>(b.second.agreeingHours) * a.second.hours;
    });
    for (std::size_t i = 0; i < zones.size() && i < WorstZonesShown; ++i) {
        const ZoneFit& fit = zones[i].second;
        if (fit.agreeingHours == fit.hours)
            break;
        std::fprintf(stderr, "%s: %d of %d hours agree\n", zones[i].first.c_str(), fit.agreeingHours,
                     fit.hours);
    }
    return ExitNegative;
}

}  // namespace

int runRefresh(const Arguments& arguments)
{
    const std::string& sourcePath = arguments[0];
    // A pair that a killed run left half replaced is put back whole even
    // when this run then fails.
    settleOutputFolder(arguments[1], outputFiles());
    SourceList list = readSourceCsv(sourcePath);
    ClockModel model(twelveMonthsFrom(fitMoment()));
    std::optional<FitSummary> summary;
    std::vector<OutputFile> record;
    if (list.faults.empty()) {
        summary = fitList(list, sourcePath, model);
        const FitAgreement reached{summary->agreeingHours, summary->hours};
        const std::optional<FitAgreement> last = readLastFit(arguments[1]);
        if (last && fallsBelow(reached, *last))
            return refuseLowerAgreement(*summary, reached, *last, arguments[1]);
        record.push_back({LastFitFileName, lastFitText(reached, summary->placeLawChanges)});
    }
    const int code = buildDataFiles(std::move(list), sourcePath, arguments[1], std::move(record));
    if (code == ExitOk && summary) {
        const FitWindow& window = model.window();
        std::printf("fitted to %s for %s to %s: %.3f%% of place-hours agree\n", tzDatabaseDir().c_str(),
                    formatMoment(window.start).c_str(), formatMoment(window.hourAt(window.hours)).c_str(),
                    summary->hours == 0 ? 100.0 : 100.0 * summary->agreeingHours / summary->hours);
        for (const std::string& zone : summary->wrongAtStart)
            std::printf("%s: not right at this moment (no record holds its offset now)\n", zone.c_str());
        for (const auto& [zone, moment] : summary->lawChanges) {
            const int places = summary->lawChangePlaces[zone];
            std::printf("%s: its law changes at %s; %d %s wrong from then on until the next refresh\n",
                        zone.c_str(), formatMoment(moment).c_str(), places,
                        places == 1 ? "place is" : "places are");
        }
    }
    return code;
}

}  // namespace zonaro::dat
