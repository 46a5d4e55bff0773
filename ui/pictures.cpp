#include "ui/pictures.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStyle>
#include <QStyleOption>
#include <QVector>

#include <array>
#include <cmath>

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

// ---- Program icon ----------------------------------------------------------
// The design lives on a 32-unit grid; every size is drawn from it.

constexpr double Grid = 32.0;

// 16 basic colours: black, the dark and the bright primaries and their
// mixtures, two greys and white. The 32-pixel picture uses a handful.
const std::array<QRgb, 16> SixteenColourPalette = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};

const QColor Sky(0, 0, 0);
const QColor DeepSea(0, 0, 128);
const QColor Sea(0, 0, 255);
const QColor Cloud(255, 255, 255);
const QColor Sun(255, 255, 0);
const QColor StarBright(255, 255, 255);
const QColor StarDim(192, 192, 192);

struct Star {
    double x, y;
    bool bright;
};
const std::array<Star, 9> Stars = {{{3, 3, true},
                                    {9, 7, false},
                                    {14, 2, true},
                                    {27, 3, true},
                                    {30, 10, false},
                                    {5, 13, false},
                                    {22, 5, false},
                                    {1, 19, false},
                                    {10, 16, true}}};

// The Earth is a large circle whose top pokes into the picture; the sun sits
// behind its edge.
const QPointF EarthCentre(13.0, 60.0);
constexpr double EarthRadius = 39.0;
constexpr double SeaBand = 6.0;  // the lighter band along the edge
const QPointF SunCentre(20.0, 17.0);
constexpr double SunRadius = 6.5;

// Cloud streaks: arcs along the edge, as (radius, start angle, span) in
// degrees, counter-clockwise from three o'clock.
struct Streak {
    double radius, start, span;
};
const std::array<Streak, 4> Streaks = {{{36.0, 64, 10}, {36.0, 96, 7}, {35.0, 79, 8}, {35.0, 110, 6}}};

void paintIconDesign(QPainter& p, double size, bool smooth)
{
    const double unit = size / Grid;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, smooth);
    p.scale(unit, unit);
    p.fillRect(QRectF(0, 0, Grid, Grid), Sky);
    p.setPen(Qt::NoPen);

    // Stars: one pixel each in the small pictures, soft dots in the big ones.
    for (const Star& star : Stars) {
        const QColor colour = star.bright ? StarBright : StarDim;
        if (unit <= 1.0) {
            p.fillRect(QRectF(star.x, star.y, 1.0, 1.0), colour);
        } else {
            p.setBrush(colour);
            const double r = star.bright ? 0.55 : 0.4;
            p.drawEllipse(QPointF(star.x + 0.5, star.y + 0.5), r, r);
        }
    }

    // The sun, with a faint glow where there are pixels enough for one.
    if (smooth && unit > 1.0) {
        QRadialGradient glow(SunCentre, SunRadius * 1.8);
        glow.setColorAt(0.5, QColor(255, 255, 0, 110));
        glow.setColorAt(1.0, QColor(255, 255, 0, 0));
        p.setBrush(glow);
        p.drawEllipse(SunCentre, SunRadius * 1.8, SunRadius * 1.8);
    }
    p.setBrush(Sun);
    p.drawEllipse(SunCentre, SunRadius, SunRadius);

    // The Earth: the bright rim of the atmosphere, a light sea along the
    // edge over a deep one, and white clouds.
    const double rim = smooth ? 0.8 : 1.0;
    p.setBrush(Cloud);
    p.drawEllipse(EarthCentre, EarthRadius, EarthRadius);
    p.setBrush(Sea);
    p.drawEllipse(EarthCentre, EarthRadius - rim, EarthRadius - rim);
    p.setBrush(DeepSea);
    p.drawEllipse(EarthCentre, EarthRadius - SeaBand, EarthRadius - SeaBand);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Cloud, 1.0, Qt::SolidLine, smooth ? Qt::RoundCap : Qt::FlatCap));
    for (const Streak& streak : Streaks) {
        const QRectF box(EarthCentre.x() - streak.radius, EarthCentre.y() - streak.radius, 2 * streak.radius,
                         2 * streak.radius);
        p.drawArc(box, static_cast<int>(streak.start * 16), static_cast<int>(streak.span * 16));
    }
    p.restore();
}

QImage paintIcon(int size, bool smooth)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    paintIconDesign(painter, size, smooth);
    return image;
}

}  // namespace

QImage programIconImage32()
{
    // Drawn without smoothing, every pixel already holds one of the palette's
    // colours; the conversion only stores them as indices.
    const QImage drawn = paintIcon(32, false);
    const QVector<QRgb> table(SixteenColourPalette.begin(), SixteenColourPalette.end());
    return drawn.convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither | Qt::AvoidDither);
}

QPixmap programIconPixmap(int size)
{
    if (size == 32)
        return QPixmap::fromImage(programIconImage32());
    return QPixmap::fromImage(paintIcon(size, true));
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
