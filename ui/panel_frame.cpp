#include "ui/panel_frame.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

#include "ui/clock_label.h"

namespace zonaro {

bool PanelFrame::event(QEvent* event)
{
    if (event->type() == QEvent::Shortcut)
        return true;
    return QGroupBox::event(event);
}

void PanelFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    // The caption's room holds the caption and a space, and the caption is
    // centred in it.
    const int captionWidth = metrics.size(0, title() + QLatin1Char(' ')).width();
    const QRect captionRoom(CaptionLeft, 0, captionWidth + 2 * CaptionPadding, metrics.height());

    QRegion lineArea(rect());
    if (!title().isEmpty())
        lineArea -= captionRoom;
    painter.setClipRegion(lineArea);
    const QRect box(0, LineTop, width(), height() - LineTop);
    const QColor line = palette().color(QPalette::Mid);
    painter.fillRect(QRect(box.left(), box.top(), box.width(), 1), line);
    painter.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), line);
    painter.fillRect(QRect(box.left(), box.top(), 1, box.height()), line);
    painter.fillRect(QRect(box.right(), box.top(), 1, box.height()), line);
    painter.setClipping(false);

    // In the colour of the buttons' text, whatever the state. The panel's
    // palette stays the window's: its buttons then share the palette, and
    // with it the style's cached pictures of their faces.
    painter.setPen(palette().color(QPalette::Active, QPalette::ButtonText));
    style()->drawItemText(&painter, captionRoom.adjusted(CaptionPadding, 0, -CaptionPadding, 0),
                          Qt::AlignHCenter | Qt::AlignVCenter, palette(), isEnabled(), title(),
                          QPalette::NoRole);

    // The mark of the time's part of the day, beside the time.
    // (ClockLabel has no meta-object of its own: only a C++ cast tells it
    // from the other labels.)
    for (const QObject* child : children())
        if (const auto* time = dynamic_cast<const ClockLabel*>(child); time && time->isVisible())
            ClockLabel::paintMark(painter, time->markRect(), time->dayPart());
}

}  // namespace zonaro
