#pragma once
// A panel's time label that can mark the part of the day its time falls in:
// working hours or night. The mark changes neither the label's size nor its
// text: a background colour that reads at a glance, and a bar along an edge
// that tells the two apart without telling colours apart (solid along the
// bottom for working hours, dotted along the top for night).
#include <QLabel>

class QPainter;

#include "clock/panel_facts.h"

namespace zonaro {

class ClockLabel : public QLabel {
public:
    using QLabel::QLabel;

    // Also the label's accessible description: "working hours", "night", or
    // nothing for DayPart::Other.
    void setDayPart(DayPart part);
    DayPart dayPart() const { return m_dayPart; }
    // What the description says first, such as that the time is a planned
    // one; empty for nothing.
    void setPlanNote(const QString& note);

    static QColor workingHoursColour();
    static QColor nightColour();
    // Paints the mark of a part of the day over rect, its bar in the colour
    // mark (the text's): the planner's grid marks its cells alike.
    static void paintDayPart(QPainter& painter, const QRect& rect, DayPart part, const QColor& mark);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void describe();

    DayPart m_dayPart = DayPart::Other;
    QString m_planNote;
};

}  // namespace zonaro
