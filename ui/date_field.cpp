/*
 * Reads and writes one date as text in a spin box. The date last taken, m_date, and the text in
 * the line edit may differ: typing is parsed by dateOfText and moves m_date when the result lies
 * in the range, while setDate and stepBy clamp a date, store it and have showDate rewrite the text
 * from it. The words and name lists that setClockWords fills serve both directions. dateChanged is
 * emitted when m_date moves; textStateChanged follows edits, steps and setDate even when it does
 * not.
 */
#include "ui/date_field.h"

#include <QCalendarWidget>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QWidgetAction>

#include <algorithm>

namespace zonaro {

namespace {

// Texts and names compared as a person reads them: full-width digits and
// letters as their plain forms, and no difference of case.
std::string folded(const QString& text)
{
    // Typed text and stored names must both pass through here to match: "１２" becomes "12" and
    // "DEC" becomes "dec".
    return text.normalized(QString::NormalizationForm_KC).toCaseFolded().toStdString();
}

DateTime dateValue(const QDate& date)
{
    return encodeDate(date.year(), date.month(), date.day());
}

}  // namespace

DateField::DateField(QWidget* parent) : QAbstractSpinBox(parent), m_words(englishClockWords())
{
    setClockWords(englishClockWords(), QLocale(QLocale::English, QLocale::UnitedStates));
    setAccelerated(false);
    // setText does not emit textEdited, so the texts that showDate writes do not come back through
    // typed().
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) { typed(text); });
}

void DateField::setClockWords(const ClockWords& words, const QLocale& language)
{
    m_words = words;
    for (int m = 1; m <= 12; ++m) {
        auto& names = m_monthNames[static_cast<std::size_t>(m - 1)];
        names = {folded(QString::fromStdString(words.months[static_cast<std::size_t>(m - 1)]))};
        // English is taken beside the language's own names. The standalone form is listed as well
        // because some languages inflect a month inside a date (Russian "март", "марта"). A name
        // may stand in the list twice.
        for (const QLocale& locale : {language, QLocale(QLocale::English, QLocale::UnitedStates)})
            for (QLocale::FormatType form : {QLocale::LongFormat, QLocale::ShortFormat}) {
                names.push_back(folded(locale.monthName(m, form)));
                names.push_back(folded(locale.standaloneMonthName(m, form)));
            }
    }
    m_weekdayNames.clear();
    for (const std::string& weekday : words.weekdays)
        m_weekdayNames.push_back(folded(QString::fromStdString(weekday)));
    for (const QLocale& locale : {language, QLocale(QLocale::English, QLocale::UnitedStates)})
        for (int d = 1; d <= 7; ++d)
            for (QLocale::FormatType form : {QLocale::LongFormat, QLocale::ShortFormat})
                m_weekdayNames.push_back(folded(locale.dayName(d, form)));
    // ClockField::Text selects nothing. The date stays the same, so dateChanged is not emitted.
    if (m_date.isValid())
        showDate(ClockField::Text);
    updateGeometry();
}

QString DateField::textOfDate(const QDate& date) const
{
    return QString::fromStdString(FormatClockDate(dateValue(date), m_words));
}

QDate DateField::dateOfText(const QString& text) const
{
    // As the field writes dates, or as the tooltips do ("2028年3月12日").
    const std::string typed = folded(text);
    // The first pattern that fits wins. The range is not looked at here; callers compare or clamp
    // for themselves.
    for (const std::string* pattern : {&m_words.datePattern, &m_words.dayPattern})
        if (const auto date = parseClockDate(typed, *pattern, m_monthNames, m_weekdayNames))
            return QDate(date->year, date->month, date->day);
    return QDate();
}

DateField::TextState DateField::textState() const
{
    const QDate date = dateOfText(text());
    if (!date.isValid())
        return TextState::NoDate;
    return date < m_first || date > m_last ? TextState::OutOfRange : TextState::Date;
}

void DateField::setDate(const QDate& date)
{
    if (!date.isValid())
        return;
    // The text is rewritten below even when the clamped date equals m_date, which replaces a text
    // that was no date.
    const QDate taken = std::clamp(date, m_first, m_last);
    const bool changed = taken != m_date;
    m_date = taken;
    showDate(fieldAtCursor());
    if (changed)
        emit dateChanged(m_date);
    emit textStateChanged();
}

void DateField::setDateRange(const QDate& first, const QDate& last)
{
    m_first = first;
    // Keeps m_first <= m_last, which std::clamp requires; a last before first leaves the single
    // day first.
    m_last = std::max(first, last);
    if (m_date.isValid())
        setDate(m_date);
}

void DateField::showDate(ClockField selected)
{
    // The text by pieces, so that the field the cursor stood in is
    // selected again.
    QString text;
    int start = -1, length = 0;
    for (const ClockPiece& piece : clockPieces(dateValue(m_date), m_words.datePattern, m_words)) {
        const QString part = QString::fromStdString(piece.text);
        // Positions count QString characters, as the line edit does, not the bytes of piece.text.
        // In "31-Dec-1995" the month gives start 3 and length 3.
        if (piece.field == selected && selected != ClockField::Text && start < 0) {
            start = static_cast<int>(text.size());
            length = static_cast<int>(part.size());
        }
        text += part;
    }
    lineEdit()->setText(text);
    if (start >= 0 && hasFocus())
        lineEdit()->setSelection(start, length);
}

void DateField::typed(const QString& text)
{
    const QDate date = dateOfText(text);
    // A date outside the range is not clamped, since it may be half typed. The text is left alone
    // too, so the cursor stays where the user is typing.
    if (date.isValid() && date >= m_first && date <= m_last && date != m_date) {
        m_date = date;
        emit dateChanged(m_date);
    }
    emit textStateChanged();
}

ClockField DateField::fieldAtCursor() const
{
    // The positions below are worked out from m_date and hold only while the text is exactly that
    // date's; otherwise the day is stepped.
    if (!m_date.isValid() || text() != textOfDate(m_date))
        return ClockField::Day;
    const int cursor =
        lineEdit()->hasSelectedText() ? lineEdit()->selectionStart() : lineEdit()->cursorPosition();
    int at = 0;
    ClockField last = ClockField::Day;
    for (const ClockPiece& piece : clockPieces(dateValue(m_date), m_words.datePattern, m_words)) {
        const int end = at + static_cast<int>(QString::fromStdString(piece.text).size());
        const bool dateField = piece.field == ClockField::Day || piece.field == ClockField::Month ||
            piece.field == ClockField::Year;
        if (dateField) {
            // Both ends count as inside: in "31-Dec-1995" cursor 2 is the day and 3 the month.
            // Past the last field the nearest one before it is taken, so behind the "(日)" of
            // "1995/12/31(日)" it is the day.
            if (cursor >= at && cursor <= end)
                return piece.field;
            if (cursor > end)
                last = piece.field;
        }
        at = end;
    }
    return last;
}

void DateField::stepBy(int steps)
{
    // From the date typed, where the text is one; from the last date taken
    // otherwise.
    const QDate typedDate = dateOfText(text());
    // Must be read before m_date changes, because fieldAtCursor compares the text with it.
    const ClockField field = fieldAtCursor();
    QDate from = typedDate.isValid() ? std::clamp(typedDate, m_first, m_last) : m_date;
    if (!from.isValid())
        return;
    // addMonths and addYears fall back to the month's last day: 31 January plus one month is 28 or
    // 29 February.
    QDate to = field == ClockField::Year ? from.addYears(steps)
        : field == ClockField::Month     ? from.addMonths(steps)
                                         : from.addDays(steps);
    if (!to.isValid())
        to = steps > 0 ? m_last : m_first;
    const QDate taken = std::clamp(to, m_first, m_last);
    const bool changed = taken != m_date;
    m_date = taken;
    showDate(field);
    if (changed)
        emit dateChanged(m_date);
    emit textStateChanged();
}

QAbstractSpinBox::StepEnabled DateField::stepEnabled() const
{
    if (!m_date.isValid() || isReadOnly())
        return StepNone;
    StepEnabled enabled = StepNone;
    if (m_date > m_first)
        enabled |= StepDownEnabled;
    if (m_date < m_last)
        enabled |= StepUpEnabled;
    return enabled;
}

QValidator::State DateField::validate(QString& input, int&) const
{
    // Anything may be typed on the way to a date.
    const QDate date = dateOfText(input);
    // Invalid is not returned, as the line edit would then refuse the keystroke.
    return date.isValid() && date >= m_first && date <= m_last ? QValidator::Acceptable
                                                               : QValidator::Intermediate;
}

void DateField::fixup(QString&) const
{
    // A text that is no date is left for the user to mend.
}

QSize DateField::sizeHint() const
{
    // Room for the widest date of the shape: every month on the 28th of a
    // year of four digits.
    ensurePolished();
    const QFontMetrics metrics(font());
    int width = 0;
    for (int m = 1; m <= 12; ++m)
        width = std::max(width, metrics.horizontalAdvance(textOfDate(QDate(2088, m, 28)) + QLatin1Char(' ')));
    // The base hint keeps its height; the width comes from the style, which adds frame and buttons
    // to the measured text.
    QSize hint = QAbstractSpinBox::sizeHint();
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    const QSize content(width, lineEdit()->sizeHint().height());
    hint.setWidth(style()->sizeFromContents(QStyle::CT_SpinBox, &option, content, this).width());
    return hint;
}

QSize DateField::minimumSizeHint() const
{
    return sizeHint();
}

void DateField::keyPressEvent(QKeyEvent* event)
{
    // Tested ahead of the base class, which takes Down as a step.
    if (event->key() == Qt::Key_F4 ||
        (event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier))) {
        showCalendar();
        event->accept();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void DateField::showCalendar()
{
    // popup() below returns at once, so the menu lives on the heap and deletes itself on closing,
    // together with the calendar and the connections bound to it.
    auto* popup = new QMenu(this);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    auto* calendar = new QCalendarWidget(popup);
    calendar->setLocale(locale());
    calendar->setDateRange(m_first, m_last);
    if (m_date.isValid())
        calendar->setSelectedDate(m_date);
    auto* action = new QWidgetAction(popup);
    action->setDefaultWidget(calendar);
    popup->addAction(action);
    // activated covers the Enter key, clicked a single mouse click.
    connect(calendar, &QCalendarWidget::activated, popup, [this, popup](const QDate& date) {
        setDate(date);
        popup->close();
    });
    connect(calendar, &QCalendarWidget::clicked, popup, [this, popup](const QDate& date) {
        setDate(date);
        popup->close();
    });
    popup->popup(mapToGlobal(QPoint(0, height())));
    // Puts the keyboard in the calendar, so that the arrow keys move through its days.
    calendar->setFocus();
}

}  // namespace zonaro
