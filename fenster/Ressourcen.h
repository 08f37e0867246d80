#pragma once
// The program's images (window icons, the moon photograph) are resources of
// a static library, which the linker would drop unless they are registered
// at run time.
#include <QIcon>

namespace kel {

void Ressourcen_laden();

// The sides in pixels at which the window icons exist, drawn from
// assets/icons/<name>.svg by tools/symbole_erzeugen.sh. Pictures, not the
// SVGs: rendering SVG would load Qt's SVG module and its plugins, some half
// a megabyte of memory for seven small icons.
inline constexpr int FENSTERSYMBOL_SEITEN[] = {16, 24, 32, 48, 64};

// The window icon `name` (":/icons/<side>/<name>.png" at every side),
// resources registered first.
QIcon Fenstersymbol(const char* name);

} // namespace kel
