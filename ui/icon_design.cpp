#include "ui/icon_design.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QVector>

#include <array>

namespace zonaro {

namespace {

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

QImage drawProgramIconImage32()
{
    // Drawn without smoothing, every pixel already holds one of the palette's
    // colours; the conversion only stores them as indices.
    const QImage drawn = paintIcon(32, false);
    const QVector<QRgb> table(SixteenColourPalette.begin(), SixteenColourPalette.end());
    return drawn.convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither | Qt::AvoidDither);
}

QImage drawProgramIcon(int size)
{
    if (size == 32)
        return drawProgramIconImage32();
    return paintIcon(size, true);
}

}  // namespace zonaro
