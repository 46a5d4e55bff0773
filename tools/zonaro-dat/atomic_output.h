#pragma once
// Output files that appear whole or not at all.
#include <filesystem>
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
void writeFilesAtomically(const std::filesystem::path& dir, const std::vector<OutputFile>& files);

}  // namespace zonaro::dat
