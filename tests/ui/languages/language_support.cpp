/*
 * Tells tests which languages there are and where the built catalogues lie, and makes a catalogue
 * in which each translation is the source text behind TextMark. For that, the German .ts file is
 * streamed message by message into marked.ts, which lrelease then compiles into a .qm file named
 * after the language, such as zonaro_fr.qm for fr.
 */
#include "language_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdlib>

namespace zonaro::test {

QStringList shippedLanguages()
{
    // Empty parts are kept, so a trailing comma in the macro would add a language with no name.
    return QString::fromLatin1(ZONARO_TEST_LANGUAGES).split(QLatin1Char(','));
}

QString builtCatalogueFolder()
{
    // Without the variable the path is relative to the current directory; zonaroDatPath throws in
    // that case.
    const char* build = std::getenv("ZONARO_BUILD_DIR");
    return QString::fromLocal8Bit(build ? build : ".") + QStringLiteral("/translations");
}

// The ASSERT macros need a void function and return only from this one, so a caller that depends
// on the catalogue has to check for a fatal failure itself.
void writeMarkedCatalogue(const std::string& folder, const QString& language)
{
    QFile source(QStringLiteral(ZONARO_TEST_SOURCE_DIR "/translations/zonaro_de.ts"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QString tsPath = QString::fromStdString(folder) + QStringLiteral("/marked.ts");
    QFile marked(tsPath);
    ASSERT_TRUE(marked.open(QIODevice::WriteOnly));

    // The German file read, the same messages written with marked English.
    QXmlStreamReader in(&source);
    QXmlStreamWriter out(&marked);
    out.writeStartDocument();
    out.writeStartElement(QStringLiteral("TS"));
    out.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    out.writeAttribute(QStringLiteral("language"), language);
    QString text, sourceText, comment;
    bool numerus = false;
    while (!in.atEnd()) {
        in.readNext();
        if (in.isStartElement()) {
            // Starting afresh at each tag drops the white space between elements.
            text.clear();
            if (in.name() == QLatin1String("context"))
                out.writeStartElement(QStringLiteral("context"));
            if (in.name() == QLatin1String("message")) {
                numerus = in.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
                sourceText.clear();
                comment.clear();
            }
        } else if (in.isCharacters()) {
            // The reader may deliver one text in several pieces, so they are joined.
            text += in.text();
        } else if (in.isEndElement()) {
            const auto name = in.name();
            if (name == QLatin1String("name"))
                out.writeTextElement(QStringLiteral("name"), text);
            else if (name == QLatin1String("source"))
                sourceText = text;
            else if (name == QLatin1String("comment"))
                comment = text;
            else if (name == QLatin1String("context"))
                out.writeEndElement();
            else if (name == QLatin1String("message")) {
                // A message is written only at its end tag, once its source and comment are known.
                // Elements without a branch here, the German translation among them, are left out.
                out.writeStartElement(QStringLiteral("message"));
                if (numerus)
                    out.writeAttribute(QStringLiteral("numerus"), QStringLiteral("yes"));
                out.writeTextElement(QStringLiteral("source"), sourceText);
                // Qt looks a message up by its comment too; without it, such a text would not be
                // found.
                if (!comment.isEmpty())
                    out.writeTextElement(QStringLiteral("comment"), comment);
                out.writeStartElement(QStringLiteral("translation"));
                if (numerus) {
                    // German has two forms.
                    out.writeTextElement(QStringLiteral("numerusform"), TextMark + sourceText);
                    out.writeTextElement(QStringLiteral("numerusform"), TextMark + sourceText);
                } else {
                    out.writeCharacters(TextMark + sourceText);
                }
                out.writeEndElement();
                out.writeEndElement();
            }
        }
    }
    out.writeEndDocument();
    // Closing flushes the file, which lrelease is about to read.
    marked.close();
    // The loop also ends on malformed XML, so this keeps a half-copied catalogue from being
    // compiled.
    ASSERT_FALSE(in.hasError()) << in.errorString().toStdString();

    const QString qm =
        QString::fromStdString(folder) + QStringLiteral("/zonaro_") + language + QStringLiteral(".qm");
    QProcess lrelease;
    lrelease.start(QStringLiteral(ZONARO_TEST_LRELEASE),
                   {QStringLiteral("-silent"), tsPath, QStringLiteral("-qm"), qm});
    ASSERT_TRUE(lrelease.waitForFinished(60000));
    ASSERT_EQ(lrelease.exitCode(), 0) << lrelease.readAllStandardError().toStdString();
    ASSERT_TRUE(QFile::exists(qm));
}

}  // namespace zonaro::test
