/*
 * Builds the names a screen reader speaks for the main window's value labels out of the captions
 * the window shows now. A table, built once on first use, gives each value label a list of parts:
 * a control whose caption is fetched, or a word of its own that is read from its hidden source
 * label and falls back to the built-in text. Wertname joins the parts with single spaces after
 * dropping access-key ampersands and trailing colons. The other functions list the table's keys
 * and own words, or compose names for slot buttons, place-table cells and step arrows.
 */
#include "app/Vorlesenamen.h"

#include <algorithm>
#include <map>

namespace kel {

namespace {

// A part of a name: a control whose caption is read (plain), or a text of
// its own where no caption says it alone ("Kulminations-Höhe" of the label
// "Kulminations-Höhe und -Zeit").
struct Teil {
    const char* text;
    // True when `text` is the word itself rather than a control name; such a part never drops out,
    // since the built-in word stands in when the window has no source label.
    bool eigen = false;
};

using Teile = std::vector<Teil>;

// The rise, set, culmination and coordinate entries come from the two loops below, so sun and moon
// share one layout and differ only in their control names.
const std::map<std::string, Teile>& Namenstabelle() {
    static const std::map<std::string, Teile> t = [] {
        std::map<std::string, Teile> m{
            {"Ortsbezeichnung", {{"Frame(11)"}}},
            {"Länge", {{"geogr. Länge", true}}},
            {"Breite", {{"geogr. Breite", true}}},
            {"Ortszeit", {{"Ortszeit", true}}},
            {"lok_St", {{"Frame(14)"}}},
            {"UTC", {{"Frame(21)"}}},
            {"Julianisches_Datum", {{"Frame(22)"}}},
            {"Monddatum", {{"Frame(23)"}}},
            {"Osterdatum", {{"Frame(24)"}}},
            {"Speichername", {{"Frame(25)"}, {"Name des Zeitspeichers", true}}},
            {"Frühling", {{"Label(19)"}}},
            {"Sommer", {{"Label(20)"}}},
            {"Herbst", {{"Label(21)"}}},
            {"Winter", {{"Label(22)"}}},
            {"erstes_Viertel", {{"Label(23)"}}},
            {"Vollmond", {{"Label(24)"}}},
            {"letztes_Viertel", {{"Label(25)"}}},
            {"Neumond", {{"Label(26)"}}},
            {"Sonne_Zeitgleichung", {{"Frame(30)"}, {"Frame(38)"}}},
            {"SoFi", {{"Frame(30)"}, {"Frame(39)"}}},
            {"Phase", {{"Frame(40)"}, {"Phase", true}}},
            {"MoFi", {{"Frame(40)"}, {"Frame(49)"}}},
        };
        // The rise, set and culmination of sun and moon, under their frame's caption.
        const struct {
            const char* rahmen;
            // Index of the first of four consecutive labels for rise, set, elevation and azimuth:
            // 0 gives Label(0)..Label(3) for the sun, 5 gives Label(5)..Label(8) for the moon.
            int label;
            const char *auf, *unter, *hoehe, *richtung, *kulm_hoehe, *kulm_zeit;
        } lokal[] = {
            {"Frame(15)", 0, "SA", "SU", "SonnenElevation", "SonnenAzimut", "SonnenHöhe", "SK"},
            {"Frame(16)", 5, "MA", "MU", "MondElevation", "MondAzimut", "MondHöhe", "MK"},
        };
        static const char* const label[] = {"Label(0)", "Label(1)", "Label(2)", "Label(3)", "Label(4)",
                                            "Label(5)", "Label(6)", "Label(7)", "Label(8)", "Label(9)"};
        for (const auto& l : lokal) {
            // For the moon this yields MA → Frame(16) Label(5), MU → Label(6), MondElevation →
            // Label(7) and MondAzimut → Label(8), each after the frame's caption.
            m[l.auf] = {{l.rahmen}, {label[l.label + 0]}};
            m[l.unter] = {{l.rahmen}, {label[l.label + 1]}};
            m[l.hoehe] = {{l.rahmen}, {label[l.label + 2]}};
            m[l.richtung] = {{l.rahmen}, {label[l.label + 3]}};
            m[l.kulm_hoehe] = {{l.rahmen}, {"Kulminations-Höhe", true}};
            m[l.kulm_zeit] = {{l.rahmen}, {"Kulminations-Zeit", true}};
        }
        // The six coordinates of sun and moon, under the quarter's caption.
        const struct {
            const char* rahmen;
            const char* felder[6];
            // Paired with `felder` by index: the i-th field is named after the i-th frame, so both
            // arrays must keep the same order.
            const char* rahmen_der_felder[6];
        } koerper[] = {
            {"Frame(30)",
             {"EklSonnenLänge", "EklSonnenBreite", "Sonne_Abstand", "ÄqSonnenLänge", "ÄqSonnenBreite",
              "SonnenGeschwindigkeit"},
             {"Frame(31)", "Frame(32)", "Frame(33)", "Frame(34)", "Frame(35)", "Frame(36)"}},
            {"Frame(40)",
             {"EklMondLänge", "EklMondBreite", "Mond_Abstand", "ÄqMondLänge", "ÄqMondBreite",
              "MondGeschwindigkeit"},
             {"Frame(41)", "Frame(42)", "Frame(43)", "Frame(44)", "Frame(45)", "Frame(46)"}},
        };
        for (const auto& k : koerper)
            for (int i = 0; i < 6; ++i) m[k.felder[i]] = {{k.rahmen}, {k.rahmen_der_felder[i]}};
        return m;
    }();
    return t;
}

// The quarters' captions name the body first: "Sonne (geozentrisch)" reads
// as "Sonne" in front of a field.
std::string Koerpername(const std::string& titel) {
    // With no " (" the whole title is returned; otherwise only the part before it, so "Sonne
    // (geozentrisch)" gives "Sonne".
    const auto klammer = titel.find(" (");
    return klammer == std::string::npos ? titel : titel.substr(0, klammer);
}

// "Frühling:" reads as "Frühling"; an access key's "&" is not spoken.
std::string gesprochen(std::string text) {
    std::string ohne;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An "&" followed by a character is skipped and that character kept, so "&Tag" gives "Tag"
        // and "&&" gives "&"; an "&" at the very end stays.
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        ohne += text[i];
    }
    while (!ohne.empty() && (ohne.back() == ':' || ohne.back() == ' ')) ohne.pop_back();
    return ohne;
}

} // namespace

std::optional<std::string> Wertname(const std::string& wert, const Beschriftung_von& beschriftung) {
    const auto& tabelle = Namenstabelle();
    const auto it = tabelle.find(wert);
    // Only unknown names give nothing; a known name whose parts all drop out gives an empty
    // string.
    if (it == tabelle.end()) return std::nullopt;
    std::string name;
    for (const Teil& t : it->second) {
        std::string stueck = t.text;
        if (t.eigen) {
            // The hidden source label wins, so a caption file's replacement of the word reaches
            // the name.
            stueck = beschriftung(Wortquelle(t.text)).value_or(stueck);
        } else {
            const std::optional<std::string> b = beschriftung(t.text);
            // A control the window lacks adds nothing; the name is built from the remaining parts.
            if (!b) continue;
            stueck = (stueck == "Frame(30)" || stueck == "Frame(40)") ? Koerpername(*b) : *b;
        }
        stueck = gesprochen(stueck);
        // Parts that strip to nothing are skipped, so the name never holds double or leading
        // spaces.
        if (stueck.empty()) continue;
        if (!name.empty()) name += ' ';
        name += stueck;
    }
    return name;
}

std::vector<std::string> Benannte_Werte() {
    std::vector<std::string> namen;
    // The map's key order gives the names sorted byte-wise, each once.
    for (const auto& [wert, teile] : Namenstabelle()) namen.push_back(wert);
    return namen;
}

std::vector<std::string> Eigene_Woerter() {
    std::vector<std::string> woerter;
    for (const auto& [wert, teile] : Namenstabelle())
        for (const Teil& t : teile)
            if (t.eigen && std::find(woerter.begin(), woerter.end(), t.text) == woerter.end())
                woerter.push_back(t.text);
    return woerter;
}

std::string Wortquelle(const std::string& wort) { return "Vorlesewort:" + wort; }

std::string Speicherknopfname(int nummer, const std::string& beschriftung, const std::string& speichername,
                              const std::string& wort) {
    // Slot 0 speaks its caption; stored slots ignore the caption: slot 3 named "Jahrtausend" gives
    // "Zeitspeicher 3: Jahrtausend".
    if (nummer == 0) return gesprochen(beschriftung);
    std::string name = wort + " " + std::to_string(nummer);
    if (!speichername.empty()) name += ": " + speichername;
    return name;
}

std::string Zellenname(int zeile, const std::string& spalte, const std::string& ort) {
    std::string text = gesprochen(spalte);
    // Removes every "- " pair after the colon is stripped: row 2 under "Aus- wahl:" gives "Ort 2,
    // Auswahl".
    for (std::size_t p; (p = text.find("- ")) != std::string::npos;) text.erase(p, 2);
    return ort + " " + std::to_string(zeile) + ", " + text;
}

std::string Schrittname(const std::string& einheit, const std::string& richtung) {
    // Only the unit is stripped of "&" and colons; the direction is used as given.
    return gesprochen(einheit) + " " + richtung;
}

} // namespace kel
