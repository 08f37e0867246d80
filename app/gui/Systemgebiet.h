#pragma once
#include "app/text/Muster.h"

namespace kel {
// The locale facts of the system locale (QLocale::system()). A German locale
// gets the program's own German names (So Mo ..., Jan Feb Mär ...).
Gebietsschema Systemgebiet();
} // namespace kel
