#include "pictures/gui/Ressourcen.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void assets_laden() { Q_INIT_RESOURCE(assets); }

namespace kel {

void Bildressourcen_laden() { assets_laden(); }

} // namespace kel
