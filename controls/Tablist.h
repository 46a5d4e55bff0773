#pragma once
// A list box whose item texts may hold TAB characters. The text after a tab
// starts at the next tab stop, and the stops are given as percentages of the
// control's width, so the columns keep their proportions whatever the width
// and the font. The control also reports each real change of the selected
// item through OnChange.
#include <QListWidget>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/errors.h"

namespace zonaro {

// A TabPercentages text out of range or out of order.
class EOrderException : public Exception {
public:
    using Exception::Exception;
};

inline constexpr int MaxTabStops = 10;

// Ten tab-stop positions in percent of the control's width, indexed 1 to 10
// like the property text they come from. Only the leading run of entries of
// 1 or more counts as stops.
struct TTabPercentages {
    std::array<int16_t, MaxTabStops> values{};

    int16_t& operator[](int i) { return values.at(static_cast<std::size_t>(i - 1)); }
    int16_t operator[](int i) const { return values.at(static_cast<std::size_t>(i - 1)); }
    bool operator==(const TTabPercentages&) const = default;
};

// The property text's grammar, without a window: any run of blanks or a
// comma (with or without blanks) separates values; every value lies in
// 0..200 and the values increase strictly. Raises EOrderException for a
// value out of range (tested first) or out of order, EConvertError for a
// number text that is not an integer.
TTabPercentages parseTabPercentages(const std::string& value);
// The values joined by ", ", up to the first 0 behind the first value; the
// first value is always written.
std::string formatTabPercentages(const TTabPercentages& percentages);

// The unit, in pixels, in which stop positions are worked out; a dialog unit
// is a quarter of it, 2 pixels. Stops fall on whole dialog units, rounded
// down: 20 percent of 281 pixels is 56.2 and gives the stop at pixel 56. A
// fixed unit, rather than the average character width of the list's font,
// keeps each stop at its percentage of the width whatever font the list
// shows, in line with the column headings above the Setup dialog's lists.
inline constexpr int32_t DialogBaseUnit = 8;

// Stops in dialog units for a control of this outer width: stop i is
// (Percentages[i] * width) div base div 25. Raises ERangeError when a stop
// does not fit 16 bits signed.
std::vector<int16_t> tabStopUnits(const TTabPercentages& percentages, int32_t width, int32_t base);
// Whether every stop fits 16 bits signed, that is whether TabStopUnits
// accepts this width.
bool tabStopsFit(const TTabPercentages& percentages, int32_t width, int32_t base);
// The same stops in pixels (a dialog unit is a quarter of base).
std::vector<int> tabStopPixels(const std::vector<int16_t>& units, int32_t base);

using TNotifyEvent = std::function<void(QObject* Sender)>;

class TTabListBox : public QListWidget {
    Q_OBJECT
    // Form descriptions set the stops through this property.
    Q_PROPERTY(QString TabPercentages READ tabPercentagesText WRITE setTabPercentagesText)
    Q_PROPERTY(int ItemHeight READ itemHeight WRITE setItemHeight)
public:
    explicit TTabListBox(QWidget* parent = nullptr);
    ~TTabListBox() override;

    // Called after a user's selection change notification (mouse or
    // keyboard); never for a selection the program makes. clickedByUser
    // follows it.
    TNotifyEvent OnClick;
    // Called on a double click on an item, after the click has selected it.
    // doubleClickedByUser follows it.
    TNotifyEvent OnDblClick;
    // Called after the selected index has really changed (see Change).
    // changed follows it.
    TNotifyEvent OnChange;
    // The selected index that Change last recorded; -1 until the first one.
    int LastIndex = -1;
    // The stored stop positions; kept valid by SetTabPercentages.
    TTabPercentages Percentages;

    std::string GetTabPercentages() const;
    // Validates the whole text and works out the stops for the current width
    // first; on any failure (EOrderException, EConvertError, ERangeError)
    // nothing changes.
    void SetTabPercentages(const std::string& value);
    QString tabPercentagesText() const;
    void setTabPercentagesText(const QString& value);

    // The selected item's index, or -1.
    int itemIndex() const;
    // Selects an item from the program: no OnClick, no OnChange.
    void setItemIndex(int index);

    // Height of every item in pixels (0: the font's line height).
    int itemHeight() const { return m_itemHeight; }
    void setItemHeight(int pixels);

    // The stops in force, in pixels from the start of an item's text.
    const std::vector<int>& tabStops() const { return m_tabStops; }
    // Where text that follows a tab at horizontal position x (pixels from the
    // start of the item's text) begins.
    int nextTabPosition(int x) const;

    // Records the new selected index and tells OnChange.
    virtual void Change();

    // Type-ahead never stops on a hidden line: Enter would take a place the
    // user cannot see. A jump that would land on one leaves the selection
    // where it was.
    void keyboardSearch(const QString& search) override;

signals:
    // Beside the handlers, for widgets that connect and tests that spy: each
    // is emitted right after its handler returns, also when none is set.
    void clickedByUser();
    void doubleClickedByUser();
    // index: the selected index that Change has just recorded (LastIndex).
    void changed(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // What the list box does on a selection-change notification from the
    // user: OnClick, then Change if the index moved.
    void click();
    // Runs a piece of the base class's input handling and sends the
    // notification if the selection moved during it (or always, if asked).
    template<class Input>
    void asUserInput(bool alwaysNotify, Input&& input);
    // Sends the stops for the current width. Raises ERangeError, changing
    // nothing, when one does not fit.
    void ApplyTabStops();
    // The stops that the given values come to at the current width.
    std::vector<int> stopsFor(const TTabPercentages& percentages) const;
    void showStops(std::vector<int> stops);
    // A width whose stops do not fit keeps the old ones; the range error is
    // reported once the resize is over.
    void reportStopsBeyondRange();

    std::vector<int> m_tabStops;
    int m_itemHeight = 0;
    bool m_rangeReportPending = false;
};

}  // namespace zonaro
