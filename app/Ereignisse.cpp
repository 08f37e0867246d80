#include "app/Ereignisse.h"

#include <algorithm>
#include <cmath>
#include <queue>
#include <vector>

#include "app/Takt.h"
#include "calendar/Kalender.h"
#include "calendar/Ostern.h"
#include "text/Wertwoerter.h"

namespace kel {

namespace {

struct Art {
    const char* wort;
    const char* name;    // German, the caption file's key
    const char* englisch; // under an English interface
};

// Lunation phases and seasons in the order the clock finds them.
const Art PHASEN[] = {{"erstes_viertel", "erstes Viertel", "First quarter"},
                      {"vollmond", "Vollmond", "Full moon"},
                      {"letztes_viertel", "letztes Viertel", "Last quarter"},
                      {"neumond", "Neumond", "New moon"}};
const Art JAHRESZEITEN[] = {{"fruehlingsanfang", "Frühlingsanfang", "Start of spring"},
                            {"sommeranfang", "Sommeranfang", "Start of summer"},
                            {"herbstanfang", "Herbstanfang", "Start of autumn"},
                            {"winteranfang", "Winteranfang", "Start of winter"}};
const Art SONNENFINSTERNIS{"sonnenfinsternis", "Sonnenfinsternis", "Solar eclipse"};
const Art MONDFINSTERNIS{"mondfinsternis", "Mondfinsternis", "Lunar eclipse"};
const Art OSTERN_G{"ostern_gregorianisch", "Ostersonntag (gregorianisch)", "Easter Sunday (Gregorian)"};
const Art OSTERN_J{"ostern_julianisch", "Ostersonntag (julianisch)", "Easter Sunday (Julian)"};
const Art TAGESLAUF[2][3] = {{{"sonnenaufgang", "Sonnenaufgang", "Sunrise"},
                              {"sonnenkulmination", "Sonnenkulmination", "Sun transit"},
                              {"sonnenuntergang", "Sonnenuntergang", "Sunset"}},
                             {{"mondaufgang", "Mondaufgang", "Moonrise"},
                              {"mondkulmination", "Mondkulmination", "Moon transit"},
                              {"monduntergang", "Monduntergang", "Moonset"}}};

struct Spaeter {
    bool operator()(const Ereignis& a, const Ereignis& b) const { return a.jd > b.jd; }
};

// The lister's state: the place's zone row as scratch, the events found but
// not yet handed out, and where each sparse search goes on.
class Liste {
public:
    Liste(Anwendungszustand& z, const Ereignisauftrag& a, const std::function<std::string(const std::string&)>& name,
          const std::function<bool(const Ereignis&)>& ausgabe)
        : z_(z), a_(a), name_(name), ausgabe_(ausgabe) {
        Zonen_aus_Ortsliste(zeilen_, z_);
    }

    bool laufen();

private:
    // The offset the clock shows for the place at instant `jd`, as a tick
    // that starts there evaluates it.
    double zone_bei(double jd) {
        z_.Zeitspeichernummer = 0;
        z_.JD_Anzeige = jd;
        z_.gregorianisch_gilt = Kalender_setzen(jd, z_.Kalenderart, z_.gregorianisch_gilt);
        Zeitzone_aktualisieren(zeilen_, z_.Ortsnummer, z_);
        z_.Zonenoffset = Zonenoffset_der_Zeile(z_, zeilen_);
        return z_.Zonenoffset;
    }
    // 0h of local day `tag` in UT, with the offset in force then.
    double mitternacht(double tag) {
        const double vorlaeufig = tag - zone_bei(tag + 0.5 - z_.Zonenoffset);
        return tag - zone_bei(vorlaeufig);
    }
    // The local day (0h on the local clock scale) of instant `jd`.
    double tag_von(double jd) { return std::floor(jd + 0.5 + zone_bei(jd)) - 0.5; }

    // The name to show: what the caption function makes of the German one;
    // under an English interface the English one where it left it German.
    std::string name_von(const Art& art) const {
        std::string n = name_(art.name);
        if (n == art.name && z_.gebiet.englische_oberflaeche) n = art.englisch;
        return n;
    }

    void aufnehmen(const Art& art, double jd, bool ganztags = false, std::string wort = {}) {
        Ereignis e;
        e.art = art.wort;
        e.name = name_von(art);
        e.jd = jd;
        e.ganztags = ganztags;
        e.wort = std::move(wort);
        e.zone = zone_bei(jd);
        // A sparse event belongs to the list when its local day does.
        const double tag = std::floor(jd + 0.5 + e.zone) - 0.5;
        if (!ganztags && (tag < a_.von || tag > a_.bis)) return;
        puffer_.push(std::move(e));
    }
    // Hands out every found event before `grenze` (UT), in time order.
    bool ausgeben_bis(double grenze) {
        while (!puffer_.empty() && puffer_.top().jd < grenze) {
            if (!ausgabe_(puffer_.top())) return false;
            puffer_.pop();
        }
        return true;
    }

    void tageslauf(double tag);
    void phasen_bis(double grenze);
    void jahreszeiten_bis(double grenze);
    void finsternisse_bis(double grenze);
    void ostern(double tag);

    Anwendungszustand& z_;
    const Ereignisauftrag& a_;
    const std::function<std::string(const std::string&)>& name_;
    const std::function<bool(const Ereignis&)>& ausgabe_;
    Ortszeilen zeilen_;
    std::priority_queue<Ereignis, std::vector<Ereignis>, Spaeter> puffer_;

    // Where each sparse search stands: the next new moon to start a lunation
    // from, the next year of seasons, the last eclipses found.
    std::optional<double> neumond_;
    std::optional<int> jahreszeitenjahr_;
    std::optional<double> sofi_, mofi_;
};

void Liste::tageslauf(double tag) {
    // The rise and set the clock shows for this day at local noon.
    double mittag = tag + 0.5 - zone_bei(tag + 0.5);
    if (tag_von(mittag) != tag) mittag = tag + 0.5 - z_.Zonenoffset;
    zone_bei(mittag);
    const double zone = z_.Zonenoffset;
    const Ephemeride& e = *z_.ephemeride;
    for (const Koerper k : {Koerper::Sonne, Koerper::Mond}) {
        if (!(a_.arten & (k == Koerper::Sonne ? ereignisarten::SONNE : ereignisarten::MOND))) continue;
        const Art* arten = TAGESLAUF[k == Koerper::Sonne ? 0 : 1];
        zone_bei(mittag);
        const Tageslauf t = Tageslauf_von(z_, k, tag);
        const Tagesereignis* teile[] = {&t.auf, &t.kulmination, &t.unter};
        for (int i = 0; i < 3; ++i) {
            Ereignis ereignis;
            ereignis.art = arten[i].wort;
            ereignis.name = name_von(arten[i]);
            if (teile[i]->sekunde) {
                ereignis.jd = tag + static_cast<double>(*teile[i]->sekunde) / 86400 - zone;
                const Himmelsort ort = e.Ort(k, ereignis.jd);
                const Horizontort h = e.Horizont(k, ereignis.jd, ort, Ortslaenge(z_), Ortsbreite(z_));
                ereignis.azimut = h.azimut;
                ereignis.hoehe = h.hoehe;
                ereignis.zone = zone_bei(ereignis.jd);
            } else {
                // No instant: the day itself, with the word the clock shows.
                ereignis.ganztags = true;
                ereignis.wort = Tageswort(teile[i]->text, z_.gebiet);
                ereignis.jd = mitternacht(tag);
                ereignis.zone = z_.Zonenoffset;
            }
            puffer_.push(std::move(ereignis));
        }
    }
}

void Liste::phasen_bis(double grenze) {
    const Ephemeride& e = *z_.ephemeride;
    // Each lunation as the clock shows it: the four searches chained from a
    // month before its new moon.
    if (!neumond_) neumond_ = e.naechste_Mondphase(a_.von - 2, 0);
    while (*neumond_ - 30 < grenze) {
        // The lunation the clock shows while this new moon is the next one.
        const auto zeiten = Phasen_ab(e, *neumond_ - 30);
        for (std::size_t i = 0; i < 4; ++i) aufnehmen(PHASEN[i], zeiten[i]);
        neumond_ = e.naechste_Mondphase(*neumond_, 0);
    }
}

void Liste::jahreszeiten_bis(double grenze) {
    if (!jahreszeitenjahr_) {
        zone_bei(a_.von);
        jahreszeitenjahr_ = Datum_aus_JD(a_.von, z_.gregorianisch_gilt).jahr - 1;
    }
    for (;;) {
        // The seasons of a year, chained from its 1 January as the clock does.
        const double mitte = JD_aus_Datum(*jahreszeitenjahr_, 7, 1, 0, z_.gregorianisch_gilt);
        zone_bei(mitte);
        if (JD_aus_Datum(*jahreszeitenjahr_, 1, 1, 0, z_.gregorianisch_gilt) - 2 >= grenze) return;
        const auto zeiten = Jahreszeiten_des_Jahres(z_, mitte);
        for (std::size_t i = 0; i < 4; ++i) aufnehmen(JAHRESZEITEN[i], zeiten[i]);
        ++*jahreszeitenjahr_;
    }
}

void Liste::finsternisse_bis(double grenze) {
    const Ephemeride& e = *z_.ephemeride;
    if (!sofi_) sofi_ = e.naechste_Sonnenfinsternis(a_.von - 2);
    while (*sofi_ < grenze) {
        aufnehmen(SONNENFINSTERNIS, *sofi_);
        sofi_ = e.naechste_Sonnenfinsternis(*sofi_);
    }
    if (!mofi_) mofi_ = e.naechste_Mondfinsternis(a_.von - 2);
    while (*mofi_ < grenze) {
        aufnehmen(MONDFINSTERNIS, *mofi_);
        mofi_ = e.naechste_Mondfinsternis(*mofi_);
    }
}

void Liste::ostern(double tag) {
    // Easter Sunday by both rules, each as a date of its own calendar.
    for (const bool gregorianisch : {true, false}) {
        const Datum d = Datum_aus_JD(tag, gregorianisch);
        if (d.monat < 3 || d.monat > 4) continue;
        const int os = Ostersonntag(d.jahr, gregorianisch);
        if (d.monat * 100 + d.tag != (os > 31 ? 400 + os - 31 : 300 + os)) continue;
        Ereignis e;
        const Art& art = gregorianisch ? OSTERN_G : OSTERN_J;
        e.art = art.wort;
        e.name = name_von(art);
        e.jd = mitternacht(tag);
        e.zone = z_.Zonenoffset;
        e.ganztags = true;
        puffer_.push(std::move(e));
    }
}

bool Liste::laufen() {
    for (double tag = a_.von; tag <= a_.bis; tag += 1) {
        const double ende = tag + 1 - zone_bei(tag + 0.5);
        if (a_.arten & ereignisarten::PHASEN) phasen_bis(ende + 1);
        if (a_.arten & ereignisarten::JAHRESZEITEN) jahreszeiten_bis(ende + 1);
        if (a_.arten & ereignisarten::FINSTERNISSE) finsternisse_bis(ende + 1);
        if (a_.arten & (ereignisarten::SONNE | ereignisarten::MOND)) tageslauf(tag);
        if (a_.arten & ereignisarten::OSTERN) ostern(tag);
        // Everything of later days lies after the next local midnight; a
        // zone's switch moves that by hours at most.
        if (!ausgeben_bis(ende - 0.5)) return false;
    }
    return ausgeben_bis(HUGE_VAL);
}

} // namespace

std::optional<unsigned> Ereignisarten_lesen(const std::string& liste) {
    static const std::pair<const char*, unsigned> NAMEN[] = {
        {"phasen", ereignisarten::PHASEN}, {"jahreszeiten", ereignisarten::JAHRESZEITEN},
        {"finsternisse", ereignisarten::FINSTERNISSE}, {"sonne", ereignisarten::SONNE},
        {"mond", ereignisarten::MOND}, {"ostern", ereignisarten::OSTERN}};
    unsigned arten = 0;
    std::size_t anfang = 0;
    for (;;) {
        const std::size_t ende = std::min(liste.find(',', anfang), liste.size());
        const std::string name = liste.substr(anfang, ende - anfang);
        const auto p = std::find_if(std::begin(NAMEN), std::end(NAMEN), [&](const auto& n) { return name == n.first; });
        if (p == std::end(NAMEN)) return std::nullopt;
        arten |= p->second;
        if (ende == liste.size()) return arten;
        anfang = ende + 1;
    }
}

bool Ereignisse_auflisten(Anwendungszustand& z, const Ereignisauftrag& auftrag,
                          const std::function<std::string(const std::string&)>& name,
                          const std::function<bool(const Ereignis&)>& ausgabe) {
    return Liste(z, auftrag, name, ausgabe).laufen();
}

} // namespace kel
