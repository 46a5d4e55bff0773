#include "ui/time_field.h"

#include <QLatin1Char>

namespace zonaro {

namespace {

// Where the pattern's hour stands, whichever way it counts.
std::size_t hourAt(const std::string& pattern)
{
    const std::size_t fromOne = pattern.find("{h}");
    return fromOne != std::string::npos ? fromOne : pattern.find("{K}");
}

}  // namespace

QString twelveHourFormat(const ClockWords& words)
{
    const std::string& pattern = words.twelveHourPattern;
    const std::size_t marker = pattern.find("{ap}");
    const std::size_t hour = hourAt(pattern);
    if (marker != std::string::npos && hour != std::string::npos && marker < hour)
        return pattern.substr(marker + 4, hour - marker - 4).find(' ') == std::string::npos
            ? QStringLiteral("APh:mm")
            : QStringLiteral("AP h:mm");
    return QStringLiteral("h:mm AP");
}

TimeField::TimeField(QWidget* parent) : QTimeEdit(parent) { }

void TimeField::setClockWords(const ClockWords& words, bool twentyFourHour)
{
    m_hoursFromZero = !twentyFourHour && words.twelveHourPattern.find("{K}") != std::string::npos;
    // Shows the text anew even where the form stays the same.
    setDisplayFormat(twentyFourHour ? QStringLiteral("H:mm") : twelveHourFormat(words));
}

QString TimeField::textFromDateTime(const QDateTime& value) const
{
    if (!m_hoursFromZero || value.time().hour() % 12 != 0)
        return QTimeEdit::textFromDateTime(value);
    // Qt writes these hours as 12: the form's hour becomes a 0 of its own.
    QString form = displayFormat();
    form.replace(QLatin1Char('h'), QStringLiteral("'0'"));
    return locale().toString(value, form);
}

}  // namespace zonaro
