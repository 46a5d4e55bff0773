// zonaro-desktop-texts: writes the desktop entry and the AppStream file
// with their texts in every language that has a catalogue.
//   zonaro-desktop-texts desktop|appstream IN OUT QM_DIR LANGUAGE...
//   zonaro-desktop-texts check IN...   (exit 1: a text has no entry in desktop_texts.h)
// A language's line is written only where its catalogue translates the
// text; the English stays as the file has it.
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTranslator>

#include <cstdio>
#include <memory>
#include <vector>

#include "packaging/desktop_texts.h"

namespace {

QString simplified(const QString& text)
{
    return text.simplified();
}

// Both sides are reduced to single blanks before they are compared, so a paragraph wrapped and
// indented over several lines still equals its one-line entry. The result points into the constant
// table; null means that the text has no entry.
const zonaro::desktop::Text* known(const QString& english)
{
    for (const auto& text : zonaro::desktop::Texts)
        if (simplified(QString::fromUtf8(text.source)) == simplified(english))
            return &text;
    return nullptr;
}

QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

// Whether the line holds a text to translate, and which.
const QRegularExpression DesktopLine(QStringLiteral(R"(^(GenericName|Comment|Keywords)=(.*)$)"));
// Group 1 is the indent, 2 the element name and 3 the text. The lazy match ends at the first
// closing tag of the same name, and the options let a text span lines and the anchor match at each
// line start. An element with attributes is passed over, so one already marked with a language is
// not translated again.
const QRegularExpression AppStreamElement(QStringLiteral(R"((^[ \t]*)<(summary|p|li)>(.*?)</\2>)"),
                                          QRegularExpression::DotMatchesEverythingOption |
                                              QRegularExpression::MultilineOption);

// The translator sits behind a pointer because a QObject can be neither copied nor moved, while
// the vector has to move its elements.
struct Language {
    QString name;
    std::unique_ptr<QTranslator> catalogue;
};

// The comment is part of the lookup, so it has to be the one the catalogue holds. An empty result
// stands for no translation as well as for one equal to the English; the callers then write
// nothing.
QString translated(const Language& language, const char* context, const zonaro::desktop::Text& text)
{
    const QString out = language.catalogue->translate(context, text.source, text.comment);
    return out.isEmpty() || out == QString::fromUtf8(text.source) ? QString() : out;
}

QString desktopFile(const QString& in, const std::vector<Language>& languages)
{
    QStringList out;
    for (const QString& line : in.split(QLatin1Char('\n'))) {
        out << line;
        const auto match = DesktopLine.match(line);
        if (!match.hasMatch())
            continue;
        if (const auto* text = known(match.captured(2)))
            for (const Language& language : languages)
                if (const QString words = translated(language, "DesktopEntry", *text); !words.isEmpty())
                    out << match.captured(1) + QLatin1Char('[') + language.name + QStringLiteral("]=") +
                            words;
    }
    return out.join(QLatin1Char('\n'));
}

QString appStreamFile(const QString& in, const std::vector<Language>& languages)
{
    QString out;
    // Index of the first input character not yet copied. Each match moves it to the end of its
    // element, so the stretches between matches are carried over unchanged.
    qsizetype done = 0;
    auto it = AppStreamElement.globalMatch(in);
    while (it.hasNext()) {
        const auto match = it.next();
        out += in.mid(done, match.capturedEnd() - done);
        done = match.capturedEnd();
        const auto* text = known(match.captured(3));
        if (!text)
            continue;
        const QString indent = match.captured(1), tag = match.captured(2);
        // One call fills in all the values, so a percent sign followed by a digit inside a
        // translation is not taken for a placeholder.
        for (const Language& language : languages)
            if (const QString words = translated(language, "AppStream", *text); !words.isEmpty())
                out += QStringLiteral("\n%1<%2 xml:lang=\"%3\">%4</%2>")
                           .arg(indent, tag, language.name, escaped(words));
    }
    out += in.mid(done);
    return out;
}

QString readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "zonaro-desktop-texts: cannot read %s\n", qPrintable(path));
        std::exit(1);
    }
    return QString::fromUtf8(file.readAll());
}

// The texts of a file that a desktop shows and that have no entry.
QStringList unknownTexts(const QString& in)
{
    // The patterns and the lookup are those of the writers, so what is reported here is what they
    // would leave in English. Both patterns run on each file, so the check need not be told its
    // kind.
    QStringList unknown;
    for (const QString& line : in.split(QLatin1Char('\n')))
        if (const auto match = DesktopLine.match(line); match.hasMatch() && !known(match.captured(2)))
            unknown << match.captured(2);
    for (auto it = AppStreamElement.globalMatch(in); it.hasNext();)
        if (const auto match = it.next(); !known(match.captured(3)))
            unknown << simplified(match.captured(3));
    return unknown;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 3 && args[1] == QLatin1String("check")) {
        int missing = 0;
        for (const QString& path : args.mid(2))
            for (const QString& text : unknownTexts(readAll(path))) {
                std::fprintf(
                    stderr, "%s: \"%s\" is not in packaging/desktop_texts.h, so no catalogue translates it\n",
                    qPrintable(path), qPrintable(text));
                ++missing;
            }
        return missing == 0 ? 0 : 1;
    }
    if (args.size() < 5 || (args[1] != QLatin1String("desktop") && args[1] != QLatin1String("appstream"))) {
        std::fprintf(stderr,
                     "usage: zonaro-desktop-texts desktop|appstream IN OUT QM_DIR LANGUAGE...\n"
                     "       zonaro-desktop-texts check IN...\n");
        return 2;
    }
    std::vector<Language> languages;
    for (const QString& name : args.mid(5)) {
        Language language{name, std::make_unique<QTranslator>()};
        // A language whose catalogue does not load is left out without a message.
        if (language.catalogue->load(QStringLiteral("zonaro_") + name, args[4]))
            languages.push_back(std::move(language));
    }
    // The input is read whole and closed before the output is truncated, so IN and OUT may name
    // the same file.
    const QString in = readAll(args[2]);
    const QString out =
        args[1] == QLatin1String("desktop") ? desktopFile(in, languages) : appStreamFile(in, languages);
    QFile file(args[3]);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(out.toUtf8()) < 0) {
        std::fprintf(stderr, "zonaro-desktop-texts: cannot write %s\n", qPrintable(args[3]));
        return 1;
    }
    return 0;
}
