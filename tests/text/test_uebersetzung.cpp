#include <gtest/gtest.h>

#include "text/Uebersetzung.h"

#include <cstring>
#include <string>

namespace kel {
namespace {

// The values go in by number, whatever their order in the sentence, and
// are not read again: a value that holds "%2" stays as it is.
TEST(Uebersetzung, EinsetzenNachNummer) {
    const struct {
        const char* muster;
        std::initializer_list<std::string> werte;
        const char* ergebnis;
    } faelle[] = {
        {"Option %1 braucht einen Wert", {"--jd"}, "Option --jd braucht einen Wert"},
        {"%2 vor %1", {"A", "B"}, "B vor A"},
        {"%1 und %1", {"x"}, "x und x"},
        {"%1: %2", {"%2", "y"}, "%2: y"},
        {"100%% von %1", {"10"}, "100% von 10"},
        {"%3 fehlt, % allein, am Ende %", {"a"}, "%3 fehlt, % allein, am Ende %"},
        {"", {"a"}, ""},
    };
    for (const auto& f : faelle) EXPECT_EQ(Einsetzen(f.muster, f.werte), f.ergebnis) << f.muster;
}

// Without a translator every text is the German one; with one, the
// translator decides, per context; unsetting it brings German back.
TEST(Uebersetzung, UebersetzerDesProzesses) {
    EXPECT_EQ(Uebersetzt("Almanach", "diese Hilfe"), "diese Hilfe");
    Uebersetzer_setzen([](const char* kontext, const char* text) {
        return std::strcmp(kontext, "Almanach") == 0 && std::strcmp(text, "diese Hilfe") == 0 ? std::string("this help")
                                                                                               : std::string(text);
    });
    EXPECT_EQ(Uebersetzt("Almanach", "diese Hilfe"), "this help");
    EXPECT_EQ(Uebersetzt("Befehlszeile", "diese Hilfe"), "diese Hilfe");
    Uebersetzer_setzen(nullptr);
    EXPECT_EQ(Uebersetzt("Almanach", "diese Hilfe"), "diese Hilfe");
}

} // namespace
} // namespace kel
