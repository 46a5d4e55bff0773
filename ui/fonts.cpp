#include "ui/fonts.h"

#include <QStringList>

namespace zonaro {

void RegisterFontSubstitutes()
{
    static const bool registered = [] {
        // Helvetica-like faces first: they are narrow enough that every
        // caption fits the room its control gives it; DejaVu Sans, which
        // every Debian system has, is wider but still fits the labels.
        const QStringList sansFaces = {"Liberation Sans", "Arimo",         "Arial",
                                       "Nimbus Sans",     "Nimbus Sans L", "Helvetica",
                                       "FreeSans",        "DejaVu Sans"};
        for (const char* family : {"System", "MS Sans Serif"})
            QFont::insertSubstitutions(QString::fromLatin1(family), sansFaces);
        return true;
    }();
    (void)registered;
}

QFont FormFont(const QString& family, int pixelSize, bool bold)
{
    RegisterFontSubstitutes();
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace zonaro
