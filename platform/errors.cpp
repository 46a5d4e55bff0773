#include "platform/errors.h"

namespace zonaro {

EInOutError::EInOutError(int code) : Exception("I/O error " + std::to_string(code)), ErrorCode(code) {}

} // namespace zonaro
