// Preloaded into zonaro-dat by a test: the tool is sent SIGTERM right after
// its first successful rename onto a data file, the moment at which a
// Ctrl-C or a service stop would leave one file of the pair replaced and
// the other not.
#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

extern "C" int rename(const char* from, const char* to)
{
    using Rename = int (*)(const char*, const char*);
    static const auto realRename = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
    static bool sent = false;
    const int result = realRename(from, to);
    const char* name = std::strrchr(to, '/');
    name = name ? name + 1 : to;
    if (result == 0 && !sent && (std::strcmp(name, "USA.DAT") == 0 || std::strcmp(name, "WORLD.DAT") == 0)) {
        sent = true;
        ::kill(::getpid(), SIGTERM);
    }
    return result;
}
