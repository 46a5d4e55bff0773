#include "ui/working_week.h"

#include "platform/text.h"
#include "zones/computer_zone.h"
#include "zones/zone_territory.h"

namespace zonaro {

WorkingWeek workingWeekOfLocale(const QLocale& locale)
{
    WorkingWeek week{0};
    // Qt counts Monday 1 to Sunday 7; the week's bits start with Sunday.
    for (const Qt::DayOfWeek day : locale.weekdays())
        week.days |= static_cast<uint8_t>(1u << (static_cast<int>(day) % 7));
    return week;
}

std::optional<WorkingWeek> workingWeekOfTerritory(const QString& code)
{
    const QLocale::Territory territory = QLocale::codeToTerritory(code);
    if (code.isEmpty() || territory == QLocale::AnyTerritory)
        return std::nullopt;
    return workingWeekOfLocale(QLocale(QLocale::AnyLanguage, territory));
}

WorkingWeek placeWorkingWeek(const data_obj& slot, bool computerZone)
{
    if (computerZone) {
        const std::string code = territoryOfZone(computerZoneName());
        return workingWeekOfTerritory(QString::fromStdString(code))
            .value_or(workingWeekOfLocale(QLocale::system()));
    }
    const std::string code =
        slot.usaRecord ? std::string("US") : territoryOfCountryName(cp1252ToUtf8(slot.region));
    // A country the tables do not name works Monday to Friday, as most do.
    return workingWeekOfTerritory(QString::fromStdString(code)).value_or(WorkingWeek{});
}

}  // namespace zonaro
