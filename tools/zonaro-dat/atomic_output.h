#pragma once
// Output files that appear whole or not at all.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zonaro::dat {

// One file that runs replace in an output folder.
struct OutputKind {
    std::string name;  // inside the output folder
    // A link in its place is written where it leads, and the link stays;
    // otherwise the file is only ever written, read back or removed as a
    // regular file of its own in the folder.
    bool throughLink = false;
    // Why a file found where this one goes is none of its kind (so that it
    // is neither replaced nor removed); nothing when it is one, or when no
    // such judgement is made.
    std::function<std::optional<std::string>(const std::filesystem::path&)> fault;
};
// Every file that runs may replace in one output folder.
using OutputSet = std::vector<OutputKind>;

struct OutputFile {
    std::string name;  // one of the set's
    std::string bytes;
};

// Writes each file to a temporary file beside its final place and renames
// them into place only once all of them are written and flushed to disk; a
// program that has the old files open keeps reading them. A final name that
// is a link is written where the link points when its kind allows it, and
// refused otherwise; one that is a folder or anything else but a regular
// file is refused before anything is replaced, and so is a file that its
// kind does not recognise unless force is set. On a failure, a rename too,
// the temporaries are removed, the files that were already replaced get
// their old contents back, and FileError is raised: the set is replaced
// whole or not at all. dir is created when it does not exist.
//
// Runs that write into one folder at once take turns (an advisory lock on
// each folder written to), and each first settles what earlier runs that
// were killed left behind (see settleOutputFolder).
void writeFilesAtomically(const std::filesystem::path& dir, const std::vector<OutputFile>& files,
                          const OutputSet& set, bool force = false);

// What a run that was killed while writing set's files into dir left is
// put right: a replacement it had begun gets the old files back, and its
// temporaries are removed. The record of the replacement names files only
// by their names in dir, so this works wherever dir has been moved; a
// record that names anything but set's files and their kept copies, or a
// file there that is not of its kind, is refused (FileError) and nothing is
// changed. A leftover that is not a regular file is named on stderr and left
// alone. Nothing to do when dir does not exist.
void settleOutputFolder(const std::filesystem::path& dir, const OutputSet& set);

// Held while set's files in dir are read, so that a run that is replacing
// them finishes first and none starts meanwhile.
class OutputReadLock {
public:
    OutputReadLock(const std::filesystem::path& dir, const OutputSet& set);
    ~OutputReadLock();
    OutputReadLock(const OutputReadLock&) = delete;
    OutputReadLock& operator=(const OutputReadLock&) = delete;

private:
    std::vector<int> m_folders;
};

// When a run that was killed while replacing the files names in dir left
// some of them replaced and some not: the names of the new files and of the
// old ones, which do not belong together. Nothing otherwise. Asked under an
// OutputReadLock; raises FileError for a record of a replacement that
// settling would refuse.
struct MixedSet {
    std::vector<std::string> replaced, notReplaced;
};
std::optional<MixedSet> interruptedReplacement(const std::filesystem::path& dir, const OutputSet& set,
                                               const std::vector<std::string>& names);

}  // namespace zonaro::dat
