// The program in its users' languages: every text through the catalogues,
// each shipped catalogue fitting the windows, the date and time texts in
// their shape, the clock mode of the locale, and English as it was.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>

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
#include "ui/error_texts.h"
#include "ui/find_component.h"
#include "ui/fitted_texts.h"
#include "ui/fonts.h"
#include "ui/rule_words.h"

namespace zonaro::test {
namespace {

// The program's windows; the About box and the Plan dialog made for the
// test (their commands show them modally).
struct OpenWindows {
    std::unique_ptr<TAboutBox> about;
    std::unique_ptr<TfrmPlan> plan;
    QList<QWidget*> all() const { return {frmMain, frmConfig, about.get(), plan.get()}; }
};

class LanguagesTest : public ProgramTest {
protected:
    OpenWindows startIn(const QLocale& locale, const QStringList& folders)
    {
        m_facts.locale = locale;
        m_facts.catalogueFolders = folders;
        start();
        OpenWindows windows;
        frmConfig->show();
        settle();
        windows.about = std::make_unique<TAboutBox>(frmMain);
        windows.about->show();
        std::vector<TfrmPlan::Place> places;
        for (int i = 0; i < SlotCount; ++i)
            places.push_back({captionOf(i), [](int64_t utc) { return utc; }});
        windows.plan =
            std::make_unique<TfrmPlan>(frmMain, std::move(places), 0, wholeMinutes(m_utcTime), false);
        windows.plan->show();
        settle();
        return windows;
    }

    void stop(OpenWindows& windows)
    {
        windows.plan.reset();
        windows.about.reset();
        shutDown();
        settle();
    }
};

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
    std::vector<std::pair<QString, QString>> texts;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        const QString name = w->objectName();
        // Qt's own controls inside ours (the tab bar's scroll buttons):
        // Qt's catalogue words them.
        if (name.startsWith(QLatin1String("qt_")) || name.startsWith(QLatin1String("Scroll")))
            continue;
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
    for (QAction* action : window->findChildren<QAction*>())
        texts.push_back({action->objectName(), action->text()});
    return texts;
}

bool hasWords(const QString& text)
{
    for (const QChar c : text)
        if (c.isLetter())
            return true;
    return false;
}

TEST_F(LanguagesTest, EveryTextOfTheWindowsAndReportsComesFromTheCatalogue)
{
    writeMarkedCatalogue(m_dir.path().string(), QStringLiteral("de"));
    OpenWindows windows =
        startIn(QLocale(QStringLiteral("de_DE")), {QString::fromStdString(m_dir.path().string())});
    frmConfig->VSIndexTab1->setCurrentIndex(1);
    settle();

    // What the data files and the system name, not the program: the places
    // of panels 1 to 6 and the program's name.
    std::set<QString> data = {QStringLiteral("Zonaro")};
    for (int i = 1; i < SlotCount; ++i)
        data.insert(captionOf(i));

    for (QWidget* window : windows.all()) {
        for (const auto& [where, text] : textsOf(window)) {
            if (hasWords(text) && !data.count(text)) {
                EXPECT_TRUE(text.contains(TextMark))
                    << where.toStdString() << ": \"" << text.toStdString() << "\"";
            }
        }
    }

    for (int i = 0; i < SlotCount; ++i) {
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
    EXPECT_TRUE(Application::instance()->title().startsWith(TextMark))
        << Application::instance()->title().toStdString();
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
    findComponent<QAction>(frmMain, QStringLiteral("mnuOpt24"))->trigger();
    settle();
    EXPECT_TRUE(Application::instance()->lastReport().startsWith(TextMark))
        << Application::instance()->lastReport().toStdString();
    stop(windows);
}

// Controls named in the forms, whose place and size the design fixes.
bool designedControl(const QWidget* w)
{
    static const QRegularExpression name(
        QStringLiteral("^(frame|lblDate|lblTime|cmdSetup)\\d$|^(ClientArea|Label[1-4]|lstUSA|lstWorld|cmdOK|"
                       "cmdCancel|VSIndexTab1|lblFindCount|Panel1|ProgramIcon|OKButton)$"));
    return name.match(w->objectName()).hasMatch();
}

struct WindowFacts {
    std::map<std::string, std::string> geometry;
    std::map<QString, QString> toolTipsForCutTexts;
    std::vector<std::string> cutWithoutToolTip;
    std::vector<std::string> overfull;
};

std::string where(const QRect& r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
        std::to_string(r.height());
}

WindowFacts factsOf(const OpenWindows& windows)
{
    WindowFacts facts;
    for (QWidget* window : windows.all()) {
        // The main window's menu bar is as high as its captions' face
        // needs (Japanese a pixel more): the client area below it is what
        // the design fixes.
        // The Plan dialog takes the size its texts need.
        const bool designed = window != windows.plan.get();
        const std::string prefix = window->objectName().toStdString() + "/";
        if (window != frmMain && designed)
            facts.geometry[prefix] = where(QRect(QPoint(), window->size()));
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        for (QWidget* w : widgets) {
            // The dialogs that the main window owns count as their own.
            if (w->window() != window)
                continue;
            if (designed && designedControl(w))
                facts.geometry[prefix + w->objectName().toStdString()] =
                    w->objectName() == QLatin1String("ClientArea") ? where(QRect(QPoint(), w->size()))
                                                                   : where(w->geometry());
            QString text;
            if (auto* label = qobject_cast<QLabel*>(w))
                text = shown(label->text());
            else if (auto* button = qobject_cast<QAbstractButton*>(w))
                text = shown(button->text());
            if (text.isEmpty() || showsWholeText(w))
                continue;
            if (w->toolTip() == text)
                facts.toolTipsForCutTexts[w->objectName()] = text;
            else
                facts.cutWithoutToolTip.push_back(w->objectName().toStdString() + ": " + text.toStdString());
        }
    }
    // Every tab shows, with no scroll buttons, and the menu bar holds both
    // of its items.
    const QTabWidget* notebook = frmConfig->VSIndexTab1;
    if (notebook->tabBar()->sizeHint().width() > notebook->width())
        facts.overfull.push_back("the notebook's tabs");
    const auto* menuBar = frmMain->findChild<QMenuBar*>(QStringLiteral("MainMenu1"));
    const auto* more = menuBar->findChild<QWidget*>(QStringLiteral("qt_menubar_ext_button"));
    if (menuBar->sizeHint().width() > frmMain->width() || (more && more->isVisible()))
        facts.overfull.push_back("the menu bar");
    return facts;
}

TEST_F(LanguagesTest, EachLanguageKeepsTheControlsWhereTheyAreAndShowsCutTextsInToolTips)
{
    OpenWindows english = startIn(QLocale::c(), {builtCatalogueFolder()});
    const WindowFacts designed = factsOf(english);
    stop(english);
    EXPECT_TRUE(designed.toolTipsForCutTexts.empty());
    EXPECT_TRUE(designed.cutWithoutToolTip.empty());

    for (const QString& language : shippedLanguages()) {
        SCOPED_TRACE(language.toStdString());
        OpenWindows windows = startIn(QLocale(language), {builtCatalogueFolder()});
        ASSERT_EQ(catalogueLocale().name(), QLocale(language).name()) << "no catalogue loaded";
        ASSERT_NE(findComponent<QAbstractButton>(frmMain, QStringLiteral("cmdSetup0"))->text(),
                  QStringLiteral("Setup"));
        const WindowFacts facts = factsOf(windows);
        EXPECT_EQ(facts.geometry, designed.geometry);
        EXPECT_TRUE(facts.cutWithoutToolTip.empty()) << ::testing::PrintToString(facts.cutWithoutToolTip);
        EXPECT_TRUE(facts.overfull.empty()) << ::testing::PrintToString(facts.overfull);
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
        for (QAction* item : bar->actions())
            EXPECT_FALSE(bar->actionGeometry(item).translated(bar->pos()).intersects(notice->geometry()))
                << item->text().toStdString() << " under \"" << notice->text().toStdString() << "\"";
        EXPECT_EQ(factsOf(windows).geometry, designed.geometry);
        stop(windows);
    }
}

TEST_F(LanguagesTest, DateAndTimeTextsKeepTheirShapeAndFitTheLabels)
{
    // Day-month-year joined by "-", the month one word without a dot; the
    // widest day and a year of four digits.
    const QRegularExpression shape(QStringLiteral("^[0-9]{1,2}-[^-.\\s]+-[0-9]{4}$"));
    const QFontMetrics clockFont(formFont(QStringLiteral("MS Sans Serif"), 13, true));
    QStringList languages = shippedLanguages();
    languages.prepend(QStringLiteral("en"));
    for (const QString& language : languages) {
        SCOPED_TRACE(language.toStdString());
        loadCatalogues(QLocale(language), {builtCatalogueFolder()}, qtCatalogueFolder());
        const ClockWords words = translatedClockWords();
        std::set<std::string> months(words.months.begin(), words.months.end());
        EXPECT_EQ(months.size(), 12u) << "two months share an abbreviation";
        for (int month = 1; month <= 12; ++month) {
            for (int day : {8, 28}) {
                const QString date =
                    QString::fromStdString(FormatClockDate(encodeDate(2088, month, day), words));
                EXPECT_TRUE(shape.match(date).hasMatch()) << date.toStdString();
                EXPECT_LE(clockFont.horizontalAdvance(date), 99) << date.toStdString();
            }
        }
        for (double hour : {0.0, 12.0}) {
            const DateTime t = encodeDate(2088, 1, 1) + (hour + 10.0) / 24.0 + 58.0 / 1440.0;
            const QString time = QString::fromStdString(FormatClockTime(t, false, words));
            EXPECT_LE(clockFont.horizontalAdvance(time), 73) << time.toStdString();
        }
    }
    loadCatalogues(QLocale::c(), {}, {});
}

TEST_F(LanguagesTest, WithoutAStoredChoiceTheClockModeFollowsTheLocale)
{
    struct Case {
        const char* locale;
        bool twentyFourHour;
    };
    for (const Case& c : {Case{"C", false}, Case{"en_US", false}, Case{"de_DE", true}, Case{"fr_FR", true},
                          Case{"ja_JP", true}, Case{"en_GB", true}}) {
        EXPECT_EQ(localeUsesTwentyFourHour(QLocale(QString::fromLatin1(c.locale))), c.twentyFourHour)
            << c.locale;
    }

    // German: 24-hour times shown, nothing written; a stored "N" wins.
    m_facts.locale = QLocale(QStringLiteral("de_DE"));
    start();
    const std::string face = computerClockFace(true);
    const auto first = face.find('|'), second = face.find('|', first + 1);
    EXPECT_EQ(timeText(0).toStdString(), face.substr(first + 1, second - first - 1));
    EXPECT_EQ(settingsText().find("24Hour"), std::string::npos);
    shutDown();
    writeSettings(settingsText() + "[Options]\n24Hour=N\n");
    start();
    EXPECT_TRUE(timeText(0).endsWith(QLatin1String("PM"))) << timeText(0).toStdString();
}

TEST_F(LanguagesTest, EnglishNeedsNoCatalogueAndReadsAsDesigned)
{
    EXPECT_EQ(loadCatalogues(QLocale(QStringLiteral("en_US")), {builtCatalogueFolder()}, qtCatalogueFolder()),
              QString());
    // English ahead of German in the user's list: English.
    EXPECT_EQ(loadCatalogues(QLocale(QStringLiteral("en_GB")), {builtCatalogueFolder()}, qtCatalogueFolder()),
              QString());
    const ClockWords words = translatedClockWords();
    EXPECT_EQ(words.months, englishClockWords().months);
    EXPECT_EQ(words.am, "AM");
    EXPECT_EQ(words.pm, "PM");
    for (const DstRule& rule : dstRuleTable()) {
        EXPECT_EQ(ruleInWords(rule.code).toStdString(), dstRuleName(rule.code)) << rule.code;
        EXPECT_TRUE(ruleHasOwnWords(rule.code)) << "rule " << rule.code << " has no phrases of its own";
    }
    EXPECT_EQ(ruleInWords(999).toStdString(), dstRuleName(999));
}

TEST_F(LanguagesTest, RulesReadAsSentencesOfTheLanguage)
{
    struct Case {
        const char* language;
        int16_t code;
        const char* words;
    };
    for (const Case& c :
         {Case{"de", 100, "zweiter Sonntag im März bis erster Sonntag im November"},
          Case{"de", 110,
               "Samstag vor dem letzten Sonntag im März um 23:00 bis letzter Sonntag im Oktober um 0:00"},
          Case{"pl", 2, "ostatnia niedziela marca – ostatnia niedziela października"},
          Case{"fr", 3, "pas d’heure d’été"}, Case{"ja", 101, "10月の第1日曜日から4月の第1日曜日まで"}}) {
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
    EXPECT_EQ(translatedErrorText(QStringLiteral("I/O error 103")).toStdString(), "I/O error 103");
}

TEST(CatalogueFolders, AreBesideTheProgramAndInTheShareFolderOfItsInstallation)
{
    EXPECT_EQ(catalogueFolders("/opt/z/lib/zonaro/"),
              (QStringList{QStringLiteral("/opt/z/lib/zonaro/translations"),
                           QStringLiteral("/opt/z/share/zonaro/translations")}));
}

TEST_F(LanguagesTest, AMissingOrUnreadableCatalogueLeavesTheTextsEnglish)
{
    writeFileBytes(m_dir.file("zonaro_de.qm"), "not a catalogue");
    for (const QStringList& folders : {QStringList{QString::fromStdString(m_dir.path().string())},
                                       QStringList{QStringLiteral("/nonexistent")}}) {
        EXPECT_EQ(loadCatalogues(QLocale(QStringLiteral("de_DE")), folders, qtCatalogueFolder()), QString());
        EXPECT_EQ(catalogueLocale().language(), QLocale::English);
    }
    m_facts.locale = QLocale(QStringLiteral("de_DE"));
    m_facts.catalogueFolders = {QString::fromStdString(m_dir.path().string())};
    start();
    EXPECT_EQ(findComponent<QAbstractButton>(frmMain, QStringLiteral("cmdSetup0"))->text(),
              QStringLiteral("Setup"));
}

TEST_F(LanguagesTest, CountsTakeTheLanguagesPluralForms)
{
    m_facts.locale = QLocale(QStringLiteral("pl_PL"));
    m_facts.catalogueFolders = {builtCatalogueFolder()};
    start();
    frmConfig->show();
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
    EXPECT_EQ(captionOf(1).toStdString(), "Park Ridge - IL");
    EXPECT_EQ(captionOf(6).toStdString(), "London - United Kingdom");
    EXPECT_TRUE(dateText(1).contains(QLatin1String("-Jul-"))) << dateText(1).toStdString();
}

}  // namespace
}  // namespace zonaro::test
