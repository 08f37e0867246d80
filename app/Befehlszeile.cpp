/*
 * Checks the clock's own command line: --help and --version answer at once with their text, the
 * toolkit's options are let through, and anything else is an error. Befehlszeile_lesen walks the
 * arguments in order and returns at the first one that decides, so an unknown option before --help
 * gives the error and not the help. Both "-" and "--" prefixes are accepted, and a toolkit option
 * that takes a value takes it either after "=" or as the next argument.
 */
#include "app/Befehlszeile.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "app/Bauangaben.h"
#include "text/Uebersetzung.h"

namespace kel {

namespace {

// Returned whole as the text of Aufruf::hilfe.
std::string hilfe() {
    return Uebersetzt("Befehlszeile",
    "Aufruf: kelvara [Optionen]\n"
    "Astronomische Uhr mit Kalender und Mondkalender.\n"
    "\n"
    "  -h, --help     diese Hilfe\n"
    "  --version      Version und Lizenz\n"
    "Dazu die Optionen von Qt, etwa -platform NAME, -style NAME, -reverse.\n"
    "\n"
    "Die Uhr liest Kelvara.dat (Zeitzonen), Kelvara.ini (Einstellungen) und Kelvara.txt\n"
    "(eigene Beschriftungen) aus ihrem Programmordner und speichert dort Kelvara.ini:\n"
    "  1. dem aktuellen Ordner, wenn er Kelvara.dat enthält;\n"
    "  2. ebenso, wenn das Programm nicht installiert ist (gestartet aus dem Bauordner);\n"
    "  3. sonst $XDG_CONFIG_HOME/kelvara, ohne diese Variable ~/.config/kelvara; beim ersten\n"
    "     Start angelegt, mit einer Kopie der installierten Kelvara.dat.\n"
    "\n"
    "Die Sprache: Deutsch, wenn die erste gesetzte von LANGUAGE, LC_ALL, LC_MESSAGES, LANG\n"
    "mit \"de\" beginnt oder das C-Gebietsschema nennt, sonst Englisch; LANGUAGE=en kelvara\n"
    "startet die Uhr englisch.\n"
    "\n"
    "Status: 0 gut, 2 bei einer unbekannten Option.\n"
    "Mehr: man kelvara, in der Uhr F1.\n");
}

// The toolkit's options that take a value (also as -name=value), and those
// that take none.
constexpr std::array<std::string_view, 14> QT_MIT_WERT = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon", "qwindowtitle",
    "display",  "geometry",           "style",         "stylesheet", "session",    "name",        "title"};
// A name in this list is accepted even with "=" and a value, which is then ignored: "-reverse=1"
// passes.
constexpr std::array<std::string_view, 6> QT_OHNE_WERT = {"reverse", "widgetcount", "nograb",
                                                           "dograb",  "sync",        "qmljsdebugger"};

template <std::size_t N>
bool enthaelt(const std::array<std::string_view, N>& liste, std::string_view name) {
    return std::find(liste.begin(), liste.end(), name) != liste.end();
}

} // namespace

Aufruf Befehlszeile_lesen(const std::vector<std::string>& a) {
    Aufruf ergebnis;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const std::string& arg = a[i];
        if (arg == "--help" || arg == "-h") return {Aufruf::hilfe, hilfe()};
        if (arg == "--version") return {Aufruf::version, Versionstext("kelvara")};
        std::string_view name = arg;
        // One or two leading dashes are dropped, so "--style" and "-style" both give style. A bare
        // argument or a lone "-" is an error.
        if (name.size() > 1 && name[0] == '-') name.remove_prefix(name.substr(0, 2) == "--" ? 2 : 1);
        else return {Aufruf::fehler, Einsetzen(Uebersetzt("Befehlszeile", "unerwartetes Argument: %1"), {arg})};
        const auto gleich = name.find('=');
        // kern is the name before any "=", or the whole name when there is none.
        const std::string_view kern = name.substr(0, gleich);
        if (enthaelt(QT_OHNE_WERT, kern)) continue;
        if (enthaelt(QT_MIT_WERT, kern)) {
            // "-style=fusion" carries its value; "-style fusion" skips the next argument, which is
            // never checked.
            if (gleich != std::string_view::npos) continue;
            if (++i >= a.size()) return {Aufruf::fehler, Einsetzen(Uebersetzt("Befehlszeile", "Option %1 braucht einen Wert"), {arg})};
            continue;
        }
        return {Aufruf::fehler, Einsetzen(Uebersetzt("Befehlszeile", "unbekannte Option: %1"), {arg})};
    }
    // When no argument decided, ergebnis keeps Aufruf's default values.
    return ergebnis;
}

std::string Versionstext(const std::string& programm) {
    // The program name and the build's VERSION come first, followed by the translated licence
    // text.
    return programm + " " + VERSION + "\n" +
           Uebersetzt("Befehlszeile",
           "Copyright (C) 2026 die Kelvara-Entwickler\n"
           "Lizenz GPLv3+: GNU GPL Version 3 oder neuer <https://www.gnu.org/licenses/gpl.html>.\n"
           "Dies ist freie Software: Sie dürfen sie verändern und weitergeben.\n"
           "Es gibt KEINE GARANTIE, soweit gesetzlich zulässig.\n");
}

} // namespace kel
