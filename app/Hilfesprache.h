#pragma once
// The language of the help pages. German is the pages' own language; English
// pages lie beside them in hilfe/en and are shown under an English interface. LANGUAGE and LC_MESSAGES force a language, as they
// do for every program that reads them the way gettext does.
#include <string>
#include <vector>

namespace kel {

// The system language as gettext reads it: the first of LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG that is set and not empty; of LANGUAGE, a list such
// as "en_GB:de", its first entry, and LANGUAGE only where the locale the
// others give is set and not C. "" when none is set.
std::string Systemsprache(const char* language, const char* lc_all, const char* lc_messages, const char* lang);

// Whether the interface is English: the system language is set, is not the
// C locale ("C", "POSIX", "C.UTF-8", ...) and is not German ("de…"). German
// is the program's own language and stays for everything else.
bool Englische_Oberflaeche(const std::string& systemsprache);

// The help folders below a program folder, in the order they are searched:
// for an English interface the English pages first, then the German ones
// for a page that has no English version; otherwise the German pages alone.
std::vector<std::string> Hilfeordner(const std::string& systemsprache);

// The translation of the program's own texts for an English interface:
// kelvara_en.qm in uebersetzungen/ of each folder, in this order: the shipped
// data (installed, or the program folder), then the program's own folder (a
// build folder). Empty for a German interface.
std::vector<std::string> Uebersetzungsdateien(const std::string& systemsprache, const std::vector<std::string>& ordner);

} // namespace kel
