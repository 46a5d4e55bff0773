#include "ui/Tray.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QMenu>
#include <QSignalBlocker>
#include <QWindow>

#include <utility>

#include "platform/application.h"
#include "platform/autostart.h"
#include "platform/text.h"
#include "ui/find_component.h"
#include "ui/handler_event.h"
#include "ui/pictures.h"
#include "ui/stay_on_top.h"

namespace zonaro {

namespace {

bool optionOn(const char* key)
{
    return upperCase(IniFile->readString("Options", key, "N")) == "Y";
}

// A checkable item whose handler inverts the check mark itself: Qt's own
// flip is put back first, and the handler (whose settings write may fail)
// runs as an event of its own.
template<class Handler>
QAction* optionItem(QObject* owner, const QString& text, const char* name, Handler handler)
{
    auto* action = new QAction(text, owner);
    action->setObjectName(name);
    action->setCheckable(true);
    QObject::connect(action, &QAction::triggered, owner, [owner, action, handler](bool checkedByQt) {
        {
            const QSignalBlocker quiet(action);
            action->setChecked(!checkedByQt);
        }
        runAsOwnEvent(owner, [action, handler] { handler(action); });
    });
    return action;
}

}  // namespace

TTrayIcon::TTrayIcon(TfrmMain* main, Facts facts) : QObject(main), m_main(main), m_facts(std::move(facts))
{
    setObjectName("Tray");
    m_sameDayLine = tr("%1: %2", "a line of the tray icon's tooltip: a panel's caption and its time");
    m_otherDayLine =
        tr("%1: %2, %3",
           "a line of the tray icon's tooltip for a panel on another date than panel 0: caption, time, "
           "weekday abbreviation");
    // The name the Plan dialog gives a panel without a caption.
    m_unnamedPanel = QCoreApplication::translate("zonaro::TfrmMain", "Panel %1");
    for (int i = 0; i < SlotCount; ++i)
        m_frames[static_cast<std::size_t>(i)] =
            findComponent<QGroupBox>(m_main, QStringLiteral("frame%1").arg(i));
    m_onTopPossible = platformKeepsWindowsOnTop(QGuiApplication::platformName());

    buildOptions();
    m_main->installEventFilter(this);
    connect(m_main, &TfrmMain::presentMinuteShown, this, &TTrayIcon::updateToolTip);

    // Nothing is written until the user chooses; off until then. With the
    // options off nothing more happens here: the tray's icon, its menu and
    // the questions to the desktop come when the user turns it on (asking
    // whether a tray is there is a round trip to the session bus).
    m_mnuOptTray->setChecked(optionOn("Tray"));
    m_mnuOptKeepInTray->setChecked(optionOn("KeepInTray"));
    m_mnuOptOnTop->setChecked(m_onTopPossible && optionOn("OnTop"));
    if (m_mnuOptTray->isChecked())
        applyTray();
    if (m_mnuOptOnTop->isChecked())
        applyOnTop();
}

TTrayIcon::~TTrayIcon()
{
    // The menu has no parent window to release it.
    delete m_trayMenu;
}

bool TTrayIcon::platformKeepsWindowsOnTop(const QString& platformName)
{
    // X11 window managers take _NET_WM_STATE_ABOVE; Wayland's shells have
    // no such request, and the offscreen and framebuffer platforms stack
    // nothing.
    static const char* const Able[] = {"xcb", "windows", "cocoa"};
    for (const char* name : Able)
        if (platformName == QLatin1String(name))
            return true;
    return false;
}

void TTrayIcon::buildOptions()
{
    auto* options = findComponent<QMenu>(m_main, "mnuOpt");
    // The disabled items say why in their tooltips.
    options->setToolTipsVisible(true);
    connect(options, &QMenu::aboutToShow, this, &TTrayIcon::refreshOptions);
    m_mnuOptTray =
        optionItem(this, tr("Show in Tray", "menu item: show the clock's icon in the desktop's tray"),
                   "mnuOptTray", [this](QObject* s) { mnuOptTrayClick(s); });
    m_mnuOptKeepInTray = optionItem(
        this, tr("Keep Running in Tray", "menu item: closing the window leaves the clock in the tray"),
        "mnuOptKeepInTray", [this](QObject* s) { mnuOptKeepInTrayClick(s); });
    m_mnuOptOnTop = optionItem(this, tr("Always on Top", "menu item: the window stays above other windows"),
                               "mnuOptOnTop", [this](QObject* s) { mnuOptOnTopClick(s); });
    m_mnuOptAutostart = optionItem(
        this, tr("Start with the Desktop", "menu item: the clock starts, in the tray, when the user logs in"),
        "mnuOptAutostart", [this](QObject* s) { mnuOptAutostartClick(s); });
    options->addSeparator();
    options->addActions({m_mnuOptTray, m_mnuOptKeepInTray, m_mnuOptOnTop, m_mnuOptAutostart});
}

void TTrayIcon::buildTrayIcon()
{
    m_icon = new QSystemTrayIcon(programIcon(), this);
    m_icon->setObjectName("TrayIcon");
    connect(m_icon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) { TrayIconActivate(reason); });
    m_trayMenu = new QMenu();
    m_trayMenu->setObjectName("TrayMenu");
    m_mnuTrayShow = new QAction(this);
    m_mnuTrayShow->setObjectName("mnuTrayShow");
    connect(m_mnuTrayShow, &QAction::triggered, this, [this] { mnuTrayShowClick(m_mnuTrayShow); });
    // The window's own commands, under their own names.
    const auto* plan = findComponent<QAction>(m_main, "mnuPlan");
    m_mnuTrayPlan = new QAction(plan->text(), this);
    m_mnuTrayPlan->setObjectName("mnuTrayPlan");
    connect(m_mnuTrayPlan, &QAction::triggered, this, [this] { mnuTrayPlanClick(m_mnuTrayPlan); });
    auto* copy = findComponent<QAction>(m_main, "mnuCopyTimes");
    m_mnuTrayCopyTimes = new QAction(copy->text(), this);
    m_mnuTrayCopyTimes->setObjectName("mnuTrayCopyTimes");
    connect(m_mnuTrayCopyTimes, &QAction::triggered, copy, &QAction::trigger);
    m_mnuTrayQuit = new QAction(tr("Quit", "tray menu command: end the program"), this);
    m_mnuTrayQuit->setObjectName("mnuTrayQuit");
    connect(m_mnuTrayQuit, &QAction::triggered, this,
            [this] { runAsOwnEvent(this, [this] { mnuTrayQuitClick(m_mnuTrayQuit); }); });

    m_trayMenu->addAction(m_mnuTrayShow);
    m_trayMenu->addSeparator();
    m_trayMenu->addActions({m_mnuTrayPlan, m_mnuTrayCopyTimes});
    // The same item as in the Options menu: one check mark for both.
    m_trayMenu->addAction(m_mnuOptOnTop);
    m_trayMenu->addSeparator();
    m_trayMenu->addAction(m_mnuTrayQuit);
    updateShowText();
    m_icon->setContextMenu(m_trayMenu);
}

// ---- Options -----------------------------------------------------------------

bool TTrayIcon::trayAvailable() const
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void TTrayIcon::refreshOptions()
{
    const bool tray = trayAvailable();
    m_mnuOptTray->setEnabled(tray);
    m_mnuOptTray->setToolTip(tray ? QString() : tr("This desktop shows no tray."));
    m_mnuOptKeepInTray->setEnabled(tray && m_mnuOptTray->isChecked());
    m_mnuOptOnTop->setEnabled(m_onTopPossible);
    m_mnuOptOnTop->setToolTip(m_onTopPossible ? QString()
                                              : tr("This desktop does not keep a window above the others."));
    if (!m_onTopPossible && m_mnuOptOnTop->isChecked()) {
        const QSignalBlocker quiet(m_mnuOptOnTop);
        m_mnuOptOnTop->setChecked(false);
    }
    m_mnuOptAutostart->setChecked(autostartStartsProgram(m_facts.autostartPath, m_facts.program));
    // A tray that came since (a panel started again) shows an icon that is on.
    if (tray && m_mnuOptTray->isChecked() && m_icon && !m_icon->isVisible())
        m_icon->show();
}

void TTrayIcon::mnuOptTrayClick(QObject*)
{
    m_mnuOptTray->setChecked(!m_mnuOptTray->isChecked());
    applyTray();
    refreshOptions();
    IniFile->writeString("Options", "Tray", m_mnuOptTray->isChecked() ? "Y" : "N");
}

void TTrayIcon::mnuOptKeepInTrayClick(QObject*)
{
    m_mnuOptKeepInTray->setChecked(!m_mnuOptKeepInTray->isChecked());
    IniFile->writeString("Options", "KeepInTray", m_mnuOptKeepInTray->isChecked() ? "Y" : "N");
}

void TTrayIcon::mnuOptOnTopClick(QObject*)
{
    if (!m_onTopPossible)
        return;
    m_mnuOptOnTop->setChecked(!m_mnuOptOnTop->isChecked());
    applyOnTop();
    IniFile->writeString("Options", "OnTop", m_mnuOptOnTop->isChecked() ? "Y" : "N");
}

void TTrayIcon::mnuOptAutostartClick(QObject*)
{
    // The check mark is the file: whatever the write did, it shows what is
    // there now.
    const bool starts = autostartStartsProgram(m_facts.autostartPath, m_facts.program);
    try {
        if (starts)
            removeAutostartEntry(m_facts.autostartPath);
        else
            writeAutostartEntry(m_facts.autostartPath, m_facts.program);
    } catch (...) {
        refreshOptions();
        throw;
    }
    refreshOptions();
}

void TTrayIcon::applyTray()
{
    if (m_mnuOptTray->isChecked()) {
        if (!m_icon)
            buildTrayIcon();
        // The tooltip first, so that the icon never shows an empty one.
        m_main->keepPresent(true);
        updateToolTip();
        m_icon->show();
    } else {
        m_main->keepPresent(false);
        if (m_icon)
            m_icon->hide();
        // A window in the tray comes back with the tray's end.
        if (!m_main->isVisible() && !m_quitting)
            showWindow();
    }
}

void TTrayIcon::applyOnTop()
{
    // On the window as it is, which keeps its place and its panels.
    setKeptAbove(m_main, m_mnuOptOnTop->isChecked());
}

// ---- The icon ----------------------------------------------------------------

QString TTrayIcon::toolTipText(const std::array<TfrmMain::PresentPanel, SlotCount>& panels) const
{
    QString text;
    for (int i = 0; i < SlotCount; ++i) {
        const TfrmMain::PresentPanel& panel = panels[static_cast<std::size_t>(i)];
        QString caption = m_frames[static_cast<std::size_t>(i)]->title();
        if (caption.isEmpty())
            caption = m_unnamedPanel.arg(i);
        if (i > 0)
            text += QLatin1Char('\n');
        text += panel.date == panels[0].date ? m_sameDayLine.arg(caption, panel.time)
                                             : m_otherDayLine.arg(caption, panel.time, panel.weekday);
    }
    return text;
}

void TTrayIcon::updateToolTip()
{
    // Nothing to do for an icon that is off.
    if (!m_icon || !m_mnuOptTray->isChecked())
        return;
    const auto& panels = m_main->presentPanels();
    if (panels[0].time.isEmpty())
        return;  // before the first minute
    const QString text = toolTipText(panels);
    if (m_icon->toolTip() != text)
        m_icon->setToolTip(text);
}

bool TTrayIcon::windowShown() const
{
    return m_main->isVisible() && !m_main->isMinimized();
}

bool TTrayIcon::windowInFront() const
{
    return windowShown() && m_main->isActiveWindow();
}

void TTrayIcon::showWindow()
{
    if (m_main->isMinimized())
        m_main->setWindowState(m_main->windowState() & ~Qt::WindowMinimized);
    m_main->show();
    m_main->raise();
    m_main->activateWindow();
}

void TTrayIcon::hideWindow()
{
    // The window in the tray is no reason to end the program when the last
    // other window (a dialog) closes.
    QApplication::setQuitOnLastWindowClosed(false);
    m_main->hide();
}

void TTrayIcon::updateShowText()
{
    if (!m_mnuTrayShow)
        return;
    const QString text = windowShown() ? tr("Hide Zonaro", "tray menu command: hide the clock's window")
                                       : tr("Show Zonaro", "tray menu command: show the clock's window");
    if (m_mnuTrayShow->text() != text)
        m_mnuTrayShow->setText(text);
}

bool TTrayIcon::startsHidden() const
{
    return m_facts.startInTray && m_mnuOptTray->isChecked() && trayAvailable();
}

void TTrayIcon::TrayIconActivate(QSystemTrayIcon::ActivationReason reason)
{
    if (reason != QSystemTrayIcon::Trigger)
        return;
    if (windowInFront())
        hideWindow();
    else
        showWindow();
}

void TTrayIcon::mnuTrayShowClick(QObject*)
{
    if (windowShown())
        hideWindow();
    else
        showWindow();
}

void TTrayIcon::mnuTrayPlanClick(QObject*)
{
    // The plan is the window's: it comes to the front with the dialog.
    showWindow();
    findComponent<QAction>(m_main, "mnuPlan")->trigger();
}

void TTrayIcon::mnuTrayQuitClick(QObject*)
{
    // As closing the window ends the program, tray or not.
    m_quitting = true;
    m_main->close();
}

bool TTrayIcon::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_main)
        return false;
    switch (event->type()) {
    case QEvent::Close:
        // Only a tray that shows the icon keeps a closed window: else the
        // program would run on out of sight and out of reach.
        if (!m_quitting && m_icon && m_mnuOptTray->isChecked() && m_mnuOptKeepInTray->isChecked() &&
            m_icon->isVisible() && trayAvailable()) {
            event->ignore();
            hideWindow();
            return true;
        }
        break;
    case QEvent::Show:
        // The window manager drops the state of a window it withdraws; it
        // comes back with the mapping.
        if (m_mnuOptOnTop->isChecked())
            keepAboveWhenShown(m_main, true);
        updateShowText();
        break;
    case QEvent::Hide:
    case QEvent::WindowStateChange:
        updateShowText();
        break;
    default:
        break;
    }
    return false;
}

}  // namespace zonaro
