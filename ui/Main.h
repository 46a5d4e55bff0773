#pragma once
// The main window: seven panels, one per location slot, each with the
// place's name, its date and time, and a Setup button; the About command,
// the 24-hour option and the one-second timer that drives the clock.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "clock/clock_texts.h"
#include "clock/meeting.h"
#include "clock/panel_facts.h"
#include "clock/plan.h"
#include "locations/locations.h"
#include "platform/datetime.h"
#include "state/globals.h"
#include "zones/computer_zone.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QTimer;
class QWheelEvent;
class QWindow;

namespace zonaro {

// What the closing of a form does; the close handler may change it.
enum class CloseAction { KeepOpen, Close };

// Where the main window's creation puts it, given the screen's size and the
// window's outer size: against the right edge of the screen and centred
// vertically, worked out in 16-bit signed arithmetic with the halving
// truncated toward zero. A screen narrower than the window gives a negative
// Left.
QPoint mainWindowPlacement(QSize screen, QSize window);

// Panel 0's caption while it shows the computer's own zone: "Local Time: "
// and the zone's abbreviations over the year ("Local Time: CET/CEST").
QString computerZoneCaption(const ZoneYear& year);

// Panel 0's caption for a place the user chose: "Local: " and the place.
QString localPlaceCaption(const QString& place);
class ClockLabel;
class TfrmMeet;

class TfrmMain : public QWidget {
    Q_OBJECT
public:
    // Builds the form and runs FormCreate.
    explicit TfrmMain(QWidget* parent = nullptr);
    ~TfrmMain() override;

    // Handlers, named after component and event.
    void FormCreate(QObject* Sender);
    void FormActivate(QObject* Sender);
    void FormClose(QObject* Sender, CloseAction& Action);
    void cmdSetupClick(QObject* Sender);
    void mnuOpt24Click(QObject* Sender);
    void mnuOptWorkClick(QObject* Sender);
    void mnuHelpAboutClick(QObject* Sender);
    void Timer1Timer(QObject* Sender);
    void mnuPlanClick(QObject* Sender);
    void mnuBackToNowClick(QObject* Sender);
    void mnuCopyTimesClick(QObject* Sender);
    void mnuMeetClick(QObject* Sender);

    // Writes slot index's date and time labels for the UTC minute u.
    void UpdateSlotDisplay(DateTime u, const data_obj& slot, int16_t index);
    // Slot index's date and time at the UTC minute u: the computer's clock
    // for slot 0 while it is the computer's zone, else the slot's offset
    // and rule.
    static DateTime panelWallClock(DateTime u, const data_obj& slot, int16_t index);
    // The time text in the current 12/24-hour state.
    std::string formatClockTime(DateTime t) const;

    // The panel's tooltip: the place's offset from UTC, its daylight-saving
    // rule in words and whether daylight-saving time is in force there now.
    QString panelToolTip(int index) const;

    // The caption of panel index's place; the panel shows it unless it has
    // a name of its own. While planning, the panel shows its (new) place at
    // the planned moment at once.
    void setPanelCaption(int index, const QString& caption);
    QString placeCaption(int index) const;
    // The panel's own name, shown as its caption in place of the place's;
    // empty for none.
    void setPanelOwnName(int index, const QString& name);
    QString panelOwnName(int index) const;

    // Where each place's record stops showing its time (the record of the
    // last fit, by location key in UTF-8: locations/law_changes.h), and the
    // command that fits the place lists again, for the panels' notes.
    void setLawChanges(std::map<std::string, int64_t> changes, const QString& refreshCommand);
    // Panel index shows a place from WORLD.DAT (worldFile) or USA.DAT: from
    // its law change on, its tooltip says that its law changed.
    void setPanelPlace(int index, bool worldFile);
    // The UTC moment from which panel index's record no longer shows its
    // place's time, if the last fit knew one.
    std::optional<DateTime> panelLawChange(int index) const;

    // The moment the panels tell of: the planned one while planning, else
    // the present minute.
    DateTime shownMoment() const;
    // Panel index's wall clock at that moment, as its labels show it.
    DateTime shownWallClock(int index, DateTime u) const;
    // What panel index tells beside its time at UTC minute u: its
    // difference from panel 0 and its next clock change.
    PanelNote panelNote(int index, DateTime u) const;
    // The same with panel 0's next change within twice the window given.
    PanelNote panelNote(int index, DateTime u, const std::optional<ClockChange>& localChange) const;
    // The tooltip's lines for a note: the difference (not for panel 0) and
    // the change.
    QString panelNoteText(int index, const PanelNote& note) const;
    // The tooltip's lines on the panel's law change once u has reached it:
    // that the law changed on that day, and how to refresh the place lists.
    QString lawChangeText(int index, DateTime u) const;

    // ---- Planning: the panels at a moment the user chooses -------------------
    // The moment the panels show, as a UTC minute: the planned one while
    // planning, else the one the tick drew last (0 before the first).
    DateTime shownUtc() const { return m_planning ? m_plannedUtc : LastShownUtc; }
    bool isPlanning() const { return m_planning; }
    // Shows every panel at the UTC minute u, and starts the idle countdown
    // anew.
    void planMoment(DateTime u);
    // A step of step minutes later (direction > 0) or earlier: from the
    // present, to panel 0's next wall minute on the step's grid; from a
    // planned moment, by exactly the step.
    void planStep(int step, int direction);
    // count steps at once (its sign their direction), bounded to the range
    // planning reaches; a beep where not even one fits.
    void planSteps(int step, int64_t count);
    // The present again, drawn at once.
    void backToNow();
    // Slot index's date and time at a planned UTC minute u, worked out as the
    // tick works out the present when the computer's clock reads u.
    static DateTime plannedWallClock(DateTime u, const data_obj& slot, int16_t index);
    // Panel index's wall clock over planned moments, in whole minutes.
    static WallClock plannedWallClockMinutes(int index);
    // The shown panels as text, one line per panel with a caption:
    // "Park Ridge - IL: Tue 29-Dec-2026 9:00 AM".
    QString copyTimesText() const;

    // ---- Finding a meeting time ---------------------------------------------
    // The caption panel index shows (its own name, else its place's); empty
    // for a panel without a place.
    QString panelTitle(int index) const;
    bool twentyFourHour() const;
    // The days panel index's place works on, and the hours of work
    // (WorkFrom and WorkTo in the settings file).
    WorkingWeek panelWorkingWeek(int index) const;
    WorkingHours workingHours() const { return m_workingHours; }
    // Marks and stores other hours of work.
    void setWorkingHours(WorkingHours hours);
    // The planner window while it is open.
    TfrmMeet* meetWindow() const;

    // The first showing also gives the panels their caption face: the face
    // loads while the window manager maps the window.
    void setVisible(bool visible) override;

    // ---- The present, also while planning ------------------------------------
    // Each panel's texts at the present minute as the labels show them (or
    // would, while the window plans another moment), with the weekday in
    // the clock's words. Worked out once per minute by the tick.
    struct PresentPanel {
        QString date;
        QString time;
        QString weekday;
    };
    const std::array<PresentPanel, SlotCount>& presentPanels() const { return m_present; }
    // Whether the tick keeps them (only while someone shows them: the
    // minute costs nothing more otherwise); turned on, they are there at
    // once.
    void keepPresent(bool on);

signals:
    // The tick has worked out a new present minute (presentPanels).
    void presentMinuteShown();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void buildForm();
    void buildPanel(QWidget* client, int index);
    void buildMenu();
    void takeFirstFrameFonts();
    // Places the window anew by its frame's size once the window manager
    // has framed it, unless it has been moved since creation placed it.
    void placeByFrame();
    void tick();
    void noteFocusWindow(QWindow* window);
    // The panel texts of one slot for its wall-clock time x.
    void writePanelTexts(int16_t index, DateTime x);
    void buildPlanActions();
    void buildMeetAction();
    void readWorkingHours();
    // The panel's place has changed: its working week, and the planner's rows.
    void followPanelPlace(int index);
    void showPlannedMoment();
    // The colour, descriptions and menu items that tell planning apart.
    void setPlanLook(bool planning);
    // Ends planning; the next tick draws the present.
    void leavePlan();
    void wheelTurned(const QWheelEvent* event);
    // Follows a change of the computer's zone: panel 0's caption anew.
    void followComputerZone(DateTime utc);
    // The next change of panel index's clocks within days of u.
    std::optional<ClockChange> nextPanelChange(int index, DateTime u, int days) const;
    // Once per minute shown: the notes that may have changed are worked out
    // again, and the panels' accessible descriptions follow them.
    void notePanels(DateTime u);
    void refreshPanelNote(int index, DateTime u);
    void refreshPanelNote(int index, DateTime u, const std::optional<ClockChange>& localChange);
    // The time labels' marks of working hours and night, for the wall
    // clocks shown, while the option is on.
    void markDayParts();
    QString panelToolTip(int index, DateTime u, const PanelNote& note) const;
    // The present's texts from the labels just written, or worked out
    // beside a planned moment.
    void notePresentShown(DateTime u);
    void notePresentWhilePlanning();

    // Components that are not panel controls; those are found by name.
    QMenuBar* m_mainMenu1 = nullptr;
    QAction* m_mnuHelpAbout = nullptr;
    QTimer* m_timer1 = nullptr;
    QMenu* m_mnuOpt = nullptr;
    QAction* m_mnuOpt24 = nullptr;
    QAction* m_mnuOptWork = nullptr;
    std::array<ClockLabel*, SlotCount> m_timeLabels{};

    std::array<QString, SlotCount> m_placeCaptions;
    std::array<QString, SlotCount> m_panelNames;
    // What each panel tells at the moment shown.
    std::array<PanelNote, SlotCount> m_notes{};
    std::map<std::string, int64_t> m_lawChangesByKey;
    QString m_refreshCommand;
    std::array<std::optional<DateTime>, SlotCount> m_lawChanges{};
    QAction* m_mnuPlan = nullptr;
    QAction* m_mnuBackToNow = nullptr;
    QAction* m_mnuCopyTimes = nullptr;
    // The words in the menu bar that say the panels show a planned moment.
    QLabel* m_lblPlanned = nullptr;

    // The date and time texts' words in the user's language, worked out
    // once: the tick only looks them up.
    ClockWords m_clockWords;
    bool m_firstActivation = true;
    bool m_firstFrameFontsTaken = false;
    // Where creation put the window, until the window manager's frame is
    // known: the frame's size then counts in the placement.
    std::optional<QPoint> m_placedAt;
    // Set once a tick has failed (a date the clock cannot show, such as the
    // year 10000): the clock then stands still instead of raising the same
    // report every second, and the program can still be closed.
    bool m_clockStopped = false;
    // The program's window that was active last, so that a return of the
    // focus from another program is told apart from one from our own
    // windows.
    QPointer<QWidget> m_lastActiveWindow;

    bool m_planning = false;
    DateTime m_plannedUtc = 0.0;
    // The UTC time of the last step or typed moment.
    DateTime m_lastPlanActivity = 0.0;
    NotchCounter m_notches;
    QAction* m_mnuMeet = nullptr;
    QPointer<TfrmMeet> m_meet;
    std::array<WorkingWeek, SlotCount> m_workingWeeks{};
    // The computer's zone whose country panel 0's week is.
    std::string m_computerZoneName;
    WorkingHours m_workingHours;
    // Each panel's wall-clock time as its labels show it.
    std::array<DateTime, 7> m_shownWallClock{};
    // The present minute of m_present; 0 asks for it anew.
    DateTime m_presentUtc = 0.0;
    bool m_keepPresent = false;
    std::array<PresentPanel, SlotCount> m_present;
};

}  // namespace zonaro
