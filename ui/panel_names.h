#pragma once
// A panel's name of the user's own ("Mum", "Austin office"), stored in the
// settings file's section "Names" under "Local" for panel 0 and "Loc1" to
// "Loc6" for panels 1 to 6, as UTF-8.
#include <QString>

namespace zonaro {

inline constexpr int MaxPanelNameLength = 60;

// The characters of a name as a person counts them, one for each letter,
// ideograph or emoji: Unicode code points. Sixty of them take at most 240
// bytes of UTF-8, which the settings file holds whole.
int panelNameLength(const QString& name);

// Whether c is one of the characters that steer the direction of text
// (marks, embeddings, overrides, isolates): in a name they would show it
// reversed or out of order.
bool isDirectionControl(QChar c);
// A name as a panel shows it and the Setup dialog takes it: every control
// character a space, direction controls dropped, no blanks at either end.
QString cleanPanelName(const QString& name);
// The name without its direction controls, as typed into the field.
QString withoutDirectionControls(const QString& name);

// The stored name of panel index, clean; empty for none. The stored text
// stays as it is until the user gives the panel another name.
QString readPanelName(int index);
// Stores the name; an empty one means none.
void writePanelName(int index, const QString& name);

}  // namespace zonaro
