#!/usr/bin/env python3
"""Writes reference values for the sun and moon tests from an independent
ephemeris: PyEphem (Debian package python3-ephem), whose sun comes from
VSOP87 and whose moon from the lunar theory ELP 2000-82, both well beyond the
accuracy of the clock's truncated series.

The clock's positions are geometric (no aberration, no nutation), referred to
the mean equinox of date, and its theories take the Julian day as their time
argument without a correction for the difference of Terrestrial and Universal
Time (Delta T, about a minute today). The references are computed the same
way: PyEphem's astrometric position (light time only, precessed to the date,
no nutation or aberration), at the instant whose Terrestrial Time is the
Julian day given. So the tests measure the theories themselves; the clock's
neglect of Delta T is its own, known approximation.

Three tables in tests/daten/, ";"-separated, "#" lines are comments:

  sonne_mond.txt    JD; sun longitude, latitude (degrees), distance (AU);
                    moon longitude, latitude (degrees), distance (km)
  jahreszeiten.txt  angle; JD; date -- the instants at which the sun's
                    longitude reaches 0, 90, 180, 270 degrees
  mondphasen.txt    angle; JD; date -- the instants at which the sun's
                    longitude minus the moon's reaches 0 (new moon), -90
                    (first quarter), 180 (full moon), 90 (last quarter)

Dates are proleptic Gregorian, for reading; the tests use the Julian days.
The output depends only on PyEphem: regenerating gives the same bytes.

Usage: tools/astro_referenz.py [--ausgabe tests/daten]
"""

import argparse
import math
import os

import ephem

DUBLIN_JD = 2415020.0  # ephem.Date 0 is JD 2415020.0
KM_JE_AE = ephem.meters_per_au / 1000

# 120 instants from 1800 to 2200, the time of day moving on with each.
POSITIONEN = [round(2378496.5 + 1217.3 * k + (0.137 * k) % 1, 4) for k in range(120)]
# Years of the season and phase tables; the phases are the first four from
# 1 January of the year on.
JAHRE = list(range(1800, 2201, 16))


def ut_fuer_tt(jd):
    """The ephem.Date (UT) whose Terrestrial Time is the Julian day `jd`."""
    d = jd - DUBLIN_JD
    u = d
    for _ in range(4):
        u = d - ephem.delta_t(ephem.Date(u)) / 86400
    return ephem.Date(u)


def geometrisch(koerper, jd):
    """Ecliptic longitude and latitude (degrees, mean equinox of date) and
    distance (AU) of the body at Terrestrial Time `jd`."""
    datum = ut_fuer_tt(jd)
    koerper.compute(datum, epoch=datum)
    ekl = ephem.Ecliptic(ephem.Equatorial(koerper.a_ra, koerper.a_dec, epoch=datum), epoch=datum)
    return math.degrees(ekl.lon), math.degrees(ekl.lat), koerper.earth_distance


def rest(x):
    """x brought into [-180, 180)."""
    return (x + 180) % 360 - 180


def wurzel(f, t0, schritt):
    """A zero of f near t0 by the secant rule, f continuous around it."""
    a, b = t0, t0 + schritt
    fa, fb = f(a), f(b)
    for _ in range(60):
        if fb == fa:
            break
        a, b, fa = b, b - fb * (b - a) / (fb - fa), fb
        fb = f(b)
        if abs(b - a) < 1e-9:
            break
    return b


def jahreszeit(jahr, w):
    """The instant (TT) in `jahr` at which the sun's longitude reaches w."""
    # The sun moves about 0.9856 degrees a day; 0 degrees comes near 20 March.
    schaetzung = float(ephem.Date(f"{jahr}/3/20")) + DUBLIN_JD + w / 0.9856
    return wurzel(lambda t: rest(geometrisch(ephem.Sun(), t)[0] - w), schaetzung, 0.1)


def mondphasen(jahr):
    """The first four phases from 1 January of `jahr` on, as (angle, JD)."""
    sonne, mond = ephem.Sun(), ephem.Moon()

    def differenz(t):
        return (geometrisch(sonne, t)[0] - geometrisch(mond, t)[0]) % 360

    t = float(ephem.Date(f"{jahr}/1/1")) + DUBLIN_JD
    ergebnis = []
    while len(ergebnis) < 4:
        # Sun minus moon falls by about 12.19 degrees a day: the next phase
        # is the next multiple of 90 below its present value.
        d = differenz(t)
        w = 90 * math.floor(d / 90)
        t = wurzel(lambda x, w=w: rest(differenz(x) - w), t + (d - w) / 12.19, 0.01)
        ergebnis.append((w if w <= 180 else w - 360, t))
        t += 1  # past this phase; the next is six days or more away
    return ergebnis


def datum(jd):
    return ephem.Date(jd - DUBLIN_JD).datetime().strftime("%Y-%m-%d %H:%M:%S")


KOPF = """\
# Written by tools/astro_referenz.py from PyEphem {version} (VSOP87 sun, ELP 2000-82 moon).
# Geometric positions, mean equinox of date; Julian days are the time argument
# of the theories (Terrestrial Time), as the clock uses them.
"""


def schreiben(pfad, kopf, zeilen):
    with open(pfad, "w", encoding="utf-8", newline="\n") as f:
        f.write(KOPF.format(version=ephem.__version__))
        f.write(kopf)
        for z in zeilen:
            f.write(z + "\n")


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    p.add_argument("--ausgabe", default=os.path.join(os.path.dirname(__file__), "..", "tests", "daten"))
    a = p.parse_args()

    zeilen = []
    for jd in POSITIONEN:
        sl, sb, sr = geometrisch(ephem.Sun(), jd)
        ml, mb, mr = geometrisch(ephem.Moon(), jd)
        zeilen.append(f"{jd};{rest(sl):.6f};{sb:.7f};{sr:.8f};{rest(ml):.6f};{mb:.6f};{mr * KM_JE_AE:.2f}")
    schreiben(os.path.join(a.ausgabe, "sonne_mond.txt"),
              "# JD;Sonnenlaenge;Sonnenbreite;Sonnenabstand_AE;Mondlaenge;Mondbreite;Mondabstand_km\n", zeilen)

    zeilen = []
    for jahr in JAHRE:
        for w in (0, 90, 180, 270):
            t = jahreszeit(jahr, w)
            zeilen.append(f"{w};{t:.6f};{datum(t)}")
    schreiben(os.path.join(a.ausgabe, "jahreszeiten.txt"), "# Winkel;JD;Datum (TT)\n", zeilen)

    zeilen = []
    for jahr in JAHRE:
        for w, t in mondphasen(jahr):
            zeilen.append(f"{w:g};{t:.6f};{datum(t)}")
    schreiben(os.path.join(a.ausgabe, "mondphasen.txt"), "# Winkel;JD;Datum (TT)\n", zeilen)


if __name__ == "__main__":
    main()
