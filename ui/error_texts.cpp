/*
 * Turns an English error text into the catalogue's language by matching it against tables of
 * anchored patterns: the whole report against Forms, then the groups marked as reasons against
 * Reasons. What the groups capture goes into the translated sentence by number, so a translation
 * may change the order of the facts. A report or reason that matches no pattern comes back
 * unchanged. The tables are constant, and nothing is kept between calls.
 */
#include "ui/error_texts.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <array>

namespace zonaro {

namespace {

// Has to equal the literal "ErrorTexts" in the tables: the macros there only mark the texts for
// lupdate, while the lookup at run time goes by this name.
constexpr const char* Context = "ErrorTexts";

// A form of error text: the English form as a pattern, the text to
// translate (%1... in the order of the pattern's groups), and which groups
// are reasons, which have forms of their own.
struct ErrorForm {
    const char* pattern;
    // QT_TRANSLATE_NOOP3 expands to a braced pair, which fills this inner struct. Both halves are
    // passed to translate(), since the comment helps to identify the catalogue's entry.
    struct {
        const char* source;
        const char* comment;
    } words;
    // 0b100 marks the third group and 0b1000 the fourth; 0 means that the facts go in as captured.
    unsigned reasonGroups;  // bit n: group n+1
};

// The two settings-file patterns take the path with a lazy .+?, so they split at the first ": "
// and a reason with a colon of its own stays whole: "Unable to write to a: its owner (user 1,
// group 2) cannot be kept: x" gives the path "a" and the rest as the reason.
const std::array<ErrorForm, 8> Forms{{
    {R"(^I/O error (\d+) opening (.+): (.+)$)",
     QT_TRANSLATE_NOOP3("ErrorTexts", "I/O error %1 opening %2: %3",
                        "%1: error code, %2: a file, %3: the reason"),
     0b100},
    {R"(^I/O error (\d+) closing (.+): (.+)$)",
     QT_TRANSLATE_NOOP3("ErrorTexts", "I/O error %1 closing %2: %3",
                        "%1: error code, %2: a file, %3: the reason"),
     0b100},
    {R"(^I/O error (\d+) measuring (.+): (.+)$)",
     QT_TRANSLATE_NOOP3("ErrorTexts", "I/O error %1 measuring %2: %3",
                        "finding a file's size; %1: error code, %2: a file, %3: the reason"),
     0b100},
    {R"(^I/O error (\d+) reading record (\d+) of (.+): (.+)$)",
     QT_TRANSLATE_NOOP3("ErrorTexts", "I/O error %1 reading record %2 of %3: %4",
                        "%1: error code, %2: the record's number, %3: a file, %4: the reason"),
     0b1000},
    {R"(^I/O error (\d+)$)", QT_TRANSLATE_NOOP3("ErrorTexts", "I/O error %1", "%1: error code"), 0},
    {R"(^Unable to write to (.+?): (.+)$)",
     QT_TRANSLATE_NOOP3("ErrorTexts", "Unable to write to %1: %2",
                        "the settings file; %1: its path, %2: the reason"),
     0b10},
    {R"(^Unable to read (.+?): (.+)$)",
     QT_TRANSLATE_NOOP3("ErrorTexts", "Unable to read %1: %2",
                        "the settings file; %1: its path, %2: the reason"),
     0b10},
    {R"(^Range check error$)",
     QT_TRANSLATE_NOOP3("ErrorTexts", "Range check error", "a value too large for its type"), 0},
}};

// The reasons that the program words itself; the system's reasons come in
// the system's language already.
const std::array<ErrorForm, 9> Reasons{{
    {R"(^read beyond the end of the file$)",
     QT_TRANSLATE_NOOP3("ErrorTexts", "read beyond the end of the file", "the reason of an I/O error"), 0},
    {R"(^the file is not open$)",
     QT_TRANSLATE_NOOP3("ErrorTexts", "the file is not open", "the reason of an I/O error"), 0},
    {R"(^it is not a regular file$)",
     QT_TRANSLATE_NOOP3("ErrorTexts", "it is not a regular file", "the reason of an I/O error"), 0},
    {R"(^it is a (FIFO|socket|character device|block device), not a regular file$)",
     QT_TRANSLATE_NOOP3("ErrorTexts", "it is a %1, not a regular file",
                        "the reason of an I/O error; %1: FIFO, socket, character device or block device"),
     0},
    {R"(^it is too large: (\d+) records, at most (\d+) can be read$)",
     QT_TRANSLATE_NOOP3("ErrorTexts", "it is too large: %1 records, at most %2 can be read",
                        "the reason of an I/O error on a place file"),
     0},
    {"^the section name \"(.*)\" cannot be stored$",
     QT_TRANSLATE_NOOP3("ErrorTexts", "the section name \"%1\" cannot be stored",
                        "why a setting cannot be written; %1: a section of the settings file"),
     0},
    {"^the key name \"(.*)\" cannot be stored$",
     QT_TRANSLATE_NOOP3("ErrorTexts", "the key name \"%1\" cannot be stored",
                        "why a setting cannot be written; %1: the setting's name"),
     0},
    {R"(^its owner \(user (\d+), group (\d+)\) cannot be kept: (.+)$)",
     QT_TRANSLATE_NOOP3("ErrorTexts", "its owner (user %1, group %2) cannot be kept: %3",
                        "why the settings file cannot be rewritten; %3: the system's reason"),
     0},
    {R"(^the value of (.+) holds a line end or a NUL byte$)",
     QT_TRANSLATE_NOOP3("ErrorTexts", "the value of %1 holds a line end or a NUL byte",
                        "why a setting cannot be written; %1: the setting's name"),
     0},
}};

// %1 to %9 of the text replaced in one pass, so that a fact holding a "%2"
// (a path may) stays as it is.
QString withFacts(const QString& text, const QStringList& facts)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Stays -1 for a last character or one not followed by a digit, so a lone "%" is copied. A
        // number beyond the facts, such as "%4" with three of them, is copied too.
        const qsizetype n = i + 1 < text.size() ? text[i + 1].digitValue() : -1;
        if (text[i] == QLatin1Char('%') && n >= 1 && n <= facts.size()) {
            out += facts[n - 1];
            // Steps over the digit as well, which would otherwise be copied after the fact.
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

QString inForm(const ErrorForm& form, const QRegularExpressionMatch& match, QString (*reason)(const QString&))
{
    QStringList facts;
    // Group 0 is the whole match, so the facts start at group 1 and facts[0] belongs to %1. A form
    // without groups yields an empty list.
    for (int group = 1; group <= match.lastCapturedIndex(); ++group) {
        const QString fact = match.captured(group);
        // With reasonGroups 0b100, group 3 gives 0b100 >> 2 = 1 and is translated; groups 1 and 2
        // give an even number and stay as they are.
        facts << ((form.reasonGroups >> (group - 1)) & 1u ? reason(fact) : fact);
    }
    return withFacts(QCoreApplication::translate(Context, form.words.source, form.words.comment), facts);
}

template<std::size_t N>
const ErrorForm* matchingForm(const std::array<ErrorForm, N>& forms, const QString& english,
                              QRegularExpressionMatch& match)
{
    // The first form that matches wins, and match is left holding its captures for the caller. The
    // pointer leads into the constant table, so it outlives the call and its address tells which
    // entry it is.
    for (const ErrorForm& form : forms) {
        match = QRegularExpression(QString::fromLatin1(form.pattern)).match(english);
        if (match.hasMatch())
            return &form;
    }
    return nullptr;
}

QString reasonWords(const QString& english)
{
    QRegularExpressionMatch match;
    if (const ErrorForm* form = matchingForm(Reasons, english, match)) {
        // The kind of file is a word of its own in the catalogue.
        if (form == &Reasons[3]) {
            // Holds the same four words as the alternation in the pattern of Reasons[3]. A kind
            // added there needs an entry here to be translated, and an entry put in before that
            // one shifts the index tested above.
            static const char* const Kinds[] = {QT_TRANSLATE_NOOP("ErrorTexts", "FIFO"),
                                                QT_TRANSLATE_NOOP("ErrorTexts", "socket"),
                                                QT_TRANSLATE_NOOP("ErrorTexts", "character device"),
                                                QT_TRANSLATE_NOOP("ErrorTexts", "block device")};
            const QByteArray kind = match.captured(1).toLatin1();
            for (const char* known : Kinds)
                if (kind == known)
                    return QCoreApplication::translate(Context, form->words.source, form->words.comment)
                        .arg(QCoreApplication::translate(Context, known));
        }
        // No entry of Reasons sets reasonGroups, so the null function is never called; an entry
        // with a bit set would need a real one here.
        return inForm(*form, match, nullptr);
    }
    return english;
}

}  // namespace

QString translatedErrorText(const QString& english)
{
    // "I/O error 5 closing a.txt: the file is not open" matches the second form: "5" and "a.txt"
    // are kept, and the third group goes through reasonWords before all three are put into the
    // translated sentence.
    QRegularExpressionMatch match;
    if (const ErrorForm* form = matchingForm(Forms, english, match))
        return inForm(*form, match, reasonWords);
    return english;
}

}  // namespace zonaro
