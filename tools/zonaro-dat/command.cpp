/*
 * Holds the settings that commands share, the moment to fit from and the force flag, in static
 * variables that the setters overwrite for later calls.
 */
#include "command.h"

#include <ctime>
#include <optional>

#include "platform/text.h"

namespace zonaro::dat {
namespace {

std::optional<int64_t>& givenMoment()
{
    static std::optional<int64_t> moment;
    return moment;
}

}  // namespace

std::string shownName(const std::string& storedName)
{
    return cp1252ToUtf8(storedName);
}

int64_t fitMoment()
{
    // Without a set moment the clock is read at each call, so two calls can differ.
    if (givenMoment())
        return *givenMoment();
    return static_cast<int64_t>(std::time(nullptr));
}

void setFitMoment(int64_t unixSeconds)
{
    givenMoment() = unixSeconds;
}

namespace {
bool forced = false;
}  // namespace

bool forceReplace()
{
    return forced;
}

void setForceReplace(bool force)
{
    forced = force;
}

}  // namespace zonaro::dat
