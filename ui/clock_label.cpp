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

void ClockLabel::paintEvent(QPaintEvent* event)
{
    if (m_dayPart != DayPart::Other) {
        QPainter painter(this);
        const bool working = m_dayPart == DayPart::WorkingHours;
        painter.fillRect(rect(), working ? workingHoursColour() : nightColour());
        const QColor mark = palette().color(QPalette::WindowText);
        const int left = BarInset;
        const int right = width() - BarInset;
        if (working) {
            painter.fillRect(QRect(left, height() - BarHeight, right - left, BarHeight), mark);
        } else {
            for (int x = left; x + DotWidth <= right; x += DotWidth + DotGap)
                painter.fillRect(QRect(x, 0, DotWidth, BarHeight), mark);
        }
    }
    QLabel::paintEvent(event);
}

}  // namespace zonaro
