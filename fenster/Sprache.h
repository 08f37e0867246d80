#pragma once
// The interface language of the clock. German is its own language; under an
// English interface (Englische_Oberflaeche) the English translation of its
// texts is loaded, for the windows and for the core's texts alike. The
// caption file (Kelvara.txt) acts after it and still wins for the captions
// it names.
#include <string>
#include <vector>

namespace kel {

struct Programmumgebung;

// Loads the translation when `systemsprache` asks for English, from the first
// of `dateien` that holds one, and hands it to the core's texts; needs no
// application object yet (the command line's help uses it). True when loaded.
bool Sprache_laden(const std::string& systemsprache, const std::vector<std::string>& dateien);

// Where the clock looks for the translation: its shipped data, then the
// folder of its binary (a build folder).
std::vector<std::string> Uebersetzungsdateien_der_Uhr(const Programmumgebung& u);

// Installs what Sprache_laden loaded, with Qt's own texts for the standard
// buttons, into the running application.
void Sprache_anwenden();

// German again: the translations removed from the application and the core.
void Sprache_entfernen();

} // namespace kel
