#pragma once
// Typed record files: a file read read-only in units of fixed-size records.
#include <cstddef>
#include <cstdint>
#include <string>

namespace zonaro {

class RecordFile {
public:
    RecordFile() = default;
    ~RecordFile();  // closes without raising
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Opens read-only, without waiting. Raises EInOutError with errno (2
    // when missing, 21 for a folder, 22 for anything else that is not a
    // regular file: a FIFO, a device, a socket).
    void open(const std::string& path, std::size_t recordSize);
    // Raises EInOutError on failure (103 when not open).
    void close();
    bool isOpen() const { return m_fd >= 0; }

    // Positions at the record with this 0-based index. Positioning past the
    // end succeeds; false when the file is not open or the system refuses
    // the position. Raises nothing.
    bool seek(int64_t recordIndex) noexcept;
    // Reads exactly one record at the current position into buffer
    // (recordSize bytes). Raises EInOutError: 100 when fewer bytes remain,
    // errno on failure, 103 when not open.
    void read(void* buffer);
    // Number of whole records, without disturbing the position. Raises
    // EInOutError on failure.
    int64_t sizeInRecords() const;

    const std::string& path() const { return m_path; }

private:
    int m_fd = -1;
    std::size_t m_recordSize = 0;
    int64_t m_position = 0;  // index of the record the next read reads, for reports
    std::string m_path;
};

}  // namespace zonaro
