#pragma once
// Output files that appear whole or not at all.
#include <filesystem>
#include <string>
#include <vector>

namespace zonaro::dat {

struct OutputFile {
    std::string name;   // inside the output folder
    std::string bytes;
};

// Writes each file to a temporary file in dir and renames them into place
// only once all of them are written and flushed to disk. On a failure the
// temporaries are removed, nothing in dir has changed, and FileError is
// raised. dir is created when it does not exist.
void WriteFilesAtomically(const std::filesystem::path& dir, const std::vector<OutputFile>& files);

} // namespace zonaro::dat
