#include "ui/fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <fontconfig/fontconfig.h>

#include <sched.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace zonaro {

namespace {

std::mutex preloadMutex;
std::condition_variable preloadChanged;

void finishFontconfigPreload();

// Under preloadMutex.
bool fontconfigLoaded = false;
bool fillRequested = false;
bool fillUnderWay = false;
bool preloadEnding = false;

// The preload's thread, under preloadMutex. The program may also end by
// exit() from inside the message loop, which Qt calls when the connection
// to the display breaks (an X server that stops): the owners' ends below
// never run then, and a thread left to join would abort the program on its
// way out instead of letting it end with exit()'s code. By the time this
// ends, the statics Qt made since the program began are gone: a thread
// still filling Qt's font database (the first moments of a start) is left
// to the process's end rather than waited for.
struct PreloadThread {
    std::thread thread;
    ~PreloadThread()
    {
        bool filling = false;
        {
            const std::lock_guard lock(preloadMutex);
            filling = fillUnderWay;
        }
        if (filling && thread.joinable())
            thread.detach();
        else
            finishFontconfigPreload();
    }
} preload;

void waitForFontconfig()
{
    std::unique_lock lock(preloadMutex);
    preloadChanged.wait(lock, [] { return fontconfigLoaded || !preload.thread.joinable(); });
}

void finishFontconfigPreload()
{
    std::thread ending;
    {
        const std::lock_guard lock(preloadMutex);
        preloadEnding = true;
        ending = std::move(preload.thread);
    }
    preloadChanged.notify_all();
    // Joined without the lock, which the thread takes once more on its way
    // out.
    if (ending.joinable())
        ending.join();
}

// Moves the calling thread off the given processor when the process may
// run on others. The scheduler starts a new thread on its parent's processor
// and leaves it there until a balancing pass some milliseconds later; until
// then the two take turns on one processor, and the user-interface thread's
// own start-up work waits half the time.
void leaveProcessor(int cpu)
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (cpu < 0 || sched_getaffinity(0, sizeof allowed, &allowed) != 0 || !CPU_ISSET(cpu, &allowed) ||
        CPU_COUNT(&allowed) < 2)
        return;
    CPU_CLR(cpu, &allowed);
    // Where it fails the thread only stays where it is.
    (void)sched_setaffinity(0, sizeof allowed, &allowed);
}

}  // namespace

FontconfigPreload::FontconfigPreload()
{
    const std::lock_guard lock(preloadMutex);
    if (preload.thread.joinable())
        return;
    fontconfigLoaded = false;
    fillRequested = false;
    preloadEnding = false;
    preload.thread = std::thread([parentCpu = sched_getcpu()] {
        leaveProcessor(parentCpu);
        // Fontconfig's own initialisation is safe against a concurrent first
        // use; the result becomes the current configuration that Qt's font
        // database then finds ready.
        FcInit();
        std::unique_lock lock(preloadMutex);
        fontconfigLoaded = true;
        preloadChanged.notify_all();
        preloadChanged.wait(lock, [] { return fillRequested || preloadEnding; });
        if (preloadEnding)
            return;
        fillUnderWay = true;
        lock.unlock();
        // Qt's font database is shared between threads and fills itself
        // once, under its own lock: a font use on the user-interface thread
        // meanwhile waits for the fill instead of doing it again.
        (void)QFontDatabase::families();
        lock.lock();
        fillUnderWay = false;
    });
}

FontconfigPreload::~FontconfigPreload()
{
    finishFontconfigPreload();
}

FontDatabaseFill::FontDatabaseFill()
{
    {
        const std::lock_guard lock(preloadMutex);
        fillRequested = true;
    }
    preloadChanged.notify_all();
}

FontDatabaseFill::~FontDatabaseFill()
{
    finishFontconfigPreload();
}

void registerFontSubstitutes()
{
    static const bool registered = [] {
        waitForFontconfig();
        // Helvetica-like faces first: they are narrow enough that every
        // caption fits the room its control gives it; DejaVu Sans, which
        // every Debian system has, is wider but still fits the labels.
        const QStringList sansFaces = {"Liberation Sans", "Arimo",     "Arial",    "Nimbus Sans",
                                       "Nimbus Sans L",   "Helvetica", "FreeSans", "DejaVu Sans"};
        for (const char* family : {"System", "MS Sans Serif"})
            QFont::insertSubstitutions(QString::fromLatin1(family), sansFaces);
        return true;
    }();
    (void)registered;
}

QFont formFont(const QString& family, int pixelSize, bool bold)
{
    registerFontSubstitutes();
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

}  // namespace zonaro
