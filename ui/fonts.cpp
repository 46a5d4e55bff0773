#include "ui/fonts.h"

#include <QStringList>

#include <fontconfig/fontconfig.h>

#include <mutex>
#include <thread>

namespace zonaro {

namespace {

std::mutex preloadMutex;
std::thread preloadThread;

void finishFontconfigPreload()
{
    const std::lock_guard lock(preloadMutex);
    if (preloadThread.joinable())
        preloadThread.join();
}

}  // namespace

FontconfigPreload::FontconfigPreload()
{
    const std::lock_guard lock(preloadMutex);
    if (!preloadThread.joinable())
        // Fontconfig's own initialisation is safe against a concurrent
        // first use; the result becomes the current configuration that Qt's
        // font database then finds ready.
        preloadThread = std::thread([] { FcInit(); });
}

FontconfigPreload::~FontconfigPreload()
{
    finishFontconfigPreload();
}

void registerFontSubstitutes()
{
    static const bool registered = [] {
        finishFontconfigPreload();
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
