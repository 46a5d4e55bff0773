#pragma once
// The "Find a Meeting Time" window: a day of panel 0's hours with what every
// panel's clock reads at each of them, marked as working hours or night, the
// hours at which every place that counts is at work, and the chosen hour
// planned in the main window, copied or saved as an invitation. It is not
// modal, and follows the main window's panels, clock form and working hours.
#include <QDate>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

#include "clock/clock_texts.h"
#include "clock/meeting.h"

namespace zonaro {

namespace Ui {
class TfrmMeet;
}  // namespace Ui

class TfrmMain;

class TfrmMeet : public QWidget {
    Q_OBJECT
public:
    // Opens on panel 0's date at the UTC minute shownUtc.
    TfrmMeet(TfrmMain* main, int64_t shownUtc);
    ~TfrmMeet() override;

    // The grid anew from the main window's panels and clock form.
    void panelsChanged();

    QDate day() const;
    void setDay(const QDate& date);
    // The hours of the day shown: the UTC minute each begins at.
    const MeetingDay& meetingDay() const { return m_day; }
    // The panel each row of the grid shows.
    const std::vector<int>& rowPanels() const { return m_rowPanels; }
    // The line under the grid, also the window's accessible description.
    QString bestHoursText() const;
    // Chooses hour column (counted from 0) and plans its moment in the main
    // window; -1 for none chosen yet.
    void chooseHour(int hour);
    int chosenHour() const { return m_chosen; }
    // The invitation for the chosen hour, written to path.
    void saveInvitation(const QString& path);
    // The grid's column of hour (the first is the check boxes').
    static int columnOfHour(int hour) { return hour + 1; }

    // Handlers, named after component and event.
    void cmdPrevDayClick(QObject* Sender);
    void cmdNextDayClick(QObject* Sender);
    void dtpDayChange(QObject* Sender);
    void dtpWorkChange(QObject* Sender);
    void grdHoursClick(QObject* Sender, int row, int column);
    void grdHoursCheck(QObject* Sender, int row, bool counts);
    void cmdCopyClick(QObject* Sender);
    void cmdSaveInvitationClick(QObject* Sender);
    void cmdCloseClick(QObject* Sender);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillGrid();
    void showBestHours();
    QString timeText(int64_t wall) const;
    // The panels left out, as the settings file keeps them.
    void readLeftOut();
    void writeLeftOut();
    void showWorkingHours();

    std::unique_ptr<Ui::TfrmMeet> m_ui;
    TfrmMain* m_main;
    ClockWords m_clockWords;
    MeetingDay m_day;
    std::vector<int> m_rowPanels;
    std::vector<bool> m_leftOut;
    int m_chosen = -1;
    bool m_filling = false;
};

}  // namespace zonaro
