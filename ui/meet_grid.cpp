#include "ui/meet_grid.h"

#include <QPainter>

#include "clock/panel_facts.h"
#include "ui/clock_label.h"

namespace zonaro {

namespace {

const QColor CellColour(Qt::black);
const QColor TextColour(Qt::yellow);
// A place left out: its times stay readable (at least 4.5:1 on black) but
// step back.
const QColor LeftOutColour(0x9a, 0x9a, 0x9a);
// The planned time's colour, as the main window's clock shows it.
const QColor ChosenColour(0x00, 0xff, 0xff);
constexpr int ChosenFrame = 2;

}  // namespace

void MeetGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const
{
    if (!index.data(DayPartRole).isValid()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    painter->save();
    const bool counted = index.data(CountedRole).toBool();
    const QColor text = counted ? TextColour : LeftOutColour;
    const auto part = static_cast<DayPart>(index.data(DayPartRole).toInt());
    painter->fillRect(option.rect, CellColour);
    ClockLabel::paintDayPart(*painter, option.rect, part, text);
    painter->setPen(text);
    painter->setFont(option.font);
    // The text keeps clear of the part's symbol at the cell's right end.
    painter->drawText(option.rect.adjusted(0, 0, -ClockLabel::dayPartMarkWidth(), 0), Qt::AlignCenter,
                      index.data(Qt::DisplayRole).toString());
    if (index.column() == m_chosenColumn) {
        painter->setPen(QPen(ChosenColour, ChosenFrame));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(
            option.rect.adjusted(ChosenFrame / 2, ChosenFrame / 2, -ChosenFrame / 2, -ChosenFrame / 2));
    } else if (option.state & QStyle::State_HasFocus) {
        painter->setPen(QPen(text, 1, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option.rect.adjusted(1, 1, -2, -2));
    }
    painter->restore();
}

}  // namespace zonaro
