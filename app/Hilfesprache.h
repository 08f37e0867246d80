#pragma once
// The language of the help pages. German is the pages' own language; English
// pages lie beside them in hilfe/en and are shown to a user whose system
// language is not German. LANGUAGE and LC_MESSAGES force a language, as they
// do for every program that reads them the way gettext does.
#include <string>
#include <vector>

namespace kel {

// The system language as gettext reads it: the first of LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG that is set and not empty; of LANGUAGE, a list such
// as "en_GB:de", its first entry. "" when none is set.
std::string Systemsprache(const char* language, const char* lc_all, const char* lc_messages, const char* lang);

// Whether the interface speaks English: the system language is set, is not
// the "C" or "POSIX" locale (with or without a code set, "C.UTF-8") and does
// not begin with "de". German is the default.
bool Englische_Oberflaeche(const std::string& systemsprache);

// The help folders below a program folder, in the order they are searched:
// for any language but German ("de…") the English pages first, then the
// German ones for a page that has no English version; for German the German
// pages alone.
std::vector<std::string> Hilfeordner(const std::string& systemsprache);

} // namespace kel
