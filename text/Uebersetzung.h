#pragma once
// The program's own texts in the user's language. The core writes them in
// German, its source language, and looks each one up here by a context and
// the German text: Uebersetzt("Almanach", "unbekannte Option: %1"). Each
// program sets the translator once at start (from Qt's translation files);
// without one every text stays German, as the tests and the German default
// expect. The translation tools find the texts by the call's name.
//
// A text with inserted values is translated as a whole, with %1 to %9 for
// the values, and filled in afterwards by Einsetzen.
#include <initializer_list>
#include <string>

namespace kel {

// Context and German text in, the translation out, both UTF-8; returns the
// German text when it knows no translation.
using Uebersetzer = std::string (*)(const char* kontext, const char* text);

// Sets the translator for the whole process; nullptr restores German.
void Uebersetzer_setzen(Uebersetzer uebersetzer);

std::string Uebersetzt(const char* kontext, const char* text);

// `muster` with each %1 ... %9 replaced by the value of that number (the
// first value is %1); "%%" is one "%", any other "%" stays.
std::string Einsetzen(const std::string& muster, std::initializer_list<std::string> werte);

} // namespace kel
