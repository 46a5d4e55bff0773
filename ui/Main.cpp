#include "ui/Main.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "clock/clock_texts.h"
#include "clock/dst_rules.h"
#include "clock/panel_facts.h"
#include "clock/tick.h"
#include "locations/law_changes.h"
#include "platform/application.h"
#include "platform/text.h"
#include "state/globals.h"
#include "ui/About.h"
#include "ui/Config.h"
#include "ui/clock_label.h"
#include "ui/find_component.h"
#include "ui/fitted_texts.h"
#include "ui/fonts.h"
#include "ui/handler_event.h"
#include "ui/panel_frame.h"
#include "ui/panel_texts.h"
#include "ui/pictures.h"
#include "ui/rule_words.h"

namespace zonaro {

namespace {

constexpr int ClientWidth = 290;
constexpr int ClientHeight = 434;
constexpr int PanelCount = SlotCount;
// A clock change is told this many days ahead.
constexpr int ChangeWindowDays = 14;

QString indexedName(const char* prefix, int index)
{
    return QLatin1String(prefix) + QString::number(index);
}

// A label's caption is written only when its text changes, so that labels
// whose text stays the same are not repainted.
void setCaption(QLabel* label, const std::string& text)
{
    const QString caption = QString::fromStdString(text);
    if (label->text() != caption)
        label->setText(caption);
}

// Waits, handling events, until the window is hidden (or gone). Sleeps
// while there is nothing to do.
class HiddenWait : public QObject {
public:
    explicit HiddenWait(QWidget* window) : m_window(window)
    {
        window->installEventFilter(this);
        connect(window, &QObject::destroyed, &m_loop, &QEventLoop::quit);
    }
    ~HiddenWait() override
    {
        if (m_window)
            m_window->removeEventFilter(this);
    }

    void run()
    {
        if (m_window && m_window->isVisible())
            m_loop.exec();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // A minimized window gets a hide event too but stays visible.
        if (event->type() == QEvent::Hide && m_window && !m_window->isVisible())
            m_loop.quit();
        return false;
    }

private:
    QPointer<QWidget> m_window;
    QEventLoop m_loop;
};

// Where a panel draws its caption: from 6 pixels in, with 2 pixels of
// padding on each side, and as much room again kept at the right edge.
constexpr int CaptionInset = 2 * (PanelFrame::CaptionLeft + PanelFrame::CaptionPadding);

bool captionFits(const QGroupBox* frame)
{
    return QFontMetrics(frame->font()).horizontalAdvance(frame->title()) <= frame->width() - CaptionInset;
}

bool isEnterKey(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
        (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

QString offsetText(int minutes)
{
    const int magnitude = std::abs(minutes);
    return TfrmMain::tr("UTC%1%2:%3", "a place's offset from UTC in a panel's tooltip: sign, hours, minutes")
        .arg(minutes < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(magnitude / 60)
        .arg(magnitude % 60, 2, 10, QLatin1Char('0'));
}

// The tooltip's first line: the offset in force at the moment shown, and
// which time that is there, "now" for the present and "then" for a planned
// moment; a place that keeps standard time all year says only that.
QString offsetInForceText(int minutes, bool observesDaylightTime, bool daylight, bool planned)
{
    const QString offset = offsetText(minutes);
    if (!observesDaylightTime)
        return TfrmMain::tr("%1, no daylight saving time",
                            "a panel's tooltip for a place that keeps standard time all year; %1: its offset "
                            "from UTC, as in UTC+5:30")
            .arg(offset);
    if (planned)
        return daylight ? TfrmMain::tr("%1, daylight saving time then",
                                       "a panel's tooltip while it shows a planned moment; %1: the offset "
                                       "from UTC in force at that moment, as in UTC+11:00")
                              .arg(offset)
                        : TfrmMain::tr("%1, standard time then",
                                       "a panel's tooltip while it shows a planned moment; %1: the offset "
                                       "from UTC in force at that moment, as in UTC+10:00")
                              .arg(offset);
    return daylight ? TfrmMain::tr("%1, daylight saving time now",
                                   "a panel's tooltip; %1: the offset from UTC in force now, as in UTC+11:00")
                          .arg(offset)
                    : TfrmMain::tr("%1, standard time now",
                                   "a panel's tooltip; %1: the offset from UTC in force now, as in UTC+10:00")
                          .arg(offset);
}

}  // namespace

QString computerZoneCaption(const ZoneYear& year)
{
    return TfrmMain::tr("Local Time: %1",
                        "panel 0's caption while it shows the computer's own time zone; %1: the zone's "
                        "abbreviations, such as CET/CEST")
        .arg(QString::fromStdString(abbreviationsText(year)));
}

QString localPlaceCaption(const QString& place)
{
    return TfrmMain::tr("Local: %1", "panel 0's caption: the user's own place; %1: city - region").arg(place);
}

QPoint mainWindowPlacement(QSize screen, QSize window)
{
    const auto left = static_cast<int16_t>(screen.width() - window.width());
    const auto top = static_cast<int16_t>(static_cast<int16_t>(screen.height() - window.height()) / 2);
    return QPoint(left, top);
}

TfrmMain::TfrmMain(QWidget* parent) : QWidget(parent), m_clockWords(translatedClockWords())
{
    buildForm();
    FormCreate(this);
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::buildForm()
{
    setObjectName("frmMain");
    setWindowTitle("Zonaro");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    buildMenu();
    layout->setMenuBar(m_mainMenu1);

    auto* client = new QWidget(this);
    client->setObjectName("ClientArea");
    client->setFixedSize(ClientWidth, ClientHeight);
    layout->addWidget(client);
    for (int i = 0; i < PanelCount; ++i)
        buildPanel(client, i);

    // Tab runs through the Setup buttons in panel order; Qt's focus chain is
    // a ring, so it wraps from the last to the first.
    for (int i = 0; i + 1 < PanelCount; ++i)
        setTabOrder(findComponent<QPushButton>(this, indexedName("cmdSetup", i)),
                    findComponent<QPushButton>(this, indexedName("cmdSetup", i + 1)));
    findComponent<QPushButton>(this, "cmdSetup0")->setFocus();

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName("Timer1");
    m_timer1->setInterval(1000);
    connect(m_timer1, &QTimer::timeout, this, [this] { Timer1Timer(m_timer1); });
    m_timer1->start();

    layout->activate();
    // This window sees its own activations, but not those of the program's
    // other windows while it is inactive (a click from another program
    // straight into the Setup dialog); the focus window's changes tell.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &TfrmMain::noteFocusWindow);
}

void TfrmMain::noteFocusWindow(QWindow* window)
{
    if (!window)
        return;  // another program took the focus
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowHandle() != window)
            continue;
        if (widget != this && widget->windowType() != Qt::Popup && widget->windowType() != Qt::ToolTip)
            m_lastActiveWindow = widget;
        return;
    }
}

void TfrmMain::buildMenu()
{
    m_mainMenu1 = new QMenuBar(this);
    m_mainMenu1->setObjectName("MainMenu1");
    // Menus of their own would take Qt's native menu bar on some desktops;
    // this window's bar belongs to it.
    m_mainMenu1->setNativeMenuBar(false);

    m_mnuHelpAbout = new QAction(tr("&About", "menu bar command that opens the About box"), this);
    m_mnuHelpAbout->setObjectName("mnuHelpAbout");
    connect(m_mnuHelpAbout, &QAction::triggered, this, [this] { mnuHelpAboutClick(m_mnuHelpAbout); });
    m_mainMenu1->addAction(m_mnuHelpAbout);

    m_mnuOpt = new QMenu(tr("&Options", "menu of the menu bar"), m_mainMenu1);
    m_mnuOpt->setObjectName("mnuOpt");
    m_mainMenu1->addMenu(m_mnuOpt);

    m_mnuOpt24 = new QAction(tr("24-hour clock", "menu item: show times from 0:00 to 23:59"), this);
    m_mnuOpt24->setObjectName("mnuOpt24");
    m_mnuOpt24->setCheckable(true);
    connect(m_mnuOpt24, &QAction::triggered, this, [this](bool checkedByQt) {
        // Qt has already flipped the check mark of a checkable item; put it
        // back so that the handler's own inversion is the only one.
        {
            const QSignalBlocker quiet(m_mnuOpt24);
            m_mnuOpt24->setChecked(!checkedByQt);
        }
        // The handler's settings write may fail.
        runAsOwnEvent(this, [this] { mnuOpt24Click(m_mnuOpt24); });
    });
    m_mnuOpt->addAction(m_mnuOpt24);

    m_mnuOptWork = new QAction(tr("Mark Working Hours"), this);
    m_mnuOptWork->setObjectName("mnuOptWork");
    m_mnuOptWork->setCheckable(true);
    connect(m_mnuOptWork, &QAction::triggered, this, [this](bool checkedByQt) {
        {
            const QSignalBlocker quiet(m_mnuOptWork);
            m_mnuOptWork->setChecked(!checkedByQt);
        }
        runAsOwnEvent(this, [this] { mnuOptWorkClick(m_mnuOptWork); });
    });
    m_mnuOpt->addAction(m_mnuOptWork);

    buildPlanActions();
    buildMeetAction();
}

void TfrmMain::buildPanel(QWidget* client, int index)
{
    // The caption's face comes with the first showing (takeFirstFrameFonts).
    auto* frame = new PanelFrame(client);
    frame->setObjectName(indexedName("frame", index));
    frame->setProperty("Tag", index);
    frame->setGeometry(12, 6 + 60 * index, 265, 57);

    const QFont clockFont = formFont("MS Sans Serif", 13, true);
    const auto placeClockLabel = [&](QLabel* label, const char* prefix, int left, int width) {
        label->setObjectName(indexedName(prefix, index));
        label->setProperty("Tag", index);
        label->setGeometry(left, 24, width, 19);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(clockFont);
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, Qt::black);
        palette.setColor(QPalette::WindowText, Qt::yellow);
        label->setPalette(palette);
    };
    placeClockLabel(new QLabel(frame), "lblDate", 8, 99);
    // The time label can mark working hours and night.
    auto* time = new ClockLabel(frame);
    m_timeLabels[static_cast<std::size_t>(index)] = time;
    placeClockLabel(time, "lblTime", 120, 73);

    auto* setup = new QPushButton(
        tr("Setup", "button in each panel that opens the dialog to choose the panel's place; 44 pixels wide"),
        frame);
    setup->setObjectName(indexedName("cmdSetup", index));
    setup->setProperty("Tag", index);
    setup->setGeometry(208, 22, 44, 23);
    setup->setFont(formFont("MS Sans Serif", 12, false));
    connect(setup, &QPushButton::clicked, this, [this, setup] { cmdSetupClick(setup); });
}

// ---- Handlers ---------------------------------------------------------------

void TfrmMain::FormCreate(QObject*)
{
    m_firstActivation = true;
    LastShownUtc = 0.0;
    for (int i = 0; i < PanelCount; ++i) {
        findComponent<QGroupBox>(this, indexedName("frame", i))->setTitle(QString());
        findComponent<QLabel>(this, indexedName("lblDate", i))->setText(QString());
        findComponent<QLabel>(this, indexedName("lblTime", i))->setText(QString());
    }

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The native window exists from here on, so that platforms which
        // know the frame before the first showing count it in.
        create();
        const QPoint placed = mainWindowPlacement(screen->geometry().size(), frameGeometry().size());
        move(placed);
        // Most window managers tell the frame only once they have framed
        // the mapped window.
        m_placedAt = placed;
    }

    // Until the user chooses, the clock follows the locale; nothing is
    // written for it.
    const std::string hours = IniFile->readString("Options", "24Hour", "");
    m_mnuOpt24->setChecked(hours.empty() ? localeTwentyFourHour : upperCase(hours) == "Y");
    const std::string work = IniFile->readString("Options", "WorkHours", "N");
    m_mnuOptWork->setChecked(upperCase(work) == "Y");
    readWorkingHours();
}

void TfrmMain::FormActivate(QObject* Sender)
{
    Application* app = Application::instance();
    const int command = app->showCommand();
    if (m_firstActivation && (command == SW_SHOWMINIMIZED || command == SW_SHOWMINNOACTIVE) &&
        !isMinimized()) {
        app->minimize();
        m_firstActivation = false;
    }
    Timer1Timer(Sender);
}

void TfrmMain::FormClose(QObject*, CloseAction&)
{
    // Closing the dialog only hides it; an open Setup wait ends with that.
    if (frmConfig)
        frmConfig->close();
}

void TfrmMain::cmdSetupClick(QObject* Sender)
{
    m_timer1->stop();
    frmConfig->Tag = Sender->property("Tag").toInt();
    frmConfig->show();
    frmConfig->raise();
    frmConfig->activateWindow();
    // The rest of the program stays usable meanwhile; a click on another
    // Setup button nests a second wait, and both end when the dialog hides.
    HiddenWait(frmConfig).run();
    if (!m_clockStopped)
        m_timer1->start();
}

void TfrmMain::mnuOpt24Click(QObject*)
{
    LastShownUtc = 0.0;
    m_presentUtc = 0.0;
    m_mnuOpt24->setChecked(!m_mnuOpt24->isChecked());
    // The notes tell the hour of a change in the new format too.
    m_notes.fill(PanelNote{});
    if (m_planning)
        showPlannedMoment();
    followPanelPlace(-1);
    IniFile->writeString("Options", "24Hour", m_mnuOpt24->isChecked() ? "Y" : "N");
}

void TfrmMain::mnuOptWorkClick(QObject*)
{
    m_mnuOptWork->setChecked(!m_mnuOptWork->isChecked());
    // At once, from the minute shown; a failed write below leaves the marks
    // as chosen, as the 24-hour command leaves its format.
    markDayParts();
    IniFile->writeString("Options", "WorkHours", m_mnuOptWork->isChecked() ? "Y" : "N");
}

void TfrmMain::mnuHelpAboutClick(QObject*)
{
    auto* box = new TAboutBox(this);
    AboutBox = box;
    box->exec();
    box->deleteLater();
}

void TfrmMain::Timer1Timer(QObject*)
{
    if (m_clockStopped)
        return;
    try {
        tick();
    } catch (...) {
        // Reported once by the event handler's report; what failed now would
        // fail again at every tick.
        m_clockStopped = true;
        m_timer1->stop();
        throw;
    }
}

void TfrmMain::tick()
{
    // Once a second, but the full work only once per UTC minute: until the
    // minute changes this costs one reading of the system's UTC clock and
    // allocates nothing. While planning it only watches for the plan's end.
    if (m_planning) {
        if (!planExpired(m_lastPlanActivity, nowUtc())) {
            notePresentWhilePlanning();
            return;
        }
        leavePlan();
    }
    const DateTime u = truncateToMinute(nowUtc());
    if (u == LastShownUtc)
        return;
    // A redraw asked for (another format, another local place) is one for
    // the notes too.
    if (LastShownUtc == 0.0)
        m_notes.fill(PanelNote{});
    LastShownUtc = u;
    if (localIsComputerZone)
        followComputerZone(u);
    for (int16_t i = 0; i < SlotCount; ++i)
        UpdateSlotDisplay(u, *LocationSlots[static_cast<std::size_t>(i)], i);
    notePanels(u);
    markDayParts();

    const QString title = QString::fromStdString(
        titleText(panelWallClock(u, *LocationSlots[0], 0), m_mnuOpt24->isChecked(), m_clockWords));
    Application* app = Application::instance();
    if (app->title() != title)
        app->setTitle(title);
    notePresentShown(u);
}

void TfrmMain::followComputerZone(DateTime utc)
{
    rereadComputerZone();
    const ZoneYear zone = computerZoneYear(utc);
    LocationSlots[0]->utc_offset = zone.standardOffsetMinutes / 6.0;
    const QString caption = computerZoneCaption(zone);
    const std::string zoneName = computerZoneName();
    if (m_placeCaptions[0] != caption) {
        setPanelCaption(0, caption);
        // Another zone: other differences and changes for every panel.
        m_notes.fill(PanelNote{});
    } else if (zoneName != m_computerZoneName) {
        // Another zone of the same abbreviations may lie in another country.
        followPanelPlace(0);
    }
    m_computerZoneName = zoneName;
}

DateTime TfrmMain::panelWallClock(DateTime u, const data_obj& slot, int16_t index)
{
    if (index == 0 && localIsComputerZone)
        return localTimeAt(u);
    return slotWallClock(u, slot.utc_offset, slot.dst_rule, OneHour);
}

void TfrmMain::UpdateSlotDisplay(DateTime u, const data_obj& slot, int16_t index)
{
    writePanelTexts(index, panelWallClock(u, slot, index));
}

void TfrmMain::writePanelTexts(int16_t index, DateTime x)
{
    m_shownWallClock[static_cast<std::size_t>(index)] = x;
    setCaption(findComponent<QLabel>(this, indexedName("lblDate", index)), FormatClockDate(x, m_clockWords));
    setCaption(findComponent<QLabel>(this, indexedName("lblTime", index)), formatClockTime(x));
}

void TfrmMain::setPanelCaption(int index, const QString& caption)
{
    m_placeCaptions.at(static_cast<std::size_t>(index)) = caption;
    const QString& name = m_panelNames[static_cast<std::size_t>(index)];
    findComponent<QGroupBox>(this, indexedName("frame", index))->setTitle(name.isEmpty() ? caption : name);
    followPanelPlace(index);
    // A new place: its note at once, where the window shows a moment.
    m_notes[static_cast<std::size_t>(index)] = PanelNote{};
    if (m_planning)
        showPlannedMoment();
    else if (LastShownUtc != 0.0)
        refreshPanelNote(index, shownMoment());
}

QString TfrmMain::placeCaption(int index) const
{
    return m_placeCaptions.at(static_cast<std::size_t>(index));
}

void TfrmMain::setPanelOwnName(int index, const QString& name)
{
    m_panelNames.at(static_cast<std::size_t>(index)) = name;
    setPanelCaption(index, m_placeCaptions[static_cast<std::size_t>(index)]);
}

QString TfrmMain::panelOwnName(int index) const
{
    return m_panelNames.at(static_cast<std::size_t>(index));
}

DateTime TfrmMain::shownMoment() const
{
    return m_planning ? m_plannedUtc : truncateToMinute(nowUtc());
}

DateTime TfrmMain::shownWallClock(int index, DateTime u) const
{
    const data_obj& slot = *LocationSlots[static_cast<std::size_t>(index)];
    const auto panel = static_cast<int16_t>(index);
    return m_planning ? plannedWallClock(u, slot, panel) : panelWallClock(u, slot, panel);
}

std::optional<ClockChange> TfrmMain::nextPanelChange(int index, DateTime u, int days) const
{
    if (index == 0 && localIsComputerZone)
        return computerZoneNextClockChange(u, days);
    const data_obj& slot = *LocationSlots[static_cast<std::size_t>(index)];
    return nextRuleChange(u, slot.utc_offset, slot.dst_rule, OneHour, days);
}

PanelNote TfrmMain::panelNote(int index, DateTime u) const
{
    return panelNote(index, u, nextPanelChange(0, u, 2 * ChangeWindowDays));
}

PanelNote TfrmMain::panelNote(int index, DateTime u, const std::optional<ClockChange>& local) const
{
    // Changes are looked for over twice the window, so that the note knows
    // when one will enter it.
    const std::optional<ClockChange> own =
        index == 0 ? local : nextPanelChange(index, u, 2 * ChangeWindowDays);
    PanelNote note =
        notePanel(u, shownWallClock(index, u), shownWallClock(0, u), own, local, ChangeWindowDays);
    // The tooltip tells the law change from its moment on.
    if (const std::optional<DateTime> change = panelLawChange(index); change && *change > u)
        note.validUntil = std::min(note.validUntil, *change);
    return note;
}

void TfrmMain::setLawChanges(std::map<std::string, int64_t> changes, const QString& refreshCommand)
{
    m_lawChangesByKey = std::move(changes);
    m_refreshCommand = refreshCommand;
}

void TfrmMain::setPanelPlace(int index, bool worldFile)
{
    const data_obj& slot = *LocationSlots.at(static_cast<std::size_t>(index));
    const auto found = m_lawChangesByKey.find(lawChangeKeyOf(worldFile, slot.region, slot.city));
    m_lawChanges.at(static_cast<std::size_t>(index)) =
        found == m_lawChangesByKey.end() ? std::nullopt : std::optional(lawChangeUtc(found->second));
    m_notes[static_cast<std::size_t>(index)] = PanelNote{};
}

std::optional<DateTime> TfrmMain::panelLawChange(int index) const
{
    // Panel 0 on the computer's own zone reads the tz database itself.
    if (index == 0 && localIsComputerZone)
        return std::nullopt;
    return m_lawChanges.at(static_cast<std::size_t>(index));
}

QString TfrmMain::lawChangeText(int index, DateTime u) const
{
    const std::optional<DateTime> change = panelLawChange(index);
    // Half a minute: the moment is a whole minute, as u is.
    if (!change || u < *change - 1.0 / 2880.0)
        return {};
    const data_obj& slot = *LocationSlots[static_cast<std::size_t>(index)];
    const QString day = QString::fromStdString(
        FormatClockDate(panelWallClock(*change, slot, static_cast<int16_t>(index)), m_clockWords));
    return QLatin1Char('\n') +
        tr("This place's law changed on %1: from then on its time here may be wrong.",
           "%1: a date, as in 7-Nov-2027; the place lists were fitted to the law before it")
            .arg(day) +
        QLatin1Char('\n') +
        tr("To refresh the place lists, run: %1", "%1: a command line, as in zonaro-dat refresh ...")
            .arg(m_refreshCommand);
}

QString TfrmMain::panelNoteText(int index, const PanelNote& note) const
{
    QString text;
    if (index != 0) {
        text += QLatin1Char('\n') + PanelTexts::difference(note.difference);
        if (note.nextDifference)
            text += PanelTexts::nextDifference(note.difference.minutes, *note.nextDifference);
    }
    // The computer's own zone changes at the hour its law says, which the
    // tz database knows; a record's rule at the start of its day.
    if (note.change)
        text += QLatin1Char('\n') +
            PanelTexts::change(*note.change, index == 0 && localIsComputerZone, m_mnuOpt24->isChecked());
    return text;
}

void TfrmMain::notePanels(DateTime u)
{
    // Most minutes this is a comparison per panel: a note holds until a
    // moment it knows, unless a difference moved that it did not foresee.
    // Panel 0's next change, looked up once for all the notes worked out.
    std::optional<std::optional<ClockChange>> local;
    for (int i = 0; i < SlotCount; ++i) {
        const PanelNote& note = m_notes[static_cast<std::size_t>(i)];
        if (note.holdsAt(u) &&
            wallClockDifference(m_shownWallClock[0], m_shownWallClock[static_cast<std::size_t>(i)]) ==
                note.difference)
            continue;
        if (!local)
            local = nextPanelChange(0, u, 2 * ChangeWindowDays);
        refreshPanelNote(i, u, *local);
    }
}

void TfrmMain::refreshPanelNote(int index, DateTime u)
{
    refreshPanelNote(index, u, nextPanelChange(0, u, 2 * ChangeWindowDays));
}

void TfrmMain::refreshPanelNote(int index, DateTime u, const std::optional<ClockChange>& local)
{
    PanelNote& note = m_notes[static_cast<std::size_t>(index)];
    note = panelNote(index, u, local);
    // A screen reader hears what the tooltip shows.
    auto* frame = findComponent<QGroupBox>(this, indexedName("frame", index));
    const QString description = panelToolTip(index, u, note);
    if (frame->accessibleDescription() != description)
        frame->setAccessibleDescription(description);
}

void TfrmMain::markDayParts()
{
    const bool mark = m_mnuOptWork->isChecked() && shownUtc() != 0.0;
    for (int i = 0; i < SlotCount; ++i)
        m_timeLabels[static_cast<std::size_t>(i)]->setDayPart(
            mark ? dayPartAt(m_shownWallClock[static_cast<std::size_t>(i)],
                             m_workingWeeks[static_cast<std::size_t>(i)], m_workingHours)
                 : DayPart::Other);
}

void TfrmMain::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    if (visible && !m_firstFrameFontsTaken)
        takeFirstFrameFonts();
}

void TfrmMain::takeFirstFrameFonts()
{
    // Loading a face takes milliseconds. Here the window has just been asked
    // for, and the window manager takes about as long to map it and ask for
    // its first frame: the faces of that frame load in that wait instead of
    // before it. The captions are set before the showing, and a caption's
    // frame lays itself out anew with a new font.
    m_firstFrameFontsTaken = true;
    const QFont captionFont = formFont("System", 13, true);
    for (int i = 0; i < PanelCount; ++i)
        findComponent<QGroupBox>(this, indexedName("frame", i))->setFont(captionFont);
    (void)QFontMetrics(findComponent<QWidget>(this, "cmdSetup0")->font()).height();
    // A Setup button whose caption the language makes too long for it.
    for (int i = 0; i < PanelCount; ++i)
        showCutTextsInToolTips(findComponent<QWidget>(this, indexedName("cmdSetup", i)));
}

std::string TfrmMain::formatClockTime(DateTime t) const
{
    return zonaro::FormatClockTime(t, m_mnuOpt24->isChecked(), m_clockWords);
}

QString TfrmMain::panelToolTip(int index) const
{
    const DateTime u = shownMoment();
    return panelToolTip(index, u, panelNote(index, u));
}

QString TfrmMain::panelToolTip(int index, DateTime utc, const PanelNote& note) const
{
    QString facts;
    if (index == 0 && localIsComputerZone) {
        const ZoneMoment then = computerZoneAt(utc);
        const bool observes = then.daylight || !computerZoneYear(utc).daylight.empty();
        facts = offsetInForceText(then.utcOffsetMinutes, observes, then.daylight, m_planning) +
            QLatin1Char('\n') +
            tr("This computer's time zone: %1", "%1: the zone's name, such as Europe/Berlin")
                .arg(QString::fromStdString(computerZoneName()));
    } else {
        // The offset the panel's clock keeps at the moment shown, whatever
        // the rule's saving: the wall clock the panel shows less the moment.
        const data_obj& slot = *LocationSlots[static_cast<std::size_t>(index)];
        const DateTime minute = truncateToMinute(utc);
        const auto inForce = static_cast<int>(std::lround((shownWallClock(index, minute) - minute) * 1440.0));
        const auto standard = static_cast<int>(std::lround(slot.utc_offset * 6.0));
        const bool observes = daylightSavingMinutes(slot.dst_rule) != 0;
        facts = offsetInForceText(inForce, observes, inForce != standard, m_planning);
        if (observes) {
            QString rule = ruleInWords(slot.dst_rule);
            if (!rule.isEmpty())
                rule[0] = rule[0].toUpper();
            facts += QLatin1Char('\n') + rule;
        }
    }
    facts += panelNoteText(index, note);
    facts += lawChangeText(index, utc);
    // A caption cut short in its panel shows whole here; under a name of
    // the user's own, the place's caption comes first.
    const QGroupBox* frame = findComponent<QGroupBox>(this, indexedName("frame", index));
    const QString& place = m_placeCaptions[static_cast<std::size_t>(index)];
    if (!m_panelNames[static_cast<std::size_t>(index)].isEmpty() && !place.isEmpty())
        facts = place + QLatin1Char('\n') + facts;
    return captionFits(frame) ? facts : frame->title() + QLatin1Char('\n') + facts;
}

// ---- Events -----------------------------------------------------------------

void TfrmMain::closeEvent(QCloseEvent* event)
{
    CloseAction action = CloseAction::Close;
    FormClose(this, action);
    if (action == CloseAction::KeepOpen) {
        event->ignore();
        return;
    }
    event->accept();
    // The main form's closing ends the message loop, whatever other windows
    // are still up.
    QCoreApplication::quit();
}

void TfrmMain::placeByFrame()
{
    const QWindow* window = windowHandle();
    if (!m_placedAt || !window)
        return;
    // The frame around the window as the window manager tells it; none
    // until it has framed the window.
    const QMargins frame = window->frameMargins();
    if (frame.isNull())
        return;
    const QPoint placed = *m_placedAt;
    m_placedAt.reset();
    // Framed where creation put the window or its frame, and not moved
    // since.
    const QPoint client = geometry().topLeft();
    const QPoint frameAt = client - QPoint(frame.left(), frame.top());
    if (frameAt != placed && client != placed)
        return;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize outer = size().grownBy(frame);
        const QPoint target = mainWindowPlacement(screen->geometry().size(), outer);
        if (target != frameAt)
            move(target);
    }
}

bool TfrmMain::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Show:
        placeByFrame();
        break;
    case QEvent::WindowActivate: {
        placeByFrame();
        // Returning from another program brings no activation of ours:
        // only a change of the program's active window counts.
        const bool activated = m_lastActiveWindow != this;
        m_lastActiveWindow = this;
        // The tick runs once the activation is complete.
        if (activated)
            runAsOwnEvent(this, [this] { FormActivate(this); });
        break;
    }
    case QEvent::KeyPress: {
        // Enter on a Setup button opens the dialog, as Space does; the
        // button leaves the key to its parents.
        auto* setup = qobject_cast<QPushButton*>(focusWidget());
        if (!isEnterKey(event) || !setup || !setup->objectName().startsWith(QLatin1String("cmdSetup")))
            break;
        setup->click();
        return true;
    }
    case QEvent::Wheel:
        wheelTurned(static_cast<const QWheelEvent*>(event));
        return true;
    case QEvent::ToolTip: {
        // A tooltip request that no control of a panel answers comes up
        // the parents to the window.
        const auto* help = static_cast<QHelpEvent*>(event);
        for (QWidget* under = childAt(help->pos()); under; under = under->parentWidget()) {
            auto* frame = qobject_cast<QGroupBox*>(under);
            if (!frame || !frame->objectName().startsWith(QLatin1String("frame")))
                continue;
            QToolTip::showText(help->globalPos(), panelToolTip(frame->property("Tag").toInt()), frame);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::event(event);
}

}  // namespace zonaro
