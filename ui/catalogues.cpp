#include "ui/catalogues.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace zonaro {

namespace {

struct LoadedCatalogues {
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
    QLocale locale{QLocale::English, QLocale::UnitedStates};
};

LoadedCatalogues& loaded()
{
    static LoadedCatalogues catalogues;
    return catalogues;
}

void unload(std::unique_ptr<QTranslator>& translator)
{
    if (!translator)
        return;
    QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

// The names a language's catalogue may have, most particular first:
// "pt-BR" gives "pt_BR" and "pt", "de-Latn-DE" gives "de_DE" and "de".
QStringList catalogueNames(const QString& uiLanguage)
{
    const QLocale locale(uiLanguage);
    QStringList names;
    const QString full = locale.name();  // language_TERRITORY
    names << full;
    const QString language = full.section(QLatin1Char('_'), 0, 0);
    if (language != full)
        names << language;
    return names;
}

std::unique_ptr<QTranslator> loadFirst(const QString& prefix, const QString& name, const QStringList& folders)
{
    for (const QString& folder : folders) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(prefix + name, folder))
            return translator;
    }
    return nullptr;
}

// The program's catalogue for the first of the locale's languages that has
// one; none when English comes first. name: the catalogue's language.
std::unique_ptr<QTranslator> programCatalogue(const QLocale& locale, const QStringList& folders,
                                              QString& name)
{
    for (const QString& uiLanguage : locale.uiLanguages()) {
        const QLocale language(uiLanguage);
        // The user would rather read English than a language named after it.
        if (language.language() == QLocale::English || language.language() == QLocale::C)
            return nullptr;
        for (const QString& candidate : catalogueNames(uiLanguage)) {
            if (auto program = loadFirst(QStringLiteral("zonaro_"), candidate, folders)) {
                name = candidate;
                return program;
            }
        }
    }
    return nullptr;
}

}  // namespace

QStringList catalogueFolders(const std::string& exeDir)
{
    const QString dir = QString::fromLocal8Bit(exeDir.c_str());
    return {QDir::cleanPath(dir + QStringLiteral("/translations")),
            QDir::cleanPath(dir + QStringLiteral("/../../share/zonaro/translations"))};
}

QString qtCatalogueFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

QString loadCatalogues(const QLocale& locale, const QStringList& folders, const QString& qtFolder)
{
    LoadedCatalogues& now = loaded();
    unload(now.program);
    unload(now.qt);
    now.locale = QLocale(QLocale::English, QLocale::UnitedStates);

    QString name;
    auto program = programCatalogue(locale, folders, name);
    if (!program)
        return {};
    QCoreApplication::installTranslator(program.get());
    now.program = std::move(program);
    now.locale = QLocale(name);
    // Qt's own catalogue for the same language, as particular as it comes
    // ("pt_BR", else "pt").
    for (const QString& qtName : catalogueNames(name)) {
        if (auto qt = loadFirst(QStringLiteral("qtbase_"), qtName, {qtFolder})) {
            QCoreApplication::installTranslator(qt.get());
            now.qt = std::move(qt);
            break;
        }
    }
    return name;
}

QString translatedBeforeStart(const QLocale& locale, const QStringList& folders, const char* context,
                              const char* source)
{
    QString name;
    const auto program = programCatalogue(locale, folders, name);
    const QString text = program ? program->translate(context, source) : QString();
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}

bool localeUsesTwentyFourHour(const QLocale& locale)
{
    if (locale.language() == QLocale::C)
        return false;
    // Qt writes the marker as "AP", "ap", "A" or "a"; quoted text is
    // literal.
    const QString format = locale.timeFormat(QLocale::ShortFormat);
    bool quoted = false;
    for (const QChar c : format) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        else if (!quoted && (c == QLatin1Char('a') || c == QLatin1Char('A')))
            return false;
    }
    return true;
}

QLocale catalogueLocale()
{
    return loaded().locale;
}

}  // namespace zonaro
