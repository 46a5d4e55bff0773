#include "ui/Config.h"

#include <QApplication>
#include <QCollator>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <exception>
#include <string>

#include "controls/Tablist.h"
#include "locations/keys.h"
#include "locations/locations.h"
#include "locations/place_names.h"
#include "locations/place_search.h"
#include "platform/application.h"
#include "platform/convert.h"
#include "platform/errors.h"
#include "state/globals.h"
#include "ui/Main.h"
#include "ui/catalogues.h"
#include "ui/find_component.h"
#include "ui/fitted_texts.h"
#include "ui/fonts.h"
#include "ui/handler_event.h"
#include "ui/panel_names.h"
#include "ui/pictures.h"
#include "ui_Config.h"

namespace zonaro {

namespace {

constexpr int ClientWidth = 325;
// The notebook's height, and the name and find rows above it.
constexpr int NotebookHeight = 453;
constexpr int TopRowsHeight = 56;

constexpr int UsaPage = 0;

// The font of everything on the pages and of the buttons and the find row.
QFont dialogPageFont()
{
    return formFont("MS Sans Serif", 11, true);
}

std::u16string_view utf16(const QString& text)
{
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

QString placesText(int count)
{
    //: How many places the page's list shows, beside the find field (103 pixels).
    if (count == 0)
        return TfrmConfig::tr("No places");
    //: How many places the page's list shows, beside the find field (103 pixels).
    if (count == 1)
        return TfrmConfig::tr("1 place");
    //: How many places the page's list shows, beside the find field (103 pixels);
    //: never 0 or 1, which have texts of their own.
    return TfrmConfig::tr("%n places", nullptr, count);
}

bool withoutModifiers(const QKeyEvent* key)
{
    return (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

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
// list keeps the places read so far. A line that shows its region in the
// user's language keeps the data file's names beside it, and such lines go
// in the order of the names shown.
class PendingLines {
public:
    PendingLines(TTabListBox& list, int32_t expected) : m_list(list)
    {
        m_lines.reserve(expected > 0 ? expected : 0);
    }
    ~PendingLines()
    {
        if (m_translated) {
            QCollator collator(catalogueLocale());
            std::stable_sort(m_lines.begin(), m_lines.end(), [&collator](const Line& a, const Line& b) {
                return collator.compare(a.region, b.region) < 0;
            });
        }
        QStringList shown;
        shown.reserve(m_lines.size());
        for (const Line& line : m_lines)
            shown.append(line.shown);
        const int first = m_list.count();
        m_list.addItems(shown);
        for (int i = 0; i < m_lines.size(); ++i)
            if (m_lines[i].shown != m_lines[i].key)
                m_list.item(first + i)->setData(Qt::UserRole, m_lines[i].key);
    }
    PendingLines(const PendingLines&) = delete;
    PendingLines& operator=(const PendingLines&) = delete;

    void add(const QString& region, const QString& shownRegion, const QString& city)
    {
        Line line{shownRegion, shownRegion + QLatin1Char('\t') + city, region + QLatin1Char('\t') + city};
        m_translated = m_translated || shownRegion != region;
        m_lines.append(std::move(line));
    }

private:
    struct Line {
        QString region;  // as shown
        QString shown;
        QString key;
    };
    TTabListBox& m_list;
    QList<Line> m_lines;
    bool m_translated = false;
};

// A window that belongs to the dialog, such as the box that reports one of
// its errors.
bool ownedBy(const QWidget* window, const QWidget* owner)
{
    for (const QWidget* w = window; w; w = w->parentWidget())
        if (w == owner)
            return true;
    return false;
}

void useButtonTextColour(QWidget* widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::ButtonText));
    widget->setPalette(palette);
}

}  // namespace

TfrmConfig::TfrmConfig(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_form(std::make_unique<Ui::TfrmConfig>())
{
    m_form->setupUi(this);
    cmdCancel = m_form->cmdCancel;
    cmdOK = m_form->cmdOK;
    VSIndexTab1 = m_form->VSIndexTab1;
    Label1 = m_form->Label1;
    Label2 = m_form->Label2;
    Label3 = m_form->Label3;
    Label4 = m_form->Label4;
    lstUSA = m_form->lstUSA;
    lstWorld = m_form->lstWorld;
    lblFind = m_form->lblFind;
    txtFind = m_form->txtFind;
    lblFindCount = m_form->lblFindCount;
    lblName = m_form->lblName;
    txtName = m_form->txtName;
    // A character that steers the text's direction goes as it is typed or
    // pasted: the field shows the name as it will be stored.
    connect(txtName, &QLineEdit::textEdited, this, [this](const QString& text) {
        const QString kept = withoutDirectionControls(text);
        if (kept == text)
            return;
        const auto cursor = withoutDirectionControls(text.left(txtName->cursorPosition())).size();
        txtName->setText(kept);
        txtName->setCursorPosition(static_cast<int>(cursor));
    });

    // A dialog frame: fixed size, no system menu, no minimize or maximize
    // box.
    setFixedSize(ClientWidth, TopRowsHeight + NotebookHeight);

    // Pixel heights, which a form description cannot carry.
    const QFont pageFont = dialogPageFont();
    VSIndexTab1->setFont(pageFont);
    VSIndexTab1->tabBar()->setFont(formFont("System", 13, true));
    QPalette tabs = VSIndexTab1->tabBar()->palette();
    tabs.setColor(QPalette::ButtonText, Qt::black);
    tabs.setColor(QPalette::WindowText, Qt::black);
    VSIndexTab1->tabBar()->setPalette(tabs);
    for (QLabel* label : {Label1, Label2, Label3, Label4, lblFind, lblFindCount, lblName}) {
        label->setFont(pageFont);
        useButtonTextColour(label);
    }
    for (TTabListBox* list : {lstUSA, lstWorld})
        list->setFont(pageFont);
    for (QPushButton* button : {cmdOK, cmdCancel})
        button->setFont(pageFont);
    fitFieldRows();
    fitHeadings();
    cmdOK->setIcon(checkMarkGlyph());
    cmdCancel->setIcon(crossGlyph());
    // The first control in tab order has the focus when the dialog first
    // shows.
    cmdOK->setFocus();

    // Connected after the form is built: adding the first page already
    // counts as a page change. OK's settings write and the fills' reads may
    // fail, so they run as events of their own. The page's fill still comes
    // before the page is first painted: painting waits behind the events of
    // normal priority.
    connect(cmdOK, &QPushButton::clicked, this,
            [this] { runAsOwnEvent(this, [this] { cmdOKClick(cmdOK); }); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancelClick(cmdCancel); });
    connect(VSIndexTab1, &QTabWidget::currentChanged, this, [this](int index) {
        runAsOwnEvent(this, [this, index] {
            bool allowChange = true;
            VSIndexTab1Change(VSIndexTab1, static_cast<int16_t>(index), allowChange);
            showFindCount();
        });
    });
    // A search may fill a list, and a fill may fail.
    connect(txtFind, &QLineEdit::textChanged, this,
            [this] { runAsOwnEvent(this, [this] { txtFindChange(txtFind); }); });
    // Down and Up in the field, and the page keys wherever the focus is in
    // the dialog: the keys reach the dialog's filter before the control.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    for (TTabListBox* list : {lstUSA, lstWorld})
        list->OnDblClick = [this](QObject* sender) {
            runAsOwnEvent(this, [this, sender] { cmdOKClick(sender); });
        };

    // The lists' page and lines stay from the last showing, which may have
    // served another panel: a user who only renames a panel has not chosen
    // the line still selected, and OK must not move the panel there. A
    // choice is anything that puts a line before OK during this showing:
    // any change of either list's selection (click, keys, type-ahead, the
    // find field's Down and Up), a press on a line even if it was selected
    // already, a search that selects its first match, and any page change,
    // since OK then takes the other list's line. The focus entering a list
    // selects nothing and is no choice, nor is clearing the find field,
    // which leaves the lines as they were.
    const auto chosen = [this] { m_placeChosen = true; };
    connect(VSIndexTab1, &QTabWidget::currentChanged, this, chosen);
    for (TTabListBox* list : {lstUSA, lstWorld}) {
        connect(list, &QListWidget::itemSelectionChanged, this, chosen);
        connect(list, &TTabListBox::clickedByUser, this, chosen);
    }
}

TfrmConfig::~TfrmConfig() = default;

void TfrmConfig::fitFieldRows()
{
    // The name and find rows are the dialog's own, above the notebook: a
    // label that the language makes longer takes the room from the field
    // beside it.
    for (auto [label, field] : {std::pair{lblName, txtName}, std::pair{lblFind, txtFind}}) {
        QString text = label->text();
        text.remove(QLatin1Char('&'));
        const int extra = QFontMetrics(label->font()).horizontalAdvance(text) - label->width();
        if (extra <= 0)
            continue;
        label->resize(label->width() + extra, label->height());
        field->setGeometry(field->x() + extra, field->y(), field->width() - extra, field->height());
    }
}

void TfrmConfig::fitHeadings()
{
    // A column's heading may take the width of its column: up to the next
    // heading (with a gap) or the list's right edge. The design's width is
    // the least it has.
    constexpr int Gap = 4;
    const struct {
        QLabel* heading;
        int roomEnd;
    } headings[] = {
        {Label2, Label1->x() - Gap},
        {Label1, lstUSA->x() + lstUSA->width()},
        {Label3, Label4->x() - Gap},
        {Label4, lstWorld->x() + lstWorld->width()},
    };
    for (const auto& h : headings) {
        const int needed = QFontMetrics(h.heading->font()).horizontalAdvance(h.heading->text());
        const int width = std::min(std::max(h.heading->width(), needed), h.roomEnd - h.heading->x());
        h.heading->resize(std::max(width, h.heading->width()), h.heading->height());
    }
}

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
    // The world list names its countries in the user's language.
    const bool countries = &List == lstWorld && !catalogueLocale().name().startsWith(QLatin1String("en"));
    if (countries)
        placeNames();
    const int32_t n = RecordCount(Source);
    PendingLines lines(List, n);
    data_obj place;
    for (int32_t i = 1; i <= n; ++i) {
        ReadLocationRecord(Source, i, place);
        const QString region = fromWindows1252(place.region);
        lines.add(region, countries ? regionShown(region) : region, fromWindows1252(place.city));
    }
}

const PlaceNames& TfrmConfig::placeNames()
{
    if (!m_placeNames) {
        m_placeNames = std::make_unique<PlaceNames>();
        try {
            *m_placeNames = readPlaceNames(ExeDir + "NAMES.TXT");
        } catch (const Exception&) {
            // Reported once, as an event of its own; the fill or search
            // that asked goes on with the places' own names.
            runAsOwnEvent(this, [failure = std::current_exception()] { std::rethrow_exception(failure); });
        }
    }
    return *m_placeNames;
}

QString TfrmConfig::regionShown(const QString& region)
{
    const QLocale language = catalogueLocale();
    const std::string key = region.toStdString();
    for (const QString& name : {language.name(), language.name().section(QLatin1Char('_'), 0, 0)}) {
        const std::string shown = placeNames().countryName(key, name.toStdString());
        if (!shown.empty())
            return QString::fromStdString(shown);
    }
    return region;
}

QString TfrmConfig::lineKey(const TTabListBox& list, int row)
{
    const QListWidgetItem* item = list.item(row);
    const QVariant key = item->data(Qt::UserRole);
    return key.isValid() ? key.toString() : item->text();
}

void TfrmConfig::txtFindChange(QObject*)
{
    const std::string query = placeQuery(utf16(txtFind->text()));
    if (!query.empty())
        fillListsForSearch();
    for (auto [list, found] : {std::pair{lstUSA, &m_foundUsa}, std::pair{lstWorld, &m_foundWorld}})
        showMatches(*list, *found, query);

    // The page turns to the other one when that holds the better match: a
    // better kind of match, or an equal one of a bigger place ("paris" is
    // Paris, France, also from the U.S. page; "paris tx" stays there).
    const bool onUsa = VSIndexTab1->currentIndex() == UsaPage;
    const FoundLines& here = onUsa ? m_foundUsa : m_foundWorld;
    const FoundLines& there = onUsa ? m_foundWorld : m_foundUsa;
    const bool thereBetter = there.shown > 0 &&
        (here.shown == 0 || there.bestMatch < here.bestMatch ||
         (there.bestMatch == here.bestMatch && there.bestPopulation > here.bestPopulation));
    if (thereBetter)
        VSIndexTab1->setCurrentIndex(onUsa ? 1 : UsaPage);
    showFindCount();
}

void TfrmConfig::fillListsForSearch()
{
    // A search runs over both lists, so the one not filled yet fills now,
    // and the lines get what the search looks at.
    if (lstUSA->count() == 0)
        FillLocationList(*lstUSA, *UsaFile);
    if (lstWorld->count() == 0)
        FillLocationList(*lstWorld, *WorldFile);
    prepareSearchTexts(*lstUSA, m_foundUsa);
    prepareSearchTexts(*lstWorld, m_foundWorld);
}

void TfrmConfig::prepareSearchTexts(const TTabListBox& list, FoundLines& found)
{
    // Lines filled since the last search get their search texts now, once,
    // with the place's other names, its region's name in the user's
    // language and its population.
    const int count = list.count();
    const std::string source = &list == lstUSA ? "USA|" : "WORLD|";
    found.searchTexts.reserve(static_cast<std::size_t>(count));
    found.populations.reserve(static_cast<std::size_t>(count));
    const PlaceNames& names = placeNames();
    std::vector<std::string_view> otherCities;
    std::vector<std::string_view> otherRegions;
    std::string shownRegion;
    for (int row = static_cast<int>(found.searchTexts.size()); row < count; ++row) {
        const QString key = lineKey(list, row);
        const QString shown = list.item(row)->text();
        otherCities.clear();
        otherRegions.clear();
        if (shown != key) {
            shownRegion = shown.section(QLatin1Char('\t'), 0, 0).toStdString();
            otherRegions.emplace_back(shownRegion);
        }
        std::string placeKey = source + key.toStdString();
        if (const auto tab = placeKey.find('\t'); tab != std::string::npos)
            placeKey[tab] = '|';
        const PlaceNames::Place* place = names.place(placeKey);
        if (place)
            otherCities = place->names();
        found.searchTexts.push_back(placeSearchText(utf16(key), otherCities, otherRegions));
        found.populations.push_back(place ? place->population : 0);
    }
}

void TfrmConfig::showMatches(TTabListBox& list, FoundLines& found, const std::string& query)
{
    const int count = list.count();
    if (query == found.query && static_cast<int>(found.hidden.size()) == count)
        return;
    prepareSearchTexts(list, found);
    found.hidden.resize(static_cast<std::size_t>(count), false);

    // The best match is chosen: the best kind, then the bigger place, then
    // the line first in the list.
    found.query = query;
    found.shown = 0;
    found.best = -1;
    found.bestMatch = PlaceMatch::None;
    found.bestPopulation = 0;
    for (int row = 0; row < count; ++row) {
        const auto at = static_cast<std::size_t>(row);
        const bool hide = !placeMatches(found.searchTexts[at], query);
        if (hide != found.hidden[at]) {
            list.setRowHidden(row, hide);
            found.hidden[at] = hide;
        }
        if (hide)
            continue;
        ++found.shown;
        if (query.empty())
            continue;
        const PlaceMatch match = placeMatch(found.searchTexts[at], query);
        const uint32_t population = found.populations[at];
        if (found.best < 0 || match < found.bestMatch ||
            (match == found.bestMatch && population > found.bestPopulation)) {
            found.best = row;
            found.bestMatch = match;
            found.bestPopulation = population;
        }
    }

    // With every line back, the chosen one stays chosen and in view;
    // otherwise the first match is chosen, and a line that no longer shows
    // cannot stay chosen.
    if (query.empty()) {
        if (QListWidgetItem* current = list.currentItem())
            list.scrollToItem(current);
    } else if (found.best >= 0) {
        // Also when it was selected before: the search has chosen it.
        m_placeChosen = true;
        list.setItemIndex(found.best);
        list.scrollToItem(list.item(found.best));
    } else {
        list.setItemIndex(-1);
    }
}

void TfrmConfig::showFindCount()
{
    const bool onUsa = VSIndexTab1->currentIndex() == UsaPage;
    const TTabListBox* list = onUsa ? lstUSA : lstWorld;
    const FoundLines& found = onUsa ? m_foundUsa : m_foundWorld;
    const QString text = placesText(found.query.empty() ? list->count() : found.shown);
    if (lblFindCount->text() != text) {
        lblFindCount->setText(text);
        showCutTextsInToolTips(lblFindCount);
    }
    // What a screen reader says of the field besides its name.
    if (txtFind->accessibleDescription() != text)
        txtFind->setAccessibleDescription(text);
}

int TfrmConfig::pageStep(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return 0;
    const auto* key = static_cast<const QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    switch (key->key()) {
    case Qt::Key_Tab:
        if (modifiers == Qt::ControlModifier)
            return 1;
        return modifiers == (Qt::ControlModifier | Qt::ShiftModifier) ? -1 : 0;
    case Qt::Key_Backtab:
        return modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier) ? -1
                                                                                                          : 0;
    case Qt::Key_PageDown:
        return modifiers == Qt::ControlModifier ? 1 : 0;
    case Qt::Key_PageUp:
        return modifiers == Qt::ControlModifier ? -1 : 0;
    default:
        return 0;
    }
}

bool TfrmConfig::eventFilter(QObject* watched, QEvent* event)
{
    // The user putting the focus into the field foretells a search: the
    // lists fill then rather than with the first letter typed. Not when the
    // focus only comes back with the window (after the report of a failed
    // fill, say).
    if (watched == txtFind && event->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason)
        runAsOwnEvent(this, [this] { fillListsForSearch(); });
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    if (const int step = pageStep(event)) {
        const int pages = VSIndexTab1->count();
        VSIndexTab1->setCurrentIndex((VSIndexTab1->currentIndex() + step + pages) % pages);
        return true;
    }
    // Down and Up move through the lines shown without leaving the field,
    // as they would in the list itself.
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == txtFind && (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up) &&
        withoutModifiers(key)) {
        QCoreApplication::sendEvent(VSIndexTab1->currentIndex() == UsaPage ? lstUSA : lstWorld, key);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

QString TfrmConfig::typedName() const
{
    return cleanPanelName(txtName->text());
}

void TfrmConfig::cmdOKClick(QObject*)
{
    const bool usa = VSIndexTab1->tabText(VSIndexTab1->currentIndex()) == VSIndexTab1->tabText(0);
    TTabListBox* list = usa ? lstUSA : lstWorld;
    const int selected = list->itemIndex();
    const int idx = Tag;
    const QString name = typedName();
    const bool renamed = name != frmMain->panelOwnName(idx);
    // With the name as it was, OK is about the place alone; a new name
    // keeps the panel's place unless the user chose one in this showing,
    // and needs no place selected at all.
    const bool takePlace = selected >= 0 && (!renamed || m_placeChosen);
    if (!takePlace && !renamed)
        return;

    // A name too long for its panel and its key is refused before anything
    // changes; the dialog stays open with the name to shorten.
    if (const int length = panelNameLength(name); length > MaxPanelNameLength) {
        QMessageBox::warning(this, windowTitle(),
                             tr("A panel's name can have at most %1 characters; this one has %2. "
                                "Please make it shorter.")
                                 .arg(MaxPanelNameLength)
                                 .arg(length));
        txtName->setFocus();
        txtName->selectAll();
        return;
    }

    if (takePlace) {
        // The line shows the names from the data file's bytes; the key
        // carries the same bytes.
        std::string key = std::string(usa ? "USA|" : "WORLD|") + toWindows1252(lineKey(*list, selected));
        if (const auto tab = key.find('\t'); tab != std::string::npos)
            key[tab] = '|';
        storePlace(idx, key);
    }
    // Only when it changed: a panel that never had a name leaves the
    // settings file as it was.
    if (renamed) {
        frmMain->setPanelOwnName(idx, name);
        writePanelName(idx, name);
    }
    hide();
}

void TfrmConfig::storePlace(int idx, const std::string& key)
{
    data_obj& slot = *LocationSlots.at(static_cast<std::size_t>(idx));
    LookupLocation(key, slot, *WorldFile, *UsaFile);
    frmMain->setPanelPlace(idx, keyChoosesWorldFile(key));
    const std::string place = slot.city + " - " + slot.region;
    if (idx > 0) {
        frmMain->setPanelCaption(idx, fromWindows1252(place));
        IniFile->writeString("Locations", "Loc" + intToStr(idx), key);
    }
    if (idx == 0) {
        // From now on panel 0 shows this place from its record, at the
        // next tick already, as when its offset moved the UTC minute.
        localIsComputerZone = false;
        LastShownUtc = 0.0;
        frmMain->setPanelCaption(0, localPlaceCaption(fromWindows1252(place)));
        IniFile->writeString("Options", "Local", key);
    }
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
    // A line edit lays its text out anew at every change of font, which
    // loads the face there and then: set when the dialog shows, not while
    // the program starts.
    if (visible) {
        txtFind->setFont(dialogPageFont());
        txtName->setFont(dialogPageFont());
        // The name of the panel the dialog now serves, also when another
        // Setup button turns it to another panel.
        if (frmMain)
            txtName->setText(frmMain->panelOwnName(Tag));
        // A line chosen before served another panel, or none: the choice
        // starts afresh with each showing and with each other panel. The
        // same Setup button pressed again keeps it.
        if (!isVisible() || Tag != m_shownFor)
            m_placeChosen = false;
        m_shownFor = Tag;
        showCutTextsInToolTips(this);
    }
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
        if (!m_activeForm && !m_activationPending) {
            m_activationPending = true;
            runAsOwnEvent(this, [this] {
                m_activationPending = false;
                FormActivate(this);
                showFindCount();
            });
        }
        m_activeForm = true;
        break;
    case QEvent::WindowDeactivate: {
        // Another program taking the focus leaves the dialog the program's
        // active form.
        const QWidget* next = QApplication::activeWindow();
        m_activeForm = !next || ownedBy(next, this);
        break;
    }
    case QEvent::Hide:
        m_activeForm = false;
        break;
    default:
        break;
    }
    return handled;
}

}  // namespace zonaro
