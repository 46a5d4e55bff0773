/*
 * Builds the message texts of EInOutError. The short constructor gives the code alone, the long
 * one lets ioErrorText add operation, path and reason.
 */
#include "platform/errors.h"

#include <cstring>

namespace zonaro {
namespace {

std::string systemReason(int code)
{
    // These two codes are the program's own, so they are caught before strerror would read them as
    // system error numbers.
    switch (code) {
    case EInOutError::ReadBeyondEnd:
        return "read beyond the end of the file";
    case EInOutError::FileNotOpen:
        return "the file is not open";
    default:
        return std::strerror(code);
    }
}

std::string ioErrorText(int code, const std::string& operation, const std::string& path,
                        const std::string& reason)
{
    std::string text = "I/O error " + std::to_string(code);
    // Without a path, operation and reason are dropped too.
    if (path.empty())
        return text;
    text += " " + operation + " " + path + ": ";
    text += reason.empty() ? systemReason(code) : reason;
    return text;
}

}  // namespace

EInOutError::EInOutError(int code) : Exception("I/O error " + std::to_string(code)), errorCode(code) { }

EInOutError::EInOutError(int code, const std::string& operation, const std::string& path,
                         const std::string& reason)
    : Exception(ioErrorText(code, operation, path, reason)), errorCode(code), path(path)
{ }

}  // namespace zonaro
