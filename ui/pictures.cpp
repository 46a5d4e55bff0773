#include "ui/pictures.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOption>

#include <cmath>

#include "ui/icon_design.h"
#include "ui/prerendered_icon.h"

namespace zonaro {

namespace {

// ---- Button glyphs ---------------------------------------------------------

constexpr int GlyphSize = 18;

using GlyphDrawing = void (*)(QPainter&);

QPixmap paintGlyph(const QColor& ink, GlyphDrawing draw, int scale)
{
    QPixmap pixmap(GlyphSize * scale, GlyphSize * scale);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        painter.setPen(QPen(ink, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        draw(painter);
    }
    pixmap.setDevicePixelRatio(scale);
    return pixmap;
}

void drawCheck(QPainter& p)
{
    QPainterPath path;
    path.moveTo(3.5, 9.5);
    path.lineTo(7.5, 13.5);
    path.lineTo(14.5, 4.5);
    p.drawPath(path);
}

void drawCross(QPainter& p)
{
    p.drawLine(QPointF(4.5, 4.5), QPointF(13.5, 13.5));
    p.drawLine(QPointF(13.5, 4.5), QPointF(4.5, 13.5));
}

constexpr int MaxGlyphScale = 3;

// A glyph drawn only when it is first asked for, and then at the scale the
// screen asks for: the Setup dialog is built hidden at start-up, and a
// screen of one density needs one of the three scales. Everything else is
// the plain icon of the pixmaps drawn so far, so that the choice among them
// is Qt's own.
class GlyphIconEngine final : public QIconEngine {
public:
    GlyphIconEngine(const QColor& ink, GlyphDrawing draw) : m_ink(ink), m_draw(draw) { }

    QIconEngine* clone() const override { return new GlyphIconEngine(*this); }
    QString key() const override { return QStringLiteral("ZonaroGlyph"); }
    bool isNull() override { return false; }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return drawn(1.0).actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return drawn(1.0).availableSizes(mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return drawn(1.0).pixmap(size, 1.0, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        drawn(ratio).paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    void virtual_hook(int id, void* data) override
    {
        if (id == QIconEngine::ScaledPixmapHook) {
            auto* arg = static_cast<QIconEngine::ScaledPixmapArgument*>(data);
            arg->pixmap = drawn(arg->scale).pixmap(arg->size, arg->scale, arg->mode, arg->state);
            return;
        }
        QIconEngine::virtual_hook(id, data);
    }

private:
    // The icon with the 1x pixmaps and those of the scale asked for
    // (rounded up, at most three).
    const QIcon& drawn(qreal ratio)
    {
        const int scale = qBound(1, static_cast<int>(std::ceil(ratio - 0.01)), MaxGlyphScale);
        for (int s : {1, scale}) {
            if (m_drawnScales & (1 << s))
                continue;
            m_drawnScales |= 1 << s;
            m_icon.addPixmap(paintGlyph(m_ink, m_draw, s), QIcon::Normal);
            m_icon.addPixmap(paintGlyph(QColor(128, 128, 128), m_draw, s), QIcon::Disabled);
        }
        return m_icon;
    }

    QColor m_ink;
    GlyphDrawing m_draw;
    QIcon m_icon;
    unsigned m_drawnScales = 0;
};

QIcon glyphIcon(const QColor& ink, GlyphDrawing draw)
{
    return QIcon(new GlyphIconEngine(ink, draw));
}

}  // namespace

QPixmap programIconPixmap(int size)
{
    // The sizes the window system is offered are drawn at build time: drawn
    // here, the larger ones would start Qt's drawing threads for the fills
    // while the window is first shown, and those stay with the program.
    const QImage prerendered = prerenderedProgramIcon(size);
    if (!prerendered.isNull())
        return QPixmap::fromImage(prerendered);
    return QPixmap::fromImage(drawProgramIcon(size));
}

namespace {

// Draws the program icon at the size that is asked for, when it is asked
// for. Drawing every size up front (up to 256 pixels, with gradients) cost
// start-up time and memory, and the window system asks for only a few.
class ProgramIconEngine final : public QIconEngine {
public:
    QIconEngine* clone() const override { return new ProgramIconEngine; }
    QString key() const override { return QStringLiteral("ZonaroProgramIcon"); }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = qMin(size.width(), size.height());
        return QSize(side, side);
    }

    // What the window system hands to the desktop as the window's icon; the
    // installed icon theme carries the large sizes.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {QSize(16, 16), QSize(32, 32), QSize(48, 48)};
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const QSize square = actualSize(size, mode, state);
        if (square.isEmpty())
            return QPixmap();
        QPixmap drawn = programIconPixmap(square.width());
        if (mode != QIcon::Normal) {
            QStyleOption option;
            option.palette = QApplication::palette();
            drawn = QApplication::style()->generatedIconPixmap(mode, drawn, &option);
        }
        return drawn;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }
};

}  // namespace

QIcon programIcon()
{
    return QIcon(new ProgramIconEngine);
}

QIcon checkMarkGlyph()
{
    return glyphIcon(QColor(0, 128, 0), drawCheck);
}

QIcon crossGlyph()
{
    return glyphIcon(QColor(192, 0, 0), drawCross);
}

}  // namespace zonaro
