#include "ui/catalogues.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/small_file.h"
#include "ui/catalogue_check.h"

namespace zonaro {

namespace {

// A translator that reads its catalogue from bytes it keeps, checked before
// Qt reads them.
class CheckedTranslator : public QTranslator {
public:
    bool loadBytes(QByteArray bytes, const QString& folder)
    {
        m_bytes = std::move(bytes);
        return load(reinterpret_cast<const uchar*>(m_bytes.constData()), static_cast<int>(m_bytes.size()),
                    folder);
    }

private:
    QByteArray m_bytes;
};

// Far larger than any catalogue.
constexpr std::size_t MaxCatalogueBytes = std::size_t{64} << 20;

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

struct FoundCatalogue {
    std::unique_ptr<QTranslator> translator;
    bool refused = false;  // one was there and is not loaded
};

// The catalogue from the first folder that has one. A file there that
// cannot be read or is no sound catalogue is not loaded, and the search ends
// with one line on stderr: what it stood for stays English.
FoundCatalogue loadFirst(const QString& prefix, const QString& name, const QStringList& folders,
                         const char* staysEnglish)
{
    for (const QString& folder : folders) {
        const QString path = folder + QLatin1Char('/') + prefix + name + QStringLiteral(".qm");
        SmallFile file = readSmallFile(path.toLocal8Bit().toStdString(), MaxCatalogueBytes);
        QString fault;
        switch (file.outcome) {
        case SmallFile::Outcome::Missing:
            continue;
        case SmallFile::Outcome::Read:
            fault = catalogueFault(QByteArray::fromStdString(file.bytes));
            break;
        case SmallFile::Outcome::NotRegular:
            fault = QStringLiteral("it is not a regular file");
            break;
        case SmallFile::Outcome::TooLarge:
            fault = QStringLiteral("it is larger than any catalogue");
            break;
        case SmallFile::Outcome::Failed:
            fault = QString::fromLocal8Bit(std::strerror(file.error));
            break;
        }
        auto translator = std::make_unique<CheckedTranslator>();
        if (fault.isEmpty() && !translator->loadBytes(QByteArray::fromStdString(file.bytes), folder))
            fault = QStringLiteral("Qt cannot read it");
        if (fault.isEmpty())
            return {std::move(translator), false};
        std::fprintf(stderr, "zonaro: %s: not loaded: %s; %s\n", path.toLocal8Bit().constData(),
                     fault.toLocal8Bit().constData(), staysEnglish);
        return {nullptr, true};
    }
    return {};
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
            FoundCatalogue found =
                loadFirst(QStringLiteral("zonaro_"), candidate, folders, "the program starts in English");
            if (found.refused)
                return nullptr;
            if (found.translator) {
                name = candidate;
                return std::move(found.translator);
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
        FoundCatalogue qt =
            loadFirst(QStringLiteral("qtbase_"), qtName, {qtFolder}, "Qt's own texts stay in English");
        if (qt.refused)
            break;
        if (qt.translator) {
            QCoreApplication::installTranslator(qt.translator.get());
            now.qt = std::move(qt.translator);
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
