#pragma once
// A compiled catalogue (.qm) is read as the untrusted file it is: Qt's
// reader takes the lengths and offsets inside it as they stand, so a damaged
// one makes it read past the end. Every one of them is checked first.
#include <QByteArray>
#include <QString>

namespace zonaro {

// Why the bytes are not a catalogue that Qt reads within its bounds; an
// empty text when they are one. Refused too: a catalogue that names others
// to load with it, which would be read unchecked.
QString catalogueFault(const QByteArray& bytes);

}  // namespace zonaro
