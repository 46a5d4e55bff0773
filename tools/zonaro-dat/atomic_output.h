#pragma once
// Output files that appear whole or not at all.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zonaro::dat {

struct OutputFile {
    std::string name;  // inside the output folder
    std::string bytes;
};

// Writes each file to a temporary file beside its final place and renames
// them into place only once all of them are written and flushed to disk; a
// program that has the old files open keeps reading them. A final name that
// is a link is written where the link points; one that is a folder or
// anything else but a regular file is refused before anything is replaced.
// On a failure, a rename too, the temporaries are removed, the files that
// were already replaced get their old contents back, and FileError is
// raised: the set is replaced whole or not at all. dir is created when it
// does not exist.
//
// Runs that write into one folder at once take turns (an advisory lock on
// each folder written to), and each first settles what earlier runs that
// were killed left behind (see settleOutputFolder).
void writeFilesAtomically(const std::filesystem::path& dir, const std::vector<OutputFile>& files);

// What a run that was killed while writing the files names into dir left
// is put right: a set it had begun to replace gets its old files back, and
// its temporaries are removed. Nothing to do when dir does not exist.
void settleOutputFolder(const std::filesystem::path& dir, const std::vector<std::string>& names);

// Held while the files names in dir are read, so that a run that is
// replacing them finishes first and none starts meanwhile.
class OutputReadLock {
public:
    OutputReadLock(const std::filesystem::path& dir, const std::vector<std::string>& names);
    ~OutputReadLock();
    OutputReadLock(const OutputReadLock&) = delete;
    OutputReadLock& operator=(const OutputReadLock&) = delete;

private:
    std::vector<int> m_folders;
};

// When a run that was killed while replacing the files names in dir left
// some of them replaced and some not: the names of the new files and of the
// old ones, which do not belong together. Nothing otherwise. Asked under an
// OutputReadLock.
struct MixedSet {
    std::vector<std::string> replaced, notReplaced;
};
std::optional<MixedSet> interruptedReplacement(const std::filesystem::path& dir,
                                               const std::vector<std::string>& names);

}  // namespace zonaro::dat
