// The program in its users' languages: every text through the catalogues,
// each shipped catalogue fitting the windows, the date and time texts in
// their shape, the clock mode of the locale, and English as it was.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimeEdit>

#include <array>
#include <map>
#include <set>

#include "clock/clock_texts.h"
#include "clock/dst_rules.h"
#include "language_support.h"
#include "platform/application.h"
#include "support/program_fixture.h"
#include "ui/About.h"
#include "ui/Config.h"
#include "ui/Plan.h"
#include "ui/catalogues.h"
#include "ui/date_field.h"
#include "ui/error_texts.h"
#include "ui/find_component.h"
#include "ui/fitted_texts.h"
#include "ui/fonts.h"
#include "ui/panel_texts.h"
#include "ui/rule_words.h"
#include "ui/time_field.h"

namespace zonaro::test {
namespace {

// The program's windows; the About box and the Plan dialog made for the
// test (their commands show them modally).
struct OpenWindows {
    // Both dialogs are built on frmMain, while these pointers own them. They must therefore be
    // given up before the main window goes, which stop() does.
    std::unique_ptr<TAboutBox> about;
    std::unique_ptr<TfrmPlan> plan;
    // frmMain and frmConfig are read when this is called, so the list holds only between startIn()
    // and stop(). Afterwards the two dialog pointers in it would be null.
    QList<QWidget*> all() const { return {frmMain, frmConfig, about.get(), plan.get()}; }
};

// Adds a start and a stop that put up and take down the whole set of windows. Tests that need just
// the program, or just the catalogues, call start() or loadCatalogues() themselves.
class LanguagesTest : public ProgramTest {
protected:
    // Starts the program with the given locale and catalogue folders and returns with the windows
    // showing. Each call needs a matching stop() before the next start, since the main windows are
    // reached through globals.
    OpenWindows startIn(const QLocale& locale, const QStringList& folders)
    {
        // Both facts are set before start(), so that the program comes up in this language rather
        // than being switched to it later.
        m_facts.locale = locale;
        m_facts.catalogueFolders = folders;
        start();
        OpenWindows windows;
        frmConfig->show();
        settle();
        windows.about = std::make_unique<TAboutBox>(frmMain);
        windows.about->show();
        // Each place's conversion hands the UTC minutes back unchanged, so the dialog's places all
        // run on UTC. These tests look at the words and sizes, for which the captions are enough.
        std::vector<TfrmPlan::Place> places;
        for (int i = 0; i < SlotCount; ++i)
            places.push_back({captionOf(i), [](int64_t utc) { return utc; }});
        windows.plan =
            std::make_unique<TfrmPlan>(frmMain, std::move(places), 0, wholeMinutes(m_utcTime), false);
        windows.plan->show();
        settle();
        return windows;
    }

    // The dialogs go first, while the main window they were built on still exists. After
    // shutDown() their pointers could refer to a parent that is gone.
    void stop(OpenWindows& windows)
    {
        windows.plan.reset();
        windows.about.reset();
        shutDown();
        settle();
    }
};

// Gives a caption as it appears on the screen, without the & that marks a shortcut letter. A
// doubled && stands for a real ampersand, so it is parked as \x01 while the single ones are
// removed: "A && &B" becomes "A \x01 &B", then "A \x01 B", then "A & B". The text itself must not
// hold \x01.
QString shown(QString text)
{
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// Every text a user may see or hear of the window: captions, tooltips,
// names and descriptions for screen readers, tabs, menus.
std::vector<std::pair<QString, QString>> textsOf(QWidget* window)
{
    // Each pair is where the text was found and the text itself. The first half serves the failure
    // messages; empty texts are collected too and are dropped later by hasWords().
    std::vector<std::pair<QString, QString>> texts;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    // findChildren() leaves out the window it is called on, whose own title and tooltip count as
    // well.
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        const QString name = w->objectName();
        // Qt's own controls inside ours (the tab bar's scroll buttons):
        // Qt's catalogue words them.
        if (name.startsWith(QLatin1String("qt_")) || name.startsWith(QLatin1String("Scroll")))
            continue;
        // A widget inside a window has no title a user sees, so it gives an empty text here.
        texts.push_back({name + " title", w->isWindow() ? w->windowTitle() : QString()});
        texts.push_back({name + " tooltip", w->toolTip()});
        texts.push_back({name + " accessible name", w->accessibleName()});
        texts.push_back({name + " accessible description", w->accessibleDescription()});
        if (auto* label = qobject_cast<QLabel*>(w))
            texts.push_back({name, label->text()});
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts.push_back({name, button->text()});
        if (auto* frame = qobject_cast<QGroupBox*>(w))
            texts.push_back({name, frame->title()});
        if (auto* tabs = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                texts.push_back({name + " tab", tabs->tabText(i)});
        if (auto* menu = qobject_cast<QMenu*>(w))
            texts.push_back({name, menu->title()});
    }
    // Actions are not widgets, so the loop above misses the menu items. The search goes down
    // through the submenus.
    for (QAction* action : window->findChildren<QAction*>())
        texts.push_back({action->objectName(), action->text()});
    return texts;
}

// Tells texts that need translating from those that read the same everywhere. Letters of any
// script count: "12:37" has no words, "12:37 AM" has. An empty text has none.
bool hasWords(const QString& text)
{
    for (const QChar c : text)
        if (c.isLetter())
            return true;
    return false;
}

// Runs the program on a catalogue in which each translation carries TextMark. A text with letters
// but without the mark did not pass through the catalogue, unless it is listed as data.
TEST_F(LanguagesTest, EveryTextOfTheWindowsAndReportsComesFromTheCatalogue)
{
    // The catalogue must be on the disk before the program starts, because its folder is handed
    // over at the start.
    writeMarkedCatalogue(m_dir.path().string(), QStringLiteral("de"));
    OpenWindows windows =
        startIn(QLocale(QStringLiteral("de_DE")), {QString::fromStdString(m_dir.path().string())});
    // Brings up the second tab before the texts are gathered, so that what the dialog words when
    // the page opens is checked too.
    frmConfig->VSIndexTab1->setCurrentIndex(1);
    settle();

    // What the data files and the system name, not the program: the places
    // of panels 1 to 6 and the program's name.
    std::set<QString> data = {QStringLiteral("Zonaro")};
    // Starts at 1: the caption of panel 0 is not excused as data and must carry the mark.
    for (int i = 1; i < SlotCount; ++i)
        data.insert(captionOf(i));

    for (QWidget* window : windows.all()) {
        for (const auto& [where, text] : textsOf(window)) {
            // The whole text must equal an entry of the data to be excused. A sentence that merely
            // has a place name in it still needs the mark.
            if (hasWords(text) && !data.count(text)) {
                EXPECT_TRUE(text.contains(TextMark))
                    << where.toStdString() << ": \"" << text.toStdString() << "\"";
            }
        }
    }

    for (int i = 0; i < SlotCount; ++i) {
        // A tooltip mixes place names with the program's sentences, so it is checked line by line.
        // There is no hasWords() here: an empty line, or one of digits alone, fails as well.
        for (const QString& line : frmMain->panelToolTip(i).split(QLatin1Char('\n'))) {
            if (!data.count(line)) {
                EXPECT_TRUE(line.contains(TextMark))
                    << "tooltip of panel " << i << ": \"" << line.toStdString() << "\"";
            }
        }
    }

    // Planning: the title and what the time labels tell a screen reader.
    frmMain->planMoment(m_utcTime + 1.0);
    settle();
    // Stricter than contains(): the mark must lead, so the title as a whole comes from the
    // catalogue and not just a word put into it.
    EXPECT_TRUE(Application::instance()->title().startsWith(TextMark))
        << Application::instance()->title().toStdString();
    // Gathers the main window's texts a second time, because planning changes what the labels say
    // and tell a screen reader.
    for (const auto& [where, text] : textsOf(frmMain)) {
        if (hasWords(text) && !data.count(text)) {
            EXPECT_TRUE(text.contains(TextMark))
                << "planning: " << where.toStdString() << ": \"" << text.toStdString() << "\"";
        }
    }

    // A report: the settings file cannot be written.
    const std::string blocked = m_dir.file("blocked");
    writeFileBytes(blocked, "a file where a folder must be");
    IniFile = std::make_unique<TIniFile>(blocked + "/ZONARO.INI");
    // The menu command makes the program store an option, which runs into the blocked path and
    // ends in a report.
    findComponent<QAction>(frmMain, QStringLiteral("mnuOpt24"))->trigger();
    settle();
    EXPECT_TRUE(Application::instance()->lastReport().startsWith(TextMark))
        << Application::instance()->lastReport().toStdString();
    stop(windows);
}

// Controls named in the forms, whose place and size the design fixes.
bool designedControl(const QWidget* w)
{
    // Built once and kept, as this is asked for widget after widget. The pattern is anchored at
    // both ends and \d stands for one digit: "cmdSetup0" matches, "cmdSetup10" does not.
    static const QRegularExpression name(
        QStringLiteral("^(frame|lblDate|lblTime|cmdSetup)\\d$|^(ClientArea|lstUSA|lstWorld|cmdOK|"
                       "cmdCancel|VSIndexTab1|lblFindCount|Panel1|ProgramIcon|OKButton)$"));
    return name.match(w->objectName()).hasMatch();
}

// What one language makes of the windows, in a form that can be compared with the English run. The
// geometry must come out equal; the headings may grow within limits; the two vectors must be
// empty.
struct WindowFacts {
    std::map<std::string, std::string> geometry;
    // The Setup dialog's column headings: where each stands, and its width.
    std::map<std::string, QRect> headings;
    // Texts too long for their control whose tooltip gives them whole, by the control's name. This
    // is allowed for most controls, but not for the column headings.
    std::map<QString, QString> toolTipsForCutTexts;
    std::vector<std::string> cutWithoutToolTip;
    std::vector<std::string> overfull;
};

// Writes a rectangle as text, so that a failing comparison of the geometry maps prints readably: a
// control at 3,4 that is 50 wide and 20 high gives "3,4 50x20".
std::string where(const QRect& r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
        std::to_string(r.height());
}

// Measures the windows as they stand now, so they must be shown and laid out before the call. It
// changes nothing and can be called again after a change, as the planning check does.
WindowFacts factsOf(const OpenWindows& windows)
{
    WindowFacts facts;
    for (QWidget* window : windows.all()) {
        // The main window's menu bar is as high as its captions' face
        // needs (Japanese a pixel more): the client area below it is what
        // the design fixes.
        // The Plan dialog takes the size its texts need.
        const bool designed = window != windows.plan.get();
        // The window's name leads each key, so controls of the same name in two dialogs, such as
        // an OK button, do not overwrite each other.
        const std::string prefix = window->objectName().toStdString() + "/";
        // Only the size is kept, with the corner put at 0,0: where the desktop places a window
        // says nothing about its language.
        if (window != frmMain && designed)
            facts.geometry[prefix] = where(QRect(QPoint(), window->size()));
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        for (QWidget* w : widgets) {
            // The dialogs that the main window owns count as their own.
            if (w->window() != window)
                continue;
            // ClientArea gives its size alone, since its top moves with the height of the menu
            // bar. The other controls are fixed in place and size.
            if (designed && designedControl(w))
                facts.geometry[prefix + w->objectName().toStdString()] =
                    w->objectName() == QLatin1String("ClientArea") ? where(QRect(QPoint(), w->size()))
                                                                   : where(w->geometry());
            // Only labels and buttons are measured. For other widgets the text stays empty and the
            // check below passes them over.
            QString text;
            if (auto* label = qobject_cast<QLabel*>(w))
                text = shown(label->text());
            else if (auto* button = qobject_cast<QAbstractButton*>(w))
                text = shown(button->text());
            if (text.isEmpty() || showsWholeText(w))
                continue;
            // The tooltip must be exactly the text as shown, without shortcut marks. A tooltip
            // with other words does not tell the user what was cut, so it counts as none.
            if (w->toolTip() == text)
                facts.toolTipsForCutTexts[w->objectName()] = text;
            else
                facts.cutWithoutToolTip.push_back(w->objectName().toStdString() + ": " + text.toStdString());
        }
    }
    // The headings are kept apart from the geometry map because their width may differ from
    // language to language, and equality would be too strict for them.
    for (QLabel* heading : {frmConfig->Label1, frmConfig->Label2, frmConfig->Label3, frmConfig->Label4})
        facts.headings[heading->objectName().toStdString()] = heading->geometry();
    // Every tab shows, with no scroll buttons, and the menu bar holds both
    // of its items.
    const QTabWidget* notebook = frmConfig->VSIndexTab1;
    // The size hint is the width the tabs would like to have. Beyond the notebook's width Qt would
    // add scroll buttons or shorten the captions.
    if (notebook->tabBar()->sizeHint().width() > notebook->width())
        facts.overfull.push_back("the notebook's tabs");
    const auto* menuBar = frmMain->findChild<QMenuBar*>(QStringLiteral("MainMenu1"));
    // Qt's own button for menu items that do not fit the bar. It may not exist at all, hence the
    // test for null below.
    const auto* more = menuBar->findChild<QWidget*>(QStringLiteral("qt_menubar_ext_button"));
    if (menuBar->sizeHint().width() > frmMain->width() || (more && more->isVisible()))
        facts.overfull.push_back("the menu bar");
    return facts;
}

// Takes the English windows as the measure and then runs the program once for each shipped
// language, comparing its facts with that measure.
TEST_F(LanguagesTest, EachLanguageKeepsTheControlsWhereTheyAreAndShowsCutTextsInToolTips)
{
    OpenWindows english = startIn(QLocale::c(), {builtCatalogueFolder()});
    const WindowFacts designed = factsOf(english);
    // The English program must be down before the first language starts. Its facts are plain
    // copies and outlive the windows.
    stop(english);
    // English itself must cut nothing. Otherwise a text cut in a translation could not be laid to
    // the translation.
    EXPECT_TRUE(designed.toolTipsForCutTexts.empty());
    EXPECT_TRUE(designed.cutWithoutToolTip.empty());

    for (const QString& language : shippedLanguages()) {
        SCOPED_TRACE(language.toStdString());
        OpenWindows windows = startIn(QLocale(language), {builtCatalogueFolder()});
        // Without this a catalogue that failed to load would leave the windows English, and the
        // comparisons below would pass without having tested the language.
        ASSERT_EQ(catalogueLocale().name(), QLocale(language).name()) << "no catalogue loaded";
        // A second guard against the same: the catalogue may be loaded and the button still read
        // as in English.
        ASSERT_NE(findComponent<QAbstractButton>(frmMain, QStringLiteral("cmdSetup0"))->text(),
                  QStringLiteral("Setup"));
        const WindowFacts facts = factsOf(windows);
        // Comparing whole maps also catches a designed control that is missing or has a new name,
        // not only one that moved.
        EXPECT_EQ(facts.geometry, designed.geometry);
        // A column's heading stays where the design puts it and takes the
        // width its words need, within its column (a cut heading would be
        // in cutWithoutToolTip or toolTipsForCutTexts).
        for (const auto& [name, rect] : facts.headings) {
            // at() throws if English had no heading of this name, so a renamed label ends the test
            // instead of adding an empty rectangle.
            const QRect& design = designed.headings.at(name);
            EXPECT_EQ(rect.topLeft(), design.topLeft()) << name;
            EXPECT_EQ(rect.height(), design.height()) << name;
            EXPECT_GE(rect.width(), design.width()) << name;
        }
        // QRect::right() is the last pixel inside the rectangle. With the neighbour starting at
        // 100, right() may be 98 at most, which leaves pixel 99 free between the two headings.
        EXPECT_LE(facts.headings.at("Label2").right(), facts.headings.at("Label1").left() - 2);
        EXPECT_LE(facts.headings.at("Label3").right(), facts.headings.at("Label4").left() - 2);
        // A heading has room to grow, so falling back on a tooltip is not accepted for it as it is
        // for other controls.
        for (const char* heading : {"Label1", "Label2", "Label3", "Label4"})
            EXPECT_EQ(facts.toolTipsForCutTexts.count(QString::fromLatin1(heading)), 0u) << heading;
        EXPECT_TRUE(facts.cutWithoutToolTip.empty()) << ::testing::PrintToString(facts.cutWithoutToolTip);
        EXPECT_TRUE(facts.overfull.empty()) << ::testing::PrintToString(facts.overfull);
        // Only a list for whoever reads the test's output: these texts are cut, but their tooltips
        // make up for it, so nothing fails.
        for (const auto& [name, text] : facts.toolTipsForCutTexts)
            std::printf("%s: %s shows \"%s\" in its tooltip\n", qPrintable(language), qPrintable(name),
                        qPrintable(text));

        // While planning, the words that say so show whole in the menu bar,
        // clear of its items, and nothing moves.
        frmMain->planMoment(m_utcTime + 1.0);
        settle();
        const auto* notice = findComponent<QLabel>(frmMain, QStringLiteral("lblPlanned"));
        const auto* bar = findComponent<QMenuBar>(frmMain, QStringLiteral("MainMenu1"));
        EXPECT_TRUE(notice->isVisible());
        EXPECT_TRUE(showsWholeText(notice)) << notice->text().toStdString();
        EXPECT_TRUE(bar->geometry().contains(notice->geometry()));
        // actionGeometry() counts from the menu bar's own corner, while the notice's geometry
        // counts from their common parent. Moving the item by the bar's position puts both in the
        // same coordinates.
        for (QAction* item : bar->actions())
            EXPECT_FALSE(bar->actionGeometry(item).translated(bar->pos()).intersects(notice->geometry()))
                << item->text().toStdString() << " under \"" << notice->text().toStdString() << "\"";
        // Measured afresh with the notice showing. Only the geometry is compared, because the
        // texts may differ while planning.
        EXPECT_EQ(factsOf(windows).geometry, designed.geometry);
        stop(windows);
    }
}

TEST_F(LanguagesTest, EachLanguagesDateAndTimeShapesFitTheLabelsAndReadBack)
{
    // Every month on a day of one digit and on the widest days, a year of
    // four digits, and every hour of both halves of the day.
    const QFontMetrics clockFont(formFont(QStringLiteral("MS Sans Serif"), 13, true));
    QStringList languages = shippedLanguages();
    // English is not among the languages taken from the list, but its patterns must fit and read
    // back just the same.
    languages.prepend(QStringLiteral("en"));
    for (const QString& language : languages) {
        SCOPED_TRACE(language.toStdString());
        // Loads the catalogue without starting the program. What is loaded holds for the whole
        // process, so each pass replaces the language of the one before.
        loadCatalogues(QLocale(language), {builtCatalogueFolder()}, qtCatalogueFolder());
        const ClockWords words = translatedClockWords();
        // The catalogue's own patterns are taken, not the English ones in
        // their place.
        EXPECT_EQ(words.datePattern,
                  QCoreApplication::translate("ClockWords", "{d}-{MMM}-{yyyy}").toStdString());
        EXPECT_EQ(words.dayPattern,
                  QCoreApplication::translate("ClockWords", "{ddd} {d}-{MMM}-{yyyy}").toStdString());
        EXPECT_EQ(words.twelveHourPattern,
                  QCoreApplication::translate("ClockWords", "{h}:{mm} {ap}").toStdString());
        // A set keeps one copy of equal words, so twelve entries mean twelve different months.
        // With two alike, a date typed with that word could not be told apart.
        std::set<std::string> months(words.months.begin(), words.months.end());
        EXPECT_EQ(months.size(), 12u) << "two months share a word";
        DateField field;
        // The field reads with the same words that FormatClockDate() writes with, which is what
        // makes the way there and back below a fair test.
        field.setClockWords(words, catalogueLocale());
        for (int month = 1; month <= 12; ++month) {
            for (int day : {1, 8, 28, 30}) {
                // 30 February does not exist. The other days in the list exist in each month.
                if (month == 2 && day == 30)
                    continue;
                const QDate date(2088, month, day);
                const QString text =
                    QString::fromStdString(FormatClockDate(encodeDate(2088, month, day), words));
                // Measured in pixels with the face and size of the clock labels: a date may take
                // 99, a time 73.
                EXPECT_LE(clockFont.horizontalAdvance(text), 99) << text.toStdString();
                // What the panels write must be a date the field accepts, and the same one. This
                // covers the language's month words along with its order and punctuation.
                EXPECT_EQ(field.dateOfText(text), date) << text.toStdString();
            }
        }
        // The dialogs' time fields write the hour as the panels do (their
        // markers are Qt's words for the language).
        const QRegularExpression hourAndMinute(QStringLiteral("\\d+:58"));
        TimeField timeField;
        timeField.setLocale(catalogueLocale());
        timeField.setClockWords(words, false);
        // {K} in the pattern counts the hours from 0 to 11, otherwise they run from 1 to 12. The
        // expected text below depends on it.
        const bool hoursFromZero = words.twelveHourPattern.find("{K}") != std::string::npos;
        // The minute is always 58, so the expression above finds the hour as the digits before
        // ":58", wherever the language puts its marker.
        for (int hour = 0; hour < 24; ++hour) {
            const DateTime t = encodeDate(2088, 1, 1) + encodeTime(hour, 58, 0, 0);
            const QString twelve = QString::fromStdString(FormatClockTime(t, false, words));
            const QString twentyFour = QString::fromStdString(FormatClockTime(t, true, words));
            EXPECT_LE(clockFont.horizontalAdvance(twelve), 73) << twelve.toStdString();
            EXPECT_LE(clockFont.horizontalAdvance(twentyFour), 73) << twentyFour.toStdString();
            // The marker changes at noon: hours 0 to 11 take the morning word, 12 to 23 the
            // afternoon word.
            EXPECT_TRUE(twelve.contains(QString::fromStdString(hour < 12 ? words.am : words.pm)))
                << twelve.toStdString();
            // Hour 0 and hour 12 give "12:58", or "0:58" where the hours count from 0. Hour 13
            // gives "1:58" either way.
            const QString shown = QString::number(hour % 12 == 0 && !hoursFromZero ? 12 : hour % 12) + ":58";
            EXPECT_EQ(hourAndMinute.match(twelve).captured(), shown) << twelve.toStdString();
            timeField.setTime(QTime(hour, 58));
            // Only hour and minute are compared with the panels, since the marker in the field may
            // be a different word.
            EXPECT_EQ(hourAndMinute.match(timeField.text()).captured(), shown)
                << timeField.text().toStdString();
        }
    }
    // Puts the process back to English. Without it the last language of the loop would still be
    // loaded when the next test begins.
    loadCatalogues(QLocale::c(), {}, {});
}

TEST_F(LanguagesTest, DatesAndTimesReadAsTheLanguageWritesThem)
{
    struct Case {
        const char* language;
        const char* date;  // 28 March 2027
        const char* day;
        // 12-hour times at 0:37, 11:49, 12:15 and 23:05.
        std::array<const char*, 4> times;
    };
    const DateTime sunday = encodeDate(2027, 3, 28);
    // Chosen around the points where a 12-hour clock can go wrong: just after midnight, before
    // noon, just after noon and late in the evening. Their order is that of Case::times.
    const std::array<DateTime, 4> wallClocks{encodeTime(0, 37, 0, 0), encodeTime(11, 49, 0, 0),
                                             encodeTime(12, 15, 0, 0), encodeTime(23, 5, 0, 0)};
    // The expected texts are written out rather than built from the patterns, so a mistake in a
    // catalogue's pattern shows here. In the test above it would be on both sides of the
    // comparison.
    for (const Case& c : {
             Case{"en", "28-Mar-2027", "Sun 28-Mar-2027", {"12:37 AM", "11:49 AM", "12:15 PM", "11:05 PM"}},
             Case{"de",
                  "28. März 2027",
                  "So., 28. März 2027",
                  {"12:37 AM", "11:49 AM", "12:15 PM", "11:05 PM"}},
             Case{
                 "fr", "28 mars 2027", "dim. 28 mars 2027", {"12:37 AM", "11:49 AM", "12:15 PM", "11:05 PM"}},
             Case{"es",
                  "28 mar 2027",
                  "dom, 28 mar 2027",
                  {"12:37 a. m.", "11:49 a. m.", "12:15 p. m.", "11:05 p. m."}},
             Case{"pl", "28 mar 2027", "ndz., 28 mar 2027", {"12:37 AM", "11:49 AM", "12:15 PM", "11:05 PM"}},
             // The hours after midnight and noon as 0.
             Case{"ja",
                  "2027/03/28(日)",
                  "2027年3月28日(日)",
                  {"午前0:37", "午前11:49", "午後0:15", "午後11:05"}},
             Case{"zh_CN",
                  "2027年3月28日",
                  "2027年3月28日 周日",
                  {"上午12:37", "上午11:49", "下午12:15", "下午11:05"}},
         }) {
        SCOPED_TRACE(c.language);
        loadCatalogues(QLocale(QString::fromLatin1(c.language)), {builtCatalogueFolder()},
                       qtCatalogueFolder());
        const ClockWords words = translatedClockWords();
        EXPECT_EQ(FormatClockDate(sunday, words), c.date);
        EXPECT_EQ(FormatClockDay(sunday, words), c.day);
        // The day's midnight plus a time of day gives the moment, and the index pairs it with its
        // expected text.
        for (std::size_t i = 0; i < wallClocks.size(); ++i)
            EXPECT_EQ(FormatClockTime(sunday + wallClocks[i], false, words), c.times[i]);
        // The 24-hour form is the same in all these languages, and its hour has no leading zero:
        // "0:37", not "00:37".
        EXPECT_EQ(FormatClockTime(sunday + encodeTime(23, 5, 0, 0), true, words), "23:05");
        EXPECT_EQ(FormatClockTime(sunday + encodeTime(0, 37, 0, 0), true, words), "0:37");
    }
    loadCatalogues(QLocale::c(), {}, {});
}

TEST_F(LanguagesTest, SentencesWithNumbersTakeEachPluralForm)
{
    const DateTime sunday = encodeDate(2027, 3, 28);
    // The first number is the difference in minutes, negative when the place is behind. The second
    // is the day there: 0 for the same day, 1 for tomorrow, -1 for yesterday.
    const auto ahead = [](int minutes) { return PanelTexts::difference({minutes, 0}).toStdString(); };
    // Builds a clock change by hand, so the sentence does not depend on the rules of a real place.
    // Negative minutes mean that the clocks go back; the hour is worded only when withHour is
    // true.
    const auto forward = [sunday](int minutes, bool withHour, int hour) {
        ClockChange change;
        change.day = sunday;
        change.leaves = sunday + encodeTime(hour, 0, 0, 0);
        change.minutes = minutes;
        return PanelTexts::change(change, withHour, true).toStdString();
    };
    // Needs the old difference as well as the new one, because the sentence says only what the
    // reader cannot take from the one before it.
    const auto becomes = [sunday](int from, int to) {
        DifferenceChange next;
        next.minutes = to;
        next.day = sunday;
        return PanelTexts::nextDifference(from, next).toStdString();
    };

    // English works without a catalogue, its singular and plural included, so this part checks the
    // program's own wording.
    loadCatalogues(QLocale::c(), {}, {});
    EXPECT_EQ(ahead(60), "1 hour ahead of local time");
    EXPECT_EQ(ahead(-330), "5 hours 30 minutes behind local time");
    EXPECT_EQ(ahead(45), "45 minutes ahead of local time");
    EXPECT_EQ(PanelTexts::difference({600, 1}).toStdString(), "10 hours ahead of local time, tomorrow");
    EXPECT_EQ(PanelTexts::difference({-90, -1}).toStdString(),
              "1 hour 30 minutes behind local time, yesterday");
    // From 600 to 660 minutes direction and unit stay, so the bare "11" is enough. From -60 to 60
    // the direction turns and must be said, from 330 to 270 minutes come in, and 0 has words of
    // its own.
    EXPECT_EQ(becomes(600, 660), "; 11 from Sun 28-Mar-2027");
    EXPECT_EQ(becomes(-60, 60), "; 1 hour ahead from Sun 28-Mar-2027");
    EXPECT_EQ(becomes(330, 270), "; 4 hours 30 minutes from Sun 28-Mar-2027");
    EXPECT_EQ(becomes(60, 0), "; the same time from Sun 28-Mar-2027");
    EXPECT_EQ(forward(60, false, 2), "Clocks go forward 1 hour on Sun 28-Mar-2027");
    EXPECT_EQ(forward(-30, true, 2), "Clocks go back 30 minutes on Sun 28-Mar-2027 at 2:00");
    EXPECT_EQ(forward(120, true, 1), "Clocks go forward 2 hours on Sun 28-Mar-2027 at 1:00");

    // Polish: one, a few (2 to 4, 22 to 24) and many (5, 12, 25), in the
    // accusative ("1 godzinę później").
    loadCatalogues(QLocale(QStringLiteral("pl")), {builtCatalogueFolder()}, qtCatalogueFolder());
    struct Count {
        int hours;
        const char* words;
    };
    // 12 ends in 2 like 22 but takes the form for many, so it tells the real rule from one that
    // looks at the last digit alone.
    for (const Count& c :
         {Count{1, "1 godzinę później"}, Count{2, "2 godziny później"}, Count{5, "5 godzin później"},
          Count{12, "12 godzin później"}, Count{22, "22 godziny później"}, Count{25, "25 godzin później"}})
        EXPECT_EQ(ahead(60 * c.hours), std::string(c.words) + " niż czas lokalny");
    // Hours and minutes each take the form for their own number: 330 is 5 hours and 30 minutes,
    // both in the form for many.
    EXPECT_EQ(ahead(-330), "5 godzin 30 minut wcześniej niż czas lokalny");
    EXPECT_EQ(ahead(-24), "24 minuty wcześniej niż czas lokalny");
    // Forward and back are whole sentences with different verbs, so the direction cannot be one
    // word exchanged inside a common sentence.
    EXPECT_EQ(forward(60, false, 2), "Zegary przesuwa się o 1 godzinę do przodu w dniu ndz., 28 mar 2027");
    EXPECT_EQ(forward(-120, false, 2), "Zegary cofa się o 2 godziny w dniu ndz., 28 mar 2027");
    EXPECT_EQ(becomes(600, 660), "; od ndz., 28 mar 2027 różnica wyniesie 11 godzin");
    EXPECT_EQ(becomes(60, 120), "; od ndz., 28 mar 2027 różnica wyniesie 2 godziny");
    // The other day comes as a clause that differs between yesterday and tomorrow, each with its
    // own translation.
    EXPECT_EQ(PanelTexts::difference({-300, -1}).toStdString(),
              "5 godzin wcześniej niż czas lokalny, tam jest jeszcze wczoraj");
    EXPECT_EQ(PanelTexts::difference({60, 1}).toStdString(),
              "1 godzinę później niż czas lokalny, tam jest już jutro");

    // Japanese and Chinese write a number and its unit without a space.
    loadCatalogues(QLocale(QStringLiteral("ja")), {builtCatalogueFolder()}, qtCatalogueFolder());
    EXPECT_EQ(ahead(210), "現在地より3時間30分進んでいます");
    // The verb takes another form when the day follows than in the sentence before. That is why
    // the day is not simply appended to the finished text.
    EXPECT_EQ(PanelTexts::difference({540, 1}).toStdString(), "現在地より9時間進んでいて、日付は翌日です");
    EXPECT_EQ(forward(60, true, 2), "2027年3月28日(日)の2:00に時計が1時間進みます");
    loadCatalogues(QLocale(QStringLiteral("zh_CN")), {builtCatalogueFolder()}, qtCatalogueFolder());
    EXPECT_EQ(ahead(-210), "比本地时间慢3小时30分钟");
    EXPECT_EQ(becomes(-60, 60), "；自2027年3月28日 周日起快1小时");

    // One o'clock takes the singular article; French elides before "une".
    struct Hour {
        const char* language;
        int hour;
        const char* words;
    };
    for (const Hour& c : {Hour{"es", 1, "Los relojes se adelantan 1 hora el dom, 28 mar 2027 a la 1:00"},
                          Hour{"es", 2, "Los relojes se adelantan 1 hora el dom, 28 mar 2027 a las 2:00"},
                          Hour{"it", 1, "Gli orologi vanno avanti di 1 ora il dom 28 mar 2027 all’1:00"},
                          Hour{"pt_BR", 1, "Os relógios adiantam 1 hora em dom, 28 mar 2027 à 1:00"},
                          Hour{"pt_BR", 2, "Os relógios adiantam 1 hora em dom, 28 mar 2027 às 2:00"},
                          Hour{"fr", 2, "Les horloges avancent d’une heure le dim. 28 mars 2027 à 2:00"}}) {
        loadCatalogues(QLocale(QString::fromLatin1(c.language)), {builtCatalogueFolder()},
                       qtCatalogueFolder());
        // Each change is of one hour, so what varies within a language is the hour of the day and
        // the article in front of it.
        EXPECT_EQ(forward(60, true, c.hour), c.words) << c.language;
    }
    loadCatalogues(QLocale::c(), {}, {});
}

// Types the text into the widget as a keyboard (or an input method) does, a
// character at a time; QTest's key clicks know only ASCII.
void typeText(QWidget* widget, const QString& text)
{
    // The key code is 0 and the character travels as the event's text, which is how letters such
    // as ä or 年 arrive. Going by QChar is enough for these texts; a character beyond 16 bits would
    // be split in two.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

// Starts the program anew for each case, types a date over the one in the Plan dialog and checks
// the date, the note, the OK button and the planned moment together.
TEST_F(LanguagesTest, ThePlanDialogTakesADateTypedAsItShowsDates)
{
    struct Case {
        const char* language;
        const char* typed;
        QDate date;  // invalid: no date
        const char* note;  // a part of the note, for a text that is no date
    };
    // Two kinds of refusal are told apart: "30-Feb-2028" is no date at all, while "1-Jan-1800" is
    // a date outside the range and gets a note that names the limits.
    const std::vector<Case> cases{
        {"en", "12-Mar-2028", QDate(2028, 3, 12), ""},
        {"en", " 12-mar-2028 ", QDate(2028, 3, 12), ""},
        {"en", "12 March 2028", QDate(2028, 3, 12), ""},
        {"en", "12-3-2028", QDate(2028, 3, 12), ""},
        {"en", "Sun 12-Mar-2028", QDate(2028, 3, 12), ""},
        {"en", "12-Mar--", QDate(), "“12-Mar--” is not a date. Type the day, the month and the year, as in "},
        {"en", "30-Feb-2028", QDate(), "is not a date"},
        {"en", "1-Jan-1800", QDate(), "1-Jan-1800 cannot be planned: the dates run from 1-Jan-1900 to "},
        {"de", "12. März 2028", QDate(2028, 3, 12), ""},
        {"de", "12.3.2028", QDate(2028, 3, 12), ""},
        {"de", "1. okt. 2030", QDate(2030, 10, 1), ""},
        {"de", "12. Mrz. 2028", QDate(), "„12. Mrz. 2028“ ist kein Datum"},
        {"ja", "2028/03/12(日)", QDate(2028, 3, 12), ""},
        {"ja", "2028/3/12", QDate(2028, 3, 12), ""},
        {"ja", "２０２８年３月１２日", QDate(2028, 3, 12), ""},
        {"ja", "2028/13/01", QDate(), "「2028/13/01」は日付ではありません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + ": " + c.typed);
        m_facts.locale = QLocale(QString::fromLatin1(c.language));
        m_facts.catalogueFolders = {builtCatalogueFolder()};
        start();
        {
            // The inner block ends the dialog before shutDown() below takes away the main window
            // it was built on.
            std::vector<TfrmPlan::Place> places{{captionOf(0), [](int64_t utc) { return utc; }}};
            TfrmPlan dialog(frmMain, std::move(places), 0, wholeMinutes(m_utcTime), true);
            dialog.show();
            auto* field = findComponent<DateField>(&dialog, QStringLiteral("dtpDate"));
            // Kept to show later that a text which is no date leaves the last good date in place.
            const QDate before = field->date();
            // The field shows the panels' words for the day it starts on.
            EXPECT_EQ(field->text(), dateText(0));
            auto* edit = field->findChild<QLineEdit*>();
            // With the old text selected, the first character typed replaces it. Otherwise the new
            // text would be added to the old.
            edit->selectAll();
            typeText(field, QString::fromUtf8(c.typed));
            const auto* ok = findComponent<QPushButton>(&dialog, QStringLiteral("cmdOK"));
            const QString note = findComponent<QLabel>(&dialog, QStringLiteral("lblNote"))->text();
            if (c.date.isValid()) {
                EXPECT_EQ(field->date(), c.date);
                EXPECT_TRUE(ok->isEnabled());
                EXPECT_EQ(note, QString());
                // Only the date was typed, so the time of day must stay. The place runs on UTC, so
                // the planned moment is midnight of the new date plus the minutes of the day at
                // the start.
                EXPECT_EQ(dialog.plannedUtc(),
                          wholeMinutes(encodeDate(c.date.year(), c.date.month(), c.date.day())) +
                              (wholeMinutes(m_utcTime) % (24 * 60)));
            } else {
                // The text stays as typed, to be mended; the date is the last
                // one taken, and OK waits for a date.
                EXPECT_EQ(field->date(), before);
                EXPECT_EQ(edit->text(), QString::fromUtf8(c.typed));
                EXPECT_FALSE(ok->isEnabled());
                EXPECT_TRUE(note.contains(QString::fromUtf8(c.note))) << note.toStdString();
                // Focus leaving the field leaves the text to mend.
                findComponent<QWidget>(&dialog, QStringLiteral("cboPlace"))->setFocus();
                EXPECT_EQ(edit->text(), QString::fromUtf8(c.typed));
            }
        }
        shutDown();
        settle();
    }
}

// Up and Down change the part of the date the cursor stands in, and the date carries over into the
// next month. The steps build on each other: each starts from the text the one before left.
TEST_F(LanguagesTest, ThePlanDialogsDateStepsTheFieldUnderTheCursor)
{
    m_facts.locale = QLocale(QStringLiteral("de"));
    m_facts.catalogueFolders = {builtCatalogueFolder()};
    start();
    std::vector<TfrmPlan::Place> places{{captionOf(0), [](int64_t utc) { return utc; }}};
    TfrmPlan dialog(frmMain, std::move(places), 0, wholeMinutes(m_utcTime), true);
    dialog.show();
    auto* field = findComponent<DateField>(&dialog, QStringLiteral("dtpDate"));
    field->setFocus();
    field->setDate(QDate(2028, 1, 31));
    auto* edit = field->findChild<QLineEdit*>();
    // The cursor positions below count characters of this very text, so the test stops here if it
    // reads differently.
    ASSERT_EQ(edit->text(), QStringLiteral("31. Jan. 2028"));
    struct Step {
        int cursor;
        Qt::Key key;
        const char* text;
    };
    // From 31 January a day up gives 1 February. In "1. Feb. 2028" position 4 lies in the month
    // and position 10 in the year. Position 1, just behind the day's digit, still belongs to the
    // day, so Down goes back to 31 January.
    for (const Step& s : {Step{0, Qt::Key_Up, "1. Feb. 2028"}, Step{4, Qt::Key_Up, "1. März 2028"},
                          Step{4, Qt::Key_Down, "1. Feb. 2028"}, Step{10, Qt::Key_Up, "1. Feb. 2029"},
                          Step{1, Qt::Key_Down, "31. Jan. 2029"}}) {
        edit->setCursorPosition(s.cursor);
        QTest::keyClick(field, s.key);
        EXPECT_EQ(edit->text().toStdString(), s.text);
    }
    EXPECT_EQ(field->date(), QDate(2029, 1, 31));
}

// Commits the text as an input method does: that is how a Japanese
// keyboard types the 12-hour markers.
void commitText(QWidget* widget, const QString& text)
{
    // The text arrives in one piece, not character by character as in typeText(), and replaces
    // what is selected.
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(widget, &event);
}

TEST_F(LanguagesTest, ThePlanDialogsTimeCountsTheHoursAsThePanelsDo)
{
    m_facts.locale = QLocale(QStringLiteral("ja"));
    m_facts.catalogueFolders = {builtCatalogueFolder()};
    start();
    // The place's clock is UTC, on the day the program starts.
    constexpr int64_t MinutesPerDay = 24 * 60;
    // Whole-number division drops the time of day: 1500 minutes become 1440, the midnight before.
    // The expected moments below are minutes added to this.
    const int64_t day = wholeMinutes(m_utcTime) / MinutesPerDay * MinutesPerDay;
    // Makes a dialog that starts at the given minute of that day. The caller owns it, and each one
    // must go before the program's windows do.
    const auto planAt = [this, day](int minutes, bool twentyFourHour) {
        std::vector<TfrmPlan::Place> places{{captionOf(0), [](int64_t utc) { return utc; }}};
        return std::make_unique<TfrmPlan>(frmMain, std::move(places), 0, day + minutes, twentyFourHour);
    };
    struct Case {
        int minutes;  // of the day on the place's clock
        const char* shown;
        Qt::Key key;  // on the hour
        int steppedMinutes;
        const char* stepped;
    };
    // The steps cross noon both ways. 11:49 in the morning plus an hour is 0:49 in the afternoon,
    // so marker and hour must change together, and the minutes must stay.
    for (const Case& c : {Case{37, "午前0:37", Qt::Key_Up, 60 + 37, "午前1:37"},
                          Case{11 * 60 + 49, "午前11:49", Qt::Key_Up, 12 * 60 + 49, "午後0:49"},
                          Case{12 * 60 + 15, "午後0:15", Qt::Key_Down, 11 * 60 + 15, "午前11:15"},
                          Case{23 * 60 + 5, "午後11:05", Qt::Key_Down, 22 * 60 + 5, "午後10:05"}}) {
        SCOPED_TRACE(c.shown);
        const auto dialog = planAt(c.minutes, false);
        dialog->show();
        auto* field = findComponent<QTimeEdit>(dialog.get(), QStringLiteral("dtpTime"));
        auto* edit = field->findChild<QLineEdit*>();
        EXPECT_EQ(field->text().toStdString(), c.shown);
        field->setFocus();
        // Behind the marker's two characters: the hour.
        edit->setCursorPosition(3);
        QTest::keyClick(field, c.key);
        EXPECT_EQ(field->text().toStdString(), c.stepped);
        EXPECT_EQ(dialog->plannedUtc(), day + c.steppedMinutes);
    }

    // Typed: the whole time, or a 0 over the hour.
    const auto dialog = planAt(21 * 60 + 20, false);
    dialog->show();
    auto* field = findComponent<QTimeEdit>(dialog.get(), QStringLiteral("dtpTime"));
    auto* edit = field->findChild<QLineEdit*>();
    // Serves as a place for the focus to go: leaving the time field ends the typing, and the
    // checks come after that.
    auto* place = findComponent<QWidget>(dialog.get(), QStringLiteral("cboPlace"));
    struct Typed {
        const char* text;
        int minutes;
    };
    // The 0 hour must read as midnight in the morning and as noon in the afternoon: "午後0:15" is 12
    // * 60 + 15 = 735 minutes.
    for (const Typed& t :
         {Typed{"午前0:37", 37}, Typed{"午後0:15", 12 * 60 + 15}, Typed{"午前11:49", 11 * 60 + 49}}) {
        field->setFocus();
        edit->selectAll();
        commitText(field, QString::fromUtf8(t.text));
        place->setFocus();
        EXPECT_EQ(field->text().toStdString(), t.text);
        EXPECT_EQ(dialog->plannedUtc(), day + t.minutes);
    }
    field->setTime(QTime(21, 20));
    field->setFocus();
    // The field shows "午後9:20". Position 2 with length 1 selects the 9 alone, so the 0 typed next
    // replaces just the hour.
    edit->setSelection(2, 1);
    QTest::keyClicks(field, QStringLiteral("0"));
    place->setFocus();
    EXPECT_EQ(field->text().toStdString(), "午後0:20");
    // The marker is left alone, so the 0 counts from noon: 12 * 60 + 20 = 740 minutes of the day.
    EXPECT_EQ(dialog->plannedUtc(), day + 12 * 60 + 20);

    // 24 hours as before.
    EXPECT_EQ(findComponent<QTimeEdit>(planAt(37, true).get(), QStringLiteral("dtpTime"))->text(), "0:37");
}

TEST_F(LanguagesTest, WithoutAStoredChoiceTheClockModeFollowsTheLocale)
{
    struct Case {
        const char* locale;
        bool twentyFourHour;
    };
    // Asks the rule directly, without the program. Language alone does not settle it: en_US and
    // en_GB differ.
    for (const Case& c : {Case{"C", false}, Case{"en_US", false}, Case{"de_DE", true}, Case{"fr_FR", true},
                          Case{"ja_JP", true}, Case{"en_GB", true}}) {
        EXPECT_EQ(localeUsesTwentyFourHour(QLocale(QString::fromLatin1(c.locale))), c.twentyFourHour)
            << c.locale;
    }

    // German: 24-hour times shown, nothing written; a stored "N" wins.
    m_facts.locale = QLocale(QStringLiteral("de_DE"));
    start();
    const std::string face = computerClockFace(true);
    // The time stands between the first two bars of the face. In "a|b|c" they are at 1 and 3, so
    // the piece begins at 2 and is 3 - 1 - 1 = 1 character long.
    const auto first = face.find('|'), second = face.find('|', first + 1);
    EXPECT_EQ(timeText(0).toStdString(), face.substr(first + 1, second - first - 1));
    // The mode taken from the locale is not a choice of the user, so it must not be stored; a
    // stored value would outweigh the locale at the next start.
    EXPECT_EQ(settingsText().find("24Hour"), std::string::npos);
    // The program is down while its settings are replaced, and the second start reads the new
    // ones.
    shutDown();
    writeSettings(settingsText() + "[Options]\n24Hour=N\n");
    start();
    EXPECT_TRUE(timeText(0).endsWith(QLatin1String("PM"))) << timeText(0).toStdString();
}

TEST_F(LanguagesTest, EnglishNeedsNoCatalogueAndReadsAsDesigned)
{
    // An empty result means that no catalogue was taken, which is right for English although the
    // folder holds others.
    EXPECT_EQ(loadCatalogues(QLocale(QStringLiteral("en_US")), {builtCatalogueFolder()}, qtCatalogueFolder()),
              QString());
    // English ahead of German in the user's list: English.
    EXPECT_EQ(loadCatalogues(QLocale(QStringLiteral("en_GB")), {builtCatalogueFolder()}, qtCatalogueFolder()),
              QString());
    const ClockWords words = translatedClockWords();
    EXPECT_EQ(words.months, englishClockWords().months);
    EXPECT_EQ(words.am, "AM");
    EXPECT_EQ(words.pm, "PM");
    EXPECT_EQ(words.datePattern, "{d}-{MMM}-{yyyy}");
    EXPECT_EQ(words.dayPattern, "{ddd} {d}-{MMM}-{yyyy}");
    EXPECT_EQ(words.twelveHourPattern, "{h}:{mm} {ap}");
    EXPECT_EQ(words.twentyFourHourPattern, "{H}:{mm}");
    // Walks the whole rule table, so a rule added there without phrases for the translators fails
    // here with its code.
    for (const DstRule& rule : dstRuleTable()) {
        EXPECT_EQ(ruleInWords(rule.code).toStdString(), dstRuleName(rule.code)) << rule.code;
        EXPECT_TRUE(ruleHasOwnWords(rule.code)) << "rule " << rule.code << " has no phrases of its own";
    }
    // A code the phrases do not cover falls back on the text of dstRuleName() instead of coming
    // out empty.
    EXPECT_EQ(ruleInWords(999).toStdString(), dstRuleName(999));
}

TEST_F(LanguagesTest, RulesReadAsSentencesOfTheLanguage)
{
    struct Case {
        const char* language;
        int16_t code;
        const char* words;
    };
    // Whole sentences are compared because the words bend with their neighbours: French has "de
    // mars" but "d’octobre", so a month's name cannot just be put in behind a fixed "de".
    for (const Case& c :
         {Case{"de", 100, "zweiter Sonntag im März bis erster Sonntag im November"},
          Case{"de", 110,
               "Samstag vor dem letzten Sonntag im März um 23:00 bis letzter Sonntag im Oktober um 0:00"},
          Case{"pl", 2, "ostatnia niedziela marca – ostatnia niedziela października"},
          Case{"fr", 3, "pas d’heure d’été"},
          Case{"fr", 2, "du dernier dimanche de mars au dernier dimanche d’octobre"},
          Case{"es", 110,
               "del sábado anterior al último domingo de marzo a las 23:00 al último domingo de octubre a "
               "las 0:00"},
          Case{"ja", 101, "10月の第1日曜日から4月の第1日曜日まで"}}) {
        loadCatalogues(QLocale(QString::fromLatin1(c.language)), {builtCatalogueFolder()},
                       qtCatalogueFolder());
        EXPECT_EQ(ruleInWords(c.code).toStdString(), c.words) << c.language;
    }
    loadCatalogues(QLocale::c(), {}, {});
}

TEST_F(LanguagesTest, ReportsSayTheirWordsInTheLanguageAndKeepTheFacts)
{
    loadCatalogues(QLocale(QStringLiteral("de")), {builtCatalogueFolder()}, qtCatalogueFolder());
    struct Case {
        const char* english;
        const char* german;
    };
    // The path with "%2" in it must come through as it is; filling in the parts one after another
    // would take it for a placeholder. The system's own reason stays as given, and a message of no
    // known form comes back unchanged.
    for (const Case& c : {
             Case{"I/O error 2 opening /x/%2 files/WORLD.DAT: No such file or directory",
                  "E/A-Fehler 2 beim Öffnen von /x/%2 files/WORLD.DAT: No such file or directory"},
             Case{"Unable to write to /h/ZONARO.INI: the value of Loc1 holds a line end or a NUL byte",
                  "/h/ZONARO.INI kann nicht geschrieben werden: der Wert von Loc1 enthält ein Zeilenende "
                  "oder ein "
                  "NUL-Byte"},
             Case{"I/O error 22 opening /d/USA.DAT: it is a FIFO, not a regular file",
                  "E/A-Fehler 22 beim Öffnen von /d/USA.DAT: das ist ein FIFO, keine reguläre Datei"},
             Case{"Something no form knows", "Something no form knows"},
         }) {
        EXPECT_EQ(translatedErrorText(QString::fromUtf8(c.english)).toStdString(), c.german);
    }
    loadCatalogues(QLocale::c(), {}, {});
    // With no catalogue loaded the taking apart and putting together again must give the English
    // text back.
    EXPECT_EQ(translatedErrorText(QStringLiteral("I/O error 103")).toStdString(), "I/O error 103");
}

TEST(CatalogueFolders, AreBesideTheProgramAndInTheShareFolderOfItsInstallation)
{
    // The list's order is checked too: beside the program first, then the share folder. The
    // brackets around the list keep the macro from reading its comma as one between arguments.
    EXPECT_EQ(catalogueFolders("/opt/z/lib/zonaro/"),
              (QStringList{QStringLiteral("/opt/z/lib/zonaro/translations"),
                           QStringLiteral("/opt/z/share/zonaro/translations")}));
}

TEST_F(LanguagesTest, AMissingOrUnreadableCatalogueLeavesTheTextsEnglish)
{
    // The file has the right name for German but contents that Qt cannot load, so the first case
    // fails on reading and the second on finding.
    writeFileBytes(m_dir.file("zonaro_de.qm"), "not a catalogue");
    for (const QStringList& folders : {QStringList{QString::fromStdString(m_dir.path().string())},
                                       QStringList{QStringLiteral("/nonexistent")}}) {
        EXPECT_EQ(loadCatalogues(QLocale(QStringLiteral("de_DE")), folders, qtCatalogueFolder()), QString());
        // The locale must fall back together with the texts, or English words would stand beside
        // dates written the German way.
        EXPECT_EQ(catalogueLocale().language(), QLocale::English);
    }
    m_facts.locale = QLocale(QStringLiteral("de_DE"));
    m_facts.catalogueFolders = {QString::fromStdString(m_dir.path().string())};
    start();
    // The whole program must also start with the broken file in its folder, and show its English
    // captions.
    EXPECT_EQ(findComponent<QAbstractButton>(frmMain, QStringLiteral("cmdSetup0"))->text(),
              QStringLiteral("Setup"));
}

TEST_F(LanguagesTest, CountsTakeTheLanguagesPluralForms)
{
    m_facts.locale = QLocale(QStringLiteral("pl_PL"));
    m_facts.catalogueFolders = {builtCatalogueFolder()};
    start();
    frmConfig->show();
    // The count stands on the second tab, so that page is brought up and settled before the label
    // is read.
    frmConfig->VSIndexTab1->setCurrentIndex(1);
    settle();
    // Three places outside the U.S. in the fixture: "3 miejsca" (2 to 4),
    // where English says "3 places".
    EXPECT_EQ(frmConfig->lblFindCount->text().toStdString(), "3 miejsca");
}

TEST_F(LanguagesTest, ThePlacesStayAsTheDataFilesHoldThem)
{
    m_facts.locale = QLocale(QStringLiteral("de_DE"));
    m_facts.catalogueFolders = {builtCatalogueFolder()};
    start();
    // Place names are data and stay in English even where a German name exists.
    EXPECT_EQ(captionOf(1).toStdString(), "Park Ridge - IL");
    EXPECT_EQ(captionOf(6).toStdString(), "London - United Kingdom");
    // The German month in the same panel shows that the catalogue was in use, so the captions
    // above were left alone on purpose and not for want of a translation.
    EXPECT_TRUE(dateText(1).contains(QLatin1String(" Juli "))) << dateText(1).toStdString();
}

}  // namespace
}  // namespace zonaro::test
