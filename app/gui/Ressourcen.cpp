#include "app/gui/Ressourcen.h"

#include <QString>

// Q_INIT_RESOURCE must be used outside any namespace.
static void assets_laden() { Q_INIT_RESOURCE(assets); }

namespace kel {

void Ressourcen_laden() {
    static const bool geladen = (assets_laden(), true);
    (void)geladen;
}

QIcon Fenstersymbol(const char* name) {
    Ressourcen_laden();
    return QIcon(QString(":/icons/%1.svg").arg(QString::fromUtf8(name)));
}

} // namespace kel
