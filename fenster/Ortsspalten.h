#pragma once
// The places dialog as tables: its headings and the columns of its ten rows.
// One column row says how the dialog builds the column's control in every
// row (name stem, kind, least width, alignment, grid column), what it shows
// there and what a screen reader calls it. A new column is one row here.
#include <QtGlobal>
#include <string>
#include <vector>

#include "places/Ortstabelle.h"
#include "places/Ortszeilen.h"

namespace kel {

enum class Spaltenart {
    Wahl,      // the option button choosing the row
    Name,      // the place name, through the name check
    Eingabe,   // a coordinate as typed
    Status,    // a sunken panel showing a computed text
    Seite,     // the side of Greenwich, in the caption file's word
    Zweifel,   // the hint about the longitude against the zone; hidden while none
    Nummer,    // the zone number box
    Zonenwahl, // the zone chosen by its name, with a filter line
};

// What a column shows in row i: from the table (typed, applied) or the row's zone status.
using Spaltentext = std::string (*)(const Ortstabelle& m, const Zeilenstatus& s, int i);
// A typed column's change handler in the table.
using Spaltenaenderung = void (Ortstabelle::*)(int i, const std::string& text);

struct Ortsspalte {
    const char* stamm;         // object name stem: row i's control is "stamm(i)"
    Spaltenart art;
    int breite;                // least width in twips; 0 for the control's own
    Qt::Alignment ausrichtung; // the text's (the option button's: in its cell)
    int gitter;                // grid column; controls sharing one stand side by side
    int abstand;               // twips before it beside another control of its cell
    int dehnung;               // its share of room left in its cell
    int kopf;                  // the heading Label(kopf) that names it for a screen reader; -1: none
    const char* vorlesewort;   // without a heading, the word that names it; nullptr: not named
    Spaltentext text;          // nullptr: the dialog shows it itself
    Spaltenaenderung aendern;  // typed columns: the table's handler
};

// The columns in the order the controls are made (the tab order of a row).
// The names index the columns the dialog reaches by their own accessor; a
// column added after them needs no name.
enum Spalte { WAHL, NAME, LAENGE, SEITE, ZWEIFEL, BREITE, ZONENNAME, POINTER, ZONENWAHL, OFFSET, SOMMER, WINTER };
const std::vector<Ortsspalte>& Ortsspalten();
// The grid columns the rows take.
int Gitterspalten();

// A heading above the rows: Label(nummer), at grid row and column with its
// span. `begleiter` names a control that stands beside it ("" for none).
struct Ortskopf {
    int nummer;
    const char* text;
    int reihe, spalte, zeilen, spalten;
    const char* begleiter;
};
const std::vector<Ortskopf>& Ortskoepfe();

// The rows start below the two heading rows.
inline constexpr int ERSTE_ZEILE = 2;

} // namespace kel
