#include "fenster/Zeitspeicherformular.h"

#include <deque>
#include <string>

namespace kel {

const std::array<const char*, 10> ZAHLFELDWOERTER = {"Tag",    "Monat",   "Jahr",      "Stunde",   "Minute",
                                                     "Sekunde", "Mondtag", "Mondmonat", "Mondjahr", "Zeitspeichernummer"};

namespace {

using A = Steuerart;

// The names of the control arrays, kept for the table's lifetime.
const char* name(const char* stamm, int i) {
    static std::deque<std::string> namen; // a deque keeps its strings in place
    namen.push_back(std::string(stamm) + "(" + std::to_string(i) + ")");
    return namen.back().c_str();
}

// Number field Daten(i) with its arrow pair UpDown1(i) at its right.
void zahlfeld(std::vector<Steuerelement>& t, int i, const char* eltern, int l, int o, int b) {
    t.push_back({name("Daten", i), A::Eingabe, "", eltern, l, o, b, 300});
    t.push_back({name("UpDown1", i), A::Pfeile, "", eltern, l + b, o, 225, 300});
}

// The caption Bezeichnung(i) above a number field.
void beschriftung(std::vector<Steuerelement>& t, int i, const char* text, const char* eltern, int l, int o, int b) {
    t.push_back({name("Bezeichnung", i), A::Text, text, eltern, l, o, b, 225});
}

std::vector<Steuerelement> aufstellen() {
    std::vector<Steuerelement> t;
    t.reserve(60);

    // Number and name.
    t.push_back({"Frame(2)", A::Rahmen, "Zeitspeichernummer und Bezeichnung", "", 0, 0, 4320, 855});
    zahlfeld(t, 9, "Frame(2)", 105, 255, 405);
    t.push_back({"Zeitspeichername", A::Eingabe, "", "Frame(2)", 840, 255, 3375, 300});
    t.push_back({"Namenshinweis", A::Text, "Nicht speicherbares Zeichen entfernt", "Frame(2)", 840, 570, 3375, 225});

    // Calendar kind.
    t.push_back({"Frame(3)", A::Rahmen, "Kalendertyp", "", 0, 840, 1590, 1065});
    const char* const arten[] = {"Julianisch", "Gregorianisch", "Automatisch"};
    for (int i = 0; i < 3; ++i)
        t.push_back({name("Kalendertyp", i), A::Option, arten[i], "Frame(3)", 75, 255 + 255 * i, 1470, 240});

    // Julian day and weekday.
    t.push_back({"Frame(1)", A::Rahmen, "Julianisches Datum", "", 1680, 840, 1905, 1065});
    t.push_back({"Julianisches_Datum", A::Eingabe, "", "Frame(1)", 105, 255, 1695, 300});
    t.push_back({"Prüfergebnis", A::Kasten, "", "Frame(1)", 105, 660, 1695, 300});

    // Lunar date: free inputs that only name the month.
    t.push_back({"Frame(4)", A::Rahmen, "Monddatum", "", 0, 1890, 3585, 1170});
    beschriftung(t, 11, "Tag", "Frame(4)", 105, 330, 540);
    zahlfeld(t, 6, "Frame(4)", 105, 570, 315);
    t.push_back({"Mondmonatsname", A::Kasten, "Addaru arku", "Frame(4)", 675, 570, 1035, 300});
    beschriftung(t, 10, "Mondmonat", "Frame(4)", 1740, 330, 900);
    zahlfeld(t, 7, "Frame(4)", 1740, 570, 315);
    beschriftung(t, 9, "Mondjahr", "Frame(4)", 2670, 330, 855);
    zahlfeld(t, 8, "Frame(4)", 2670, 570, 630);

    // Calendar date and universal time; the year's caption is set from the
    // two hidden sources, so that the caption file can replace them.
    t.push_back({"Frame(0)", A::Rahmen, "Kalenderdatum und Uhrzeit in UTC", "", 0, 3045, 4320, 1170});
    const struct {
        const char* text;
        int links, breite;
    } datum[] = {{"Tag", 105, 315}, {"Monat", 735, 315}, {"", 1365, 630},
                 {"Std", 2385, 315}, {"Min", 3015, 315}, {"Sek", 3645, 315}};
    for (int i = 0; i < 6; ++i) {
        beschriftung(t, i, datum[i].text, "Frame(0)", datum[i].links, 330, datum[i].breite + 225);
        zahlfeld(t, i, "Frame(0)", datum[i].links, 570, datum[i].breite);
    }
    t.push_back({"Label(0)", A::Quelle, "Jahr", "Frame(0)", 0, 0, 0, 0});
    t.push_back({"Label(1)", A::Quelle, "Schaltjahr", "Frame(0)", 0, 0, 0, 0});

    // The buttons. None is a default button: Return belongs to the fields.
    t.push_back({"Hilfe", A::Knopf, "Hilfe", "", 3675, 945, 645, 645});
    t.push_back({"zurück", A::Knopf, "", "", 3675, 1680, 645, 645});
    t.push_back({"jetzt", A::Knopf, "jetzt", "", 3675, 2415, 645, 645});
    return t;
}

} // namespace

const std::vector<Steuerelement>& Zeitspeicherformular() {
    static const std::vector<Steuerelement> t = aufstellen();
    return t;
}

} // namespace kel
