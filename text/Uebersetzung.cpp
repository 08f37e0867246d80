/*
 * Keeps one process-wide translator pointer that Uebersetzt consults on every call, returning the
 * German text while it is null. Einsetzen fills numbered placeholders into a pattern, usually a
 * translated one, in one left-to-right pass.
 */
#include "text/Uebersetzung.h"

#include <vector>

namespace kel {

namespace {
Uebersetzer uebersetzer_ = nullptr;
}

void Uebersetzer_setzen(Uebersetzer uebersetzer) { uebersetzer_ = uebersetzer; }

std::string Uebersetzt(const char* kontext, const char* text) {
    return uebersetzer_ ? uebersetzer_(kontext, text) : std::string(text);
}

std::string Einsetzen(const std::string& muster, std::initializer_list<std::string> werte) {
    const std::vector<std::string> w(werte);
    std::string ergebnis;
    ergebnis.reserve(muster.size());
    for (std::size_t i = 0; i < muster.size(); ++i) {
        const char c = muster[i];
        if (c == '%' && i + 1 < muster.size()) {
            const char n = muster[i + 1];
            if (n == '%') {
                ergebnis += '%';
                ++i;
                continue;
            }
            // A digit with no value behind it, such as %3 with two values, or %0, is copied as it
            // stands. With values {"a","b"}, "%2%%%3" gives "b%%3".
            if (n >= '1' && n <= '9' && static_cast<std::size_t>(n - '1') < w.size()) {
                ergebnis += w[static_cast<std::size_t>(n - '1')];
                ++i;
                continue;
            }
        }
        ergebnis += c;
    }
    return ergebnis;
}

} // namespace kel
