#pragma once
// The caption file Kelvara.txt: lines "old=new" that replace the captions of
// windows and controls, for instance with a translation. A line starting with
// "*" is a comment; a line without "=" is ignored. The old caption is the text
// before the first "=", matched exactly (case, blanks and the "&" of an access
// key count), the new one everything after it.
#include <filesystem>
#include <string>
#include <vector>

namespace kel {

inline constexpr const char* BESCHRIFTUNGSDATEI = "Kelvara.txt";

struct Beschriftungszeile {
    std::string alt;
    std::string neu;
    bool operator==(const Beschriftungszeile&) const = default;
};

// The replacements of `ordner`/Kelvara.txt in file order. A missing or
// unreadable file gives none, without a message.
std::vector<Beschriftungszeile> Beschriftungsdatei_lesen(const std::filesystem::path& ordner);

// The replacements of one line each, comments and lines without "=" left out.
std::vector<Beschriftungszeile> Beschriftungszeilen(const std::vector<std::string>& zeilen);

// Runs the lines in order over one caption: every line whose old caption
// equals the caption as it stands at that moment replaces it, so "A=B" and
// then "B=C" turn A into C. An empty old caption matches an empty caption.
std::string Beschriftung_ersetzen(const std::vector<Beschriftungszeile>& zeilen, std::string beschriftung);

// The same for a list of captions; true when any of them changed.
bool Beschriftungen_ersetzen(const std::vector<Beschriftungszeile>& zeilen, std::vector<std::string>& beschriftungen);

} // namespace kel
