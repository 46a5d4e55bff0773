#include "ui/clock_label.h"

#include <QPainter>

#include "ui/panel_texts.h"

namespace zonaro {

namespace {

// The bar: two pixels high, two pixels in from the ends; night's dots two
// pixels wide with three between them. The text of a 19-pixel label keeps
// clear of both edges' two rows.
constexpr int BarHeight = 2;
constexpr int BarInset = 2;
constexpr int DotWidth = 2;
constexpr int DotGap = 3;

}  // namespace

QColor ClockLabel::workingHoursColour()
{
    return QColor(0, 96, 0);
}

QColor ClockLabel::nightColour()
{
    return QColor(0, 0, 128);
}

void ClockLabel::setDayPart(DayPart part)
{
    if (part == m_dayPart)
        return;
    m_dayPart = part;
    describe();
    update();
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

void ClockLabel::paintDayPart(QPainter& painter, const QRect& rect, DayPart part, const QColor& mark)
{
    if (part == DayPart::Other)
        return;
    const bool working = part == DayPart::WorkingHours;
    painter.fillRect(rect, working ? workingHoursColour() : nightColour());
    const int left = rect.left() + BarInset;
    const int right = rect.right() + 1 - BarInset;
    if (working) {
        painter.fillRect(QRect(left, rect.bottom() + 1 - BarHeight, right - left, BarHeight), mark);
    } else {
        for (int x = left; x + DotWidth <= right; x += DotWidth + DotGap)
            painter.fillRect(QRect(x, rect.top(), DotWidth, BarHeight), mark);
    }
}

void ClockLabel::paintEvent(QPaintEvent* event)
{
    if (m_dayPart != DayPart::Other) {
        QPainter painter(this);
        paintDayPart(painter, rect(), m_dayPart, palette().color(QPalette::WindowText));
    }
    QLabel::paintEvent(event);
}

}  // namespace zonaro
