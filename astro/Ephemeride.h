#pragma once
// The one place the clock asks for the sky: the sun's and the moon's
// positions, sidereal time, the searches for phases, seasons and eclipses,
// and rise, culmination and set. The tick, the rare update, the pictures and
// the almanac all ask through this interface and never learn which
// implementation answers. `Reihenephemeride` is the classical series of this
// module and the default.
#include <string>

#include "astro/AufUntergang.h"

namespace kel {

enum class Koerper { Sonne, Mond };

// One body at one instant, geocentric. Angles in degrees.
struct Himmelsort {
    double laenge = 0;        // ecliptic longitude, (-180, 180]
    double breite = 0;        // ecliptic latitude
    double rektaszension = 0; // [-180, 180]
    double deklination = 0;   // [-90, 90]
    double abstand = 0;       // sun: astronomical units; moon: kilometres
};

// Azimuth from the south, positive toward the west, [-180, 180]; height
// above the horizon, [-90, 90]. Degrees.
struct Horizontort {
    double azimut = 0;
    double hoehe = 0;
};

enum class Tagesvorgang { Aufgang, Kulmination, Untergang };

// Where the values for an instant come from. `text` names it for people:
// an ephemeris file with the numerical integration it derives from, an
// analytical theory standing in for a missing file, or the series.
struct Ephemeridenquelle {
    enum class Art { Reihen, Datei, Analytisch };
    Art art = Art::Reihen;
    std::string text;
    bool operator==(const Ephemeridenquelle&) const = default;
};

// Every member runs through the module's fault guard: a floating-point fault
// raises Rechenfehler, as the series do.
class Ephemeride {
public:
    virtual ~Ephemeride() = default;

    // The source that answers at instant `jd` (Julian day in UT).
    virtual Ephemeridenquelle Quelle(double jd) const = 0;
    // Terrestrial minus universal time at `jd`, in seconds, as applied to
    // the positions (the series take UT as their time argument: 0).
    virtual double DeltaT(double jd) const = 0;

    // Local sidereal time as a fraction of a turn, [0, 1); `ortslaenge` in
    // degrees, positive toward the west.
    virtual double Ortssternzeit(double jd, double ortslaenge) const = 0;
    virtual Himmelsort Ort(Koerper k, double jd) const = 0;
    // The ecliptic longitude alone (what Ort would give), for callers that
    // need nothing else.
    virtual double Laenge(Koerper k, double jd) const = 0;
    // Azimuth and height of the body for a place; `ort` is Ort(k, jd).
    virtual Horizontort Horizont(Koerper k, double jd, const Himmelsort& ort, double ortslaenge,
                                 double ortsbreite) const = 0;
    // Rate of change of the distance in metres per second; `ort` is Ort(k, jd).
    virtual double Radialgeschwindigkeit(Koerper k, double jd, const Himmelsort& ort) const = 0;
    // Apparent minus mean solar time in days; `sonne` is Ort(Koerper::Sonne, jd).
    virtual double Zeitgleichung(double jd, const Himmelsort& sonne) const = 0;

    // As Mondphase, naechste_Mondphase and naechste_Jahreszeit (astro/Phasen.h).
    virtual double Mondphase(double jd, bool winkel) const = 0;
    // The phase at jd, as Mondphase, for a caller that has the places Ort
    // gave for jd already.
    virtual double Mondphase_aus_Orten(double jd, const Himmelsort& sonne, const Himmelsort& mond,
                                       bool winkel) const = 0;
    virtual double naechste_Mondphase(double jd, double w) const = 0;
    virtual double naechste_Jahreszeit(double jd, double w) const = 0;
    // The instant the countdown to the next eclipse of each kind ends.
    virtual double naechste_Sonnenfinsternis(double jd) const = 0;
    virtual double naechste_Mondfinsternis(double jd) const = 0;

    // Rise, upper culmination or set on the local day that starts at `jd0`
    // (as Auf_Untergang_Ereignis, astro/AufUntergang.h, with the height that
    // counts as rising chosen by the implementation).
    virtual Tagesereignis Tagesereignis_von(Tagesvorgang v, Koerper k, double ortslaenge, double ortsbreite, double jd0,
                                            double zone) const = 0;
};

// The classical series of this module: positions geometric, referred to the
// mean equinox of date, UT as time argument; the obliquity in its linear
// form; eclipse countdowns to the syzygy within the ecliptic limit.
const Ephemeride& Reihenephemeride();

} // namespace kel
