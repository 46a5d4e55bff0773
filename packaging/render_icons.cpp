// Writes the program icon, as the program itself draws it, into a hicolor
// icon theme folder: OUTDIR/<n>x<n>/apps/NAME.png for each size given.
//   zonaro-icons OUTDIR NAME SIZE...
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <cstdio>
#include <cstdlib>

#include "platform/application.h"
#include "ui/icon_design.h"

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s OUTDIR NAME SIZE...\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    zonaro::beginWindowSystemStart(argv[0]);
    QGuiApplication app(argc, argv);
    zonaro::endWindowSystemStart();
    const QString outDir = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (int i = 3; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(outDir).arg(size);
        const QString file = QStringLiteral("%1/%2.png").arg(folder, name);
        const QPixmap pixmap = QPixmap::fromImage(zonaro::drawProgramIcon(size));
        if (size <= 0 || pixmap.width() != size || !QDir().mkpath(folder) || !pixmap.save(file, "PNG")) {
            std::fprintf(stderr, "%s: cannot write the %d-pixel icon to %s\n", argv[0], size,
                         qPrintable(file));
            return 1;
        }
    }
    return 0;
}
