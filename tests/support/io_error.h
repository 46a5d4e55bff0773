#pragma once
#include <functional>

#include "platform/errors.h"

namespace zonaro::test {

// The I/O error code an operation raises, 0 when it raises nothing.
inline int ioErrorCodeOf(const std::function<void()>& operation)
{
    try {
        operation();
    } catch (const EInOutError& error) {
        return error.errorCode;
    }
    return 0;
}

}  // namespace zonaro::test
