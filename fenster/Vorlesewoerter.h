#pragma once
// The words a window builds screen-reader names from ("Ort", "Zeitspeicher",
// "aufwärts"), kept in hidden labels of the window so that the caption file
// replaces them like any caption: an English caption file makes "Ort 2,
// Länge" read "Place 2, Longitude".
#include <string>
#include <vector>

class QWidget;

namespace kel {

// Adds a hidden label for each word to `fenster`, named after Wortquelle.
void Vorlesewoerter_anlegen(QWidget* fenster, const std::vector<std::string>& woerter);

// The word as the caption file left it; the word itself where `fenster` has no label for it.
std::string Vorlesewort(const QWidget* fenster, const std::string& wort);

} // namespace kel
