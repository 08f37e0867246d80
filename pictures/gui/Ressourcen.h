#pragma once
// The program's images and window icons (assets/assets.qrc).

namespace kel {

// Registers the compiled-in resources. They live in a static library, where
// nothing else would pull them into the program; calling this more than once
// does no harm.
void Bildressourcen_laden();

} // namespace kel
