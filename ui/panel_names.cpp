/*
 * Stores and fetches panel names through the shared IniFile, with keyOf giving reading and writing
 * the same key.
 */
#include "ui/panel_names.h"

#include <string>

#include "state/globals.h"

namespace zonaro {

namespace {

constexpr const char* Section = "Names";

std::string keyOf(int index)
{
    return index == 0 ? std::string("Local") : "Loc" + std::to_string(index);
}

}  // namespace

// "A" followed by an emoji stored as a surrogate pair gives 2, though size() is 3; an unpaired
// surrogate counts as one.
int panelNameLength(const QString& name)
{
    int count = 0;
    for (auto it = name.cbegin(); it != name.cend(); ++it) {
        // A surrogate pair is one character.
        if (it->isHighSurrogate() && it + 1 != name.cend() && (it + 1)->isLowSurrogate())
            ++it;
        ++count;
    }
    return count;
}

QString readPanelName(int index)
{
    return QString::fromStdString(IniFile->readString(Section, keyOf(index), ""));
}

void writePanelName(int index, const QString& name)
{
    IniFile->writeString(Section, keyOf(index), name.toStdString());
}

}  // namespace zonaro
