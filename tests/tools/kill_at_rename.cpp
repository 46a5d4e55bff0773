// Preloaded into zonaro-dat by a test: the tool is killed with SIGKILL,
// which no program can hold back or clean up after, at its
// ZONARO_KILL_AT_RENAME-th call of rename: just after that rename succeeded,
// or, with ZONARO_KILL_BEFORE set, just before it.
#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>

extern "C" int rename(const char* from, const char* to)
{
    using Rename = int (*)(const char*, const char*);
    static const auto realRename = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
    static const char* const at = std::getenv("ZONARO_KILL_AT_RENAME");
    static const int killAt = at ? std::atoi(at) : 0;
    static const bool before = std::getenv("ZONARO_KILL_BEFORE") != nullptr;
    static int calls = 0;
    const bool now = ++calls == killAt;
    if (now && before)
        ::kill(::getpid(), SIGKILL);
    const int result = realRename(from, to);
    if (now && result == 0)
        ::kill(::getpid(), SIGKILL);
    return result;
}
