// The caption file Kelvara.txt: the text-file service's decoding (every line
// well-formed UTF-8 without line ends) and the replacements run over a few
// captions of the windows.
#include <string>
#include <vector>

#include "files/Beschriftungen.h"
#include "files/Textdatei.h"
#include "fuzz/Fuzzhilfe.h"

using namespace kel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    // The same sub-folder serves every input, and each run overwrites the file.
    const auto ordner = fuzz::Unterordner("beschriftungen");
    fuzz::Datei_schreiben(ordner / BESCHRIFTUNGSDATEI, {reinterpret_cast<const char*>(daten), groesse});

    const auto zeilen = Zeilen_lesen(ordner / BESCHRIFTUNGSDATEI);
    // A file that was just written must read, even when it is empty or is not text.
    fuzz::pruefen(zeilen.has_value(), "vorhandene Datei nicht gelesen");
    for (const std::string& z : *zeilen) {
        fuzz::pruefen(fuzz::ist_UTF8(z), "Zeile ist kein UTF-8");
        fuzz::pruefen(z.find_first_of("\r\n") == std::string::npos, "Zeilenende in einer Zeile");
    }

    const std::vector<Beschriftungszeile> ersetzungen = Beschriftungsdatei_lesen(ordner);
    // Each replacement comes from at most one line.
    fuzz::pruefen(ersetzungen.size() <= zeilen->size(), "mehr Ersetzungen als Zeilen");
    for (const Beschriftungszeile& e : ersetzungen)
        fuzz::pruefen(e.alt.find('=') == std::string::npos, "Gleichheitszeichen im alten Text");

    // These fixed captions include an empty one, and every old text is added so that each
    // replacement's old text stands among the captions.
    std::vector<std::string> texte = {"&Datei", "nur &speichern", "Ortszeit", "", "Sonnenbild", "Label(27)"};
    for (const Beschriftungszeile& e : ersetzungen) texte.push_back(e.alt);
    Beschriftungen_ersetzen(ersetzungen, texte);
    // The replacements must keep the captions well-formed UTF-8.
    for (const std::string& t : texte) fuzz::pruefen(fuzz::ist_UTF8(t), "Beschriftung ist kein UTF-8");
    return 0;
}
