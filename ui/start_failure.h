#pragma once
// What a person can do when the program cannot start.
#include <QString>

#include <exception>
#include <string>

namespace zonaro {

// For an error on one of the place lists (WORLD.DAT, USA.DAT in exeDir):
// how to get them back where this program lives (the package, a make
// install, a build folder). Empty for any other error.
QString startFailureAdvice(const std::exception& error, const std::string& exeDir);

}  // namespace zonaro
