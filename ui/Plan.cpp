#include "ui/Plan.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QPushButton>
#include <QTimeEdit>
#include <QToolButton>

#include <algorithm>

#include "clock/clock_texts.h"
#include "ui/catalogues.h"
#include "ui/date_field.h"
#include "ui/rule_words.h"
#include "ui/time_field.h"
#include "ui_Plan.h"

namespace zonaro {

namespace {

// The dates a clock can show while planning; a moment typed at their ends
// may still lie beyond the range of UTC minutes that planning reaches.
const QDate FirstDate(1900, 1, 1);
const QDate LastDate(9999, 12, 31);
constexpr int NoteWidth = 320;

}  // namespace

TfrmPlan::TfrmPlan(QWidget* parent, std::vector<Place> places, int current, int64_t shownUtc,
                   bool twentyFourHour)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::TfrmPlan>()), m_places(std::move(places)), m_twentyFourHour(twentyFourHour),
      m_clockWords(translatedClockWords())
{
    m_ui->setupUi(this);
    // One size for every note: room for four lines of it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    m_ui->cboPlace->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_ui->lblNote->setFixedWidth(std::max(NoteWidth, m_ui->layoutFields->sizeHint().width()));
    m_ui->lblNote->setMinimumHeight(4 * m_ui->lblNote->fontMetrics().lineSpacing());
    m_ui->lblNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (const Place& place : m_places)
        m_ui->cboPlace->addItem(place.caption);
    m_ui->cboPlace->setCurrentIndex(current);

    // The panels' own forms: "31-Dec-1995", "12:59 AM" or "0:59", in the
    // words and shapes of the language the windows speak.
    m_ui->dtpDate->setLocale(catalogueLocale());
    m_ui->dtpDate->setClockWords(m_clockWords, catalogueLocale());
    m_ui->dtpTime->setLocale(catalogueLocale());
    m_ui->dtpTime->setClockWords(m_clockWords, twentyFourHour);
    m_ui->dtpDate->setDateRange(FirstDate, LastDate);

    const DateTime wall = minuteValue(m_places.at(static_cast<std::size_t>(current)).wallAt(shownUtc));
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, msec = 0;
    decodeDate(wall, year, month, day);
    decodeTime(wall, hour, minute, second, msec);
    m_ui->dtpDate->setDate(QDate(year, month, day));
    m_ui->dtpTime->setTime(QTime(hour, minute));

    connect(m_ui->cboPlace, &QComboBox::currentIndexChanged, this,
            [this] { cboPlaceChange(m_ui->cboPlace); });
    connect(m_ui->dtpDate, &DateField::dateChanged, this, [this] { dtpChange(m_ui->dtpDate); });
    connect(m_ui->dtpDate, &DateField::textStateChanged, this, [this] { dtpChange(m_ui->dtpDate); });
    connect(m_ui->cmdCalendar, &QToolButton::clicked, m_ui->dtpDate, &DateField::showCalendar);
    connect(m_ui->dtpTime, &QTimeEdit::timeChanged, this, [this] { dtpChange(m_ui->dtpTime); });
    connect(m_ui->cmdOK, &QPushButton::clicked, this, [this] { cmdOKClick(m_ui->cmdOK); });
    connect(m_ui->cmdCancel, &QPushButton::clicked, this, [this] { cmdCancelClick(m_ui->cmdCancel); });
    m_ui->lblNote->setText(noteText());
    m_ui->dtpTime->setFocus();
}

// Defined here because the header only forward-declares Ui::TfrmPlan, and unique_ptr needs the
// complete type to delete it.
TfrmPlan::~TfrmPlan() = default;

int64_t TfrmPlan::typedWall() const
{
    const QDate date = m_ui->dtpDate->date();
    const QTime time = m_ui->dtpTime->time();
    return wholeMinutes(encodeDate(date.year(), date.month(), date.day()) +
                        encodeTime(time.hour(), time.minute(), 0, 0));
}

WallTimeMoment TfrmPlan::moment() const
{
    return wallTimeToUtc(typedWall(),
                         m_places.at(static_cast<std::size_t>(m_ui->cboPlace->currentIndex())).wallAt);
}

QString TfrmPlan::timeText(int64_t wall) const
{
    return QString::fromStdString(FormatClockTime(minuteValue(wall), m_twentyFourHour, m_clockWords));
}

QString TfrmPlan::noteText() const
{
    switch (m_ui->dtpDate->textState()) {
    case DateField::TextState::Date:
        break;
    case DateField::TextState::NoDate:
        //: The Plan dialog's note when the date field holds a text that is no date: %1 the text, %2 a
        //: date written as the field writes them.
        return tr("“%1” is not a date. Type the day, the month and the year, as in %2.")
            .arg(m_ui->dtpDate->text().trimmed(), m_ui->dtpDate->textOfDate(m_ui->dtpDate->date()));
    case DateField::TextState::OutOfRange:
        //: The Plan dialog's note when the typed date lies outside the dates it plans: %1 the date, %2
        //: and %3 the first and the last date.
        return tr("%1 cannot be planned: the dates run from %2 to %3.")
            .arg(m_ui->dtpDate->text().trimmed(), m_ui->dtpDate->textOfDate(m_ui->dtpDate->minimumDate()),
                 m_ui->dtpDate->textOfDate(m_ui->dtpDate->maximumDate()));
    }
    const WallTimeMoment taken = moment();
    if (!withinPlanRange(taken.utc)) {
        const auto utcDate = [this](int64_t minute) {
            return QString::fromStdString(FormatClockDate(minuteValue(minute), m_clockWords));
        };
        return tr("The clocks can be planned from %1 to %2 (UTC); this moment lies outside that range.")
            .arg(utcDate(firstPlanMinute()), utcDate(lastPlanMinute()));
    }
    const int64_t wall = typedWall();
    const QString date = QString::fromStdString(FormatClockDate(minuteValue(wall), m_clockWords));
    switch (taken.kind) {
    case WallTimeKind::Exact:
        return QString();
    case WallTimeKind::Skipped:
        return tr("%1 on %2 does not occur there: the clocks move forward. Planned: %3.")
            .arg(timeText(wall), date, timeText(taken.shownWall));
    case WallTimeKind::Repeated: {
        const auto minutes = static_cast<int>(taken.laterUtc - taken.utc);
        //: %1 the time, %2 the date; %n the minutes between the two times the clock shows %1.
        QString text = tr("%1 on %2 occurs twice there: the clocks move back. Planned: the first %1, %n "
                          "minute(s) before the second.",
                          nullptr, minutes);
        // The English source without a catalogue: "(s)" is the plural's "s".
        text.replace(QLatin1String("(s)"), minutes == 1 ? QString() : QStringLiteral("s"));
        return text.arg(timeText(wall), date);
    }
    }
    return QString();
}

void TfrmPlan::cboPlaceChange(QObject*)
{
    m_ui->lblNote->setText(noteText());
}

void TfrmPlan::dtpChange(QObject*)
{
    // A text that is no date plans nothing: OK waits until it is one.
    m_ui->cmdOK->setEnabled(m_ui->dtpDate->textState() == DateField::TextState::Date);
    m_ui->lblNote->setText(noteText());
}

void TfrmPlan::cmdOKClick(QObject*)
{
    if (!withinPlanRange(moment().utc)) {
        m_ui->lblNote->setText(noteText());
        QApplication::beep();
        return;
    }
    accept();
}

void TfrmPlan::cmdCancelClick(QObject*)
{
    reject();
}

}  // namespace zonaro
