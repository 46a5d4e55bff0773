#pragma once
// The program's failure model: every failure is an exception derived from
// zonaro::Exception. They are caught in exactly two places (the central
// event-handler report and start-up); nothing else swallows them.
#include <stdexcept>
#include <string>

namespace zonaro {

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

// A text that is not an integer: "'%s' is not a valid integer value".
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// A failed record-file operation. ErrorCode is the operating system's code
// (errno: 2 for a missing file), 100 for a read beyond the end of the file,
// 103 for an operation on a file that is not open.
class EInOutError : public Exception {
public:
    explicit EInOutError(int code);
    int ErrorCode;
};

// A settings write that failed or was refused: "Unable to write to %s".
class EIniFileException : public Exception {
public:
    using Exception::Exception;
};

// A value that does not fit the type it must be stored in.
class ERangeError : public Exception {
public:
    ERangeError() : Exception("Range check error") {}
};

} // namespace zonaro
