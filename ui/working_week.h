#pragma once
// Each place's working week, from the CLDR data that Qt carries: the days
// that QLocale counts as weekdays in the place's country. The country is the
// record's (the United States for a U.S. record), or for the computer's own
// zone the zone's country, else the system locale's.
#include <QLocale>
#include <QString>
#include <optional>

#include "clock/meeting.h"
#include "locations/locations.h"

namespace zonaro {

WorkingWeek workingWeekOfLocale(const QLocale& locale);
// By the country's ISO 3166 code ("DE"); nullopt for a code Qt does not
// know.
std::optional<WorkingWeek> workingWeekOfTerritory(const QString& code);

// The week of a panel's place: the computer's zone's country while the
// panel shows the computer's clock, else the record's.
WorkingWeek placeWorkingWeek(const data_obj& slot, bool computerZone);

}  // namespace zonaro
