#pragma once
// The program's catalogues for the language tests: the languages shipped,
// the build's compiled catalogues, and a catalogue made on the spot in
// which every text is its English with a mark in front.
#include <QString>
#include <QStringList>
#include <string>

namespace zonaro::test {

// "de", "fr", ... as the build compiles them.
QStringList shippedLanguages();

// The build tree's folder of compiled catalogues.
QString builtCatalogueFolder();

// The mark in front of every text of the marked catalogue.
inline const QString TextMark = QStringLiteral("\u27E6");

// Writes into folder a catalogue for language whose every text is TextMark
// and the English (the texts are those of the German sources, which hold
// every text of the program) and compiles it with lrelease.
void writeMarkedCatalogue(const std::string& folder, const QString& language);

}  // namespace zonaro::test
