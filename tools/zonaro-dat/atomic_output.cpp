#include "atomic_output.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "command.h"
#include "platform/small_file.h"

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

std::filesystem::path folderOf(const std::filesystem::path& path)
{
    return path.has_parent_path() ? path.parent_path() : ".";
}

// Where a file of the set is: where its link leads for a kind that is
// written through links, the name in the folder for any other.
std::filesystem::path finalOf(const std::filesystem::path& dir, const OutputKind& kind)
{
    return kind.throughLink ? followLinks(dir / kind.name) : dir / kind.name;
}

enum class Found { Nothing, Regular, Other };

// What is at path itself, a link not followed.
Found lookAt(const std::filesystem::path& path)
{
    struct stat info { };
    if (::lstat(path.c_str(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return Found::Nothing;
        fail(path, errno);
    }
    return S_ISREG(info.st_mode) ? Found::Regular : Found::Other;
}

const OutputKind* kindNamed(const OutputSet& set, std::string_view name)
{
    for (const OutputKind& kind : set)
        if (kind.name == name)
            return &kind;
    return nullptr;
}

// Where a file is to be written: a link is written where it finally points
// when its kind allows it, and the link stays. Anything there that is not a
// regular file (a folder, a device, a FIFO, a link where none is followed)
// is refused before any file is replaced.
std::filesystem::path writableTarget(const std::filesystem::path& dir, const OutputKind& kind)
{
    const std::filesystem::path target = finalOf(dir, kind);
    if (lookAt(target) == Found::Other)
        throw FileError(target.string(),
                        kind.throughLink ? "is not a regular file; nothing was replaced"
                                         : "is not a regular file of its own (a link, a folder or a device); "
                                           "nothing was replaced");
    return target;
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

// The record of a replacement under way, in the output folder. It is in
// place from before the first rename until the last one is on disk, so a
// run that finds it knows that the run that wrote it was killed in between,
// and which files it may have replaced. It names each file by its name in
// the output folder and the old file's kept copy by its name beside it, and
// never by a path: the folder may have been moved since.
constexpr std::string_view JournalName = ".zonaro-dat.replacing";
constexpr std::string_view JournalHeader = "zonaro-dat replacing 2";
constexpr std::size_t MaxJournalBytes = 64 * 1024;

struct JournalEntry {
    std::string name;  // one of the set's
    std::string kept;  // the kept old file's name beside it; empty when there was none
};

// A journal entry as found on disk.
struct Replacement {
    std::string name;
    std::filesystem::path final;
    std::filesystem::path kept;  // a link to the old file; none when there was none
};

// The header and the entries as NUL-separated fields, two to an entry.
std::string journalBytes(const std::vector<JournalEntry>& entries)
{
    std::string bytes(JournalHeader);
    bytes += '\0';
    for (const JournalEntry& entry : entries)
        for (const std::string& field : {entry.name, entry.kept}) {
            bytes += field;
            bytes += '\0';
        }
    return bytes;
}

// A name read from a file, fit to be shown: control bytes written out, and
// no longer than a line.
std::string shownField(std::string_view field)
{
    std::string shown;
    for (const char c : field.substr(0, 60)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            shown += escaped;
        } else {
            shown += c;
        }
    }
    return "\"" + shown + (field.size() > 60 ? "...\"" : "\"");
}

FileError refusedJournal(const std::filesystem::path& path, const std::string& what)
{
    return FileError(path.string(),
                     what + "; nothing was changed (once the files here are as they should be, remove it)");
}

std::optional<std::vector<JournalEntry>> readJournal(const std::filesystem::path& path)
{
    SmallFile file = readSmallFile(path.string(), MaxJournalBytes, LinkPolicy::NoFollow);
    switch (file.outcome) {
    case SmallFile::Outcome::Read:
        break;
    case SmallFile::Outcome::Missing:
        return std::nullopt;
    case SmallFile::Outcome::NotRegular:
        throw refusedJournal(path, "is not a regular file of its own (a link, a folder or a device)");
    case SmallFile::Outcome::TooLarge:
        throw refusedJournal(path, "is larger than a record of files being replaced can be");
    case SmallFile::Outcome::Failed:
        fail(path, file.error);
    }
    const std::string& bytes = file.bytes;
    std::vector<std::string> fields;
    for (std::size_t start = 0; start < bytes.size();) {
        const std::size_t end = bytes.find('\0', start);
        if (end == std::string::npos)
            break;
        fields.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    if (bytes.empty() || bytes.back() != '\0' || fields.front() != JournalHeader || fields.size() % 2 != 1)
        throw refusedJournal(path, "is not a record of files being replaced by this tool");
    std::vector<JournalEntry> entries;
    for (std::size_t i = 1; i < fields.size(); i += 2)
        entries.push_back({fields[i], fields[i + 1]});
    return entries;
}

bool digitsOnly(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Whether name is one that a run gives a file beside final:
// ".<final>.<kind>-<pid>-<n>", where kind is "tmp" or "old".
bool isNameBeside(std::string_view name, const std::string& final, std::string_view kind)
{
    const std::string prefix = "." + final + "." + std::string(kind) + "-";
    if (!name.starts_with(prefix))
        return false;
    name.remove_prefix(prefix.size());
    const std::size_t dash = name.find('-');
    return dash != std::string_view::npos && digitsOnly(name.substr(0, dash)) &&
        digitsOnly(name.substr(dash + 1));
}

bool isTemporaryOf(std::string_view name, const std::string& final)
{
    return isNameBeside(name, final, "tmp") || isNameBeside(name, final, "old");
}

bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b)
{
    struct stat first {
    }, second{};
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
        first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// The journal's entries as the files they name in dir, once every one of
// them has been found to be one that settling may touch: a file of the set,
// named once, with a kept copy by a name a run gives one, each a regular file
// where there is one, and of its kind wherever settling would remove or
// replace it or put it in place. Raises FileError, before anything is
// changed, for the first that is not.
std::vector<Replacement> admitJournal(const std::filesystem::path& dir, const std::filesystem::path& journal,
                                      const std::vector<JournalEntry>& entries, const OutputSet& set)
{
    std::vector<Replacement> admitted;
    for (const JournalEntry& entry : entries) {
        const OutputKind* kind = kindNamed(set, entry.name);
        if (kind == nullptr)
            throw refusedJournal(journal,
                                 "it names " + shownField(entry.name) +
                                     ", which is not one of the files replaced here");
        if (std::any_of(admitted.begin(), admitted.end(),
                        [&](const Replacement& earlier) { return earlier.name == entry.name; }))
            throw refusedJournal(journal, "it names " + entry.name + " twice");
        const std::filesystem::path final = finalOf(dir, *kind);
        if (!entry.kept.empty() && !isNameBeside(entry.kept, final.filename().string(), "old"))
            throw refusedJournal(journal,
                                 "it names " + shownField(entry.kept) + " as the old " + entry.name +
                                     ", which is not a name this tool gives the old file");
        const std::filesystem::path kept =
            entry.kept.empty() ? std::filesystem::path() : folderOf(final) / entry.kept;
        const Found atFinal = lookAt(final);
        const Found atKept = kept.empty() ? Found::Nothing : lookAt(kept);
        for (const auto& [path, found] : {std::pair{final, atFinal}, std::pair{kept, atKept}})
            if (found == Found::Other)
                throw refusedJournal(journal, "it names " + path.string() + ", which is not a regular file");
        const bool finalGoes =
            atFinal == Found::Regular && (atKept == Found::Nothing ? kept.empty() : !sameFile(final, kept));
        if (kind->fault) {
            for (const auto& [path, touched] :
                 {std::pair{final, finalGoes}, std::pair{kept, atKept == Found::Regular}})
                if (touched)
                    if (const auto fault = kind->fault(path))
                        throw refusedJournal(journal, "it names " + path.string() + ", which " + *fault);
        }
        admitted.push_back({entry.name, final, kept});
    }
    return admitted;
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

void syncFolders(const std::vector<Replacement>& replacements)
{
    std::vector<std::filesystem::path> folders;
    for (const Replacement& replacement : replacements)
        if (std::find(folders.begin(), folders.end(), folderOf(replacement.final)) == folders.end())
            folders.push_back(folderOf(replacement.final));
    for (const auto& folder : folders)
        syncFolder(folder);
}

// Written whole or not at all, like the files themselves, and through a
// temporary that is made new (a name that is already taken, a link too, is
// passed over).
void writeJournal(const std::filesystem::path& dir, const std::vector<JournalEntry>& entries)
{
    const std::filesystem::path path = dir / JournalName;
    std::filesystem::path temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        temporary = path;
        temporary += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && (errno != EEXIST || attempt >= 100))
            fail(temporary, errno);
    }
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
    syncFolder(dir);
}

void removeJournal(const std::filesystem::path& dir)
{
    const std::filesystem::path path = dir / JournalName;
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        fail(path, errno);
    syncFolder(dir);
}

// Every file of the set back as it was before the replacement began: the
// old file where there was one, none where there was none. Safe to repeat
// after being stopped half-way: a link already put back is gone, and one
// whose file was never replaced is the file itself, which rename leaves.
void rollBack(const std::vector<Replacement>& replacements)
{
    for (const Replacement& replacement : replacements) {
        if (replacement.kept.empty()) {
            if (::unlink(replacement.final.c_str()) != 0 && errno != ENOENT)
                fail(replacement.final, errno);
        } else if (::access(replacement.kept.c_str(), F_OK) == 0 &&
                   ::rename(replacement.kept.c_str(), replacement.final.c_str()) != 0) {
            fail(replacement.final, errno);
        }
    }
    syncFolders(replacements);
}

// Whether a file of the set is already the new one.
bool replaced(const Replacement& replacement)
{
    struct stat kept {
    }, final{};
    const bool isThere = ::stat(replacement.final.c_str(), &final) == 0;
    if (replacement.kept.empty())
        return isThere;
    if (::stat(replacement.kept.c_str(), &kept) != 0)
        return false;  // already put back
    return !isThere || kept.st_dev != final.st_dev || kept.st_ino != final.st_ino;
}

std::vector<std::filesystem::path> finalsOf(const std::filesystem::path& dir, const OutputSet& set)
{
    std::vector<std::filesystem::path> finals;
    for (const OutputKind& kind : set)
        finals.push_back(finalOf(dir, kind));
    return finals;
}

// A leftover that is not a regular file is no temporary of ours, whatever
// its name: it is named once and left as it is.
void reportStrangeLeftover(const std::filesystem::path& path)
{
    static std::vector<std::filesystem::path> reported;
    if (std::find(reported.begin(), reported.end(), path) != reported.end())
        return;
    reported.push_back(path);
    std::fflush(stdout);
    std::fprintf(stderr,
                 "zonaro-dat: %s: left as it is: it has the name of a temporary file of an interrupted run, "
                 "but it is not a regular file\n",
                 path.string().c_str());
}

// Under the locks: a replacement that a killed run left half done is rolled
// back, and the temporaries of killed runs are removed.
void settleLocked(const std::filesystem::path& dir, const OutputSet& set,
                  const std::vector<std::filesystem::path>& finals)
{
    const std::filesystem::path journal = dir / JournalName;
    if (const auto entries = readJournal(journal)) {
        const std::vector<Replacement> replacements = admitJournal(dir, journal, *entries, set);
        std::vector<std::string> putBack;
        for (const Replacement& replacement : replacements)
            if (replaced(replacement))
                putBack.push_back(replacement.name);
        rollBack(replacements);
        removeJournal(dir);
        if (!putBack.empty()) {
            std::string names;
            for (const std::string& name : putBack)
                names += (names.empty() ? "" : ", ") + name;
            std::printf("%s: a run that was replacing the files here was stopped half-way; the old %s "
                        "put back\n",
                        dir.string().c_str(), (names + (putBack.size() == 1 ? " is" : " are")).c_str());
        }
    }
    std::vector<std::filesystem::path> folders{dir};
    for (const auto& final : finals)
        if (std::find(folders.begin(), folders.end(), folderOf(final)) == folders.end())
            folders.push_back(folderOf(final));
    const std::string journalTemporary = std::string(JournalName) + ".tmp-";
    for (const auto& folder : folders) {
        std::error_code error;
        for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
            const std::string name = item.path().filename().string();
            const auto isOurs = [&](const std::filesystem::path& final) {
                return folderOf(final) == folder && isTemporaryOf(name, final.filename().string());
            };
            std::string_view rest = name;
            const bool journalStray = folder == dir && rest.starts_with(journalTemporary) && [&] {
                rest.remove_prefix(journalTemporary.size());
                const std::size_t dash = rest.find('-');
                return dash == std::string_view::npos
                    ? digitsOnly(rest)
                    : digitsOnly(rest.substr(0, dash)) && digitsOnly(rest.substr(dash + 1));
            }();
            if (!journalStray && std::none_of(finals.begin(), finals.end(), isOurs))
                continue;
            if (lookAt(item.path()) == Found::Other)
                reportStrangeLeftover(item.path());
            else if (::unlink(item.path().c_str()) != 0 && errno != ENOENT)
                fail(item.path(), errno);
        }
        if (error)
            throw FileError(folder.string(), error.message());
    }
}

}  // namespace

void settleOutputFolder(const std::filesystem::path& dir, const OutputSet& set)
{
    std::error_code error;
    if (!std::filesystem::is_directory(dir, error) || set.empty())
        return;
    const auto finals = finalsOf(dir, set);
    const FolderLocks locks(dir, finals);
    settleLocked(dir, set, finals);
}

OutputReadLock::OutputReadLock(const std::filesystem::path& dir, const OutputSet& set)
    : m_folders(lockFolders(dir, finalsOf(dir, set), LOCK_SH))
{ }

OutputReadLock::~OutputReadLock()
{
    for (const int fd : m_folders)
        ::close(fd);
}

std::optional<MixedSet> interruptedReplacement(const std::filesystem::path& dir, const OutputSet& set,
                                               const std::vector<std::string>& names)
{
    const std::filesystem::path journal = dir / JournalName;
    const auto entries = readJournal(journal);
    if (!entries)
        return std::nullopt;
    // Only the named files count: a run may replace others beside them (the
    // record of the last fit) that make no pair with them.
    MixedSet mixed;
    for (const Replacement& replacement : admitJournal(dir, journal, *entries, set))
        if (std::find(names.begin(), names.end(), replacement.name) != names.end())
            (replaced(replacement) ? mixed.replaced : mixed.notReplaced).push_back(replacement.name);
    if (mixed.replaced.empty() || mixed.notReplaced.empty())
        return std::nullopt;
    return mixed;
}

void writeFilesAtomically(const std::filesystem::path& dir, const std::vector<OutputFile>& files,
                          const OutputSet& set, bool force)
{
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error)
        throw FileError(dir.string(), error.message());
    if (files.empty())
        return;

    // Taken before the signals are held: a run that waits here for another
    // one can still be stopped.
    const std::vector<std::filesystem::path> lockedFinals = finalsOf(dir, set);
    const FolderLocks locks(dir, lockedFinals);
    settleLocked(dir, set, lockedFinals);

    std::vector<std::filesystem::path> finals;
    for (const OutputFile& file : files) {
        const OutputKind* kind = kindNamed(set, file.name);
        if (kind == nullptr)
            throw std::logic_error(file.name + " is not one of the files of its output folder");
        finals.push_back(writableTarget(dir, *kind));
        if (kind->fault && !force && lookAt(finals.back()) == Found::Regular)
            if (const auto fault = kind->fault(finals.back()))
                throw FileError(finals.back().string(),
                                *fault + "; nothing was replaced (--force replaces it all the same)");
    }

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
    std::vector<Replacement> replacements;
    std::vector<std::filesystem::path> keptFiles;
    for (std::size_t i = 0; i < finals.size(); ++i) {
        const std::filesystem::path kept = keepOldFile(finals[i]);
        temporaries.add(kept);
        keptFiles.push_back(kept);
        entries.push_back({files[i].name, kept.filename().string()});
        replacements.push_back({files[i].name, finals[i], kept});
    }
    writeJournal(dir, entries);

    // The files are replaced one after the other; should a later rename
    // fail, the earlier ones are undone, so that the set stays the old one.
    for (std::size_t i = 0; i < finals.size(); ++i) {
        if (::rename(written[i].c_str(), finals[i].c_str()) == 0)
            continue;
        const int reason = errno;
        try {
            rollBack(replacements);
            removeJournal(dir);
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
    syncFolders(replacements);
    removeJournal(dir);
}

}  // namespace zonaro::dat
