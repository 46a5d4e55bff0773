#pragma once
// What the last refresh of a folder's data files reached: the place-hours
// that agreed with the tz database, and the places whose law changes within
// the twelve months it fitted them for (locations/law_changes.h). Kept in a small text file beside the
// pair and replaced with it, so that a later refresh whose fit falls well
// below it is reported as the failure it most likely is (a damaged or
// misread database) instead of replacing good files.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "locations/law_changes.h"

namespace zonaro::dat {

inline constexpr const char* LastFitFileName = "LASTFIT.TXT";

// How far (a share of all place-hours: 0.2 percentage points) a fit may fall
// below the last one and still replace the files. Fits from one database at
// different moments of a year differ by up to about 0.06 points.
inline constexpr double AgreementMargin = 0.002;

struct FitAgreement {
    long long agreeingHours = 0;
    long long hours = 0;
    double share() const { return hours == 0 ? 1.0 : static_cast<double>(agreeingHours) / hours; }
};

// The record in dir; nullopt when there is none. Throws FileError for one
// that cannot be read or is no such record.
std::optional<FitAgreement> readLastFit(const std::filesystem::path& dir);

// The record's text, with the moment at which each place named stops
// agreeing (the program reads these and tells them in the place's panel).
std::string lastFitText(const FitAgreement& fit, const std::vector<LawChange>& lawChanges = {});

// Whether a fit falls below the last one by more than AgreementMargin.
inline bool fallsBelow(const FitAgreement& fit, const FitAgreement& last)
{
    return fit.share() < last.share() - AgreementMargin;
}

}  // namespace zonaro::dat
