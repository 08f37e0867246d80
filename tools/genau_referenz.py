#!/usr/bin/python3
"""Writes the reference table for the precise ephemeris' tests from an
independent ephemeris: PyEphem (Debian package python3-ephem), whose sun
comes from VSOP87 and whose moon from the lunar theory ELP 2000-82.

The precise ephemeris gives apparent geocentric places referred to the true
equator and equinox of date; PyEphem's g_ra and g_dec are the same (light
time, aberration, nutation). Its time argument is Terrestrial Time: the
instants below are TT, and the table gives PyEphem's place at the UT whose TT
is that instant, so a test that sets Delta T to 0 compares like with like.

tests/daten/genau.txt, ";"-separated, "#" lines are comments:

  JD (TT); sun right ascension, declination (degrees), distance (AU);
  moon right ascension, declination (degrees), distance (km); Delta T (s)

Delta T is PyEphem's model at the instant, for a comparison of models.
The output depends only on PyEphem: regenerating gives the same bytes.

Usage: /usr/bin/python3 tools/genau_referenz.py [--ausgabe tests/daten]
"""

import argparse
import math
import os

import ephem

DUBLIN_JD = 2415020.0  # ephem.Date 0 is JD 2415020.0
KM_JE_AE = ephem.meters_per_au / 1000

# 100 instants from 1801 to 2199 (inside the files Debian ships by default,
# 1800-2399), the time of day moving on with each.
ZEITPUNKTE = [round(2378862.5 + 1456.1 * k + (0.173 * k) % 1, 4) for k in range(100)]


def ut_fuer_tt(jd):
    """The ephem.Date (UT) whose Terrestrial Time is the Julian day `jd`."""
    d = jd - DUBLIN_JD
    u = d
    for _ in range(4):
        u = d - ephem.delta_t(ephem.Date(u)) / 86400
    return ephem.Date(u)


def scheinbar(koerper, jd):
    """Apparent geocentric right ascension and declination (degrees, true
    equator and equinox of date) and distance (AU) at TT `jd`."""
    koerper.compute(ut_fuer_tt(jd))
    return math.degrees(koerper.g_ra), math.degrees(koerper.g_dec), koerper.earth_distance


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    p.add_argument("--ausgabe", default=os.path.join(os.path.dirname(__file__), "..", "tests", "daten"))
    a = p.parse_args()
    with open(os.path.join(a.ausgabe, "genau.txt"), "w", encoding="utf-8", newline="\n") as f:
        f.write(f"# Written by tools/genau_referenz.py from PyEphem {ephem.__version__} "
                "(VSOP87 sun, ELP 2000-82 moon).\n"
                "# Apparent geocentric places, true equator and equinox of date, at Terrestrial Time.\n"
                "# JD_TT;Sonne_RA;Sonne_Dekl;Sonne_AE;Mond_RA;Mond_Dekl;Mond_km;DeltaT_s\n")
        for jd in ZEITPUNKTE:
            sa, sd, sr = scheinbar(ephem.Sun(), jd)
            ma, md, mr = scheinbar(ephem.Moon(), jd)
            dt = ephem.delta_t(ut_fuer_tt(jd))
            f.write(f"{jd};{sa:.7f};{sd:.7f};{sr:.9f};{ma:.7f};{md:.7f};{mr * KM_JE_AE:.2f};{dt:.2f}\n")


if __name__ == "__main__":
    main()
