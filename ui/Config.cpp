#include "ui/Config.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <string>

#include "state/globals.h"
#include "controls/Tablist.h"
#include "locations/keys.h"
#include "locations/locations.h"
#include "platform/application.h"
#include "platform/convert.h"
#include "ui/Main.h"
#include "ui/find_component.h"
#include "ui/fonts.h"
#include "ui/handler_event.h"
#include "ui/pictures.h"
#include "ui_Config.h"

namespace zonaro {

namespace {

// The hourglass for the length of a fill, however the fill ends.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Lines go into the list in one batch, which keeps a fill of thousands of
// places fast; the batch is added also when a read fails part-way, so the
// list keeps the places read so far.
class PendingLines {
public:
    PendingLines(TTabListBox& list, int32_t expected) : list_(list) { lines_.reserve(expected > 0 ? expected : 0); }
    ~PendingLines() { list_.addItems(lines_); }
    PendingLines(const PendingLines&) = delete;
    PendingLines& operator=(const PendingLines&) = delete;

    void Add(QString line) { lines_.append(std::move(line)); }

private:
    TTabListBox& list_;
    QStringList lines_;
};

// A window that belongs to the dialog, such as the box that reports one of
// its errors.
bool OwnedBy(const QWidget* window, const QWidget* owner)
{
    for (const QWidget* w = window; w; w = w->parentWidget())
        if (w == owner)
            return true;
    return false;
}

void UseButtonTextColour(QWidget* widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::ButtonText));
    widget->setPalette(palette);
}

} // namespace

TfrmConfig::TfrmConfig(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      form_(std::make_unique<Ui::TfrmConfig>())
{
    form_->setupUi(this);
    cmdCancel = form_->cmdCancel;
    cmdOK = form_->cmdOK;
    VSIndexTab1 = form_->VSIndexTab1;
    Label1 = form_->Label1;
    Label2 = form_->Label2;
    Label3 = form_->Label3;
    Label4 = form_->Label4;
    lstUSA = form_->lstUSA;
    lstWorld = form_->lstWorld;

    // A dialog frame: fixed size, no system menu, no minimize or maximize
    // box.
    setFixedSize(325, 453);

    // Pixel heights, which a form description cannot carry.
    const QFont pageFont = FormFont("MS Sans Serif", 11, true);
    VSIndexTab1->setFont(pageFont);
    VSIndexTab1->tabBar()->setFont(FormFont("System", 13, true));
    QPalette tabs = VSIndexTab1->tabBar()->palette();
    tabs.setColor(QPalette::ButtonText, Qt::black);
    tabs.setColor(QPalette::WindowText, Qt::black);
    VSIndexTab1->tabBar()->setPalette(tabs);
    for (QLabel* label : {Label1, Label2, Label3, Label4}) {
        label->setFont(pageFont);
        UseButtonTextColour(label);
    }
    for (TTabListBox* list : {lstUSA, lstWorld})
        list->setFont(pageFont);
    for (QPushButton* button : {cmdOK, cmdCancel})
        button->setFont(pageFont);
    cmdOK->setIcon(CheckMarkGlyph());
    cmdCancel->setIcon(CrossGlyph());
    // The first control in tab order has the focus when the dialog first
    // shows.
    cmdOK->setFocus();

    // Connected after the form is built: adding the first page already
    // counts as a page change. OK's settings write and the fills' reads may
    // fail, so they run as events of their own. The page's fill still comes
    // before the page is first painted: painting waits behind the events of
    // normal priority.
    connect(cmdOK, &QPushButton::clicked, this, [this] { RunAsOwnEvent(this, [this] { cmdOKClick(cmdOK); }); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancelClick(cmdCancel); });
    connect(VSIndexTab1, &QTabWidget::currentChanged, this, [this](int index) {
        RunAsOwnEvent(this, [this, index] {
            bool allowChange = true;
            VSIndexTab1Change(VSIndexTab1, static_cast<int16_t>(index), allowChange);
        });
    });
    for (TTabListBox* list : {lstUSA, lstWorld})
        list->OnDblClick = [this](QObject* sender) { RunAsOwnEvent(this, [this, sender] { cmdOKClick(sender); }); };
}

TfrmConfig::~TfrmConfig() = default;

void TfrmConfig::FormActivate(QObject*)
{
    if (lstUSA->count() == 0)
        FillLocationList(*lstUSA, *UsaFile);
}

void TfrmConfig::VSIndexTab1Change(QObject*, int16_t, bool&)
{
    if (lstWorld->count() == 0)
        FillLocationList(*lstWorld, *WorldFile);
}

void TfrmConfig::FillLocationList(TTabListBox& List, data_file& Source)
{
    const WaitCursor hourglass;
    const int32_t n = RecordCount(Source);
    PendingLines lines(List, n);
    data_obj place;
    for (int32_t i = 1; i <= n; ++i) {
        ReadLocationRecord(Source, i, place);
        lines.Add(FromAnsi(place.region + '\t' + place.city));
    }
}

void TfrmConfig::cmdOKClick(QObject*)
{
    const bool usa = VSIndexTab1->tabText(VSIndexTab1->currentIndex()) == VSIndexTab1->tabText(0);
    TTabListBox* list = usa ? lstUSA : lstWorld;
    const int selected = list->ItemIndex();
    if (selected < 0)
        return;

    // The line shows the names from the data file's bytes; the key carries
    // the same bytes.
    std::string key = std::string(usa ? "USA|" : "WORLD|") + ToAnsi(list->item(selected)->text());
    if (const auto tab = key.find('\t'); tab != std::string::npos)
        key[tab] = '|';

    const int idx = Tag;
    data_obj& slot = *LocationSlots.at(static_cast<std::size_t>(idx));
    LookupLocation(key, slot, *WorldFile, *UsaFile);
    const std::string place = slot.city + " - " + slot.region;
    if (idx > 0) {
        frmMain->setPanelCaption(idx, FromAnsi(place));
        IniFile->WriteString("Locations", "Loc" + IntToStr(idx), key);
    }
    if (idx == 0) {
        frmMain->setPanelCaption(0, FromAnsi("Local: " + place));
        IniFile->WriteString("Options", "Local", key);
    }
    hide();
}

void TfrmConfig::cmdCancelClick(QObject*)
{
    hide();
}

void TfrmConfig::reject()
{
    cmdCancelClick(cmdCancel);
}

void TfrmConfig::setVisible(bool visible)
{
    // Moving it marks the position as chosen, so later showings keep
    // wherever it was (the user may drag it meanwhile).
    if (visible && !testAttribute(Qt::WA_Moved)) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->geometry();
            move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
        }
    }
    QDialog::setVisible(visible);
}

bool TfrmConfig::event(QEvent* event)
{
    const bool handled = QDialog::event(event);
    switch (event->type()) {
    case QEvent::WindowActivate:
        // The dialog becomes the active form: not again when the focus only
        // comes back from a window of its own, and one activation however
        // often the window system says so before the handler runs.
        if (!activeForm_ && !activationPending_) {
            activationPending_ = true;
            RunAsOwnEvent(this, [this] {
                activationPending_ = false;
                FormActivate(this);
            });
        }
        activeForm_ = true;
        break;
    case QEvent::WindowDeactivate: {
        // Another program taking the focus leaves the dialog the program's
        // active form.
        const QWidget* next = QApplication::activeWindow();
        activeForm_ = !next || OwnedBy(next, this);
        break;
    }
    case QEvent::Hide:
        activeForm_ = false;
        break;
    default:
        break;
    }
    return handled;
}

} // namespace zonaro
