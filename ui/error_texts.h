#pragma once
// The reports of failures in the user's language. The rooms below the
// windows raise their errors in English words around the facts (a path, a
// code, the system's reason); this puts those words into the catalogue's
// language and keeps the facts as they are.
#include <QString>

namespace zonaro {

// The report of an error text; a text of no known form stays as it is.
QString translatedErrorText(const QString& english);

}  // namespace zonaro
