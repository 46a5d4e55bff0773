#pragma once
// The data files from a checked place list: shared by build, which takes the
// list's offsets and rules, and refresh, which fits them first.
#include <string>
#include <vector>

#include "atomic_output.h"
#include "source_csv.h"

namespace zonaro::dat {

// Sorts, refuses equal pairs, and replaces OUTDIR's USA.DAT and WORLD.DAT
// together, and after them the files in alongside; returns the exit code.
// Faults are reported on stderr and leave the folder untouched.
int buildDataFiles(SourceList list, const std::string& sourcePath, const std::string& outDir,
                   std::vector<OutputFile> alongside = {});

// The names of the data files, in the order they are replaced.
std::vector<std::string> dataFileNames();

// Every file that build and refresh replace in an output folder: the data
// files, written through links and only over data files, and the record of
// the last fit, a file of its own in the folder.
const OutputSet& outputFiles();

}  // namespace zonaro::dat
