#include "command.h"

#include <ctime>
#include <optional>

#include "platform/text.h"

namespace zonaro::dat {
namespace {

std::optional<int64_t>& GivenMoment()
{
    static std::optional<int64_t> moment;
    return moment;
}

} // namespace

std::string ShownName(const std::string& storedName)
{
    return Cp1252ToUtf8(storedName);
}

int64_t FitMoment()
{
    if (GivenMoment())
        return *GivenMoment();
    return static_cast<int64_t>(std::time(nullptr));
}

void SetFitMoment(int64_t unixSeconds)
{
    GivenMoment() = unixSeconds;
}

} // namespace zonaro::dat
