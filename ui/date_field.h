#pragma once
// A date field that writes its date in the panels' words and shape
// ("31-Dec-1995", "31. Dez. 1995", "1995/12/31(日)") and takes a date typed
// the same way, with the month as a word or a number. The arrow keys step
// the day, the month or the year, whichever the cursor stands in; Alt+Down
// or F4 opens a calendar. A typed text that is no date stays as typed,
// so that it can be mended: the field says so through textState().
#include <QAbstractSpinBox>
#include <QDate>
#include <QLocale>
#include <QString>

#include "clock/clock_texts.h"

namespace zonaro {

class DateField : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit DateField(QWidget* parent = nullptr);

    // The words and shape of the dates, and the language whose names of
    // months and weekdays are taken as typed too.
    void setClockWords(const ClockWords& words, const QLocale& language);
    const ClockWords& clockWords() const { return m_words; }

    // The last date the field took (from the program, a step, the calendar
    // or a typed text).
    QDate date() const { return m_date; }
    void setDate(const QDate& date);
    void setDateRange(const QDate& first, const QDate& last);
    QDate minimumDate() const { return m_first; }
    QDate maximumDate() const { return m_last; }

    // What the text as it stands is.
    enum class TextState { Date, NoDate, OutOfRange };
    TextState textState() const;
    // The date a text means, or an invalid one.
    QDate dateOfText(const QString& text) const;
    // The text of a date.
    QString textOfDate(const QDate& date) const;

    void showCalendar();

    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    void stepBy(int steps) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void dateChanged(const QDate& date);
    // The text changed: it may have become a date or stopped being one.
    void textStateChanged();

protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showDate(ClockField selected);
    void typed(const QString& text);
    // The field of the text at the cursor: day, month or year.
    ClockField fieldAtCursor() const;

    ClockWords m_words;
    std::array<std::vector<std::string>, 12> m_monthNames;
    std::vector<std::string> m_weekdayNames;
    QDate m_date;
    QDate m_first{1, 1, 1};
    QDate m_last{9999, 12, 31};
};

}  // namespace zonaro
