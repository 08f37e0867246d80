#pragma once
// Which characters the name of a place or of a stored instant may hold. The
// settings file keeps both in ";"-separated lines written in Windows-1252,
// so a name holds no ";", no control character (line ends, tabs, the code
// page's five undefined positions) and nothing the code page lacks. The
// dialogs refuse such characters as they are typed or pasted; the settings
// writer replaces them in names that reached the state some other way.

namespace kel {

enum class Namenszeichen {
    zulaessig,
    Trenner,       // ";"
    Steuerzeichen, // below 20, 7F, and 81 8D 8F 90 9D of the code page
    fremd,         // outside Windows-1252
};

Namenszeichen Namenszeichen_von(char32_t c);

inline bool im_Namen_zulaessig(char32_t c) { return Namenszeichen_von(c) == Namenszeichen::zulaessig; }

} // namespace kel
