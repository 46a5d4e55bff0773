// Writes the C++ source of prerenderedProgramIcon: the program icon drawn at
// each size given, as the program would draw and show it, kept as 32-bit
// pixel words so that the source reads the same on any byte order.
//   zonaro-icon-source OUT.cpp SIZE...
#include <QGuiApplication>
#include <QPixmap>
#include <QSaveFile>

#include <cstdio>
#include <cstdlib>

#include "platform/application.h"
#include "ui/icon_design.h"

namespace {

QByteArray sourceFor(const QList<int>& sizes)
{
    QByteArray out;
    out += "// Made by zonaro-icon-source from the program icon's design.\n"
           "#include \"ui/prerendered_icon.h\"\n\n"
           "#include <cstdint>\n\n"
           "namespace zonaro {\n\nnamespace {\n\n";
    QByteArray cases;
    for (int size : sizes) {
        // Through a pixmap, as the program shows it: the format and the
        // pixels are those of the pixmap the program would make itself.
        const QImage image = QPixmap::fromImage(zonaro::drawProgramIcon(size)).toImage();
        if (image.depth() != 32 || image.width() != size || image.height() != size)
            return {};
        const QByteArray name = "icon" + QByteArray::number(size);
        out += "const std::uint32_t " + name + "[] = {";
        for (int y = 0; y < size; ++y) {
            const auto* line = reinterpret_cast<const quint32*>(image.constScanLine(y));
            for (int x = 0; x < size; ++x) {
                out += (x % 8 == 0) ? "\n    " : " ";
                out += "0x" + QByteArray::number(line[x], 16).rightJustified(8, '0') + "u,";
            }
        }
        out += "\n};\n\n";
        cases += "    case " + QByteArray::number(size) +
            ":\n        return QImage(reinterpret_cast<const uchar*>(" + name + "), " +
            QByteArray::number(size) + ", " + QByteArray::number(size) + ", " + QByteArray::number(size * 4) +
            ", QImage::Format(" + QByteArray::number(int(image.format())) + "));\n";
    }
    out += "}  // namespace\n\nQImage prerenderedProgramIcon(int size)\n{\n    switch (size) {\n" + cases +
        "    default:\n        return QImage();\n    }\n}\n\n}  // namespace zonaro\n";
    return out;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUT.cpp SIZE...\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Through the program's own start of the window system: without it, Qt
    // warns of an unset XDG_RUNTIME_DIR (a chroot, a root shell, a
    // container) in the middle of the build's output.
    zonaro::beginWindowSystemStart(argv[0]);
    QGuiApplication app(argc, argv);
    zonaro::endWindowSystemStart();
    QList<int> sizes;
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size <= 0 || size > 1024) {
            std::fprintf(stderr, "%s: not an icon size: %s\n", argv[0], argv[i]);
            return 2;
        }
        sizes.append(size);
    }
    const QByteArray source = sourceFor(sizes);
    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    if (source.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(source) != source.size() ||
        !file.commit()) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
