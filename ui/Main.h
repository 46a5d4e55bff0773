#pragma once
// The main window: seven panels, one per location slot, each with the
// place's name, its date and time, and a Setup button; the About command,
// the 24-hour option and the one-second timer that drives the clock.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <string>

#include "locations/locations.h"
#include "platform/datetime.h"
#include "zones/computer_zone.h"

class QAction;
class QMenu;
class QMenuBar;
class QTimer;
class QWindow;

namespace zonaro {

// What the closing of a form does; the close handler may change it.
enum class TCloseAction { caNone, caHide, caFree, caMinimize };

// Where the main window's creation puts it, given the screen's size and the
// window's outer size: against the right edge of the screen and centred
// vertically, worked out in 16-bit signed arithmetic with the halving
// truncated toward zero. A screen narrower than the window gives a negative
// Left.
QPoint MainWindowPlacement(QSize screen, QSize window);

// Panel 0's caption while it shows the computer's own zone: "Local Time: "
// and the zone's abbreviations over the year ("Local Time: CET/CEST").
QString ComputerZoneCaption(const ZoneYear& year);

class TfrmMain : public QWidget {
    Q_OBJECT
public:
    // Builds the form and runs FormCreate.
    explicit TfrmMain(QWidget* parent = nullptr);
    ~TfrmMain() override;

    // Handlers, named after component and event.
    void FormCreate(QObject* Sender);
    void FormActivate(QObject* Sender);
    void FormClose(QObject* Sender, TCloseAction& Action);
    void cmdSetupClick(QObject* Sender);
    void mnuOpt24Click(QObject* Sender);
    void mnuHelpAboutClick(QObject* Sender);
    void Timer1Timer(QObject* Sender);

    // Writes slot Index's date and time labels for the UTC minute U.
    void UpdateSlotDisplay(TDateTime U, const data_obj& Slot, int16_t Index);
    // Slot Index's date and time at the UTC minute U: the computer's clock
    // for slot 0 while it is the computer's zone, else the slot's offset
    // and rule.
    static TDateTime PanelWallClock(TDateTime U, const data_obj& Slot, int16_t Index);
    // The time text in the current 12/24-hour state.
    std::string FormatClockTime(TDateTime T) const;

    // The panel's tooltip: the place's offset from UTC, its daylight-saving
    // rule in words and whether daylight-saving time is in force there now.
    QString PanelToolTip(int index) const;

    // The caption over panel index.
    void setPanelCaption(int index, const QString& caption);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void BuildForm();
    void BuildPanel(QWidget* client, int index);
    void BuildMenu();
    void Tick();
    void noteFocusWindow(QWindow* window);
    // Follows a change of the computer's zone: panel 0's caption anew.
    void FollowComputerZone(TDateTime utc);

    // Components that are not panel controls; those are found by name.
    QMenuBar* MainMenu1 = nullptr;
    QAction* mnuHelpAbout = nullptr;
    QTimer* Timer1 = nullptr;
    QMenu* mnuOpt = nullptr;
    QAction* mnuOpt24 = nullptr;

    bool FirstActivation = true;
    // Set once a tick has failed (a date the clock cannot show, such as the
    // year 10000): the clock then stands still instead of raising the same
    // report every second, and the program can still be closed.
    bool ClockStopped = false;
    // The program's window that was active last, so that a return of the
    // focus from another program is told apart from one from our own
    // windows.
    QPointer<QWidget> lastActiveWindow_;
};

} // namespace zonaro
