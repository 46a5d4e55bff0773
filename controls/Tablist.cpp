#include "controls/Tablist.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QStyledItemDelegate>
#include <limits>

#include "platform/convert.h"
#include "platform/text.h"

namespace zonaro {

namespace {

// Property texts are short texts.
constexpr std::size_t MaxShortText = 255;
// A number followed by a separator is read from at most this many characters.
constexpr std::size_t NumberCut = 15;
// Where the list box puts text that lies beyond its last stop (or all of it
// when it has none): every 32 dialog units, its own default stops.
constexpr int DefaultTabUnits = 32;
// The text of an item starts this far from the item's left edge.
constexpr int TextMargin = 2;

std::string TrimBoth(const std::string& s)
{
    return trim(s);
}

// Worked out in 64 bits, so that no width a widget can have overflows.
int64_t stopUnits(int16_t percent, int32_t width, int32_t base)
{
    return int64_t{percent} * width / base / 25;
}

// Stops are kept and drawn as 16-bit values. One beyond them is refused
// rather than wrapped or clamped, either of which would put its column in the
// wrong place without a word.
bool fitsStop(int64_t units)
{
    return units >= std::numeric_limits<int16_t>::min() && units <= std::numeric_limits<int16_t>::max();
}

// Draws an item's text in columns: each piece after a TAB at the control's
// next tab stop.
class TabStopDelegate : public QStyledItemDelegate {
public:
    explicit TabStopDelegate(TTabListBox* list) : QStyledItemDelegate(list), m_list(list) { }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString text = opt.text;
        opt.text.clear();
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        // Background, selection and focus frame as the style draws them.
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

        const bool selected = opt.state & QStyle::State_Selected;
        const QPalette::ColorGroup group =
            (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
        painter->save();
        painter->setClipRect(opt.rect);
        painter->setFont(opt.font);
        painter->setPen(opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        const QFontMetrics metrics(opt.font);
        const int origin = opt.rect.left() + TextMargin;
        int x = 0;
        qsizetype start = 0;
        while (true) {
            const qsizetype tab = text.indexOf(QLatin1Char('\t'), start);
            const QString piece = text.mid(start, tab < 0 ? -1 : tab - start);
            const QRect room(origin + x, opt.rect.top(), opt.rect.right() - origin - x + 1,
                             opt.rect.height());
            if (!piece.isEmpty())
                painter->drawText(room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, piece);
            if (tab < 0)
                break;
            x = m_list->nextTabPosition(x + metrics.horizontalAdvance(piece));
            start = tab + 1;
        }
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        const int height =
            m_list->itemHeight() > 0 ? m_list->itemHeight() : QFontMetrics(option.font).height();
        return QSize(1, height);
    }

private:
    TTabListBox* m_list;
};

}  // namespace

TTabPercentages parseTabPercentages(const std::string& value)
{
    TTabPercentages parsed;
    std::string work = value.substr(0, MaxShortText);
    bool done = false;
    int32_t prev = -1;
    for (int i = 1; !done && i <= MaxTabStops; ++i) {
        work = TrimBoth(work);
        std::size_t p = work.find(',');
        if (p == std::string::npos)
            p = work.find(' ');
        int32_t number;
        if (p != std::string::npos) {
            const std::string text = TrimBoth(work.substr(0, p)).substr(0, NumberCut);
            work.erase(0, p + 1);
            number = strToInt(text);
        } else {
            number = strToInt(work);
            done = true;
        }
        if (number < 0 || number > 200)
            throw EOrderException("Tab percentage values must be between 0 and 200");
        parsed[i] = static_cast<int16_t>(number);
        if (prev >= number)
            throw EOrderException("Tab percentage values must be in increasing order");
        prev = number;
    }
    return parsed;
}

std::string formatTabPercentages(const TTabPercentages& percentages)
{
    std::string text;
    for (int i = 1; i <= MaxTabStops; ++i) {
        if (i > 1 && percentages[i] == 0)
            break;
        if (i > 1)
            text += ", ";
        text += intToStr(percentages[i]);
    }
    return text;
}

std::vector<int16_t> tabStopUnits(const TTabPercentages& percentages, int32_t width, int32_t base)
{
    std::vector<int16_t> units;
    for (int i = 1; i <= MaxTabStops && percentages[i] >= 1; ++i) {
        const int64_t stop = stopUnits(percentages[i], width, base);
        if (!fitsStop(stop))
            throw ERangeError();
        units.push_back(static_cast<int16_t>(stop));
    }
    return units;
}

bool tabStopsFit(const TTabPercentages& percentages, int32_t width, int32_t base)
{
    for (int i = 1; i <= MaxTabStops && percentages[i] >= 1; ++i)
        if (!fitsStop(stopUnits(percentages[i], width, base)))
            return false;
    return true;
}

std::vector<int> tabStopPixels(const std::vector<int16_t>& units, int32_t base)
{
    std::vector<int> pixels;
    pixels.reserve(units.size());
    for (int16_t unit : units)
        pixels.push_back(int{unit} * base / 4);
    return pixels;
}

TTabListBox::TTabListBox(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setItemDelegate(new TabStopDelegate(this));
    ApplyTabStops();
}

TTabListBox::~TTabListBox() = default;

std::string TTabListBox::GetTabPercentages() const
{
    return formatTabPercentages(Percentages);
}

void TTabListBox::SetTabPercentages(const std::string& value)
{
    // Everything that can fail comes before anything is stored: the parse,
    // then the stops at the current width.
    const TTabPercentages parsed = parseTabPercentages(value);
    std::vector<int> stops = stopsFor(parsed);
    Percentages = parsed;
    showStops(std::move(stops));
}

QString TTabListBox::tabPercentagesText() const
{
    return QString::fromStdString(GetTabPercentages());
}

void TTabListBox::setTabPercentagesText(const QString& value)
{
    SetTabPercentages(value.toStdString());
}

int TTabListBox::itemIndex() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void TTabListBox::setItemIndex(int index)
{
    if (index < 0 || index >= count())
        clearSelection();
    else
        setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}

void TTabListBox::setItemHeight(int pixels)
{
    m_itemHeight = pixels;
    // The view caches the uniform item size; make it ask again.
    doItemsLayout();
}

int TTabListBox::nextTabPosition(int x) const
{
    for (int stop : m_tabStops)
        if (stop > x)
            return stop;
    const int interval = DefaultTabUnits * DialogBaseUnit / 4;
    return (x / interval + 1) * interval;
}

void TTabListBox::Change()
{
    LastIndex = itemIndex();
    const int index = LastIndex;
    if (OnChange)
        OnChange(this);
    emit changed(index);
}

void TTabListBox::click()
{
    if (OnClick)
        OnClick(this);
    emit clickedByUser();
    if (itemIndex() != LastIndex)
        Change();
}

template<class Input>
void TTabListBox::asUserInput(bool alwaysNotify, Input&& input)
{
    const int before = itemIndex();
    input();
    if (alwaysNotify || itemIndex() != before)
        click();
}

void TTabListBox::ApplyTabStops()
{
    showStops(stopsFor(Percentages));
}

std::vector<int> TTabListBox::stopsFor(const TTabPercentages& percentages) const
{
    return tabStopPixels(tabStopUnits(percentages, width(), DialogBaseUnit), DialogBaseUnit);
}

void TTabListBox::showStops(std::vector<int> stops)
{
    m_tabStops = std::move(stops);
    viewport()->update();
}

void TTabListBox::resizeEvent(QResizeEvent* event)
{
    QListWidget::resizeEvent(event);
    if (event->size().width() == event->oldSize().width())
        return;
    // The resize comes from inside Qt's geometry and layout code, which is
    // not written to be unwound: a width whose stops do not fit must not
    // raise here.
    if (tabStopsFit(Percentages, width(), DialogBaseUnit))
        ApplyTabStops();
    else
        reportStopsBeyondRange();
}

void TTabListBox::reportStopsBeyondRange()
{
    // One report for a run of such resizes. It runs as an event of its own,
    // so its ERangeError goes from ApplyTabStops straight to the
    // application's central report; by then the width may fit again, and the
    // stops are simply sent.
    if (m_rangeReportPending)
        return;
    m_rangeReportPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_rangeReportPending = false;
            ApplyTabStops();
        },
        Qt::QueuedConnection);
}

void TTabListBox::mousePressEvent(QMouseEvent* event)
{
    // A press on the empty space below the items leaves the selection as
    // it is: the user missed the list's items, and a choice already made
    // stays made.
    if (!indexAt(event->position().toPoint()).isValid()) {
        setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    // Every press on an item is a selection-change notification, even when
    // the item was already selected.
    asUserInput(event->button() == Qt::LeftButton, [&] { QListWidget::mousePressEvent(event); });
}

void TTabListBox::mouseMoveEvent(QMouseEvent* event)
{
    asUserInput(false, [&] { QListWidget::mouseMoveEvent(event); });
}

void TTabListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    const bool onItem = indexAt(event->position().toPoint()).isValid();
    QListWidget::mouseDoubleClickEvent(event);
    if (!onItem || event->button() != Qt::LeftButton)
        return;
    if (OnDblClick)
        OnDblClick(this);
    emit doubleClickedByUser();
}

void TTabListBox::keyboardSearch(const QString& search)
{
    const int before = itemIndex();
    QListWidget::keyboardSearch(search);
    const int after = itemIndex();
    if (after >= 0 && isRowHidden(after))
        setItemIndex(before);
}

void TTabListBox::keyPressEvent(QKeyEvent* event)
{
    // Arrow keys, paging and type-ahead all move the selection here.
    asUserInput(false, [&] { QListWidget::keyPressEvent(event); });
}

}  // namespace zonaro
