#pragma once
// How the planner's grid draws an hour's cell: as a panel's time label
// draws its clock (yellow on black, and the same marks of working hours and
// night), dimmed for a place that does not count, and framed in the
// planned time's colour in the chosen column.
#include <QStyledItemDelegate>

namespace zonaro {

class MeetGridDelegate : public QStyledItemDelegate {
public:
    // The cell's part of the day (a DayPart as int) and whether its row
    // counts.
    static constexpr int DayPartRole = Qt::UserRole;
    static constexpr int CountedRole = Qt::UserRole + 1;

    using QStyledItemDelegate::QStyledItemDelegate;
    void setChosenColumn(int column) { m_chosenColumn = column; }
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    int m_chosenColumn = -1;
};

}  // namespace zonaro
