#pragma once
// The "Plan a Time" dialog: a place (one of the main window's panels), a
// date and a time on that place's clock. OK gives the UTC minute at which
// the place's clock reads them; a time the clock skips or shows twice is
// resolved as the panel shows it, and the dialog says which moment it takes.
#include <QDialog>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "clock/clock_texts.h"
#include "clock/plan.h"

namespace zonaro {

namespace Ui {
class TfrmPlan;
}  // namespace Ui

class TfrmPlan : public QDialog {
    Q_OBJECT
public:
    struct Place {
        QString caption;
        WallClock wallAt;
    };

    // Starts with place current and its date and time at the UTC minute
    // shownUtc; times in 24-hour form when twentyFourHour.
    TfrmPlan(QWidget* parent, std::vector<Place> places, int current, int64_t shownUtc, bool twentyFourHour);
    ~TfrmPlan() override;

    // The moment taken for the place, date and time as they stand.
    WallTimeMoment moment() const;
    int64_t plannedUtc() const { return moment().utc; }
    // What the dialog says about the moment it takes ("" when the time
    // occurs once at the place).
    QString noteText() const;

    // Handlers, named after component and event.
    void cboPlaceChange(QObject* Sender);
    void dtpChange(QObject* Sender);
    void cmdOKClick(QObject* Sender);
    void cmdCancelClick(QObject* Sender);

private:
    int64_t typedWall() const;
    QString timeText(int64_t wall) const;

    std::unique_ptr<Ui::TfrmPlan> m_ui;
    std::vector<Place> m_places;
    bool m_twentyFourHour = false;
    // The panels' words for dates and times, in the user's language.
    ClockWords m_clockWords;
};

}  // namespace zonaro
