/*
 * Builds the main window's control table once and hands out the same table on every later call.
 * aufstellen appends each parent frame before the controls inside it, and gives every position in
 * twips relative to that parent. The sun and moon columns, the time machine's step boxes and the
 * season and phase rows are laid out by loops over small static tables, so a change to one row's
 * layout applies to its siblings.
 */
#include "app/Steuerelemente.h"

#include <string>

namespace kel {

namespace {

using A = Steuerart;

// A small frame holding one value label, as most fields of the window are.
void feldrahmen(std::vector<Steuerelement>& t, const char* rahmen, const char* titel, const char* eltern,
                const char* wert, int l, int o, int b, int h = 540) {
    // With the default height of 540, the value label sits 90 twips in and 255 down, with a width
    // of b − 150. For example, b = 2430 gives a label 2280 wide that ends at 2370, 60 short of the
    // frame's right edge.
    t.push_back({rahmen, A::Rahmen, titel, eltern, l, o, b, h});
    // The value label's parent is the frame pushed just before it, so the order of these two
    // pushes must stay.
    t.push_back({wert, A::Wert, "", rahmen, 90, 255, b - 150, 225});
}

std::vector<Steuerelement> aufstellen() {
    std::vector<Steuerelement> t;
    // The reserve only avoids regrowth while pushing; the table's contents do not depend on it.
    t.reserve(200);

    // The place.
    t.push_back({"Frame(10)", A::Rahmen, "Ort", "", 0, 0, 5160, 3270});
    feldrahmen(t, "Frame(11)", "Ortsbezeichnung", "Frame(10)", "Ortsbezeichnung", 105, 315, 2430);
    // This frame holds two value labels side by side, so it is built by hand rather than with
    // feldrahmen.
    t.push_back({"Frame(12)", A::Rahmen, "geogr. Länge und Breite", "Frame(10)", 2625, 315, 2430, 540});
    t.push_back({"Länge", A::Wert, "", "Frame(12)", 90, 255, 1140, 225});
    t.push_back({"Breite", A::Wert, "", "Frame(12)", 1230, 255, 1140, 225});
    feldrahmen(t, "Frame(13)", "", "Frame(10)", "Ortszeit", 105, 840, 3165);
    feldrahmen(t, "Frame(14)", "lokale Sternzeit", "Frame(10)", "lok_St", 3360, 840, 1695);
    // In this layout, label is the first index into label_namen for the five captions of one body.
    // The sun takes Label(0) to Label(4), and the moon takes Label(5) to Label(9).
    struct Lokal {
        const char* rahmen; const char* titel; int links; int label;
        const char *auf, *unter, *hoehe, *richtung, *kulm_hoehe, *kulm_zeit;
    };
    static const Lokal lokal[] = {
        {"Frame(15)", "lokale Sonnendaten", 105, 0, "SA", "SU", "SonnenElevation", "SonnenAzimut", "SonnenHöhe",
         "SK"},
        {"Frame(16)", "lokale Monddaten", 2625, 5, "MA", "MU", "MondElevation", "MondAzimut", "MondHöhe", "MK"},
    };
    static const char* const label_namen[] = {"Label(0)", "Label(1)", "Label(2)", "Label(3)", "Label(4)",
                                              "Label(5)", "Label(6)", "Label(7)", "Label(8)", "Label(9)"};
    for (const Lokal& k : lokal) {
        const char* r = k.rahmen;
        // Each body frame starts 1365 down and is 1800 high, so it ends at 3165, inside
        // Frame(10)'s 3270.
        t.push_back({r, A::Rahmen, k.titel, "Frame(10)", k.links, 1365, 2430, 1800});
        t.push_back({label_namen[k.label + 0], A::Text, "Aufgang", r, 90, 240, 1110, 225});
        t.push_back({k.auf, A::Wert, "", r, 90, 465, 1110, 225});
        t.push_back({label_namen[k.label + 1], A::Text, "Untergang", r, 1230, 240, 1110, 225});
        t.push_back({k.unter, A::Wert, "", r, 1230, 465, 1110, 225});
        t.push_back({label_namen[k.label + 2], A::Text, "akt. Höhe", r, 90, 780, 1110, 225});
        t.push_back({k.hoehe, A::Wert, "", r, 90, 1005, 1110, 225});
        t.push_back({label_namen[k.label + 3], A::Text, "akt. Richtung", r, 1230, 780, 1110, 225});
        t.push_back({k.richtung, A::Wert, "", r, 1230, 1005, 1110, 225});
        t.push_back({label_namen[k.label + 4], A::Text, "Kulminations-Höhe und -Zeit", r, 90, 1320, 2250, 225});
        t.push_back({k.kulm_hoehe, A::Wert, "", r, 90, 1545, 1110, 225});
        t.push_back({k.kulm_zeit, A::Wert, "", r, 1230, 1545, 1110, 225});
    }

    // Universal time and the time machine.
    t.push_back({"Frame(20)", A::Rahmen, "", "", 5250, 0, 5160, 3270});
    feldrahmen(t, "Frame(21)", "UTC", "Frame(20)", "UTC", 105, 315, 3165);
    feldrahmen(t, "Frame(22)", "Julianisches Datum", "Frame(20)", "Julianisches_Datum", 3360, 315, 1695);
    feldrahmen(t, "Frame(23)", "Monddatum", "Frame(20)", "Monddatum", 105, 840, 3165);
    feldrahmen(t, "Frame(24)", "Osterdatum", "Frame(20)", "Osterdatum", 3360, 840, 1695);
    t.push_back({"Label(27)", A::Quelle, "Universalzeit Gregorianisch", "Frame(20)", 105, 3000, 2400, 225});
    t.push_back({"Label(28)", A::Quelle, "Universalzeit Julianisch", "Frame(20)", 2600, 3000, 2400, 225});

    t.push_back({"Frame(25)", A::Rahmen, "Zeitmaschine", "Frame(20)", 105, 1365, 4950, 1800});
    // Label(18) and Speichername share the same rectangle.
    t.push_back({"Label(18)", A::Text, "", "Frame(25)", 105, 315, 1485, 225});
    t.push_back({"Speichername", A::Wert, "", "Frame(25)", 105, 315, 1485, 225});
    t.push_back({"Zeitspeicher_ändern", A::Knopf, "Zeitspeicher ändern", "Frame(25)", 2940, 210, 1800, 330});
    t.push_back({"Option1(0)", A::Option, "jetzt", "Frame(25)", 210, 630, 645, 240});
    static const char* const optionen[] = {"Option1(1)", "Option1(2)", "Option1(3)", "Option1(4)", "Option1(5)",
                                           "Option1(6)", "Option1(7)", "Option1(8)", "Option1(9)"};
    static const char* const ziffern[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
    // Option i sits at 945 + 420(i − 1). For example, i = 9 gives 4305, which ends at 4740, inside
    // Frame(25)'s 4950.
    for (int i = 1; i <= 9; ++i)
        t.push_back({optionen[i - 1], A::Option, ziffern[i - 1], "Frame(25)", 945 + 420 * (i - 1), 630, 435, 240});
    struct Schritt {
        const char* behaelter; const char* pfeile; const char* label; const char* text; int l, o, b;
    };
    static const Schritt schritte[] = {
        {"Frame2(5)", "Zeitveränderung(5)", "Label(16)", "Jahr", 105, 945, 750},
        {"Frame2(4)", "Zeitveränderung(4)", "Label(15)", "Mon", 840, 945, 750},
        {"Frame2(3)", "Zeitveränderung(3)", "Label(14)", "Tag", 1575, 945, 750},
        {"Frame2(2)", "Zeitveränderung(2)", "Label(11)", "Std", 2520, 945, 750},
        {"Frame2(1)", "Zeitveränderung(1)", "Label(13)", "Min", 3255, 945, 750},
        {"Frame2(0)", "Zeitveränderung(0)", "Label(12)", "Sek", 3990, 945, 750},
        {"Frame2(7)", "Zeitveränderung(7)", "Label(17)", "mittl. Mond: 29,53059 d", 105, 1365, 2220},
        {"Frame2(6)", "Zeitveränderung(6)", "Label(10)", "Sterntag: 23h 56m 4,091s", 2520, 1365, 2220},
    };
    for (const Schritt& s : schritte) {
        // Each step box is b wide and 330 high.
        t.push_back({s.behaelter, A::Behaelter, "", "Frame(25)", s.l, s.o, s.b, 330});
        // The caption fills the left b − 255, and the arrows take the rightmost 240. For b = 750,
        // the caption is 495 wide and the arrows run from 510 to 750.
        t.push_back({s.label, A::Text, s.text, s.behaelter, 0, 45, s.b - 255, 240});
        t.push_back({s.pfeile, A::Pfeile, "", s.behaelter, s.b - 240, 0, 240, 330});
    }

    // Sun and moon share one grid of small frames.
    static const int spalte[] = {105, 1785, 3465};
    struct Koerper {
        const char* rahmen; const char* titel; int links; int basis;
        const char *ekl_l, *ekl_b, *abstand, *aeq_l, *aeq_b, *geschw;
    };
    static const Koerper koerper[] = {
        {"Frame(30)", "Sonne (geozentrisch)", 0, 30, "EklSonnenLänge", "EklSonnenBreite", "Sonne_Abstand",
         "ÄqSonnenLänge", "ÄqSonnenBreite", "SonnenGeschwindigkeit"},
        {"Frame(40)", "Mond (geozentrisch)", 5250, 40, "EklMondLänge", "EklMondBreite", "Mond_Abstand",
         "ÄqMondLänge", "ÄqMondBreite", "MondGeschwindigkeit"},
    };
    // Row k holds body k's sub-frame names. The loop below passes only the first six to
    // feldrahmen; the last three are pushed after it with their own layouts.
    static const char* const unterrahmen[2][9] = {
        {"Frame(31)", "Frame(32)", "Frame(33)", "Frame(34)", "Frame(35)", "Frame(36)", "Frame(37)", "Frame(38)",
         "Frame(39)"},
        {"Frame(41)", "Frame(42)", "Frame(43)", "Frame(44)", "Frame(45)", "Frame(46)", "Frame(47)", "Frame(48)",
         "Frame(49)"},
    };
    for (int k = 0; k < 2; ++k) {
        const Koerper& q = koerper[k];
        const char* const* u = unterrahmen[k];
        // Body frames start at 3255 and are 2640 high, so they end at 5895, which is
        // ANZEIGE_HOEHE. The moon's frame at 5250 plus 5160 ends at 10410, which is
        // ANZEIGE_BREITE.
        t.push_back({q.rahmen, A::Rahmen, q.titel, "", q.links, 3255, 5160, 2640});
        feldrahmen(t, u[0], "eklipt. Länge", q.rahmen, q.ekl_l, spalte[0], 315, 1590);
        feldrahmen(t, u[1], "eklipt. Breite", q.rahmen, q.ekl_b, spalte[1], 315, 1590);
        feldrahmen(t, u[2], "Abstand", q.rahmen, q.abstand, spalte[2], 315, 1590);
        feldrahmen(t, u[3], "äquat. Länge", q.rahmen, q.aeq_l, spalte[0], 840, 1590);
        feldrahmen(t, u[4], "äquat. Breite", q.rahmen, q.aeq_b, spalte[1], 840, 1590);
        feldrahmen(t, u[5], "Radial-Geschw.", q.rahmen, q.geschw, spalte[2], 840, 1590);
    }
    struct Zeilen { const char* label; const char* text; const char* wert; };
    static const Zeilen jahreszeiten[] = {{"Label(19)", "Frühling:", "Frühling"}, {"Label(20)", "Sommer:", "Sommer"},
                                          {"Label(21)", "Herbst:", "Herbst"}, {"Label(22)", "Winter:", "Winter"}};
    static const Zeilen phasen[] = {{"Label(23)", "1.Viertel:", "erstes_Viertel"}, {"Label(24)", "Vollmond:", "Vollmond"},
                                    {"Label(25)", "3.Viertel:", "letztes_Viertel"}, {"Label(26)", "Neumond:", "Neumond"}};
    // The four rows lie 225 apart from 240, so the last one ends at 1140, inside this frame's
    // 1170.
    t.push_back({"Frame(37)", A::Rahmen, "Beginn der Jahreszeiten in UTC", "Frame(30)", 105, 1365, 3270, 1170});
    for (int i = 0; i < 4; ++i) {
        t.push_back({jahreszeiten[i].label, A::Text, jahreszeiten[i].text, "Frame(37)", 90, 240 + 225 * i, 780, 225});
        t.push_back({jahreszeiten[i].wert, A::Wert, "", "Frame(37)", 870, 240 + 225 * i, 2310, 225});
    }
    feldrahmen(t, "Frame(38)", "Zeitgleichung", "Frame(30)", "Sonne_Zeitgleichung", 3465, 1365, 1590);
    // The eclipse frame is 645 high instead of the default 540.
    feldrahmen(t, "Frame(39)", "nächste Finsternis", "Frame(30)", "SoFi", 3465, 1890, 1590, 645);
    t.push_back({"Frame(47)", A::Rahmen, "Mondphasen in UTC", "Frame(40)", 105, 1365, 3270, 1170});
    for (int i = 0; i < 4; ++i) {
        t.push_back({phasen[i].label, A::Text, phasen[i].text, "Frame(47)", 90, 240 + 225 * i, 780, 225});
        t.push_back({phasen[i].wert, A::Wert, "", "Frame(47)", 870, 240 + 225 * i, 2310, 225});
    }
    feldrahmen(t, "Frame(48)", "", "Frame(40)", "Phase", 3465, 1365, 1590);
    // Both hidden captions share one spot in Frame(48). The tick shows one of them as that frame's
    // caption, depending on the moon phase view.
    t.push_back({"Label(29)", A::Quelle, "Phase (Fläche)", "Frame(48)", 90, 255, 1400, 225});
    t.push_back({"Label(30)", A::Quelle, "Phase (Winkel)", "Frame(48)", 90, 255, 1400, 225});
    feldrahmen(t, "Frame(49)", "nächste Finsternis", "Frame(40)", "MoFi", 3465, 1890, 1590, 645);
    return t;
}

} // namespace

const std::vector<Steuerelement>& Steuerelemente() {
    // A function-local static is built on the first call only, and its initialization is
    // thread-safe under C++11. Its names and captions are string literals, so the returned
    // reference and its pointers stay valid for the whole run.
    static const std::vector<Steuerelement> tabelle = aufstellen();
    return tabelle;
}

} // namespace kel
