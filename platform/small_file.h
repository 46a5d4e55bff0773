#pragma once
// Reading a small file whole without trusting it: only a regular file is
// read, it is opened without blocking (a FIFO in its place does not wait for
// a writer), and no more than a limit is ever read or allocated (a link to
// /dev/zero, a sparse file of gigabytes).
#include <cstddef>
#include <string>

namespace zonaro {

// An open descriptor that closes itself.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) { }
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }
    // Closes now; false when closing reports an error (a write that did not
    // reach the disk).
    bool close();

private:
    int m_fd;
};

struct SmallFile {
    enum class Outcome { Read, Missing, NotRegular, TooLarge, Failed };
    Outcome outcome = Outcome::Failed;
    std::string bytes;  // with Read
    int error = 0;  // the system's error code, with Missing and Failed
};

// Whether a link in the file's own place is followed. A file that the
// program keeps in a folder of its own is read with NoFollow: a link there is
// NotRegular, however real the file it leads to.
enum class LinkPolicy { Follow, NoFollow };

// Missing is a path that names nothing (ENOENT, or ENOTDIR for a file where
// a folder should be).
SmallFile readSmallFile(const std::string& path, std::size_t maxBytes, LinkPolicy links = LinkPolicy::Follow);

}  // namespace zonaro
