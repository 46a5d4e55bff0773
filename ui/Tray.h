#pragma once
// The clock kept in sight: the tray icon with every panel's present time as
// its tooltip, its menu, and the Options that go with it ("Show in Tray",
// "Keep Running in Tray", "Always on Top", "Start with the Desktop"). It
// reads the texts the main window works out for each minute and never
// works out a time itself.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QSystemTrayIcon>
#include <array>
#include <string>

#include "state/globals.h"
#include "ui/Main.h"

class QAction;
class QGroupBox;
class QMenu;

namespace zonaro {

class TTrayIcon : public QObject {
    Q_OBJECT
public:
    struct Facts {
        // Where the desktop's autostart entry goes, and the program it
        // starts (this one).
        std::string autostartPath;
        std::string program;
        // Started with --tray.
        bool startInTray = false;
    };

    // Adds its items to the main window's Options menu and reads the
    // options from the settings file; shows the icon where the option is on.
    TTrayIcon(TfrmMain* main, Facts facts);
    ~TTrayIcon() override;

    // Handlers, named after component and event.
    void mnuOptTrayClick(QObject* Sender);
    void mnuOptKeepInTrayClick(QObject* Sender);
    void mnuOptOnTopClick(QObject* Sender);
    void mnuOptAutostartClick(QObject* Sender);
    void TrayIconActivate(QSystemTrayIcon::ActivationReason reason);
    void mnuTrayShowClick(QObject* Sender);
    void mnuTrayPlanClick(QObject* Sender);
    void mnuTrayQuitClick(QObject* Sender);

    // True when start-up leaves the window hidden: started with --tray
    // while the icon is shown in a tray.
    bool startsHidden() const;

    // The tooltip's lines for the present's texts and the panels' captions:
    // "CAPTION: TIME" for a panel on panel 0's date, "CAPTION: TIME,
    // WEEKDAY" for the others, in panel order.
    QString toolTipText(const std::array<TfrmMain::PresentPanel, SlotCount>& panels) const;
    // The icon and its menu, made when the option is first on.
    QSystemTrayIcon* icon() const { return m_icon; }
    QMenu* trayMenu() const { return m_trayMenu; }

    // The options' check marks and whether they can be chosen, as the
    // desktop and the autostart folder are now; the Options menu does this
    // each time it opens.
    void refreshOptions();

    // Whether a window can be kept above the others on the window system
    // Qt runs on (by its platform's name).
    static bool platformKeepsWindowsOnTop(const QString& platformName);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildOptions();
    void buildTrayIcon();
    void applyTray();
    void applyOnTop();
    void updateToolTip();
    void updateShowText();
    bool windowShown() const;
    bool windowInFront() const;
    void showWindow();
    void hideWindow();
    bool trayAvailable() const;

    TfrmMain* m_main;
    Facts m_facts;
    QSystemTrayIcon* m_icon = nullptr;
    QMenu* m_trayMenu = nullptr;
    QAction* m_mnuOptTray = nullptr;
    QAction* m_mnuOptKeepInTray = nullptr;
    QAction* m_mnuOptOnTop = nullptr;
    QAction* m_mnuOptAutostart = nullptr;
    QAction* m_mnuTrayShow = nullptr;
    QAction* m_mnuTrayPlan = nullptr;
    QAction* m_mnuTrayCopyTimes = nullptr;
    QAction* m_mnuTrayQuit = nullptr;
    std::array<QGroupBox*, SlotCount> m_frames{};
    // The tooltip's line patterns in the user's language, looked up once.
    QString m_sameDayLine;
    QString m_otherDayLine;
    QString m_unnamedPanel;
    bool m_onTopPossible = false;
    bool m_quitting = false;
};

}  // namespace zonaro
