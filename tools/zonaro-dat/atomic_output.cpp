#include "atomic_output.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "command.h"

namespace zonaro::dat {
namespace {

[[noreturn]] void fail(const std::filesystem::path& path, int error)
{
    throw FileError(path.string(), std::strerror(error));
}

// A new file beside the final one; O_EXCL so that nothing already there is
// ever overwritten. The mode lets the umask decide, as for any new file.
int createTemporary(const std::filesystem::path& final, std::filesystem::path& temporary)
{
    for (int attempt = 0;; ++attempt) {
        std::string name = ".";
        name += final.filename().string();
        name += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        temporary = final;
        temporary.replace_filename(name);
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
            return fd;
        if (errno != EEXIST || attempt >= 100)
            fail(temporary, errno);
    }
}

void writeAll(int fd, const std::filesystem::path& path, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0) {
            if (errno == EINTR)
                continue;
            fail(path, errno);
        }
        done += static_cast<std::size_t>(wrote);
    }
    if (::fsync(fd) != 0)
        fail(path, errno);
}

// Removes the temporaries that are still there when it goes out of scope.
class Temporaries {
public:
    ~Temporaries()
    {
        for (const auto& path : m_paths)
            ::unlink(path.c_str());
    }
    void add(const std::filesystem::path& path)
    {
        if (!path.empty())
            m_paths.push_back(path);
    }
    // A temporary that has become one of the final files.
    void forget(const std::filesystem::path& path) { std::erase(m_paths, path); }

private:
    std::vector<std::filesystem::path> m_paths;
};

// Where a path finally points, following every link on the way.
std::filesystem::path followLinks(const std::filesystem::path& path)
{
    std::error_code error;
    std::filesystem::path target = path;
    for (int hops = 0; std::filesystem::is_symlink(target, error); ++hops) {
        if (hops >= 40)
            fail(path, ELOOP);
        const auto next = std::filesystem::read_symlink(target, error);
        if (error)
            throw FileError(target.string(), error.message());
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return target;
}

// Where a file is to be written: a link is written where it finally points,
// and the link stays. Anything there that is not a regular file (a folder,
// a device, a FIFO) is refused before any file is replaced.
std::filesystem::path writableTarget(const std::filesystem::path& path)
{
    std::error_code error;
    const std::filesystem::path target = followLinks(path);
    const auto status = std::filesystem::status(target, error);
    if (error && status.type() != std::filesystem::file_type::not_found)
        throw FileError(target.string(), error.message());
    if (status.type() != std::filesystem::file_type::not_found &&
        status.type() != std::filesystem::file_type::regular)
        throw FileError(target.string(), "is not a regular file; nothing was replaced");
    return target;
}

std::filesystem::path folderOf(const std::filesystem::path& path)
{
    return path.has_parent_path() ? path.parent_path() : ".";
}

// Every folder that a set of files touches: the output folder and the
// folders that its links lead to, each once, in one order for every run,
// so that two runs that lock them never wait for each other in a circle.
std::vector<int> openFolders(const std::filesystem::path& dir,
                             const std::vector<std::filesystem::path>& finals)
{
    std::vector<std::filesystem::path> paths{dir};
    for (const auto& final : finals)
        paths.push_back(folderOf(final));
    struct Open {
        dev_t device;
        ino_t inode;
        int fd;
    };
    std::vector<Open> folders;
    const auto closeAll = [&] {
        for (const Open& folder : folders)
            ::close(folder.fd);
    };
    for (const auto& path : paths) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        struct stat info { };
        if (fd < 0 || ::fstat(fd, &info) != 0) {
            const int reason = errno;
            if (fd >= 0)
                ::close(fd);
            closeAll();
            fail(path, reason);
        }
        folders.push_back({info.st_dev, info.st_ino, fd});
    }
    std::sort(folders.begin(), folders.end(), [](const Open& a, const Open& b) {
        return std::pair(a.device, a.inode) < std::pair(b.device, b.inode);
    });
    std::vector<int> fds;
    for (std::size_t i = 0; i < folders.size(); ++i) {
        if (i > 0 && folders[i].device == folders[i - 1].device && folders[i].inode == folders[i - 1].inode)
            ::close(folders[i].fd);
        else
            fds.push_back(folders[i].fd);
    }
    return fds;
}

// Advisory locks (flock's how) on the folders that a set of files touches;
// a lock goes with the process, so a run that was killed holds none. The
// folders stay open for as long as the locks are held; on a failure they
// are closed again.
std::vector<int> lockFolders(const std::filesystem::path& dir,
                             const std::vector<std::filesystem::path>& finals, int how)
{
    std::vector<int> fds = openFolders(dir, finals);
    for (const int fd : fds)
        while (::flock(fd, how) != 0)
            if (errno != EINTR) {
                const int reason = errno;
                for (const int open : fds)
                    ::close(open);
                fail(dir, reason);
            }
    return fds;
}

class FolderLocks {
public:
    FolderLocks(const std::filesystem::path& dir, const std::vector<std::filesystem::path>& finals)
        : m_fds(lockFolders(dir, finals, LOCK_EX))
    { }
    ~FolderLocks()
    {
        for (const int fd : m_fds)
            ::close(fd);
    }
    FolderLocks(const FolderLocks&) = delete;
    FolderLocks& operator=(const FolderLocks&) = delete;

private:
    std::vector<int> m_fds;
};

// A hard link to the file that a rename is about to replace, so that the
// rename can be undone; none when there is no file yet.
std::filesystem::path keepOldFile(const std::filesystem::path& final)
{
    if (::access(final.c_str(), F_OK) != 0)
        return {};
    for (int attempt = 0;; ++attempt) {
        std::string name = ".";
        name += final.filename().string();
        name += ".old-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        auto kept = final;
        kept.replace_filename(name);
        if (::link(final.c_str(), kept.c_str()) == 0)
            return kept;
        if (errno != EEXIST || attempt >= 100)
            fail(kept, errno);
    }
}

// Ctrl-C, a hang-up or a service being stopped, held back while the pair is
// written and replaced and its leftovers removed: such a signal ends the tool
// before the first file is replaced or after the last, never between the
// two renames.
class TerminationHeld {
public:
    TerminationHeld()
    {
        sigset_t held;
        sigemptyset(&held);
        for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM})
            sigaddset(&held, signal);
        pthread_sigmask(SIG_BLOCK, &held, &m_previous);
    }
    ~TerminationHeld() { pthread_sigmask(SIG_SETMASK, &m_previous, nullptr); }
    TerminationHeld(const TerminationHeld&) = delete;
    TerminationHeld& operator=(const TerminationHeld&) = delete;

private:
    sigset_t m_previous;
};

// The record of a replacement under way, beside the first file of the set.
// It is in place from before the first rename until the last one is on
// disk, so a run that finds it knows that the run that wrote it was killed
// in between, and which files it may have replaced.
constexpr std::string_view JournalName = ".zonaro-dat.replacing";

struct JournalEntry {
    std::string name;  // as the output folder names it
    std::filesystem::path final;
    std::filesystem::path kept;  // a link to the old file; none when there was none
};

std::filesystem::path journalPath(const std::vector<std::filesystem::path>& finals)
{
    return folderOf(finals.front()) / JournalName;
}

// The entries as NUL-separated fields, three to an entry: names and paths
// can hold any other byte.
std::string journalBytes(const std::vector<JournalEntry>& entries)
{
    std::string bytes;
    for (const JournalEntry& entry : entries)
        for (const std::string& field : {entry.name, entry.final.string(), entry.kept.string()}) {
            bytes += field;
            bytes += '\0';
        }
    return bytes;
}

std::optional<std::vector<JournalEntry>> readJournal(const std::filesystem::path& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT)
            return std::nullopt;
        fail(path, errno);
    }
    std::string bytes;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int reason = errno;
            ::close(fd);
            fail(path, reason);
        }
        if (got == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(got));
        if (bytes.size() > 1 << 20)
            break;
    }
    ::close(fd);
    std::vector<std::string> fields;
    for (std::size_t start = 0; start < bytes.size();) {
        const std::size_t end = bytes.find('\0', start);
        if (end == std::string::npos)
            break;
        fields.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    if (bytes.empty() || bytes.back() != '\0' || fields.size() % 3 != 0)
        throw FileError(path.string(), "is not a record of files being replaced; remove it by hand");
    std::vector<JournalEntry> entries;
    for (std::size_t i = 0; i < fields.size(); i += 3)
        entries.push_back({fields[i], fields[i + 1], fields[i + 2]});
    return entries;
}

void syncFolder(const std::filesystem::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        fail(folder, errno);
    const bool synced = ::fsync(fd) == 0;
    const int reason = errno;
    ::close(fd);
    if (!synced)
        fail(folder, reason);
}

void syncFolders(const std::vector<JournalEntry>& entries)
{
    std::vector<std::filesystem::path> folders;
    for (const JournalEntry& entry : entries)
        if (std::find(folders.begin(), folders.end(), folderOf(entry.final)) == folders.end())
            folders.push_back(folderOf(entry.final));
    for (const auto& folder : folders)
        syncFolder(folder);
}

// Written whole or not at all, like the files themselves.
void writeJournal(const std::filesystem::path& path, const std::vector<JournalEntry>& entries)
{
    std::filesystem::path temporary = path;
    temporary += ".tmp-" + std::to_string(::getpid());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        fail(temporary, errno);
    try {
        writeAll(fd, temporary, journalBytes(entries));
    } catch (...) {
        ::close(fd);
        ::unlink(temporary.c_str());
        throw;
    }
    if (::close(fd) != 0 || ::rename(temporary.c_str(), path.c_str()) != 0) {
        const int reason = errno;
        ::unlink(temporary.c_str());
        fail(path, reason);
    }
    syncFolder(folderOf(path));
}

void removeJournal(const std::filesystem::path& path)
{
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        fail(path, errno);
    syncFolder(folderOf(path));
}

// Every file of the set back as it was before the replacement began: the
// old file where there was one, none where there was none. Safe to repeat
// after being stopped half-way: a link already put back is gone, and one
// whose file was never replaced is the file itself, which rename leaves.
void rollBack(const std::vector<JournalEntry>& entries)
{
    for (const JournalEntry& entry : entries) {
        if (entry.kept.empty()) {
            if (::unlink(entry.final.c_str()) != 0 && errno != ENOENT)
                fail(entry.final, errno);
        } else if (::access(entry.kept.c_str(), F_OK) == 0 &&
                   ::rename(entry.kept.c_str(), entry.final.c_str()) != 0) {
            fail(entry.final, errno);
        }
    }
    syncFolders(entries);
}

// Whether a file of the set is already the new one.
bool replaced(const JournalEntry& entry)
{
    struct stat kept {
    }, final{};
    const bool isThere = ::stat(entry.final.c_str(), &final) == 0;
    if (entry.kept.empty())
        return isThere;
    if (::stat(entry.kept.c_str(), &kept) != 0)
        return false;  // already put back
    return !isThere || kept.st_dev != final.st_dev || kept.st_ino != final.st_ino;
}

bool digitsOnly(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Whether name is a temporary that a run makes beside final:
// ".<final>.tmp-<pid>-<n>" or ".<final>.old-<pid>-<n>".
bool isTemporaryOf(std::string_view name, const std::string& final)
{
    const std::string prefix = "." + final + ".";
    if (!name.starts_with(prefix))
        return false;
    name.remove_prefix(prefix.size());
    if (!name.starts_with("tmp-") && !name.starts_with("old-"))
        return false;
    name.remove_prefix(4);
    const std::size_t dash = name.find('-');
    return dash != std::string_view::npos && digitsOnly(name.substr(0, dash)) &&
        digitsOnly(name.substr(dash + 1));
}

// Under the locks: a replacement that a killed run left half done is rolled
// back, and the temporaries of killed runs are removed.
void settleLocked(const std::filesystem::path& dir, const std::vector<std::filesystem::path>& finals)
{
    const std::filesystem::path journal = journalPath(finals);
    if (const auto entries = readJournal(journal)) {
        std::vector<std::string> putBack;
        for (const JournalEntry& entry : *entries)
            if (replaced(entry))
                putBack.push_back(entry.name);
        rollBack(*entries);
        removeJournal(journal);
        if (!putBack.empty()) {
            std::string names;
            for (const std::string& name : putBack)
                names += (names.empty() ? "" : ", ") + name;
            std::printf("%s: a run that was replacing the files here was stopped half-way; the old %s "
                        "put back\n",
                        dir.string().c_str(), (names + (putBack.size() == 1 ? " is" : " are")).c_str());
        }
    }
    std::vector<std::filesystem::path> folders;
    for (const auto& final : finals)
        if (std::find(folders.begin(), folders.end(), folderOf(final)) == folders.end())
            folders.push_back(folderOf(final));
    const std::string journalTemporary = std::string(JournalName) + ".tmp-";
    for (const auto& folder : folders) {
        std::error_code error;
        for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
            const std::string name = item.path().filename().string();
            const bool stray = std::any_of(finals.begin(), finals.end(),
                                           [&](const auto& final) {
                                               return folderOf(final) == folder &&
                                                   isTemporaryOf(name, final.filename().string());
                                           }) ||
                (name.starts_with(journalTemporary) && digitsOnly(name.substr(journalTemporary.size())));
            if (stray && ::unlink(item.path().c_str()) != 0 && errno != ENOENT)
                fail(item.path(), errno);
        }
        if (error)
            throw FileError(folder.string(), error.message());
    }
}

std::vector<std::filesystem::path> finalsOf(const std::filesystem::path& dir,
                                            const std::vector<std::string>& names)
{
    std::vector<std::filesystem::path> finals;
    for (const std::string& name : names)
        finals.push_back(writableTarget(dir / name));
    return finals;
}

}  // namespace

void settleOutputFolder(const std::filesystem::path& dir, const std::vector<std::string>& names)
{
    std::error_code error;
    if (!std::filesystem::is_directory(dir, error) || names.empty())
        return;
    const auto finals = finalsOf(dir, names);
    const FolderLocks locks(dir, finals);
    settleLocked(dir, finals);
}

OutputReadLock::OutputReadLock(const std::filesystem::path& dir, const std::vector<std::string>& names)
{
    std::vector<std::filesystem::path> finals;
    for (const std::string& name : names)
        finals.push_back(followLinks(dir / name));
    m_folders = lockFolders(dir, finals, LOCK_SH);
}

OutputReadLock::~OutputReadLock()
{
    for (const int fd : m_folders)
        ::close(fd);
}

std::optional<MixedSet> interruptedReplacement(const std::filesystem::path& dir,
                                               const std::vector<std::string>& names)
{
    std::vector<std::filesystem::path> finals;
    for (const std::string& name : names)
        finals.push_back(followLinks(dir / name));
    if (finals.empty())
        return std::nullopt;
    const auto entries = readJournal(journalPath(finals));
    if (!entries)
        return std::nullopt;
    // Only the named files count: a run may replace others beside them (the
    // record of the last fit) that make no pair with them.
    MixedSet set;
    for (const JournalEntry& entry : *entries)
        if (std::find(names.begin(), names.end(), entry.name) != names.end())
            (replaced(entry) ? set.replaced : set.notReplaced).push_back(entry.name);
    if (set.replaced.empty() || set.notReplaced.empty())
        return std::nullopt;
    return set;
}

void writeFilesAtomically(const std::filesystem::path& dir, const std::vector<OutputFile>& files)
{
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error)
        throw FileError(dir.string(), error.message());
    if (files.empty())
        return;

    std::vector<std::string> names;
    for (const OutputFile& file : files)
        names.push_back(file.name);
    const std::vector<std::filesystem::path> finals = finalsOf(dir, names);
    // Taken before the signals are held: a run that waits here for another
    // one can still be stopped.
    const FolderLocks locks(dir, finals);
    settleLocked(dir, finals);

    // Released last, once the temporaries are gone.
    const TerminationHeld held;
    Temporaries temporaries;
    std::vector<std::filesystem::path> written;
    for (const auto& final : finals) {
        const OutputFile& file = files[written.size()];
        std::filesystem::path temporary;
        const int fd = createTemporary(final, temporary);
        temporaries.add(temporary);
        try {
            writeAll(fd, temporary, file.bytes);
        } catch (...) {
            ::close(fd);
            throw;
        }
        if (::close(fd) != 0)
            fail(temporary, errno);
        written.push_back(temporary);
    }

    // Every old file is kept under a second name before the first is
    // replaced, and the journal names them all: whatever moment a run is
    // killed at, the next one can put the old set back whole.
    std::vector<JournalEntry> entries;
    std::vector<std::filesystem::path> keptFiles;
    for (std::size_t i = 0; i < finals.size(); ++i) {
        const std::filesystem::path kept = keepOldFile(finals[i]);
        temporaries.add(kept);
        keptFiles.push_back(kept);
        entries.push_back({names[i], std::filesystem::absolute(finals[i]),
                           kept.empty() ? kept : std::filesystem::absolute(kept)});
    }
    const std::filesystem::path journal = journalPath(finals);
    writeJournal(journal, entries);

    // The files are replaced one after the other; should a later rename
    // fail, the earlier ones are undone, so that the set stays the old one.
    for (std::size_t i = 0; i < finals.size(); ++i) {
        if (::rename(written[i].c_str(), finals[i].c_str()) == 0)
            continue;
        const int reason = errno;
        try {
            rollBack(entries);
            removeJournal(journal);
        } catch (...) {
            // The journal stays, and the kept files with it, for the next
            // run to finish putting the set back.
            for (const auto& kept : keptFiles)
                temporaries.forget(kept);
            throw;
        }
        fail(finals[i], reason);
    }
    for (const auto& path : written)
        temporaries.forget(path);
    // The set is the new one once the renames are on disk and the journal
    // is gone; the kept old files go last.
    syncFolders(entries);
    removeJournal(journal);
}

}  // namespace zonaro::dat
