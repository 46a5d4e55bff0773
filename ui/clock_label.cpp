#include "ui/clock_label.h"

#include <QPainter>
#include <QPainterPath>

#include "ui/panel_texts.h"

namespace zonaro {

namespace {

// The symbol's badge: 13 pixels square, one pixel clear of the label.
constexpr int MarkSize = 13;
constexpr int MarkGap = 2;

// The badge's ground for night: the labels' own black.
const QColor MarkGround(Qt::black);

// A briefcase, in the badge's 13 units: a body wider than high, a flat
// handle on top, and the lid's seam across the body in the badge's colour.
void paintBriefcase(QPainter& painter, const QColor& ink, const QColor& ground)
{
    painter.setPen(QPen(ink, 1.3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(4.6, 2.4, 3.8, 2.6), 0.8, 0.8);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawRoundedRect(QRectF(1.0, 4.6, 11.0, 6.8), 1.2, 1.2);
    painter.setBrush(ground);
    painter.drawRect(QRectF(1.0, 7.2, 11.0, 0.9));
}

// A crescent moon: a disc with a disc taken out of its upper right.
void paintMoon(QPainter& painter, const QColor& ink)
{
    QPainterPath disc;
    disc.addEllipse(QPointF(6.0, 6.7), 4.6, 4.6);
    QPainterPath bite;
    bite.addEllipse(QPointF(8.6, 4.9), 3.9, 3.9);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawPath(disc.subtracted(bite));
}

}  // namespace

QColor ClockLabel::workingHoursColour()
{
    // 3.6:1 against the labels' black; the yellow times keep 5.4:1 on it
    // and the planned cyan 4.6:1.
    return QColor(0, 119, 0);
}

QColor ClockLabel::nightColour()
{
    // 14:1 against the black, 4:1 against working hours' green.
    return QColor(200, 216, 255);
}

void ClockLabel::setDayPart(DayPart part)
{
    if (part == m_dayPart)
        return;
    m_dayPart = part;
    describe();
    update();
    // The symbol is drawn by the parent, beside the label.
    if (QWidget* parent = parentWidget())
        parent->update(markRect());
}

void ClockLabel::setPlanNote(const QString& note)
{
    if (note == m_planNote)
        return;
    m_planNote = note;
    describe();
}

void ClockLabel::describe()
{
    const QString part = PanelTexts::dayPart(m_dayPart);
    setAccessibleDescription(m_planNote.isEmpty() || part.isEmpty()
                                 ? m_planNote + part
                                 : PanelTexts::planAndDayPart(m_planNote, part));
}

QRect ClockLabel::markRect() const
{
    const QRect label = geometry();
    return QRect(label.right() + MarkGap, label.center().y() - MarkSize / 2, MarkSize, MarkSize);
}

void ClockLabel::paintMark(QPainter& painter, const QRect& rect, DayPart part)
{
    if (part == DayPart::Other)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(rect.topLeft());
    painter.scale(rect.width() / double(MarkSize), rect.height() / double(MarkSize));
    const bool working = part == DayPart::WorkingHours;
    painter.setPen(Qt::NoPen);
    painter.setBrush(working ? workingHoursColour() : MarkGround);
    painter.drawRoundedRect(QRectF(0, 0, MarkSize, MarkSize), 2.5, 2.5);
    if (working)
        paintBriefcase(painter, MarkGround, workingHoursColour());
    else
        paintMoon(painter, nightColour());
    painter.restore();
}

void ClockLabel::paintDayPart(QPainter& painter, const QRect& rect, DayPart part, const QColor& text)
{
    // The text's colour decides nothing: the symbols keep their own.
    (void)text;
    if (part == DayPart::WorkingHours)
        painter.fillRect(rect, workingHoursColour());
    if (part == DayPart::Other || rect.height() < MarkSize || rect.width() < 3 * MarkSize)
        return;
    paintMark(
        painter,
        QRect(rect.right() + 1 - MarkGap - MarkSize, rect.center().y() - MarkSize / 2, MarkSize, MarkSize),
        part);
}

int ClockLabel::dayPartMarkWidth()
{
    return MarkSize + 2 * MarkGap;
}

void ClockLabel::paintEvent(QPaintEvent* event)
{
    if (m_dayPart == DayPart::WorkingHours) {
        QPainter painter(this);
        painter.fillRect(rect(), workingHoursColour());
    }
    QLabel::paintEvent(event);
}

}  // namespace zonaro
