#pragma once
// The program's images (window icons, the moon photograph) are resources of
// a static library, which the linker would drop unless they are registered
// at run time.
#include <QIcon>

namespace kel {

void Ressourcen_laden();

// The window icon `name` (":/icons/<name>.svg"), resources registered first.
QIcon Fenstersymbol(const char* name);

} // namespace kel
