// zonaro-dat verify SOURCE.csv
#include "tools/zonaro-dat/verify.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>

#include "command.h"
#include "platform/text.h"
#include "zones/rule_codes.h"

namespace zonaro {

namespace {

constexpr std::size_t WorstShown = 20;

// Takes a share from 0 to 1: 8759 of 8760 hours gives 99.989%. Rounding can show 100.000% for a
// share just below 1, so only the hour counts prove full agreement.
std::string percent(double share)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3f%%", share * 100.0);
    return text;
}

// The sign is written separately because the digits come from the absolute value: -1800 seconds
// gives -0:30, where dividing the signed value would lose the minus in the zero hours. Seconds
// beyond a whole minute are dropped.
std::string hoursAndMinutes(int seconds)
{
    char text[16];
    const int minutes = std::abs(seconds) / 60;
    std::snprintf(text, sizeof text, "%s%d:%02d", seconds < 0 ? "-" : "", minutes / 60, minutes % 60);
    return text;
}

// Why no record follows a zone through the window, in words.
std::string exceptionText(const ZoneLaw& law)
{
    // OneRule has nothing to explain and leaves the switch for the empty text at the end;
    // printZoneLaws skips such zones before it asks.
    switch (law.kind) {
    case ZoneLaw::Kind::OneRule:
        break;
    case ZoneLaw::Kind::ChangesInWindow:
        return "its law changes within the window (it keeps no one annual rule, first at " +
            formatMoment(law.firstDifference) + ")";
    case ZoneLaw::Kind::SavingNotKept:
        return "daylight-saving time of " + hoursAndMinutes(law.savingSeconds) + ", which no rule code keeps";
    case ZoneLaw::Kind::OffsetNoTenth:
        return "a standard offset that is no whole tenth of an hour";
    case ZoneLaw::Kind::NoRuleCode:
        return "no rule code for its daylight-saving rule " + law.ruleText;
    }
    return {};
}

// The sums of all places in one zone. The same type also serves for the total over the one-rule
// zones, where law stays unset and is not read. With no hours the share is 1.0, which avoids a
// division by zero.
struct ZoneTally {
    ZoneLaw law;
    int places = 0;
    long long agreeingHours = 0, hours = 0;
    double share() const { return hours == 0 ? 1.0 : static_cast<double>(agreeingHours) / hours; }
};

// The places whose zone keeps one annual rule that a record follows, which
// the fit gets right at every hour, and the zones that do not, named.
void printZoneLaws(const Verification& verification, const FitWindow& window, std::ostream& out)
{
    // A map keeps the zones in name order, which is the order they are printed in below.
    std::map<std::string, ZoneTally> zones;
    for (const PlaceAgreement& p : verification.places) {
        auto zone = zones.find(p.place.zone);
        // The law is worked out once for each zone, at its first place; later places only add to
        // the counts.
        if (zone == zones.end())
            zone = zones.emplace(p.place.zone, ZoneTally{zoneLawIn(p.place.zone, window)}).first;
        ++zone->second.places;
        zone->second.agreeingHours += p.agreeingHours;
        zone->second.hours += p.hours;
    }
    // Hours are summed before the share is taken, so a zone weighs by its places: shares of 100%
    // over three places and 60% over one make 90%, not 80%.
    ZoneTally oneRule;
    int oneRuleZones = 0;
    for (const auto& [name, zone] : zones) {
        if (zone.law.kind != ZoneLaw::Kind::OneRule)
            continue;
        ++oneRuleZones;
        oneRule.places += zone.places;
        oneRule.agreeingHours += zone.agreeingHours;
        oneRule.hours += zone.hours;
    }
    out << "Places whose zone keeps one annual rule: " << oneRule.agreeingHours << " of " << oneRule.hours
        << " place-hours agree (" << percent(oneRule.share()) << "), " << oneRule.places
        << (oneRule.places == 1 ? " place in " : " places in ") << oneRuleZones
        << (oneRuleZones == 1 ? " zone\n" : " zones\n");
    // The heading has no line end yet: each zone starts with its own, and without any zone " none"
    // completes the same line.
    out << "Zones that no record follows through the window:";
    bool any = false;
    for (const auto& [name, zone] : zones) {
        if (zone.law.kind == ZoneLaw::Kind::OneRule)
            continue;
        any = true;
        out << "\n"
            << percent(zone.share()) << '\t' << name << '\t' << zone.places
            << (zone.places == 1 ? " place\t" : " places\t") << exceptionText(zone.law);
    }
    out << (any ? "\n" : " none\n");
}

}  // namespace

// Keeps the list's order. Region and city are Windows-1252 in the list and are converted for the
// key, while the zone is UTF-8 already and goes over as it is.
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
    printZoneLaws(verification, window, out);
    std::size_t wrong = 0;
    for (const PlaceAgreement& p : verification.places)
        wrong += p.rightAtStart ? 0 : 1;
    out << "Places wrong at the start: " << wrong << "\n";
    out << "Places that agree least:\n";
    // Tab-separated, so names with spaces stay in one column: share, key, zone, offset, rule.
    for (const PlaceAgreement& p : verification.worst(WorstShown)) {
        out << percent(p.share()) << '\t' << p.place.key << '\t' << p.place.zone << '\t' << p.place.offset
            << '\t' << p.place.rule << '\n';
    }
}

namespace dat {

// The list this zonaro-dat was built with: the installed one beside it
// (PREFIX/share/zonaro/locations.csv for PREFIX/lib/zonaro/zonaro-dat),
// else the one in the source tree it was built from.
std::string builtWithList()
{
    namespace fs = std::filesystem;
    // With an error_code the file system calls report failure instead of throwing, so a missing
    // link or file leads to the source tree's list.
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        // The first parent drops the program's name and the next two climb to the prefix:
        // /usr/lib/zonaro/zonaro-dat gives /usr, hence /usr/share/zonaro/locations.csv.
        const fs::path installed =
            self.parent_path().parent_path().parent_path() / "share/zonaro/locations.csv";
        if (fs::is_regular_file(installed, error))
            return installed.string();
    }
    return ZONARO_SOURCE_LIST;
}

// The exit code tells whether the list could be judged, not how well it agrees: poor agreement
// still ends in ExitOk.
int runVerify(const Arguments& given)
{
    // Copied because the given arguments are const and the default list may have to be added.
    Arguments arguments = given;
    if (arguments.empty()) {
        arguments.push_back(builtWithList());
        std::printf("Judging the offset and rule columns of %s as they stand;\n"
                    "the build and the package fit them again when they make USA.DAT and WORLD.DAT.\n",
                    arguments[0].c_str());
        std::fflush(stdout);
    }
    const SourceList list = readSourceCsv(arguments[0]);
    // Faulty rows are missing from places, so figures for the rest would not speak for the whole
    // list; it is refused instead.
    if (!list.faults.empty()) {
        std::fflush(stdout);
        for (const SourceFault& fault : list.faults)
            std::fprintf(stderr, "%s\n", fault.text.c_str());
        return ExitNegative;
    }
    // A zone the database does not know is named with its line, before any
    // work is done.
    int unknownZones = 0;
    // The loop runs to the end so that one run names every affected row; a zone used by three
    // places is reported three times.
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
    // The report gets the model's own window, so the zone laws are judged over the same hours as
    // the places.
    printVerification(verifyPlaces(placeModels(list), model), model.window(), std::cout);
    return ExitOk;
}

}  // namespace dat

}  // namespace zonaro
