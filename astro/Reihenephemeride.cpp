// The classical series behind the ephemeris interface. Every value is the
// one the series' own procedures give, computed in the same order, so the
// clock's texts do not change by a digit.
#include "astro/Ephemeride.h"

#include "astro/Finsternis.h"
#include "astro/Mond.h"
#include "astro/Phasen.h"
#include "astro/Sonne.h"
#include "astro/Transformation.h"
#include "astro/Zeit.h"

namespace kel {

namespace {

// Two seconds in days: the radial velocity is the backward difference of
// the distance over this interval.
constexpr double ZWEI_SEKUNDEN = 2.0 / 24 / 60 / 60;
// Metres in one astronomical unit; Radialgeschwindigkeit scales the sun's distance change by it,
// while the moon's branch scales by 1000 instead.
constexpr double METER_JE_AE = 149597870000.0;

// Holds no state: every override forwards to the free series procedures, so the one static
// instance below can serve every caller.
class Reihen final : public Ephemeride {
public:
    Ephemeridenquelle Quelle(double) const override { return {Ephemeridenquelle::Art::Reihen, "Reihen"}; }
    double DeltaT(double) const override { return 0; }

    double Ortssternzeit(double jd, double ortslaenge) const override { return kel::Ortssternzeit(jd, ortslaenge); }

    // Any body other than Sonne takes the moon's series. Deklination runs before Rektaszension
    // because the latter takes the declination as an argument, and both use the linear obliquity
    // of the same instant.
    Himmelsort Ort(Koerper k, double jd) const override {
        Himmelsort o;
        const bool sonne = k == Koerper::Sonne;
        o.breite = sonne ? Sonnenbreite(jd) : Mondbreite(jd);
        o.laenge = sonne ? Sonnenlaenge(jd) : Mondlaenge(jd);
        const double eps = Schiefe_linear(jd);
        o.deklination = Deklination(o.laenge, o.breite, eps);
        o.rektaszension = Rektaszension(o.laenge, o.breite, eps, o.deklination);
        o.abstand = sonne ? Sonnenabstand(jd) : Mondabstand(jd);
        return o;
    }

    // The same longitude Ort stores in laenge, without the obliquity, coordinates or distance.
    double Laenge(Koerper k, double jd) const override {
        return k == Koerper::Sonne ? Sonnenlaenge(jd) : Mondlaenge(jd);
    }

    // The body argument is not consulted; everything comes from o. Hoehe runs first because Azimut
    // takes the height.
    Horizontort Horizont(Koerper, double jd, const Himmelsort& o, double ortslaenge, double ortsbreite) const override {
        Horizontort h;
        h.hoehe = Hoehe(jd, ortslaenge, ortsbreite, o.deklination, o.rektaszension);
        h.azimut = Azimut(jd, ortslaenge, ortsbreite, h.hoehe, o.deklination, o.rektaszension);
        return h;
    }

    // o.abstand must be the distance at jd, as Ort gives it. Halving the change over two seconds
    // gives a rate per second, positive while the distance grows; for example, a sun change of
    // 1e-8 AU yields 1e-8 / 2 × 149597870000 ≈ 748 m/s.
    double Radialgeschwindigkeit(Koerper k, double jd, const Himmelsort& o) const override {
        const double vorher = jd - ZWEI_SEKUNDEN;
        if (k == Koerper::Sonne) return (o.abstand - Sonnenabstand(vorher)) / 2 * METER_JE_AE;
        return (o.abstand - Mondabstand(vorher)) / 2 * 1000;
    }

    double Zeitgleichung(double jd, const Himmelsort& sonne) const override {
        return kel::Zeitgleichung(jd, sonne.rektaszension);
    }

    double Mondphase(double jd, bool winkel) const override { return kel::Mondphase(jd, winkel); }
    // The instant is unused and only the two longitudes count, so passing Ort's results avoids
    // computing them again.
    double Mondphase_aus_Orten(double, const Himmelsort& sonne, const Himmelsort& mond, bool winkel) const override {
        return Mondphase_aus_Laengen(sonne.laenge, mond.laenge, winkel);
    }
    double naechste_Mondphase(double jd, double w) const override { return kel::naechste_Mondphase(jd, w); }
    double naechste_Jahreszeit(double jd, double w) const override { return kel::naechste_Jahreszeit(jd, w); }
    double naechste_Sonnenfinsternis(double jd) const override { return kel::naechste_Sonnenfinsternis(jd); }
    double naechste_Mondfinsternis(double jd) const override { return kel::naechste_Mondfinsternis(jd); }

    Tagesereignis Tagesereignis_von(Tagesvorgang v, Koerper k, double ortslaenge, double ortsbreite, double jd0,
                                    double zone) const override {
        // Any Tagesvorgang other than Aufgang or Untergang is handled as the meridian transit.
        const char* ereignis = v == Tagesvorgang::Aufgang ? "auf" : v == Tagesvorgang::Untergang ? "unter" : "Meridian";
        // The heights at which the clock has always counted a body as rising.
        const bool sonne = k == Koerper::Sonne;
        return Auf_Untergang_Ereignis(ereignis, sonne ? "Sonne" : "Mond", ortslaenge, ortsbreite, jd0,
                                      sonne ? -0.83333 : 0.13333, zone);
    }
};

} // namespace

// A function-local static is built on the first call, with thread-safe initialisation since C++11,
// and the reference stays valid for the rest of the program.
const Ephemeride& Reihenephemeride() {
    static const Reihen reihen;
    return reihen;
}

} // namespace kel
