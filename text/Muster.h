#pragma once
// Text patterns: how numbers, dates and times of day become text.
//
// Number patterns: "0" a digit always written, "#" a digit written only when
// the number has one there, "." the locale's decimal separator, "\x" a literal
// x, an unescaped "E"/"e" followed by a sign or digit an exponent, anything
// else literal. Rounding is half away from zero; a negative number gets "-".
//
// Date patterns apply to a day number counted from 30 December 1899 (day 1 is
// a Sunday): "ddd"/"dddd" weekday names, "d" day of month, "MMM" month name,
// "hh" "mm" "ss" time of day, rounded to the second; anything else literal.
#include <array>
#include <string>
#include <string_view>

namespace kel {

// The few locale facts the program's texts need. The program fills it from
// the system locale; tests use the fixed German and English values.
struct Gebietsschema {
    std::string dezimal = ",";                  // decimal separator
    std::array<std::string, 7> tag_kurz{};      // Sunday first
    std::array<std::string, 7> tag_lang{};      // Sunday first
    std::array<std::string, 12> monat_kurz{};   // January first
    // The interface speaks English (Englische_Oberflaeche): the value words
    // shown become English; the German words stay those the program
    // computes with and stores.
    bool englische_oberflaeche = false;

    static Gebietsschema deutsch();
    static Gebietsschema englisch(); // the "C" locale
    bool dezimalpunkt() const { return dezimal == "."; }
};

// The locale facts under the interface language: an English interface gets
// the English weekday and month names where the locale has German ones (a
// German desktop with LANGUAGE=en), and the flag. The decimal separator stays
// the locale's, and so do the names of any other locale.
Gebietsschema Oberflaechengebiet(Gebietsschema g, bool englisch);

std::string Format_Zahl(double wert, std::string_view muster, const Gebietsschema& g);
// A day number beyond 1e11 days either way is taken at that bound, one that
// is not a number as day 0.
std::string Format_Datum(double tagnummer, std::string_view muster, const Gebietsschema& g);

// Day number from 30 December 1899 of a proleptic Gregorian date.
double Tagnummer(int jahr, int monat, int tag);

// How the system writes a number as text: at most 15 (double) or 7 (single)
// significant digits, no trailing zeros, an exponent "E+15" or "E-05" outside
// the plain range, the locale's decimal separator. Zero is "0", also -0.
std::string Gebietszahl_Text(double wert, const Gebietsschema& g);
std::string Gebietszahl_Text_einfach(float wert, const Gebietsschema& g);

// Locale text to number, as the system reads a number typed by the user:
// optional sign, digits with the locale's decimal separator, optional
// exponent, blanks around ignored. Anything else yields 0 and `ok` false.
double Gebietszahl_Wert(std::string_view text, const Gebietsschema& g, bool* ok = nullptr);

} // namespace kel
