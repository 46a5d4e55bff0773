#pragma once
// The program's texts in the user's language: Zonaro's own catalogue and
// Qt's for the same language (the standard buttons and context menus), both
// loaded before the first window is made. English is the language of the
// sources and needs no catalogue.
#include <QLocale>
#include <QString>
#include <QStringList>
#include <string>

namespace zonaro {

// Where the program's compiled catalogues are looked for: "translations"
// beside the program (the build tree), and share/zonaro/translations of the
// prefix that the program's lib/zonaro/ folder belongs to (installed).
QStringList catalogueFolders(const std::string& exeDir);

// Qt's own catalogues on this system.
QString qtCatalogueFolder();

// Loads, for the first of the locale's languages that has one, Zonaro's
// catalogue from the first folder holding it and Qt's "qtbase" catalogue of
// the same language; a language that is English ends the search with none.
// Replaces whatever an earlier call loaded. A missing or unreadable
// catalogue is no error: the texts stay English. Returns the language
// loaded ("de", "pt_BR"), or an empty text.
QString loadCatalogues(const QLocale& locale, const QStringList& folders, const QString& qtFolder);

// A text in the user's language before the application object exists (the
// answer to --help): from the program's catalogue as loadCatalogues would
// choose it, the text itself where none has it.
QString translatedBeforeStart(const QLocale& locale, const QStringList& folders, const char* context,
                              const char* source);

// Whether the locale writes its short times without an AM/PM marker
// ("HH:mm" in German); false for English (United States) and the C locale.
bool localeUsesTwentyFourHour(const QLocale& locale);

// The language of the catalogue loaded, as a locale (English when none).
QLocale catalogueLocale();

}  // namespace zonaro
