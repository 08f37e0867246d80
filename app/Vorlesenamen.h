#pragma once
// What a screen reader says for the main window's controls. The names are
// built from the captions around a control, so that a caption file's
// replacements reach them too; the window looks the captions up by control
// name and sets the result as the accessible name.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kel {

// The caption a control shows now, by its name in the control table
// ("Frame(31)", "Label(19)") or by the name of a word's hidden source
// (Wortquelle); nothing for a name the window does not have.
using Beschriftung_von = std::function<std::optional<std::string>(const std::string&)>;

// The accessible name of a value label ("lokale Sternzeit", "Mond eklipt.
// Länge", "lokale Sonnendaten Aufgang"), or nothing for a name that is no
// value label of the window.
std::optional<std::string> Wertname(const std::string& wert, const Beschriftung_von& beschriftung);

// Every value label that has a name (for tests and for the window's loop).
std::vector<std::string> Benannte_Werte();

// The words that names are built from where no caption of the window says
// them ("geogr. Länge", "Kulminations-Zeit"). A window keeps each in a hidden
// label named Wortquelle(word), so that a caption file can replace it.
std::vector<std::string> Eigene_Woerter();
std::string Wortquelle(const std::string& wort);

// A time-machine slot button: "jetzt" for 0 (its caption), "Zeitspeicher 3:
// Jahrtausend" for a stored instant, "Zeitspeicher 3" when it has no name;
// `wort` is the word for a slot in the captions' language.
std::string Speicherknopfname(int nummer, const std::string& beschriftung, const std::string& speichername,
                              const std::string& wort = "Zeitspeicher");

// A cell of a table of places: "Ort 2, Länge" for row 2 under the heading
// "Länge" (a heading's line-break hyphen and closing colon are not spoken:
// "Aus- wahl" reads "Auswahl", "Zeitzonen:" reads "Zeitzonen"); `ort` is
// the word for a place in the captions' language.
std::string Zellenname(int zeile, const std::string& spalte, const std::string& ort = "Ort");

// One arrow of a step control: "Tag aufwärts" for the unit "Tag" and the
// direction "aufwärts", each in the captions' language.
std::string Schrittname(const std::string& einheit, const std::string& richtung);

} // namespace kel
