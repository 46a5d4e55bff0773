#pragma once
// The program's failure model: every failure is an exception derived from
// zonaro::Exception. They are caught in exactly two places (the central
// event-handler report and start-up); nothing else swallows them.
#include <stdexcept>
#include <string>

namespace zonaro {

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) { }
    std::string message() const { return what(); }
};

// A text that is not an integer: "'%s' is not a valid integer value".
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// A failed record-file operation. ErrorCode is the operating system's code
// (errno: 2 for a missing file), 100 for a read beyond the end of the file,
// 103 for an operation on a file that is not open. The code leads the text,
// for those who rely on it; the file, what was done to it and why it failed
// follow in words: "I/O error 2 opening /x/WORLD.DAT: No such file or
// directory". Without a path the text is the code alone.
class EInOutError : public Exception {
public:
    static constexpr int ReadBeyondEnd = 100;
    static constexpr int FileNotOpen = 103;

    explicit EInOutError(int code);
    // reason empty: the system's text for the code.
    EInOutError(int code, const std::string& operation, const std::string& path,
                const std::string& reason = {});
    int errorCode;
    std::string path;  // the file it happened on, when known
};

// A settings write that failed or was refused: "Unable to write to %s",
// followed by ": " and the reason in words; "Unable to read %s: reason" when
// the file that is there cannot be read, for a read as for a write.
class EIniFileException : public Exception {
public:
    using Exception::Exception;
};

// A value that does not fit the type it must be stored in.
class ERangeError : public Exception {
public:
    ERangeError() : Exception("Range check error") { }
};

}  // namespace zonaro
