/*
 * Paints a push button whose picture sits at a set margin from the left edge, with the caption
 * centred in the space that remains. The style draws an empty button first, then picture and text
 * go on top.
 */
#include "ui/BitBtn.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace zonaro {

GlyphButton::GlyphButton(QWidget* parent) : QPushButton(parent) { }

void GlyphButton::setMargin(int pixels)
{
    m_margin = pixels;
    update();
}

void GlyphButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);

    // The bevel, the focus frame and the pressed look come from the style;
    // picture and caption are placed here.
    QStyleOptionButton bevel = option;
    bevel.text.clear();
    bevel.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, bevel);

    const bool pressed = option.state & (QStyle::State_Sunken | QStyle::State_On);
    // A pressed or checked button moves its contents by the style's own shift, so they follow the
    // bevel.
    const QPoint shift = pressed
        ? QPoint(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                 style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this))
        : QPoint();
    QRect room = rect().translated(shift);
    if (!icon().isNull()) {
        const QSize size = iconSize();
        const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
        const QRect picture(QPoint(room.left() + m_margin, room.top() + (room.height() - size.height()) / 2),
                            size);
        icon().paint(&painter, picture, Qt::AlignCenter, mode);
        // QRect::right() is the last column inside the picture, hence the 1: with margin 4 and an
        // 18-pixel icon, the caption's room starts at 22.
        room.setLeft(picture.right() + 1);
    }
    painter.drawItemText(room, Qt::AlignCenter | Qt::TextShowMnemonic, option.palette, isEnabled(), text(),
                         QPalette::ButtonText);
}

}  // namespace zonaro
