#include "ui/Plan.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QPushButton>
#include <QTimeEdit>

#include <algorithm>

#include "clock/clock_texts.h"
#include "ui/catalogues.h"
#include "ui/rule_words.h"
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

    // The panels' own forms: "31-Dec-1995", "12:59 AM" or "0:59", with the
    // month names and AM/PM of the language the windows speak ("Dec" and
    // "AM" in English).
    m_ui->dtpDate->setLocale(catalogueLocale());
    m_ui->dtpTime->setLocale(catalogueLocale());
    m_ui->dtpDate->setDisplayFormat(QStringLiteral("d-MMM-yyyy"));
    m_ui->dtpTime->setDisplayFormat(twentyFourHour ? QStringLiteral("H:mm") : QStringLiteral("h:mm AP"));
    m_ui->dtpDate->setDateRange(FirstDate, LastDate);

    const DateTime wall = minuteValue(m_places.at(static_cast<std::size_t>(current)).wallAt(shownUtc));
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, msec = 0;
    decodeDate(wall, year, month, day);
    decodeTime(wall, hour, minute, second, msec);
    m_ui->dtpDate->setDate(QDate(year, month, day));
    m_ui->dtpTime->setTime(QTime(hour, minute));

    connect(m_ui->cboPlace, &QComboBox::currentIndexChanged, this,
            [this] { cboPlaceChange(m_ui->cboPlace); });
    connect(m_ui->dtpDate, &QDateEdit::dateChanged, this, [this] { dtpChange(m_ui->dtpDate); });
    connect(m_ui->dtpTime, &QTimeEdit::timeChanged, this, [this] { dtpChange(m_ui->dtpTime); });
    connect(m_ui->cmdOK, &QPushButton::clicked, this, [this] { cmdOKClick(m_ui->cmdOK); });
    connect(m_ui->cmdCancel, &QPushButton::clicked, this, [this] { cmdCancelClick(m_ui->cmdCancel); });
    m_ui->lblNote->setText(noteText());
    m_ui->dtpTime->setFocus();
}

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
    case WallTimeKind::Repeated:
        return tr("%1 on %2 occurs twice there: the clocks move back. Planned: the first %1, %3 minutes "
                  "before the second.")
            .arg(timeText(wall), date)
            .arg(taken.laterUtc - taken.utc);
    }
    return QString();
}

void TfrmPlan::cboPlaceChange(QObject*)
{
    m_ui->lblNote->setText(noteText());
}

void TfrmPlan::dtpChange(QObject*)
{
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
