#include "text/Namenszeichen.h"

#include "text/Windows1252.h"

namespace kel {

Namenszeichen Namenszeichen_von(char32_t c) {
    if (c == U';') return Namenszeichen::Trenner;
    if (c < 0x20 || c == 0x7F) return Namenszeichen::Steuerzeichen;
    if (c >= 0x80 && c < 0xA0) {
        // The five undefined positions of the code page carry C1 control
        // characters; the other C1 code points have no byte at all.
        return Windows1252_Byte(c) ? Namenszeichen::Steuerzeichen : Namenszeichen::fremd;
    }
    return Windows1252_Byte(c) ? Namenszeichen::zulaessig : Namenszeichen::fremd;
}

} // namespace kel
