/*
 * Cleans, measures and stores the users' own panel names. Reading passes the stored text through
 * the cleaning, while writing stores the text as given, so cleaning before a write is up to the
 * caller.
 */
#include "ui/panel_names.h"

#include <string>

#include "state/globals.h"

namespace zonaro {

namespace {

constexpr const char* Section = "Names";

// Panel 0 gives "Local", panel 3 gives "Loc3".
std::string keyOf(int index)
{
    return index == 0 ? std::string("Local") : "Loc" + std::to_string(index);
}

}  // namespace

int panelNameLength(const QString& name)
{
    int count = 0;
    // An emoji stored as a surrogate pair counts 1, and so does a lone surrogate, even at the end
    // of the name.
    for (auto it = name.cbegin(); it != name.cend(); ++it) {
        // A surrogate pair is one character.
        if (it->isHighSurrogate() && it + 1 != name.cend() && (it + 1)->isLowSurrogate())
            ++it;
        ++count;
    }
    return count;
}

bool isDirectionControl(QChar c)
{
    const char16_t u = c.unicode();
    return u == 0x061C || u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E) ||
        (u >= 0x2066 && u <= 0x2069);
}

QString withoutDirectionControls(const QString& name)
{
    QString kept;
    kept.reserve(name.size());
    for (const QChar c : name)
        if (!isDirectionControl(c))
            kept += c;
    return kept;
}

QString cleanPanelName(const QString& name)
{
    // Trimming comes last because a control character at either end has by then become a space: a
    // tab before "Mum" leaves just "Mum".
    QString clean = withoutDirectionControls(name);
    for (QChar& c : clean)
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    return clean.trimmed();
}

QString readPanelName(int index)
{
    return cleanPanelName(QString::fromStdString(IniFile->readString(Section, keyOf(index), "")));
}

void writePanelName(int index, const QString& name)
{
    IniFile->writeString(Section, keyOf(index), name.toStdString());
}

}  // namespace zonaro
