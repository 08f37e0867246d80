#include "astro/GenaueEphemeride.h"

#include <swephexp.h>

#include <algorithm>
#include <array>
#include <tuple>
#include <cfenv>
#include <cmath>
#include <numbers>

#include "astro/Phasen.h"
#include "astro/Rechenfehler.h"
#include "text/Muster.h"

namespace kel {

namespace {

constexpr double KM_JE_AE = 149597870.700;
// Rise and set: the upper limb 34' below the horizon, the standard
// refraction there.
constexpr double HORIZONT = -34.0 / 60;
constexpr double SEKUNDEN_JE_TAG = 86400;
constexpr double MONDRADIUS_KM = 1737.4;
constexpr double SONNENRADIUS_KM = 696000;
// The searches stop once a step is below this (about 1 ms); the instants are
// shown to the second.
constexpr double SUCHGENAUIGKEIT = 1e-8;
// Steps that still circle below this (under 10 ms) after twenty passes are
// the theory's noise, not a failed search.
constexpr double RAUSCHGRENZE = 1e-7;
// Searches start this far (days) before the instant, so that no event is
// skipped: the series' phases and seasons lie within some twenty minutes of
// the true ones today, and within hours where they lack Delta T (most of a
// day by 3000 BC, where the library's analytical theory ends).
constexpr double SUCHVORLAUF = 2;

int32 nummer(Koerper k) { return k == Koerper::Sonne ? SE_SUN : SE_MOON; }

// An angle in degrees brought into (-180, 180].
double halbkreis(double w) {
    w = std::fmod(w, 360);
    if (w > 180) w -= 360;
    if (w <= -180) w += 360;
    return w;
}

// A library call, with the floating-point flags it leaves behind dropped: the
// fault guard is for this module's arithmetic, and the library's results are
// checked for finite values instead.
template <class F>
auto bibliothek(F f) {
    std::fexcept_t vorher{};
    std::fegetexceptflag(&vorher, RECHENFEHLER_FLAGS);
    auto ergebnis = f();
    std::fesetexceptflag(&vorher, RECHENFEHLER_FLAGS);
    return ergebnis;
}

// The library's settings belong to the process. The ephemeris whose settings
// are in force; another one sets its own before it computes.
const void* aktiv = nullptr;

// A day's event asked for, and the answer kept for it.
struct Tagesfrage {
    Tagesvorgang v = Tagesvorgang::Aufgang;
    Koerper k = Koerper::Sonne;
    double laenge = 0, breite = 0, jd0 = 0, zone = 0;
    bool operator==(const Tagesfrage&) const = default;
};
struct Tagesantwort {
    Tagesfrage frage;
    Tagesereignis antwort;
};

// What an ephemeris keeps of its answers: the last N, the oldest given up
// for a new one, searched from the newest (the tick asks for what it asked
// for last). Sized for INSTANTE instants shown: the live clock and the nine
// stored instants of the time machine, and some room.
constexpr std::size_t INSTANTE = 12;

template <class T, std::size_t N>
class Gedaechtnis {
public:
    template <class Passt>
    const T* suchen(Passt passt) const {
        for (std::size_t i = 0; i < belegt_; ++i) {
            const T& t = eintraege_[(naechster_ + N - 1 - i) % N];
            if (passt(t)) return &t;
        }
        return nullptr;
    }
    void merken(T t) {
        eintraege_[naechster_] = std::move(t);
        naechster_ = (naechster_ + 1) % N;
        belegt_ = std::min(belegt_ + 1, N);
    }
    void leeren() { *this = {}; }

private:
    std::array<T, N> eintraege_{};
    std::size_t naechster_ = 0, belegt_ = 0;
};

class Genau final : public Genaue_Ephemeride {
public:
    explicit Genau(std::string ordner) : ordner_(std::move(ordner)) {}
    ~Genau() override {
        if (aktiv == this) {
            swe_close();
            aktiv = nullptr;
        }
    }

    void DeltaT_setzen(std::optional<double> sekunden) override {
        deltat_ = sekunden;
        aktiv = nullptr;
        for (auto& f : finsternis_) f.leeren();
        gemerkt_.leeren();
        sternzeit_.leeren();
        beleuchtet_.leeren();
        gefunden_.leeren();
        tage_.leeren();
        gelaufen_.leeren();
    }

    // Rise and set do not depend on it (their height is the almanac's).
    void Refraktion_setzen(bool an) override { refraktion_ = an; }

    Ephemeridenquelle Quelle(double jd) const override {
        return geschuetzt("Quelle", [&] {
            // The worse of the two bodies' sources is the one to name.
            const Rechnung s = glatt(Koerper::Sonne, jd, 0);
            const Rechnung m = glatt(Koerper::Mond, jd, 0);
            if (!s.gut || !m.gut) return Ephemeridenquelle{Ephemeridenquelle::Art::Reihen, "Reihen"};
            if (!s.datei || !m.datei) return Ephemeridenquelle{Ephemeridenquelle::Art::Analytisch, "Moshier"};
            // The file data describe the library's last call.
            double anfang = 0, ende = 0;
            int de_s = 0, de_m = 0;
            bibliotheksrechnung(Koerper::Sonne, jd, 0);
            const std::string datei_s = name(swe_get_current_file_data(0, &anfang, &ende, &de_s));
            bibliotheksrechnung(Koerper::Mond, jd, 0);
            const std::string datei_m = name(swe_get_current_file_data(1, &anfang, &ende, &de_m));
            std::string text = datei_s + ", " + datei_m;
            if (de_s == de_m && de_s > 0) text += " (DE" + std::to_string(de_s) + ")";
            return Ephemeridenquelle{Ephemeridenquelle::Art::Datei, text};
        });
    }

    double DeltaT(double jd) const override {
        return geschuetzt("DeltaT", [&] {
            // Where the series answer, positions take UT as it is.
            if (!glatt(Koerper::Sonne, jd, 0).gut) return reihen().DeltaT(jd);
            std::array<char, AS_MAXCH> fehler{};
            return bibliothek([&] { return swe_deltat_ex(jd, SEFLG_SWIEPH, fehler.data()); }) * SEKUNDEN_JE_TAG;
        });
    }

    double Ortssternzeit(double jd, double ortslaenge) const override {
        return geschuetzt("Ortssternzeit", [&] {
            if (!glatt(Koerper::Sonne, jd, 0).gut) return reihen().Ortssternzeit(jd, ortslaenge);
            const double x = sternzeit_glatt(jd) / 24 - ortslaenge / 360;
            return x - std::floor(x);
        });
    }

    Himmelsort Ort(Koerper k, double jd) const override {
        return geschuetzt("Ort", [&] {
            const Rechnung e = glatt(k, jd, 0);
            const Rechnung q = glatt(k, jd, SEFLG_EQUATORIAL);
            const Rechnung r = glatt(k, jd, SEFLG_TRUEPOS | SEFLG_SPEED);
            if (!e.gut || !q.gut || !r.gut) return reihen().Ort(k, jd);
            Himmelsort o;
            o.laenge = halbkreis(e.x[0]);
            o.breite = e.x[1];
            o.rektaszension = halbkreis(q.x[0]);
            o.deklination = q.x[1];
            o.abstand = k == Koerper::Sonne ? r.x[2] : r.x[2] * KM_JE_AE;
            return o;
        });
    }

    double Laenge(Koerper k, double jd) const override {
        return geschuetzt("Laenge", [&] {
            const Rechnung e = glatt(k, jd, 0);
            return e.gut ? halbkreis(e.x[0]) : reihen().Laenge(k, jd);
        });
    }

    Horizontort Horizont(Koerper k, double jd, const Himmelsort& o, double ortslaenge,
                         double ortsbreite) const override {
        return geschuetzt("Horizont", [&] {
            const std::array<double, 3> ort{-ortslaenge, ortsbreite, 0};
            // The place as seen from the observer: the moon's parallax reaches a
            // degree, the sun's nine arcseconds.
            const Rechnung t = glatt(k, jd, SEFLG_EQUATORIAL | SEFLG_TOPOCTR, &ort);
            if (!t.gut) return reihen().Horizont(k, jd, o, ortslaenge, ortsbreite);
            const Horizontort h = horizont(sternzeit_glatt(jd), ort, t.x[0], t.x[1]);
            // The true height, as the series give it, unless the refracted
            // one is asked for.
            const double hoehe =
                refraktion_ ? bibliothek([&] { return swe_refrac(h.hoehe, 1013.25, 10, SE_TRUE_TO_APP); }) : h.hoehe;
            return Horizontort{halbkreis(h.azimut), hoehe};
        });
    }

    double Radialgeschwindigkeit(Koerper k, double jd, const Himmelsort& o) const override {
        return geschuetzt("Radialgeschwindigkeit", [&] {
            const Rechnung r = glatt(k, jd, SEFLG_TRUEPOS | SEFLG_SPEED);
            if (!r.gut) return reihen().Radialgeschwindigkeit(k, jd, o);
            return r.x[5] * KM_JE_AE * 1000 / SEKUNDEN_JE_TAG;
        });
    }

    double Zeitgleichung(double jd, const Himmelsort& sonne) const override {
        return geschuetzt("Zeitgleichung", [&] {
            // The library's equation of time, its steps taken here so that
            // the sidereal time and the sun's place of date the tick has
            // already asked for are used again: local apparent minus local
            // mean time at Greenwich.
            const Rechnung q = glatt(Koerper::Sonne, jd, SEFLG_EQUATORIAL);
            if (!glatt(Koerper::Sonne, jd, 0).gut || !q.gut) return reihen().Zeitgleichung(jd, sonne);
            return bibliothek([&] {
                const double t = jd + 0.5;
                const double mittag = (sternzeit_glatt(jd) - (t - std::floor(t)) * 24) * 15;
                double d = swe_degnorm(mittag - q.x[0] - 180);
                if (d > 180) d -= 360;
                return d * 4 / 1440.0;
            });
        });
    }

    double Mondphase(double jd, bool winkel) const override {
        return geschuetzt("Mondphase", [&] {
            Himmelsort sonne, mond;
            sonne.laenge = Laenge(Koerper::Sonne, jd);
            mond.laenge = Laenge(Koerper::Mond, jd);
            return Mondphase_aus_Orten(jd, sonne, mond, winkel);
        });
    }

    // The angle form from the apparent longitudes; the illuminated fraction
    // from the library's phase angle, which takes the moon's latitude and
    // distance into account, with the sign of the elongation.
    double Mondphase_aus_Orten(double jd, const Himmelsort& sonne, const Himmelsort& mond, bool winkel) const override {
        return geschuetzt("Mondphase", [&] {
            const double elongation = Mondphase_aus_Laengen(sonne.laenge, mond.laenge, true);
            if (winkel) return elongation;
            const auto teil = beleuchtet_glatt(jd);
            if (!teil) return Mondphase_aus_Laengen(sonne.laenge, mond.laenge, false);
            return elongation > 0 ? *teil : elongation < 0 ? -*teil : 0.0;
        });
    }

    double naechste_Mondphase(double jd, double w) const override {
        return geschuetzt("naechste_Mondphase", [&] {
            return suchen(jd, w, true, [](double j, double w_) { return kel::naechste_Mondphase(j, w_); });
        });
    }

    double naechste_Jahreszeit(double jd, double w) const override {
        return geschuetzt("naechste_Jahreszeit", [&] {
            return suchen(jd, w, false, [](double j, double w_) { return kel::naechste_Jahreszeit(j, w_); });
        });
    }

    double naechste_Sonnenfinsternis(double jd) const override {
        return geschuetzt("naechste_Sonnenfinsternis", [&] {
            return finsternis(
                finsternis_[0], jd,
                [](double j, double* t, char* f) { return swe_sol_eclipse_when_glob(j, SEFLG_SWIEPH, 0, t, 0, f); },
                [&] { return reihen().naechste_Sonnenfinsternis(jd); });
        });
    }

    double naechste_Mondfinsternis(double jd) const override {
        return geschuetzt("naechste_Mondfinsternis", [&] {
            return finsternis(
                finsternis_[1], jd,
                [](double j, double* t, char* f) { return swe_lun_eclipse_when(j, SEFLG_SWIEPH, 0, t, 0, f); },
                [&] { return reihen().naechste_Mondfinsternis(jd); });
        });
    }

    // Rise and set by the almanac's definition: the upper limb at the
    // horizon with standard refraction, the moon seen from the place;
    // culmination at the transit over the meridian.
    // The day's rise, culmination and set are asked for at every rare
    // update; the answers for the same day and place are kept.
    Tagesereignis Tagesereignis_von(Tagesvorgang v, Koerper k, double ortslaenge, double ortsbreite, double jd0,
                                    double zone) const override {
        const Tagesfrage frage{v, k, ortslaenge, ortsbreite, jd0, zone};
        if (const Tagesantwort* t = tage_.suchen([&](const Tagesantwort& e) { return e.frage == frage; }))
            return t->antwort;
        Tagesereignis antwort = tagesereignis(v, k, ortslaenge, ortsbreite, jd0, zone);
        tage_.merken({frage, antwort});
        return antwort;
    }

    Tagesereignis tagesereignis(Tagesvorgang v, Koerper k, double ortslaenge, double ortsbreite, double jd0,
                                double zone) const {
        const double anfang = jd0 - zone;
        if (v == Tagesvorgang::Kulmination) return kulmination(k, ortslaenge, ortsbreite, anfang, jd0, zone);
        const auto lauf = geschuetzt("Tagesereignis_von", [&] { return tageslauf(k, ortslaenge, ortsbreite, anfang); });
        if (!lauf) return reihen().Tagesereignis_von(v, k, ortslaenge, ortsbreite, jd0, zone);
        const std::optional<double>& t = v == Tagesvorgang::Aufgang ? lauf->aufgang : lauf->untergang;
        if (t) return uhrzeit(*t, anfang);
        // Neither rises nor sets in the day: up or down all day,
        // judged at local noon, in the words the series give for the case.
        if (lauf->ohne_wechsel) {
            if (v == Tagesvorgang::Aufgang) return {lauf->mittags_oben ? "immer" : "nie", {}};
            return {lauf->mittags_oben ? "nie" : "immer", {}};
        }
        return {"nicht", {}};
    }

private:
    // The instant t of the day that begins at `anfang` as the day's time
    // to the second.
    static Tagesereignis uhrzeit(double t, double anfang) {
        long long sekunde = std::llround((t - anfang) * SEKUNDEN_JE_TAG);
        if (sekunde >= 86400) sekunde = 86399;
        static const Gebietsschema schema = Gebietsschema::deutsch();
        return {Format_Datum(static_cast<double>(sekunde) / SEKUNDEN_JE_TAG, "hh:mm:ss", schema), sekunde};
    }

    // The culmination: the library's transit over the meridian.
    Tagesereignis kulmination(Koerper k, double ortslaenge, double ortsbreite, double anfang, double jd0,
                              double zone) const {
        const auto ergebnis = geschuetzt("Tagesereignis_von", [&]() -> std::optional<double> {
            if (!rechnen(k, anfang, 0).gut || !rechnen(k, anfang + 1, 0).gut) return std::nullopt;
            std::array<double, 3> ort{-ortslaenge, ortsbreite, 0};
            double t = 0;
            std::array<char, AS_MAXCH> fehler{};
            const int32 antwort = bibliothek([&] {
                return swe_rise_trans_true_hor(anfang, nummer(k), nullptr, SEFLG_SWIEPH,
                                               SE_CALC_MTRANSIT | SE_BIT_NO_REFRACTION, ort.data(), 0, 0, HORIZONT,
                                               &t, fehler.data());
            });
            if (antwort < 0 || !std::isfinite(t)) return std::nullopt;
            return t;
        });
        if (!ergebnis) return reihen().Tagesereignis_von(Tagesvorgang::Kulmination, k, ortslaenge, ortsbreite, jd0, zone);
        if (*ergebnis >= anfang + 1) return {"nicht", {}};
        return uhrzeit(*ergebnis, anfang);
    }

    // A body's rise and set on one day, found from its height at every hour
    // and refined between the two hours that bracket the crossing.
    struct Tageslauf {
        std::optional<double> aufgang, untergang; // within the day
        bool ohne_wechsel = false;                // no crossing in the day
        bool mittags_oben = false;
    };
    struct Gelaufen {
        Koerper k = Koerper::Sonne;
        double laenge = 0, breite = 0, anfang = 0;
        std::optional<Tageslauf> lauf;
    };

    // The upper limb's true height above the rising height, degrees: the
    // body seen from the place, its semidiameter from its distance.
    std::optional<double> randhoehe(Koerper k, double jd, const std::array<double, 3>& ort) const {
        const Rechnung q = rechnen(k, jd, SEFLG_EQUATORIAL | SEFLG_TOPOCTR, &ort);
        if (!q.gut) return std::nullopt;
        const double radius = k == Koerper::Sonne ? SONNENRADIUS_KM : MONDRADIUS_KM;
        const double halbmesser = std::asin(radius / (q.x[2] * KM_JE_AE)) * 180 / std::numbers::pi;
        return horizont(sternzeit(jd), ort, q.x[0], q.x[1]).hoehe + halbmesser - HORIZONT;
    }

    std::optional<Tageslauf> tageslauf(Koerper k, double ortslaenge, double ortsbreite, double anfang) const {
        if (const Gelaufen* g = gelaufen_.suchen([&](const Gelaufen& e) {
                return e.k == k && e.laenge == ortslaenge && e.breite == ortsbreite && e.anfang == anfang;
            }))
            return g->lauf;
        const auto lauf = tag_ablaufen(k, ortslaenge, ortsbreite, anfang);
        gelaufen_.merken({k, ortslaenge, ortsbreite, anfang, lauf});
        return lauf;
    }

    std::optional<Tageslauf> tag_ablaufen(Koerper k, double ortslaenge, double ortsbreite, double anfang) const {
        if (!rechnen(k, anfang, 0).gut || !rechnen(k, anfang + 1, 0).gut) return std::nullopt;
        const std::array<double, 3> ort{-ortslaenge, ortsbreite, 0};
        // Every hour of the day, and one hour on either side, so that a
        // turn at midnight is seen whole.
        constexpr int STUNDEN = 24;
        constexpr double STUNDE = 1.0 / STUNDEN;
        std::array<double, STUNDEN + 3> h{};
        const auto zeit = [&](std::size_t i) { return anfang + (static_cast<double>(i) - 1) * STUNDE; };
        for (std::size_t i = 0; i < h.size(); ++i) {
            const auto w = randhoehe(k, zeit(i), ort);
            if (!w) return std::nullopt;
            h[i] = *w;
        }
        // The first rise and the first set within the day: between two
        // hours of opposite sign, or a grazing pair within two hours where
        // the height turns back just after crossing (the midnight sun
        // touching the horizon).
        Tageslauf lauf;
        bool gewechselt = false;
        const auto eintragen = [&](double a, double b, double ha, double hb) {
            const auto t = nullstelle(k, ort, a, b, ha, hb);
            if (!t) return false;
            if (*t < anfang || *t >= anfang + 1) return true;
            gewechselt = true;
            std::optional<double>& ziel = hb > 0 ? lauf.aufgang : lauf.untergang;
            if (!ziel || *t < *ziel) ziel = *t;
            return true;
        };
        for (std::size_t i = 0; i + 1 < h.size(); ++i) {
            if ((h[i] > 0) != (h[i + 1] > 0)) {
                if (i >= 1 && i <= STUNDEN && !eintragen(zeit(i), zeit(i + 1), h[i], h[i + 1])) return std::nullopt;
            } else if (i + 2 < h.size() && (h[i + 1] > 0) == (h[i + 2] > 0)) {
                const auto w = wendepunkt(k, ort, zeit(i), h[i], h[i + 1], h[i + 2]);
                if (!w) return std::nullopt;
                if (w->second != 0 && (w->second > 0) != (h[i + 1] > 0)) {
                    if (!eintragen(zeit(i), w->first, h[i], w->second) ||
                        !eintragen(w->first, zeit(i + 2), w->second, h[i + 2]))
                        return std::nullopt;
                }
            }
        }
        lauf.ohne_wechsel = !gewechselt;
        lauf.mittags_oben = h[1 + STUNDEN / 2] > 0;
        return lauf;
    }

    // Where three hourly heights h0, h1, h2 from `a` on turn back near the
    // horizon (the middle one the lowest above it, or the highest below
    // it), the turning point and its height, found by repeated parabolas;
    // elsewhere the middle hour and h1.
    std::optional<std::pair<double, double>> wendepunkt(Koerper k, const std::array<double, 3>& ort, double a,
                                                        double h0, double h1, double h2) const {
        constexpr double STUNDE = 1.0 / 24, NAHE = 0.5;
        const bool oben = h1 > 0;
        const bool kehrt = oben ? h1 < h0 && h1 < h2 : h1 > h0 && h1 > h2;
        const double krumm = h0 - 2 * h1 + h2;
        if (!kehrt || krumm == 0) return std::pair{a + STUNDE, h1};
        // The parabola's vertex and height; only a turn that comes near the
        // horizon is looked at closely.
        const double x = (h0 - h2) / (2 * krumm);
        const double spitze = h1 - krumm * x * x / 2;
        if ((spitze > 0) == oben && std::fabs(spitze) > NAHE) return std::pair{a + STUNDE, h1};
        std::array<double, 3> t{a, a + STUNDE, a + 2 * STUNDE}, w{h0, h1, h2};
        for (int i = 0; i < 12; ++i) {
            const double d1 = t[1] - t[0], d2 = t[1] - t[2];
            const double z = d1 * d1 * (w[1] - w[2]) - d2 * d2 * (w[1] - w[0]);
            const double n = d1 * (w[1] - w[2]) - d2 * (w[1] - w[0]);
            if (n == 0) break;
            const double neu = std::clamp(t[1] - z / (2 * n), t[0], t[2]);
            if (std::fabs(neu - t[1]) < 1e-6) break;
            const auto hn = randhoehe(k, neu, ort);
            if (!hn) return std::nullopt;
            if ((*hn > 0) != oben) return std::pair{neu, *hn};
            // Keep the three points around the turn.
            const bool besser = oben ? *hn < w[1] : *hn > w[1];
            if (besser) {
                if (neu < t[1]) {
                    t = {t[0], neu, t[1]};
                    w = {w[0], *hn, w[1]};
                } else {
                    t = {t[1], neu, t[2]};
                    w = {w[1], *hn, w[2]};
                }
            } else if (neu < t[1]) {
                t[0] = neu;
                w[0] = *hn;
            } else {
                t[2] = neu;
                w[2] = *hn;
            }
        }
        return std::pair{t[1], w[1]};
    }

    // The crossing between a and b, where the heights ha and hb differ in
    // sign, by regula falsi with the Illinois step, to a millisecond.
    std::optional<double> nullstelle(Koerper k, const std::array<double, 3>& ort, double a, double b, double ha,
                                     double hb) const {
        int seite = 0;
        double vorher = a;
        for (int i = 0; i < 40; ++i) {
            const double t = b - hb * (b - a) / (hb - ha);
            if (b - a < SUCHGENAUIGKEIT || std::fabs(t - vorher) < SUCHGENAUIGKEIT) return t;
            vorher = t;
            const auto w = randhoehe(k, t, ort);
            if (!w) return std::nullopt;
            if ((*w > 0) == (hb > 0)) {
                b = t;
                hb = *w;
                if (seite == -1) ha /= 2;
                seite = -1;
            } else {
                a = t;
                ha = *w;
                if (seite == 1) hb /= 2;
                seite = 1;
            }
            if (*w == 0) return t;
        }
        return (a + b) / 2;
    }

    struct Rechnung {
        bool gut = false;   // the library gave a value
        bool datei = false; // from an ephemeris file, not the analytical theory
        std::array<double, 6> x{};
    };

    struct Gemerkt {
        Koerper k = Koerper::Sonne;
        double jd = 0;
        int32 extra = 0;
        std::array<double, 3> ort{};
        Rechnung r;
    };

    // An eclipse found and the instant its search started: a search
    // from any instant between the two finds the same eclipse.
    struct Finsternis {
        double von = 0, bis = -1;
    };
    // Several per kind: a user who switches between stored instants jumps
    // back and forth between the same few eclipses.
    using Finsternisse = Gedaechtnis<Finsternis, INSTANTE>;

    static const Ephemeride& reihen() { return Reihenephemeride(); }

    static std::string name(const char* pfad) {
        if (!pfad) return {};
        const std::string p = pfad;
        const auto schraeg = p.rfind('/');
        return schraeg == std::string::npos ? p : p.substr(schraeg + 1);
    }

    // Apparent sidereal time at Greenwich in hours. The tick asks for it
    // at the two whole seconds around its instant, and the library's series
    // for it is long: the last instants' values are kept.
    double sternzeit(double jd, bool merken = false) const {
        bereit();
        if (const Sternzeit* z = sternzeit_.suchen([&](const Sternzeit& e) { return e.jd == jd; })) return z->stunden;
        const double stunden = bibliothek([&] { return swe_sidtime(jd); });
        if (merken) sternzeit_.merken({jd, stunden});
        return stunden;
    }

    // The tick's values come five times a second. They are taken from the
    // library at the whole seconds of UT around the instant and interpolated
    // linearly in between, so that each second is computed once instead of
    // five times. Against the library's value at the instant itself the
    // moon differs by some 1e-5 arcseconds (what the moon moves in the 20
    // microseconds a Julian day number can resolve) and by at most 3e-4
    // where the library passes from one piece of its file to the next: a
    // fiftieth of the sixtieth of an arcsecond shown. At a whole second the
    // library's own value.
    template <class Wert>
    // The values at the whole seconds before and after jd and jd's fraction
    // of the second between them (0: jd is that whole second, and the
    // second value is not computed).
    auto zwischen_sekunden(double jd, Wert wert) const {
        const double s = jd * SEKUNDEN_JE_TAG;
        const double s0 = std::floor(s);
        const double f = s - s0;
        const auto a = wert(s0 / SEKUNDEN_JE_TAG);
        if (f == 0) return std::tuple{a, decltype(a){}, f};
        return std::tuple{a, wert((s0 + 1) / SEKUNDEN_JE_TAG), f};
    }

    Rechnung glatt(Koerper k, double jd, int32 extra, const std::array<double, 3>* ort = nullptr) const {
        const auto [a, b, f] = zwischen_sekunden(jd, [&](double t) { return rechnen(k, t, extra, ort, true); });
        if (f == 0 || !a.gut) return a;
        if (!b.gut) return b;
        Rechnung r = a;
        r.datei = a.datei && b.datei;
        // The first value is an angle in [0, 360): across 360 the short way.
        r.x[0] = swe_degnorm(a.x[0] + f * (swe_degnorm(b.x[0] - a.x[0] + 180) - 180));
        for (std::size_t i = 1; i < r.x.size(); ++i) r.x[i] = a.x[i] + f * (b.x[i] - a.x[i]);
        return r;
    }

    double sternzeit_glatt(double jd) const {
        const auto [a, b, f] = zwischen_sekunden(jd, [&](double t) { return sternzeit(t, true); });
        if (f == 0) return a;
        double d = b - a;
        if (d < -12) d += 24;
        const double z = a + f * d;
        return z >= 24 ? z - 24 : z;
    }

    // The moon's illuminated fraction from the library's phase angle, which
    // takes the moon's latitude and distance into account.
    std::optional<double> beleuchtet(double jd) const {
        if (const Beleuchtet* b = beleuchtet_.suchen([&](const Beleuchtet& e) { return e.jd == jd; })) return b->teil;
        std::optional<double> teil;
        std::array<double, 20> werte{};
        std::array<char, AS_MAXCH> fehler{};
        if (rechnen(Koerper::Mond, jd, 0).gut &&
            bibliothek([&] { return swe_pheno_ut(jd, SE_MOON, SEFLG_SWIEPH, werte.data(), fehler.data()); }) >= 0 &&
            std::isfinite(werte[1]))
            teil = werte[1];
        beleuchtet_.merken({jd, teil});
        return teil;
    }

    std::optional<double> beleuchtet_glatt(double jd) const {
        const auto [a, b, f] = zwischen_sekunden(jd, [&](double t) { return beleuchtet(t); });
        if (f == 0 || !a || !b) return f == 0 ? a : std::nullopt;
        return *a + f * (*b - *a);
    }

    // Azimuth from the south toward the west, [0, 360), and true height of
    // right ascension `ra` and declination `dek` at the given apparent
    // sidereal time for the place `ort` (east longitude, latitude, height):
    // the library's own steps for the horizon.
    Horizontort horizont(double sternzeit_stunden, const std::array<double, 3>& ort, double ra, double dek) const {
        return bibliothek([&] {
            const double armc = swe_degnorm(sternzeit_stunden * 15 + ort[0]);
            const double mdd = swe_degnorm(ra - armc);
            std::array<double, 3> x{swe_degnorm(mdd - 90), dek, 1};
            swe_cotrans(x.data(), x.data(), 90 - ort[1]);
            x[0] = swe_degnorm(x[0] + 90);
            return Horizontort{360 - x[0], x[1]};
        });
    }

    // Puts this ephemeris' folder and Delta T into the library.
    void bereit() const {
        if (aktiv == this) return;
        swe_set_ephe_path(ordner_.empty() ? nullptr : ordner_.c_str());
        swe_set_delta_t_userdef(deltat_ ? *deltat_ / SEKUNDEN_JE_TAG : SE_DELTAT_AUTOMATIC);
        aktiv = this;
    }

    // One call for body k at instant jd (UT) with the file-based ephemeris
    // and the extra flags; says whether a value came and from where. A tick
    // asks for the same instant several times (the source check before each
    // value, the distance and its rate): the last answers are kept. Places
    // seen from the observer (SEFLG_TOPOCTR) are asked for with the place
    // `ort`. The tick's values are kept (`merken`); the searches' steps,
    // each at another instant, would only push them out.
    Rechnung rechnen(Koerper k, double jd, int32 extra, const std::array<double, 3>* ort = nullptr,
                     bool merken = false) const {
        bereit();
        const std::array<double, 3> hier = (extra & SEFLG_TOPOCTR) && ort ? *ort : std::array<double, 3>{};
        if (const Gemerkt* g = gemerkt_.suchen([&](const Gemerkt& e) {
                return e.jd == jd && e.k == k && e.extra == extra && e.ort == hier;
            }))
            return g->r;
        if (extra & SEFLG_TOPOCTR) swe_set_topo(hier[0], hier[1], hier[2]);
        const Rechnung r = bibliotheksrechnung(k, jd, extra);
        if (merken) gemerkt_.merken({k, jd, extra, hier, r});
        return r;
    }

    Rechnung bibliotheksrechnung(Koerper k, double jd, int32 extra) const {
        Rechnung r;
        std::array<char, AS_MAXCH> fehler{};
        const int32 flags = SEFLG_SWIEPH | extra;
        const int32 antwort = bibliothek([&] { return swe_calc_ut(jd, nummer(k), flags, r.x.data(), fehler.data()); });
        r.gut = antwort >= 0 && std::isfinite(r.x[0]) && std::isfinite(r.x[1]) && std::isfinite(r.x[2]) &&
                std::isfinite(r.x[3]) && std::isfinite(r.x[5]);
        r.datei = r.gut && (antwort & SEFLG_SWIEPH) != 0;
        return r;
    }

    // The value whose root the phase and season searches find, degrees in
    // [-180, 180), and its rate in degrees per day.
    std::optional<std::pair<double, double>> abweichung(double jd, double w, bool phase) const {
        const Rechnung s = rechnen(Koerper::Sonne, jd, SEFLG_SPEED);
        if (!s.gut) return std::nullopt;
        double wert = s.x[0], rate = s.x[3];
        if (phase) {
            const Rechnung m = rechnen(Koerper::Mond, jd, SEFLG_SPEED);
            if (!m.gut) return std::nullopt;
            wert -= m.x[0];
            rate -= m.x[3];
        }
        const double d = (wert - w) / 360;
        return std::pair{360 * (d - std::floor(d + 0.5)), rate};
    }

    // The instant near `start` at which the apparent longitudes reach `w`,
    // by Newton's method; empty where the library gives no values.
    std::optional<double> verfeinern(double start, double w, bool phase) const {
        double t = start, schritt = 0;
        for (int i = 0; i < 20; ++i) {
            const auto a = abweichung(t, w, phase);
            if (!a || a->second == 0) return std::nullopt;
            schritt = a->first / a->second;
            t -= schritt;
            if (std::fabs(schritt) < SUCHGENAUIGKEIT) return t;
        }
        // The analytical theory's last digits are noise: there the steps
        // can circle at a few hundred-millionths of a day, well below what
        // is shown.
        if (std::fabs(schritt) < RAUSCHGRENZE) return t;
        return std::nullopt;
    }

    // An event found near `t`, refined once more from a start that depends
    // on the event alone (the middle of its hour): every search that finds
    // it, from whatever instant, gives the very same instant, so a kept
    // result is what a fresh search would give.
    std::optional<double> festlegen(double t, double w, bool phase) const {
        return verfeinern((std::floor(t * 24) + 0.5) / 24, w, phase);
    }

    // The first event from jd + 0.000005 on, as the series' searches count:
    // the series find it to within minutes, the refinement makes it exact.
    // A search from `von` that found `bis` is kept: from any instant in
    // between the same event is the next one (events of one angle lie a
    // lunation or a year apart), so the lunation's phases and the year's
    // seasons are searched once, not at every rare update.
    template <class Reihe>
    double suchen(double jd, double w, bool phase, Reihe reihe) const {
        const double ab = jd + 0.000005;
        if (const Gefunden* g = gefunden_.suchen([&](const Gefunden& e) {
                return e.bis > e.von && e.phase == phase && e.w == w && jd >= e.von && ab <= e.bis;
            }))
            return g->bis;
        double naeherung = reihe(jd - SUCHVORLAUF, w);
        for (int versuch = 0; versuch < 2; ++versuch) {
            auto t = verfeinern(naeherung, w, phase);
            if (t) t = festlegen(*t, w, phase);
            if (!t) return reihe(jd, w);
            if (*t >= ab) {
                gefunden_.merken({phase, w, jd, *t});
                return *t;
            }
            naeherung = reihe(*t + SUCHVORLAUF, w);
        }
        return reihe(jd, w);
    }

    template <class Suche, class Ersatz>
    double finsternis(Finsternisse& f, double jd, Suche suche, Ersatz ersatz) const {
        if (const Finsternis* g = f.suchen([&](const Finsternis& e) { return jd >= e.von && jd < e.bis; }))
            return g->bis;
        bereit();
        std::array<double, 10> t{};
        std::array<char, AS_MAXCH> fehler{};
        double ab = jd;
        // An eclipse in progress whose greatest phase has passed is not the next one.
        for (int versuch = 0; versuch < 2; ++versuch) {
            if (bibliothek([&] { return suche(ab, t.data(), fehler.data()); }) < 0 || !std::isfinite(t[0]))
                return ersatz();
            if (t[0] > jd) {
                f.merken({jd, t[0]});
                return t[0];
            }
            ab = t[0] + 1;
        }
        return ersatz();
    }

    std::string ordner_;
    std::optional<double> deltat_;
    bool refraktion_ = false;
    struct Sternzeit {
        double jd = 0, stunden = 0;
    };
    struct Gefunden {
        bool phase = false;
        double w = 0, von = 0, bis = 0;
    };
    struct Beleuchtet {
        double jd = 0;
        std::optional<double> teil;
    };

    // Per instant shown: the tick's two whole seconds (sixteen places, two
    // sidereal times, two phases), as many again for the heights at both
    // culminations, the rare update's six day events of two bodies, four
    // phases and four seasons, two eclipses.
    mutable Gedaechtnis<Gemerkt, 32 * INSTANTE> gemerkt_;
    mutable Gedaechtnis<Sternzeit, 6 * INSTANTE> sternzeit_;
    mutable Gedaechtnis<Beleuchtet, 2 * INSTANTE> beleuchtet_;
    mutable Gedaechtnis<Tagesantwort, 6 * INSTANTE> tage_;
    mutable Gedaechtnis<Gelaufen, 2 * INSTANTE> gelaufen_;
    mutable Gedaechtnis<Gefunden, 8 * INSTANTE> gefunden_;
    mutable std::array<Finsternisse, 2> finsternis_{};
};

} // namespace

bool Genaue_Ephemeride_gebaut() { return true; }

std::unique_ptr<Genaue_Ephemeride> Genaue_Ephemeride_oeffnen(const std::string& ordner) {
    return std::make_unique<Genau>(ordner);
}

} // namespace kel
