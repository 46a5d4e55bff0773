#include "ui/pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace zonaro {

namespace {

constexpr int GlyphSize = 18;

QPixmap PaintGlyph(const QColor& ink, void (*draw)(QPainter&))
{
    QPixmap pixmap(GlyphSize, GlyphSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ink, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    draw(painter);
    return pixmap;
}

void DrawCheck(QPainter& p)
{
    QPainterPath path;
    path.moveTo(3.5, 9.5);
    path.lineTo(7.5, 13.5);
    path.lineTo(14.5, 4.5);
    p.drawPath(path);
}

void DrawCross(QPainter& p)
{
    p.drawLine(QPointF(4.5, 4.5), QPointF(13.5, 13.5));
    p.drawLine(QPointF(13.5, 4.5), QPointF(4.5, 13.5));
}

QIcon GlyphIcon(const QColor& ink, void (*draw)(QPainter&))
{
    QIcon icon;
    icon.addPixmap(PaintGlyph(ink, draw), QIcon::Normal);
    icon.addPixmap(PaintGlyph(QColor(128, 128, 128), draw), QIcon::Disabled);
    return icon;
}

} // namespace

QIcon ProgramIcon()
{
    return QIcon();
}

QPixmap ProgramIconPixmap(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::black);
    return pixmap;
}

QIcon CheckMarkGlyph()
{
    return GlyphIcon(QColor(0, 128, 0), DrawCheck);
}

QIcon CrossGlyph()
{
    return GlyphIcon(QColor(192, 0, 0), DrawCross);
}

} // namespace zonaro
