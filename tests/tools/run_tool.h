#pragma once
// Runs the real build/zonaro-dat and collects what it said.
#include <string>
#include <vector>

namespace zonaro::test {

struct ToolResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// The binary in ZONARO_BUILD_DIR.
std::string zonaroDatPath();
// stdoutPath: where its standard output goes instead of being collected
// (out is then empty).
ToolResult runZonaroDat(const std::vector<std::string>& arguments, const std::string& stdoutPath = "");

}  // namespace zonaro::test
