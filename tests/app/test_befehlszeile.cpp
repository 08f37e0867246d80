/*
 * Checks that the command-line reader sorts arguments into start, help, version or error. Qt's own
 * options, with or without their values, still lead to a start, and any error text is a single
 * line naming the first argument.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Bauangaben.h"
#include "app/Befehlszeile.h"

namespace kel {
namespace {

TEST(Befehlszeile, EigeneUndQtOptionen) {
    // Each case pairs an argument list with the kind of call the reader must return for it.
    const struct {
        std::vector<std::string> argumente;
        Aufruf::Art art;
    } faelle[] = {
        {{}, Aufruf::starten},
        {{"-platform", "offscreen"}, Aufruf::starten},
        {{"--platform", "xcb", "-reverse", "-style=fusion"}, Aufruf::starten},
        {{"-qwindowgeometry", "400x300+0+0", "-qmljsdebugger=port:1234"}, Aufruf::starten},
        {{"--help"}, Aufruf::hilfe},
        {{"-platform", "offscreen", "-h"}, Aufruf::hilfe},
        {{"--version"}, Aufruf::version},
        {{"--version", "--help"}, Aufruf::version},  // the first one counts
        {{"--unbekannt"}, Aufruf::fehler},
        {{"-v"}, Aufruf::fehler},
        {{"datei.txt"}, Aufruf::fehler},
        {{"-"}, Aufruf::fehler},
        {{"-platform"}, Aufruf::fehler},             // the value is missing
        {{"--unbekannt", "--help"}, Aufruf::fehler}, // an error is not hidden by a later --help
    };
    for (const auto& f : faelle) {
        const Aufruf a = Befehlszeile_lesen(f.argumente);
        // Labels failures; an empty list gets "(leer)" so that argumente[0] is not read.
        const std::string name = f.argumente.empty() ? "(leer)" : f.argumente[0];
        EXPECT_EQ(a.art, f.art) << name;
        if (a.art == Aufruf::fehler) {
            EXPECT_EQ(a.text.find('\n'), std::string::npos) << name;
            // Every error case has at least one argument, so argumente[0] exists; for
            // {"--unbekannt", "--help"} the text must contain "--unbekannt".
            EXPECT_NE(a.text.find(f.argumente[0]), std::string::npos) << name;
        }
    }
    EXPECT_NE(Befehlszeile_lesen({"--help"}).text.find("~/.config/kelvara"), std::string::npos);
    // rfind with position 0 only matches at the start, so the version text must begin with
    // "kelvara ", VERSION and a newline.
    EXPECT_EQ(Befehlszeile_lesen({"--version"}).text.rfind(std::string("kelvara ") + VERSION + "\n", 0), 0u);
}

} // namespace
} // namespace kel
