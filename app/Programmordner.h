#pragma once
// The program folder: where the clock reads its zone file Kelvara.dat, its
// settings file Kelvara.ini and its caption file Kelvara.txt, and writes its
// settings back.
//
// 1. The working directory, when it holds Kelvara.dat: a checkout's data/,
//    or any folder a user keeps for the clock.
// 2. The working directory too, when the program is not installed, that is
//    when the installed data folder beside its binary (bin/../share/kelvara)
//    holds no Kelvara.dat: a clock started from a build folder reads and
//    writes where it was started.
// 3. Otherwise the user's configuration folder for Kelvara:
//    $XDG_CONFIG_HOME/kelvara when that variable holds an absolute path,
//    else $HOME/.config/kelvara. It is created when missing and given a copy
//    of the installed Kelvara.dat when it has none. When the folder cannot be
//    made ready (no home, no permission), the working directory after all.
//
// The copy in the configuration folder follows the installed zone file: the
// SHA-256 of what was copied is kept beside it in Kelvara.dat.sha256 (in
// sha256sum's format). A copy that still has that checksum is an unedited
// shipped file and is replaced, atomically, when the installed file differs;
// a copy the user edited, or one without a checksum from before this rule,
// is kept, and a note says so. The checksum file is read only when it is a
// plain file of a checksum line's size, and replaced, never written through
// a link; anything else of that name (a link, a FIFO, a folder, a large
// file) is the user's arrangement: it stays, the copy stays, a note says so. A folder created at this start under an
// English interface (Englische_Oberflaeche) gets the shipped English
// captions (Kelvara.en.txt) as its Kelvara.txt.
//
// An installed clock started from a desktop menu has no meaningful working
// directory and may not write beside its binary; case 3 is for it.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kel {

// What the choice depends on, read from the process by Programmumgebung_lesen.
struct Programmumgebung {
    std::filesystem::path arbeitsordner;  // working directory at start
    std::filesystem::path programmdatei;  // the running binary; empty when unknown
    std::string xdg_config_home;          // "" when unset
    std::string home;                     // "" when unset
    std::string sprache;                  // LC_ALL, else LC_MESSAGES, else LANG; "" when unset
    std::string hilfesprache;             // the same after LANGUAGE (Systemsprache); "" when unset
    unsigned benutzer = 1;                // effective user id; 0 is root
};

struct Programmordner {
    std::filesystem::path ordner;  // the program folder
    // The shipped files beside Kelvara.dat (help): the installed data folder
    // of an installed program, else the program folder.
    std::filesystem::path daten;
    bool konfigurationsordner = false;  // case 3 took effect
    // Why case 3 fell back to the working directory; "" otherwise.
    std::string fehler;
    // One line each for standard error: an edited zone file kept, a refresh
    // that failed (the old file stays).
    std::vector<std::string> hinweise;
    // Why nothing may be written ("" = saving allowed): root started the
    // clock for a configuration folder it would have to create in another
    // user's home. The files are then only read.
    std::string nur_lesen;
};

// Root (effective user 0) started with another user's HOME, as sudo -E does:
// a configuration folder created now would belong to root, and the user
// could neither save into it nor delete it. So when root would have to
// create the folder in a home that belongs to someone else, the clock
// creates nothing and only reads. An existing folder is used; what the
// program writes into it goes to the folder's owner (Datei_ersetzen).
// `ordner_besitzer`: owner of the configuration folder, none when missing;
// `home_besitzer`: owner of the home it lies in, none when unknown.
bool Nur_lesen_als_root(unsigned benutzer, std::optional<unsigned> ordner_besitzer,
                        std::optional<unsigned> home_besitzer);

// The clock's choice; sets up the configuration folder in case 3.
Programmordner Programmordner_bestimmen(const Programmumgebung& umgebung);

// The message when the configuration folder could not be made ready: why,
// and which folder the clock reads and writes instead; or, read-only, why
// nothing is saved. Empty title and text when nothing failed.
struct Ordnermeldung {
    std::string titel, text;
};
Ordnermeldung Programmordner_Meldung(const Programmordner& p);

// The same rule for a program that only reads (the almanac): nothing is
// created or copied. In case 3 the configuration folder when it holds a
// Kelvara.dat, else the installed data folder.
Programmordner Programmordner_finden(const Programmumgebung& umgebung);

// This process's working directory, binary (/proc/self/exe), HOME and
// XDG_CONFIG_HOME.
Programmumgebung Programmumgebung_lesen();

} // namespace kel
