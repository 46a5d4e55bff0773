/*
 * Runs the window that compares one day's hours across the main window's panels. The day field,
 * the working hours and the check boxes feed fillGrid, which recomputes m_day and rebuilds the
 * table from it; the line of best hours, the choice of an hour and the invitation then read m_day.
 * Moments are kept as UTC minutes and turned into wall time through a panel's clock, with panel 0
 * deciding which day the columns cover. m_leftOut is indexed by panel and m_rowPanels translates
 * grid rows to panels, so the two numberings must not be mixed. m_chosen counts hour columns from
 * 0, one less than the grid's own column, and is -1 while no hour is chosen. Text for the
 * clipboard and the invitation comes from the main window, which is therefore put on the chosen
 * moment first.
 */
#include "ui/Meet.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTimeEdit>
#include <QUuid>

#include <algorithm>
#include <cmath>

#include "clock/tick.h"
#include "platform/calendar_file.h"
#include "platform/text.h"
#include "state/globals.h"
#include "ui/Main.h"
#include "ui/catalogues.h"
#include "ui/clock_label.h"
#include "ui/date_field.h"
#include "ui/handler_event.h"
#include "ui/meet_grid.h"
#include "ui/panel_texts.h"
#include "ui/rule_words.h"
#include "ui/time_field.h"
#include "ui_Meet.h"

namespace zonaro {

namespace {

const QDate FirstDate(1900, 1, 1);
const QDate LastDate(9998, 12, 31);
// The invitation's lengths, in minutes; an hour at first.
constexpr int Durations[] = {30, 60, 90, 120, 180, 240};
// An index into Durations, not minutes: 1 selects 60. It also serves as the combo box index, since
// the items are added in the same order.
constexpr int FirstDuration = 1;
constexpr const char* MeetingSection = "Meeting";
constexpr const char* LeftOutKey = "LeftOut";
const QString BestMark = QStringLiteral("\u2605 ");

// Both minute counts share one scale, so subtracting the one for 1 January 1970 leaves minutes
// since then. A moment 90 minutes after that midnight gives 90 * 60 = 5400.
int64_t unixSeconds(int64_t utcMinute)
{
    static const int64_t epoch = wholeMinutes(encodeDate(1970, 1, 1));
    return (utcMinute - epoch) * 60;
}

// The wall-clock minute at which the date begins, on the scale that meetingDay takes and dateOf
// turns back into a date.
int64_t dayStartOf(const QDate& date)
{
    return wholeMinutes(encodeDate(date.year(), date.month(), date.day()));
}

QDate dateOf(int64_t wall)
{
    int year = 0, month = 0, day = 0;
    decodeDate(minuteValue(wall), year, month, day);
    return QDate(year, month, day);
}

// An invitation's length: "30 minutes", "1 hour", "90 minutes". Without a
// catalogue for the language, the English source itself: "(s)" becomes the
// plural's "s", or nothing for one.
QString durationText(int minutes)
{
    // Whole hours are named in hours, the rest in minutes: 120 gives 2 hours, while 90 leaves a
    // remainder of 30 and stays 90 minutes.
    const bool hours = minutes % 60 == 0;
    const int n = hours ? minutes / 60 : minutes;
    QString text = hours ? TfrmMeet::tr("%n hour(s)", "an invitation's length", n)
                         : TfrmMeet::tr("%n minute(s)", "an invitation's length", n);
    return text.replace(QLatin1String("(s)"), n == 1 ? QString() : QStringLiteral("s"));
}

// QTime has no 24:00, so a day's end at 1440 minutes shows as 23:59, the same as 1439. Smaller
// values split plainly: 1020 is 17:00.
QTime timeOf(int minutes)
{
    return minutes >= 24 * 60 ? QTime(23, 59) : QTime(minutes / 60, minutes % 60);
}

}  // namespace

// The fields and the grid get their first contents before the signals are connected, so this setup
// does not run the handlers.
TfrmMeet::TfrmMeet(TfrmMain* main, int64_t shownUtc)
    : QWidget(main, Qt::Window), m_ui(std::make_unique<Ui::TfrmMeet>()), m_main(main),
      m_clockWords(translatedClockWords())
{
    m_ui->setupUi(this);
    // Closing destroys the window, so a pointer kept to it must not be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);

    // The panels' words and shape of dates, typed or shown.
    m_ui->dtpDay->setLocale(catalogueLocale());
    m_ui->dtpDay->setClockWords(m_clockWords, catalogueLocale());
    m_ui->dtpDay->setDateRange(FirstDate, LastDate);
    for (TimeField* edit : {m_ui->dtpWorkFrom, m_ui->dtpWorkTo}) {
        edit->setLocale(catalogueLocale());
        edit->setClockWords(m_clockWords, m_main->twentyFourHour());
    }
    m_ui->dtpWorkFrom->setAccessibleName(tr("Working hours from"));
    m_ui->dtpWorkTo->setAccessibleName(tr("Working hours until"));
    showWorkingHours();

    m_ui->txtTitle->setText(tr("Call", "the invitation's title at first"));
    // The minutes travel as the item's data, which saveInvitation reads; the translated text is
    // for display and is not parsed.
    for (const int minutes : Durations)
        m_ui->cboDuration->addItem(durationText(minutes), minutes);
    m_ui->cboDuration->setCurrentIndex(FirstDuration);
    m_ui->cboDuration->view()->setAccessibleName(tr("Lengths of the invitation"));

    QTableWidget* grid = m_ui->grdHours;
    // fillGrid and chooseHour cast the grid's delegate back to MeetGridDelegate without a check,
    // so a delegate of another type must not be set here.
    grid->setItemDelegate(new MeetGridDelegate(grid));
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setWordWrap(false);
    // Tab leaves the grid for the next control; the arrows move in it.
    grid->setTabKeyNavigation(false);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Room for two lines of text, because a cell whose date differs from the column's shows the
    // weekday under the time.
    grid->verticalHeader()->setDefaultSectionSize(2 * grid->fontMetrics().lineSpacing() + 8);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->setAccessibleName(tr("Hours of the day at each place"));
    // Lets eventFilter see the grid's key presses before the table handles them.
    grid->installEventFilter(this);

    // Alt+Left and Alt+Right step the day wherever the focus is.
    const auto addKey = [this](QKeySequence key, auto handler) {
        auto* action = new QAction(this);
        action->setShortcut(key);
        connect(action, &QAction::triggered, this, handler);
        // A shortcut works once its action belongs to a widget; adding it to the window makes it
        // work for the controls inside.
        addAction(action);
    };
    addKey(QKeySequence(Qt::ALT | Qt::Key_Left), [this] { cmdPrevDayClick(m_ui->cmdPrevDay); });
    addKey(QKeySequence(Qt::ALT | Qt::Key_Right), [this] { cmdNextDayClick(m_ui->cmdNextDay); });
    // A plain QWidget does not close on Escape as a QDialog does, so the key is bound here.
    addKey(QKeySequence(Qt::Key_Escape), [this] { cmdCloseClick(this); });
    m_ui->cmdPrevDay->setToolTip(QKeySequence(Qt::ALT | Qt::Key_Left).toString(QKeySequence::NativeText));
    m_ui->cmdNextDay->setToolTip(QKeySequence(Qt::ALT | Qt::Key_Right).toString(QKeySequence::NativeText));

    // Must come before fillGrid, which indexes m_leftOut by panel: this call gives it its
    // SlotCount entries.
    readLeftOut();
    // The opening day is the date on panel 0's clock at that moment, which can be a day away from
    // the UTC date.
    const QDate today = dateOf(TfrmMain::plannedWallClockMinutes(0)(shownUtc));
    {
        const QSignalBlocker quiet(m_ui->dtpDay);
        m_ui->dtpDay->setDate(today);
    }
    fillGrid();

    connect(m_ui->dtpDay, &DateField::dateChanged, this, [this] { dtpDayChange(m_ui->dtpDay); });
    connect(m_ui->cmdPrevDay, &QPushButton::clicked, this, [this] { cmdPrevDayClick(m_ui->cmdPrevDay); });
    connect(m_ui->cmdNextDay, &QPushButton::clicked, this, [this] { cmdNextDayClick(m_ui->cmdNextDay); });
    for (QTimeEdit* edit : {m_ui->dtpWorkFrom, m_ui->dtpWorkTo})
        connect(edit, &QTimeEdit::timeChanged, this,
                [this, edit] { runAsOwnEvent(this, [this, edit] { dtpWorkChange(edit); }); });
    connect(grid, &QTableWidget::cellClicked, this, [this, grid](int row, int column) {
        runAsOwnEvent(this, [this, grid, row, column] { grdHoursClick(grid, row, column); });
    });
    // The handler refills the grid and so replaces the item that sent this signal; running it as
    // an event of its own lets the signal finish first. Changes made by fillGrid and those outside
    // the check box column are passed over.
    connect(grid, &QTableWidget::itemChanged, this, [this, grid](QTableWidgetItem* item) {
        if (!m_filling && item->column() == 0)
            // The state as it was set: the grid may be filled anew before the
            // handler runs.
            runAsOwnEvent(this, [this, grid, row = item->row(), counts = item->checkState() == Qt::Checked] {
                grdHoursCheck(grid, row, counts);
            });
    });
    connect(m_ui->cmdCopy, &QPushButton::clicked, this,
            [this] { runAsOwnEvent(this, [this] { cmdCopyClick(m_ui->cmdCopy); }); });
    connect(m_ui->cmdSaveInvitation, &QPushButton::clicked, this,
            [this] { runAsOwnEvent(this, [this] { cmdSaveInvitationClick(m_ui->cmdSaveInvitation); }); });
    connect(m_ui->cmdClose, &QPushButton::clicked, this, [this] { cmdCloseClick(m_ui->cmdClose); });

    // Needs the filled grid, since the header's length is the sum of the column widths. Beyond
    // 1100 pixels the grid scrolls sideways instead.
    resize(std::min(grid->horizontalHeader()->length() + grid->verticalHeader()->width() + 40, 1100),
           sizeHint().height());
    // The arrows and Enter then work in the grid as soon as the window opens.
    grid->setFocus();
}

TfrmMeet::~TfrmMeet() = default;

QDate TfrmMeet::day() const
{
    return m_ui->dtpDay->date();
}

// Changes just the field; its dateChanged signal brings dtpDayChange, which drops the chosen hour
// and refills the grid.
void TfrmMeet::setDay(const QDate& date)
{
    m_ui->dtpDay->setDate(date);
}

void TfrmMeet::panelsChanged()
{
    for (TimeField* edit : {m_ui->dtpWorkFrom, m_ui->dtpWorkTo}) {
        // Keeps a change of clock form from reaching dtpWorkChange as if the hours had been
        // edited.
        const QSignalBlocker quiet(edit);
        edit->setClockWords(m_clockWords, m_main->twentyFourHour());
    }
    fillGrid();
}

QString TfrmMeet::timeText(int64_t wall) const
{
    return QString::fromStdString(FormatClockTime(minuteValue(wall), m_main->twentyFourHour(), m_clockWords));
}

// Rebuilds the whole table from the main window's panels, the day field and m_leftOut. The choice
// of hour survives if its column still exists, so a caller that changes the day must clear
// m_chosen first.
void TfrmMeet::fillGrid()
{
    m_filling = true;
    QTableWidget* grid = m_ui->grdHours;
    const QSignalBlocker quiet(grid);
    // Panels without a title get no row, so row and panel numbers can differ: with panel 1
    // untitled and panel 2 titled, row 1 shows panel 2. places is filled in step with m_rowPanels,
    // and one index serves both.
    m_rowPanels.clear();
    std::vector<MeetingPlace> places;
    for (int i = 0; i < SlotCount; ++i) {
        if (m_main->panelTitle(i).isEmpty())
            continue;
        m_rowPanels.push_back(i);
        places.push_back({TfrmMain::plannedWallClockMinutes(i), m_main->panelWorkingWeek(i),
                          !m_leftOut[static_cast<std::size_t>(i)]});
    }
    // The columns follow panel 0's clock even when that panel has no title and thus no row.
    m_day = zonaro::meetingDay(dayStartOf(day()), TfrmMain::plannedWallClockMinutes(0), places,
                               m_main->workingHours());
    const BestHours best = bestHours(m_day.atWork, m_day.counted);
    std::vector<bool> bestColumn(m_day.columns.size(), false);
    // Columns are starred only if everyone who counts is at work; hours that merely have the most
    // people appear in the text below. A run names its first and last column inclusively, hence
    // the + 1: a run from 2 to 4 marks 2, 3 and 4.
    if (best.everyone)
        for (const auto& [first, last] : best.runs)
            std::fill(bestColumn.begin() + static_cast<std::ptrdiff_t>(first),
                      bestColumn.begin() + static_cast<std::ptrdiff_t>(last) + 1, true);

    // The same few times come back in many cells: each is measured once.
    const QFontMetrics metrics = grid->fontMetrics();
    QHash<QString, int> widths;
    const auto widthOf = [&](const QString& text) {
        auto found = widths.constFind(text);
        if (found == widths.constEnd())
            found = widths.insert(text, metrics.horizontalAdvance(text));
        return *found;
    };
    // The number of columns comes from m_day, so nothing here relies on a day of 24 hours.
    const int hours = static_cast<int>(m_day.columns.size());
    grid->setRowCount(static_cast<int>(m_rowPanels.size()));
    grid->setColumnCount(hours + 1);
    QStringList headers{
        tr("Counts", "heading of the column of check boxes: whether a place must be at work")};
    int width = grid->fontMetrics().horizontalAdvance(headers.front()) + 24;
    for (int c = 0; c < hours; ++c) {
        const QString text = timeText(m_day.localWall[static_cast<std::size_t>(c)]);
        headers << (bestColumn[static_cast<std::size_t>(c)] ? BestMark + text : text);
    }
    grid->setHorizontalHeaderLabels(headers);
    // Has to follow setHorizontalHeaderLabels, which creates the header items used here.
    for (int c = 0; c < hours; ++c)
        grid->horizontalHeaderItem(c + 1)->setData(
            Qt::AccessibleDescriptionRole,
            bestColumn[static_cast<std::size_t>(c)] ? tr("everyone at work") : QString());

    QStringList rowHeaders;
    int cellWidth = 0;
    for (std::size_t r = 0; r < m_rowPanels.size(); ++r) {
        const int panel = m_rowPanels[r];
        const QString caption = m_main->panelTitle(panel);
        rowHeaders << caption;
        const bool counted = places[r].counted;
        auto* check = new QTableWidgetItem;
        // Without the selectable and editable flags, the cell offers nothing but its check box.
        check->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        check->setCheckState(counted ? Qt::Checked : Qt::Unchecked);
        check->setData(Qt::AccessibleTextRole,
                       tr("%1 counts", "a row's check box; %1: the place").arg(caption));
        grid->setItem(static_cast<int>(r), 0, check);
        for (int c = 0; c < hours; ++c) {
            const MeetingCell& cell = m_day.rows[r][static_cast<std::size_t>(c)];
            const QString time = timeText(cell.wall);
            QString shown = time, spoken = time;
            // The weekday is counted from 1 and the list of words from 0. The screen reader gets
            // weekday and time on one line, while the cell shows them on two.
            if (cell.otherDate) {
                const QString weekday = QString::fromStdString(
                    m_clockWords.weekdays.at(static_cast<std::size_t>(cell.weekday - 1)));
                shown = time + QLatin1Char('\n') + weekday;
                spoken = tr("%1 %2", "a cell's weekday and time, as in Sat 9:00 AM").arg(weekday, time);
            }
            auto* item = new QTableWidgetItem(shown);
            item->setFlags(Qt::ItemIsEnabled);
            item->setData(Qt::AccessibleTextRole, spoken);
            item->setData(Qt::AccessibleDescriptionRole, PanelTexts::dayPart(cell.part));
            // The delegate gets the part of the day and whether the place counts as data under its
            // own roles, apart from the displayed text.
            item->setData(MeetGridDelegate::DayPartRole, static_cast<int>(cell.part));
            item->setData(MeetGridDelegate::CountedRole, counted);
            // The table takes ownership of the new item and deletes the one it replaces, so
            // pointers to items do not outlive a refill.
            grid->setItem(static_cast<int>(r), c + 1, item);
            // Lines are measured one by one, as the width needed is that of the longer line and
            // not of both together.
            for (const QString& line : shown.split(QLatin1Char('\n')))
                cellWidth = std::max(cellWidth, widthOf(line));
        }
    }
    grid->setVerticalHeaderLabels(rowHeaders);
    // The headings are measured with their star, and the widest text sets one width for all hour
    // columns.
    for (int c = 0; c < hours; ++c)
        cellWidth = std::max(cellWidth, widthOf(headers[c + 1]));
    grid->setColumnWidth(0, width);
    // As high as its rows, and room for the scroll bar below them.
    grid->setFixedHeight(grid->horizontalHeader()->sizeHint().height() + grid->verticalHeader()->length() +
                         grid->horizontalScrollBar()->sizeHint().height() + 2 * grid->frameWidth());
    for (int c = 1; c <= hours; ++c)
        grid->setColumnWidth(c, cellWidth + 12 + ClockLabel::dayPartMarkWidth());
    // The new day may have fewer columns than the last; an hour that no longer exists is dropped
    // rather than used as an index into m_day.
    if (m_chosen >= hours)
        m_chosen = -1;
    static_cast<MeetGridDelegate*>(grid->itemDelegate())
        ->setChosenColumn(m_chosen < 0 ? -1 : columnOfHour(m_chosen));
    m_ui->cmdCopy->setEnabled(m_chosen >= 0);
    m_ui->cmdSaveInvitation->setEnabled(m_chosen >= 0);
    m_filling = false;
    // Comes last because the text is worked out from the m_day just computed.
    showBestHours();
}

// Works from m_day as the last fillGrid left it. Having no place that counts is told apart first,
// since there too nobody would be found at work.
QString TfrmMeet::bestHoursText() const
{
    const BestHours best = bestHours(m_day.atWork, m_day.counted);
    if (best.counted == 0)
        return tr("No place counts: tick the places that must be at work.");
    if (best.most == 0)
        return tr("No hour has anyone at work.");
    QStringList runs;
    for (const auto& [first, last] : best.runs) {
        const QString from = timeText(m_day.localWall[first]);
        // A single hour is named by its start alone when it is just the best available; when
        // everyone is at work it is still written as a span, so that its end is seen.
        if (!best.everyone && first == last) {
            runs << from;
            continue;
        }
        // The end is taken in UTC and read from panel 0's clock, not added to the start's wall
        // time, so it stays right across a clock change.
        const int64_t endUtc = m_day.columnEnd(last);
        runs << tr("%1 to %2", "a span of hours on the local clock")
                    .arg(from, timeText(TfrmMain::plannedWallClockMinutes(0)(endUtc)));
    }
    const QString list = catalogueLocale().createSeparatedList(runs);
    if (best.everyone)
        return tr("Everyone at work: %1", "%1: the hours on the local clock").arg(list);
    return tr("No hour has everyone at work; most: %1, %2 of %3",
              "%1: the hours on the local clock; %2 places at work of %3 that count")
        .arg(list)
        .arg(best.most)
        .arg(best.counted);
}

// The same text goes to the label and to the accessible descriptions of the window and the grid,
// so a screen reader finds it from either.
void TfrmMeet::showBestHours()
{
    const QString text = bestHoursText();
    m_ui->lblBest->setText(text);
    setAccessibleDescription(text);
    m_ui->grdHours->setAccessibleDescription(text);
}

// An hour outside the day shown, -1 included, changes nothing: an earlier choice stays and the
// main window is not moved.
void TfrmMeet::chooseHour(int hour)
{
    if (hour < 0 || hour >= static_cast<int>(m_day.columns.size()))
        return;
    m_main->planMoment(minuteValue(m_day.columns[static_cast<std::size_t>(hour)]));
    m_chosen = hour;
    QTableWidget* grid = m_ui->grdHours;
    static_cast<MeetGridDelegate*>(grid->itemDelegate())->setChosenColumn(columnOfHour(hour));
    // The cells themselves have not changed, so the repaint that shows the new column is requested
    // here.
    grid->viewport()->update();
    m_ui->cmdCopy->setEnabled(true);
    m_ui->cmdSaveInvitation->setEnabled(true);
}

// Does nothing while no hour is chosen. Otherwise the main window is put on the chosen moment
// before its text is taken, as it may have been moved since the choice.
void TfrmMeet::saveInvitation(const QString& path)
{
    if (m_chosen < 0)
        return;
    const int64_t start = m_day.columns[static_cast<std::size_t>(m_chosen)];
    // The description is what Copy puts on the clipboard for the moment.
    m_main->planMoment(minuteValue(start));
    CalendarEvent event;
    event.startUtc = unixSeconds(start);
    // The combo box holds minutes and the event seconds: 90 minutes put the end 5400 seconds after
    // the start.
    event.endUtc = event.startUtc + int64_t{60} * m_ui->cboDuration->currentData().toInt();
    // The difference is in days, so 86400 turns it into seconds; adding 0.5 before floor rounds to
    // the nearest second. Half a day gives 43200.
    event.stampUtc = static_cast<int64_t>(std::floor((nowUtc() - encodeDate(1970, 1, 1)) * 86400.0 + 0.5));
    // Each save makes a new identifier, so saving the same hour twice yields two separate events
    // to a calendar.
    event.uid =
        (QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral("@zonaro")).toStdString();
    QString title = m_ui->txtTitle->text().trimmed();
    if (title.isEmpty())
        title = tr("Call", "the invitation's title at first");
    event.summary = title.toStdString();
    event.description = m_main->copyTimesText().toStdString();
    writeCalendarFile(QFile::encodeName(path).toStdString(), event);
}

void TfrmMeet::readLeftOut()
{
    m_leftOut.assign(SlotCount, false);
    // "2,5": the panels left out, by number.
    const std::string stored = IniFile->readString(MeetingSection, LeftOutKey, "");
    std::size_t start = 0;
    // The last item has no comma after it: its end becomes the text's length, and start then moves
    // one past that and ends the loop. "2,5" gives "2", then "5".
    while (start <= stored.size()) {
        const std::size_t comma = std::min(stored.find(',', start), stored.size());
        const std::string item = trim(std::string_view(stored).substr(start, comma - start));
        // Anything but a single digit below SlotCount is skipped, so a damaged setting costs just
        // the item concerned.
        if (item.size() == 1 && item[0] >= '0' && item[0] < '0' + SlotCount)
            m_leftOut[static_cast<std::size_t>(item[0] - '0')] = true;
        start = comma + 1;
    }
}

void TfrmMeet::writeLeftOut()
{
    std::string stored;
    for (int i = 0; i < SlotCount; ++i) {
        if (!m_leftOut[static_cast<std::size_t>(i)])
            continue;
        if (!stored.empty())
            stored += ',';
        // One character per panel, matching what readLeftOut accepts; this form holds for at most
        // ten panels.
        stored += static_cast<char>('0' + i);
    }
    IniFile->writeString(MeetingSection, LeftOutKey, stored);
}

// Each field is limited by the other so that the start stays before the end: with 9:00 to 17:00
// the start may go up to 16:59 and the end down to 9:01. The signals are blocked so that these
// settings do not come back as edits.
void TfrmMeet::showWorkingHours()
{
    const WorkingHours hours = m_main->workingHours();
    const QSignalBlocker quietFrom(m_ui->dtpWorkFrom);
    const QSignalBlocker quietTo(m_ui->dtpWorkTo);
    // The ranges are set before the times, because a time outside the field's old range would be
    // clamped to it.
    m_ui->dtpWorkFrom->setTimeRange(QTime(0, 0), timeOf(hours.to - 1));
    m_ui->dtpWorkTo->setTimeRange(timeOf(hours.from + 1), QTime(23, 59));
    m_ui->dtpWorkFrom->setTime(timeOf(hours.from));
    m_ui->dtpWorkTo->setTime(timeOf(hours.to));
}

// ---- Handlers ---------------------------------------------------------------

void TfrmMeet::cmdPrevDayClick(QObject*)
{
    setDay(day().addDays(-1));
}

void TfrmMeet::cmdNextDayClick(QObject*)
{
    setDay(day().addDays(1));
}

void TfrmMeet::dtpDayChange(QObject*)
{
    // The index would mean another moment on the new day. It is cleared before the refill, which
    // sets the highlight and the two buttons by it.
    m_chosen = -1;
    fillGrid();
}

void TfrmMeet::dtpWorkChange(QObject*)
{
    const QTime from = m_ui->dtpWorkFrom->time();
    const QTime to = m_ui->dtpWorkTo->time();
    const WorkingHours hours{from.hour() * 60 + from.minute(), to.hour() * 60 + to.minute()};
    // Unchanged hours stop here, which spares a refill, and a start not before the end is never
    // passed on.
    if (hours.from >= hours.to || hours == m_main->workingHours())
        return;
    m_main->setWorkingHours(hours);
    // Renews the limits, as each field's range depends on the other's new value.
    showWorkingHours();
    fillGrid();
}

void TfrmMeet::grdHoursClick(QObject*, int, int column)
{
    // Column 0 holds the check boxes, so clicks there choose no hour.
    if (column >= 1)
        chooseHour(column - 1);
}

void TfrmMeet::grdHoursCheck(QObject*, int row, bool counts)
{
    // The row is translated to its panel before the refill, which builds m_rowPanels anew; the
    // flag is set before it too, as fillGrid reads it.
    const int panel = m_rowPanels.at(static_cast<std::size_t>(row));
    m_leftOut[static_cast<std::size_t>(panel)] = !counts;
    fillGrid();
    writeLeftOut();
}

void TfrmMeet::cmdCopyClick(QObject*)
{
    if (m_chosen < 0)
        return;
    // The text is the main window's own, so that window is first brought back to the chosen hour
    // in case it shows another moment.
    m_main->planMoment(minuteValue(m_day.columns[static_cast<std::size_t>(m_chosen)]));
    QGuiApplication::clipboard()->setText(m_main->copyTimesText());
}

void TfrmMeet::cmdSaveInvitationClick(QObject*)
{
    QString name = m_ui->txtTitle->text().trimmed();
    // A slash would be read as a folder: "Q1/Q2" is offered as "Q1-Q2". This touches the suggested
    // file name alone; saveInvitation takes the title from the field again.
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    // A name starting with a dot would be a hidden file on Unix systems, so the default title is
    // offered instead.
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        name = tr("Call", "the invitation's title at first");
    QFileDialog dialog(this, tr("Save Invitation"),
                       QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                           QLatin1Char('/') + name + QStringLiteral(".ics"),
                       tr("Calendar files (*.ics)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("ics"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    saveInvitation(dialog.selectedFiles().front());
}

void TfrmMeet::cmdCloseClick(QObject*)
{
    // Also destroys the window, through the attribute set in the constructor.
    close();
}

bool TfrmMeet::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in the grid chooses the hour of the current cell.
    if (watched == m_ui->grdHours && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // This is -1 without a current cell and 0 on a check box; in both cases the key goes
            // on to the grid's usual handling. For an hour, returning true keeps the key from the
            // table.
            const int column = m_ui->grdHours->currentColumn();
            if (column >= 1) {
                runAsOwnEvent(this, [this, column] { chooseHour(column - 1); });
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace zonaro
