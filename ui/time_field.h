#pragma once
// A time field in the panels' shape: "H:mm" for 24 hours, or the language's
// 12-hour shape with the marker where the language puts it. Where the
// language counts the 12-hour clock's hours from 0 ({K}: 午前0:37), the
// hours after midnight and noon show as 0; Qt's field reads a typed 0 as
// that hour already, and steps it as any other.
#include <QString>
#include <QTimeEdit>

#include "clock/clock_texts.h"

namespace zonaro {

// A time field's display form for the panels' 12-hour pattern: the marker
// where the language puts it ("h:mm AP", "APh:mm", "AP h:mm").
QString twelveHourFormat(const ClockWords& words);

class TimeField : public QTimeEdit {
    Q_OBJECT
public:
    explicit TimeField(QWidget* parent = nullptr);

    // Shows the time in the shape of the panels' patterns for the mode.
    void setClockWords(const ClockWords& words, bool twentyFourHour);

protected:
    QString textFromDateTime(const QDateTime& value) const override;

private:
    bool m_hoursFromZero = false;
};

}  // namespace zonaro
