#pragma once
// A panel's time label that can mark the part of the day its time falls in:
// working hours or night. The mark changes neither the label's size nor its
// text. Each part has one colour that stands out 3:1 from the label's
// black and from the other part's colour, and a symbol of its own beside
// the label, so that neither needs its colour told apart: a briefcase on
// a badge of working hours' green, whose colour the label's background
// takes too, and a pale crescent moon on a black badge for night.
#include <QLabel>

#include "clock/panel_facts.h"

class QPainter;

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

    // Where the part's symbol goes in the label's parent: in the room
    // between the label's right edge and the next control.
    QRect markRect() const;
    // Draws the part's symbol into rect (markRect()); nothing for Other.
    static void paintMark(QPainter& painter, const QRect& rect, DayPart part);

    static QColor workingHoursColour();
    static QColor nightColour();
    // Paints the mark of a part of the day over a cell rect whose own text
    // is in the colour text: working hours' ground, and the part's symbol
    // at the cell's right end where the cell is high enough for it. The
    // planner's grid marks its cells alike.
    static void paintDayPart(QPainter& painter, const QRect& rect, DayPart part, const QColor& text);
    // How much of a cell's right end that symbol takes.
    static int dayPartMarkWidth();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void describe();

    DayPart m_dayPart = DayPart::Other;
    QString m_planNote;
};

}  // namespace zonaro
