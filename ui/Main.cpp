#include "ui/Main.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGroupBox>
#include <QGuiApplication>
#include <QFontMetrics>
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
#include <QWindow>

#include <cmath>
#include <cstdlib>

#include "state/globals.h"
#include "clock/clock_texts.h"
#include "clock/dst_rules.h"
#include "clock/tick.h"
#include "platform/application.h"
#include "platform/text.h"
#include "ui/About.h"
#include "ui/Config.h"
#include "ui/find_component.h"
#include "ui/fonts.h"
#include "ui/handler_event.h"
#include "ui/pictures.h"

namespace zonaro {

namespace {

constexpr int ClientWidth = 290;
constexpr int ClientHeight = 434;
constexpr int PanelCount = SlotCount;

QString IndexedName(const char* prefix, int index)
{
    return QLatin1String(prefix) + QString::number(index);
}

// A label's caption is written only when its text changes, so that labels
// whose text stays the same are not repainted.
void SetCaption(QLabel* label, const std::string& text)
{
    const QString caption = QString::fromStdString(text);
    if (label->text() != caption)
        label->setText(caption);
}

// Waits, handling events, until the window is hidden (or gone). Sleeps
// while there is nothing to do.
class HiddenWait : public QObject {
public:
    explicit HiddenWait(QWidget* window) : window_(window)
    {
        window->installEventFilter(this);
        connect(window, &QObject::destroyed, &loop_, &QEventLoop::quit);
    }
    ~HiddenWait() override
    {
        if (window_)
            window_->removeEventFilter(this);
    }

    void Run()
    {
        if (window_ && window_->isVisible())
            loop_.exec();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // A minimized window gets a hide event too but stays visible.
        if (event->type() == QEvent::Hide && window_ && !window_->isVisible())
            loop_.quit();
        return false;
    }

private:
    QPointer<QWidget> window_;
    QEventLoop loop_;
};

// Where a panel draws its caption: from 6 pixels in, with 2 pixels of
// padding on each side, and as much room again kept at the right edge.
constexpr int CaptionInset = 2 * (6 + 2);

bool CaptionFits(const QGroupBox* frame)
{
    return QFontMetrics(frame->font()).horizontalAdvance(frame->title()) <= frame->width() - CaptionInset;
}

bool IsEnterKey(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

QString OffsetText(double utcOffset)
{
    // Tenths of an hour are six minutes each.
    const long minutes = std::lround(utcOffset * 6.0);
    const long magnitude = std::labs(minutes);
    return QStringLiteral("UTC%1%2:%3")
        .arg(minutes < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(magnitude / 60)
        .arg(magnitude % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

QString ComputerZoneCaption(const ZoneYear& year)
{
    return QStringLiteral("Local Time: ") + QString::fromStdString(AbbreviationsText(year));
}

QPoint MainWindowPlacement(QSize screen, QSize window)
{
    const auto left = static_cast<int16_t>(screen.width() - window.width());
    const auto top = static_cast<int16_t>(static_cast<int16_t>(screen.height() - window.height()) / 2);
    return QPoint(left, top);
}

TfrmMain::TfrmMain(QWidget* parent) : QWidget(parent)
{
    BuildForm();
    FormCreate(this);
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::BuildForm()
{
    setObjectName("frmMain");
    setWindowTitle("Zonaro");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    BuildMenu();
    layout->setMenuBar(MainMenu1);

    auto* client = new QWidget(this);
    client->setObjectName("ClientArea");
    client->setFixedSize(ClientWidth, ClientHeight);
    layout->addWidget(client);
    for (int i = 0; i < PanelCount; ++i)
        BuildPanel(client, i);

    // Tab runs through the Setup buttons in panel order; Qt's focus chain is
    // a ring, so it wraps from the last to the first.
    for (int i = 0; i + 1 < PanelCount; ++i)
        setTabOrder(FindComponent<QPushButton>(this, IndexedName("cmdSetup", i)),
                    FindComponent<QPushButton>(this, IndexedName("cmdSetup", i + 1)));
    FindComponent<QPushButton>(this, "cmdSetup0")->setFocus();

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(Timer1); });
    Timer1->start();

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
            lastActiveWindow_ = widget;
        return;
    }
}

void TfrmMain::BuildMenu()
{
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName("MainMenu1");
    // Menus of their own would take Qt's native menu bar on some desktops;
    // this window's bar belongs to it.
    MainMenu1->setNativeMenuBar(false);

    mnuHelpAbout = new QAction("&About", this);
    mnuHelpAbout->setObjectName("mnuHelpAbout");
    connect(mnuHelpAbout, &QAction::triggered, this, [this] { mnuHelpAboutClick(mnuHelpAbout); });
    MainMenu1->addAction(mnuHelpAbout);

    mnuOpt = new QMenu("&Options", MainMenu1);
    mnuOpt->setObjectName("mnuOpt");
    MainMenu1->addMenu(mnuOpt);

    mnuOpt24 = new QAction("24-hour clock", this);
    mnuOpt24->setObjectName("mnuOpt24");
    mnuOpt24->setCheckable(true);
    connect(mnuOpt24, &QAction::triggered, this, [this](bool checkedByQt) {
        // Qt has already flipped the check mark of a checkable item; put it
        // back so that the handler's own inversion is the only one.
        {
            const QSignalBlocker quiet(mnuOpt24);
            mnuOpt24->setChecked(!checkedByQt);
        }
        // The handler's settings write may fail.
        RunAsOwnEvent(this, [this] { mnuOpt24Click(mnuOpt24); });
    });
    mnuOpt->addAction(mnuOpt24);
}

void TfrmMain::BuildPanel(QWidget* client, int index)
{
    auto* frame = new QGroupBox(client);
    frame->setObjectName(IndexedName("frame", index));
    frame->setProperty("Tag", index);
    frame->setGeometry(12, 6 + 60 * index, 265, 57);
    frame->setFont(FormFont("System", 13, true));
    QPalette framePalette = frame->palette();
    const QColor buttonText = framePalette.color(QPalette::ButtonText);
    framePalette.setColor(QPalette::WindowText, buttonText);
    framePalette.setColor(QPalette::Text, buttonText);
    frame->setPalette(framePalette);
    // The frame line runs through the middle of the caption, so the caption
    // labels the panel without a line of its own; the controls inside keep
    // the places set for them below.
    frame->setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid palette(mid); margin-top: 7px; }"
        "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
        " left: 6px; padding: 0px 2px; }"));

    const QFont clockFont = FormFont("MS Sans Serif", 13, true);
    const auto makeClockLabel = [&](const char* prefix, int left, int width) {
        auto* label = new QLabel(frame);
        label->setObjectName(IndexedName(prefix, index));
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
    makeClockLabel("lblDate", 8, 99);
    makeClockLabel("lblTime", 120, 73);

    auto* setup = new QPushButton("Setup", frame);
    setup->setObjectName(IndexedName("cmdSetup", index));
    setup->setProperty("Tag", index);
    setup->setGeometry(208, 22, 44, 23);
    setup->setFont(FormFont("MS Sans Serif", 12, false));
    connect(setup, &QPushButton::clicked, this, [this, setup] { cmdSetupClick(setup); });
}

// ---- Handlers ---------------------------------------------------------------

void TfrmMain::FormCreate(QObject*)
{
    FirstActivation = true;
    LastShownUtc = 0.0;
    for (int i = 0; i < PanelCount; ++i) {
        FindComponent<QGroupBox>(this, IndexedName("frame", i))->setTitle(QString());
        FindComponent<QLabel>(this, IndexedName("lblDate", i))->setText(QString());
        FindComponent<QLabel>(this, IndexedName("lblTime", i))->setText(QString());
    }

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The native window exists from here on, so that platforms which
        // know the frame before the first showing count it in.
        create();
        move(MainWindowPlacement(screen->geometry().size(), frameGeometry().size()));
    }

    const std::string hours = IniFile->ReadString("Options", "24Hour", "N");
    mnuOpt24->setChecked(UpperCase(hours) == "Y");
}

void TfrmMain::FormActivate(QObject* Sender)
{
    TApplication* app = TApplication::Instance();
    const int command = app->ShowCommand();
    if (FirstActivation && (command == SW_SHOWMINIMIZED || command == SW_SHOWMINNOACTIVE) &&
        !isMinimized()) {
        app->Minimize();
        FirstActivation = false;
    }
    Timer1Timer(Sender);
}

void TfrmMain::FormClose(QObject*, TCloseAction&)
{
    // Closing the dialog only hides it; an open Setup wait ends with that.
    if (frmConfig)
        frmConfig->close();
}

void TfrmMain::cmdSetupClick(QObject* Sender)
{
    Timer1->stop();
    frmConfig->Tag = Sender->property("Tag").toInt();
    frmConfig->show();
    frmConfig->raise();
    frmConfig->activateWindow();
    // The rest of the program stays usable meanwhile; a click on another
    // Setup button nests a second wait, and both end when the dialog hides.
    HiddenWait(frmConfig).Run();
    if (!ClockStopped)
        Timer1->start();
}

void TfrmMain::mnuOpt24Click(QObject*)
{
    LastShownUtc = 0.0;
    mnuOpt24->setChecked(!mnuOpt24->isChecked());
    IniFile->WriteString("Options", "24Hour", mnuOpt24->isChecked() ? "Y" : "N");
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
    if (ClockStopped)
        return;
    try {
        Tick();
    } catch (...) {
        // Reported once by the event handler's report; what failed now would
        // fail again at every tick.
        ClockStopped = true;
        Timer1->stop();
        throw;
    }
}

void TfrmMain::Tick()
{
    // Once a second, but the full work only once per UTC minute: until the
    // minute changes this costs one reading of the system's UTC clock and
    // allocates nothing.
    const TDateTime u = TruncateToMinute(NowUtc());
    if (u == LastShownUtc)
        return;
    LastShownUtc = u;
    if (LocalIsComputerZone)
        FollowComputerZone(u);
    for (int16_t i = 0; i < SlotCount; ++i)
        UpdateSlotDisplay(u, *LocationSlots[static_cast<std::size_t>(i)], i);

    const QString title =
        QString::fromStdString(TitleText(PanelWallClock(u, *LocationSlots[0], 0), mnuOpt24->isChecked()));
    TApplication* app = TApplication::Instance();
    if (app->Title() != title)
        app->SetTitle(title);
}

void TfrmMain::FollowComputerZone(TDateTime utc)
{
    RereadComputerZone();
    const ZoneYear zone = ComputerZoneYear(utc);
    LocationSlots[0]->utc_offset = zone.standardOffsetMinutes / 6.0;
    auto* frame = FindComponent<QGroupBox>(this, QStringLiteral("frame0"));
    const QString caption = ComputerZoneCaption(zone);
    if (frame->title() != caption)
        frame->setTitle(caption);
}

TDateTime TfrmMain::PanelWallClock(TDateTime U, const data_obj& Slot, int16_t Index)
{
    if (Index == 0 && LocalIsComputerZone)
        return LocalTimeAt(U);
    return SlotWallClock(U, Slot.utc_offset, Slot.dst_rule, OneHour);
}

void TfrmMain::UpdateSlotDisplay(TDateTime U, const data_obj& Slot, int16_t Index)
{
    const TDateTime x = PanelWallClock(U, Slot, Index);
    SetCaption(FindComponent<QLabel>(this, IndexedName("lblDate", Index)), FormatClockDate(x));
    SetCaption(FindComponent<QLabel>(this, IndexedName("lblTime", Index)), FormatClockTime(x));
}

void TfrmMain::setPanelCaption(int index, const QString& caption)
{
    FindComponent<QGroupBox>(this, IndexedName("frame", index))->setTitle(caption);
}

std::string TfrmMain::FormatClockTime(TDateTime T) const
{
    return zonaro::FormatClockTime(T, mnuOpt24->isChecked());
}

QString TfrmMain::PanelToolTip(int index) const
{
    const TDateTime utc = NowUtc();
    const QString daylightNow = QStringLiteral("Daylight-saving time now");
    const QString standardNow = QStringLiteral("Standard time now");
    QString facts;
    if (index == 0 && LocalIsComputerZone) {
        const ZoneMoment now = ComputerZoneAt(utc);
        facts = QString::fromStdString(UtcOffsetText(ComputerZoneYear(utc).standardOffsetMinutes)) +
                QLatin1Char('\n') + QStringLiteral("This computer's time zone: ") +
                QString::fromStdString(ComputerZoneName()) + QLatin1Char('\n') +
                (now.daylight ? daylightNow : standardNow);
    } else {
        const data_obj& slot = *LocationSlots[static_cast<std::size_t>(index)];
        const TDateTime standard = TruncateToMinute(utc) + OffsetInDays(slot.utc_offset, OneHour);
        QString rule = QString::fromStdString(DstRuleName(slot.dst_rule));
        if (!rule.isEmpty())
            rule[0] = rule[0].toUpper();
        const QString now = IsDaylightTime(standard, slot.dst_rule) ? daylightNow : standardNow;
        facts = OffsetText(slot.utc_offset) + QLatin1Char('\n') + rule + QLatin1Char('\n') + now;
    }
    // A caption cut short in its panel shows whole here.
    const QGroupBox* frame = FindComponent<QGroupBox>(this, IndexedName("frame", index));
    return CaptionFits(frame) ? facts : frame->title() + QLatin1Char('\n') + facts;
}

// ---- Events -----------------------------------------------------------------

void TfrmMain::closeEvent(QCloseEvent* event)
{
    TCloseAction action = TCloseAction::caFree;
    FormClose(this, action);
    if (action == TCloseAction::caNone) {
        event->ignore();
        return;
    }
    event->accept();
    // The main form's closing ends the message loop, whatever other windows
    // are still up.
    QCoreApplication::quit();
}

bool TfrmMain::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowActivate: {
        // Returning from another program brings no activation of ours:
        // only a change of the program's active window counts.
        const bool activated = lastActiveWindow_ != this;
        lastActiveWindow_ = this;
        // The tick runs once the activation is complete.
        if (activated)
            RunAsOwnEvent(this, [this] { FormActivate(this); });
        break;
    }
    case QEvent::KeyPress: {
        // Enter on a Setup button opens the dialog, as Space does; the
        // button leaves the key to its parents.
        auto* setup = qobject_cast<QPushButton*>(focusWidget());
        if (!IsEnterKey(event) || !setup || !setup->objectName().startsWith(QLatin1String("cmdSetup")))
            break;
        setup->click();
        return true;
    }
    case QEvent::ToolTip: {
        // A tooltip request that no control of a panel answers comes up
        // the parents to the window.
        const auto* help = static_cast<QHelpEvent*>(event);
        for (QWidget* under = childAt(help->pos()); under; under = under->parentWidget()) {
            auto* frame = qobject_cast<QGroupBox*>(under);
            if (!frame || !frame->objectName().startsWith(QLatin1String("frame")))
                continue;
            QToolTip::showText(help->globalPos(), PanelToolTip(frame->property("Tag").toInt()), frame);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::event(event);
}

} // namespace zonaro
