/*
 * Tables describing the places dialog: one table gives each column's layout data with a text
 * function and change handler, the other places the heading labels above the rows. The small
 * functions below adapt the table's and the zone status's accessors to the single Spaltentext
 * signature, so the dialog calls one pointer type for every column. Both tables are function-local
 * statics, built on first call and handed out by reference.
 */
#include "fenster/Ortsspalten.h"

#include <algorithm>

namespace kel {

namespace {

// These four read from the table by row index and ignore the zone status.
std::string name(const Ortstabelle& m, const Zeilenstatus&, int i) { return m.Name(i); }
std::string laenge(const Ortstabelle& m, const Zeilenstatus&, int i) { return m.Laenge(i); }
std::string breite(const Ortstabelle& m, const Zeilenstatus&, int i) { return m.Breite(i); }
std::string offset(const Ortstabelle& m, const Zeilenstatus&, int i) { return m.Offset(i); }
// These three ignore the table and row and read the row's zone status.
std::string zonenname(const Ortstabelle&, const Zeilenstatus& s, int) { return s.zonenname; }
std::string sommer(const Ortstabelle&, const Zeilenstatus& s, int) { return s.sommerdatum; }
std::string winter(const Ortstabelle&, const Zeilenstatus& s, int) { return s.winterdatum; }

constexpr Qt::Alignment LINKS = Qt::AlignLeft, MITTE = Qt::AlignHCenter, RECHTS = Qt::AlignRight;
using A = Spaltenart;

} // namespace

// Entries must stay in the order of enum Spalte, since the dialog indexes this vector by those
// names.
const std::vector<Ortsspalte>& Ortsspalten() {
    // stamm, art, breite, ausrichtung, gitter, abstand, dehnung, kopf, vorlesewort, text, aendern
    static const std::vector<Ortsspalte> t{
        {"Option1", A::Wahl, 0, Qt::AlignCenter, 0, 0, 0, 0, nullptr, nullptr, nullptr},
        {"Ortsname", A::Name, 2400, LINKS, 1, 0, 0, 1, nullptr, name, &Ortstabelle::Ortsname_Change},
        {"Ortslänge", A::Eingabe, 1620, LINKS, 2, 0, 1, 3, nullptr, laenge, &Ortstabelle::Ortslaenge_Change},
        {"Laengenseite", A::Seite, 0, LINKS, 2, 45, 0, -1, "Seite der Länge", nullptr, nullptr},
        {"Laengenzweifel", A::Zweifel, 0, LINKS, 2, 45, 0, -1, nullptr, nullptr, nullptr},
        {"Ortsbreite", A::Eingabe, 1620, LINKS, 3, 0, 0, 4, nullptr, breite, &Ortstabelle::Ortsbreite_Change},
        {"Zeitzonenname", A::Status, 1200, LINKS, 4, 0, 1, -1, "Zeitzonenname", zonenname, nullptr},
        {"Pointer", A::Nummer, 0, RECHTS, 4, 0, 0, -1, "Zeitzonennummer", nullptr, nullptr},
        {"Zonenwahl", A::Zonenwahl, 0, LINKS, 4, 45, 0, -1, "Zeitzone nach Name", nullptr, nullptr},
        {"Zeitoffset", A::Status, 720, MITTE, 5, 0, 0, 6, nullptr, offset, nullptr},
        {"Sommerdatum", A::Status, 1800, MITTE, 6, 0, 0, 8, nullptr, sommer, nullptr},
        {"Winterdatum", A::Status, 1800, MITTE, 7, 0, 0, 9, nullptr, winter, nullptr},
    };
    return t;
}

// The highest grid column plus one: Winterdatum sits in grid column 7, so this gives 8; columns
// sharing a grid column, such as 2, count once.
int Gitterspalten() {
    int n = 0;
    for (const Ortsspalte& s : Ortsspalten()) n = std::max(n, s.gitter + 1);
    return n;
}

// A column's kopf matches a nummer here: Ortslänge's 3 is "Länge". "geogr. Koordinaten" spans
// heading row 0 over grid columns 2 and 3, above Länge and Breite in row 1.
const std::vector<Ortskopf>& Ortskoepfe() {
    static const std::vector<Ortskopf> t{
        {0, "Aus- wahl", 0, 0, 2, 1, ""},
        {1, "Ortsbezeichnung", 0, 1, 2, 1, ""},
        {2, "geogr. Koordinaten", 0, 2, 1, 2, ""},
        // The sign convention, said where the longitude is typed.
        {3, "Länge", 1, 2, 1, 1, "Laengenhinweis"},
        {4, "Breite", 1, 3, 1, 1, ""},
        {5, "Zeitzonen:", 0, 4, 2, 1, "Zeitzonenanzahl"},
        {6, "gegen UTC", 0, 5, 2, 1, ""},
        {7, "Umschaltzeitpunkt auf", 0, 6, 1, 2, ""},
        {8, "Sommerzeit", 1, 6, 1, 1, ""},
        {9, "Winterzeit", 1, 7, 1, 1, ""},
    };
    return t;
}

} // namespace kel
