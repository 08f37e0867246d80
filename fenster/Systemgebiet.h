#pragma once
#include <string>

#include "text/Muster.h"

class QLocale;

namespace kel {
// The locale facts of the system locale (QLocale::system()). A German locale
// gets the program's own German names (So Mo ..., Jan Feb Mär ...); an
// English interface (LANGUAGE, LC_MESSAGES...) the English words and names.
Gebietsschema Systemgebiet();
// The same for any locale. The decimal separator is always "." or ",": the
// program reads its own texts back and knows no other.
Gebietsschema Systemgebiet(const QLocale& l);
} // namespace kel
