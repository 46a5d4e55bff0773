#include "command.h"

#include "platform/text.h"

namespace zonaro::dat {

std::string ShownName(const std::string& storedName)
{
    return Cp1252ToUtf8(storedName);
}

} // namespace zonaro::dat
