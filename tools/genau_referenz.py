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

tests/daten/genau_ort.txt, for places (longitude positive east, latitude):

  JD (UT); longitude; latitude; Delta T (s); sun azimuth, height; moon
  azimuth, height (degrees; azimuth from the north through the east, the
  height topocentric and without refraction); sun and moon radial velocity
  (m/s, from the distance a day or an hour before and after)

tests/daten/genau_tag.txt, rise, transit and set on the day that starts at
0h UT, by the almanac's definition (upper limb 34' below the horizon, the
moon topocentric):

  JD (UT) of the day's start; longitude; latitude; body (0 sun, 1 moon);
  event (0 rise, 1 transit, 2 set); JD (UT) of the event, or -1 when it does
  not happen that day, -2 when the body stays up, -3 when it stays down

tests/daten/genau_polar.txt, the sun's first rise and set of the day at three
polar places, followed through the day by its height (PyEphem's own search
judges those days by the declination at one instant):

  JD (UT) of the day's start; longitude; latitude; JD (UT) of the rise and of
  the set, or -1 when only the other one happens that day, -2 when the sun
  stays up, -3 when it stays down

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


# Places: Greenwich, Berlin, Quito, Sydney, Anchorage (longitude east).
ORTE = [(0.0, 51.4778), (13.4, 52.5), (-78.4678, -0.1807), (151.2, -33.87), (-149.9, 61.2)]
# Instants for the places: 40 from 1990 to 2030, the time of day moving on.
ORTSZEITPUNKTE = [round(2447892.5 + 365.3 * k + (0.287 * k) % 1, 4) for k in range(40)]
# Days for rise and set: 12 from 2000 on, about a month apart.
TAGE = [2451544.5 + 31 * k for k in range(12)]


def beobachter(laenge, breite, ut):
    o = ephem.Observer()
    o.lon, o.lat, o.elevation = math.radians(laenge), math.radians(breite), 0
    o.pressure = 0  # no refraction
    o.date = ut
    return o


def ortszeile(jd, laenge, breite):
    ut = ephem.Date(jd - DUBLIN_JD)
    werte = [jd, laenge, breite, ephem.delta_t(ut)]
    for koerper in (ephem.Sun(), ephem.Moon()):
        koerper.compute(beobachter(laenge, breite, ut))
        werte += [math.degrees(koerper.az), math.degrees(koerper.alt)]
    # PyEphem keeps distances in single precision (some 9 km for the sun's):
    # the sun's rate over two days, the moon's, which changes faster, over
    # two hours.
    for koerper, tage in ((ephem.Sun(), 1.0), (ephem.Moon(), 1 / 24)):
        abstand = []
        for schritt in (-tage, tage):
            koerper.compute(ephem.Date(ut + schritt))
            abstand.append(koerper.earth_distance * ephem.meters_per_au)
        werte.append((abstand[1] - abstand[0]) / (2 * tage * 86400))
    return werte


def tagesereignis(tag, laenge, breite, koerper, ereignis):
    o = beobachter(laenge, breite, ephem.Date(tag - DUBLIN_JD))
    o.horizon = "-0:34"
    suche = (o.next_rising, o.next_transit, o.next_setting)[ereignis]
    try:
        t = float(suche(koerper)) + DUBLIN_JD
    except ephem.AlwaysUpError:
        return -2
    except ephem.NeverUpError:
        return -3
    return t if t < tag + 1 else -1


# Polar places for the edges of the midnight sun and the polar night:
# Tromsø, Longyearbyen and a station in Antarctica; every third day of 2026.
POLARORTE = [(18.95, 69.65), (15.6, 78.2), (0.0, -68.6)]
POLARTAGE = [2461041.5 + 3 * k for k in range(122)]


def randhoehe(laenge, breite, ut):
    """The sun's upper limb above the rising height (degrees), topocentric,
    without refraction."""
    sonne = ephem.Sun()
    sonne.compute(beobachter(laenge, breite, ut))
    return math.degrees(sonne.alt) + math.degrees(sonne.radius) + 34 / 60


def polartag(tag, laenge, breite):
    """The day's first rise and first set of the sun, found from its height
    every two minutes and refined by bisection to a tenth of a second: the
    instant (JD UT), -1 when only the other crossing happens that day, -2 up
    all day, -3 down all day. PyEphem's own rising search decides the
    polar cases by the declination at one instant; this follows the height
    through the day."""
    schritte = 720
    d0 = tag - DUBLIN_JD
    h = [randhoehe(laenge, breite, ephem.Date(d0 + i / schritte)) for i in range(schritte + 1)]
    gefunden = [None, None]
    for i in range(schritte):
        if (h[i] > 0) == (h[i + 1] > 0):
            continue
        a, b, ha = d0 + i / schritte, d0 + (i + 1) / schritte, h[i]
        while b - a > 0.1 / 86400:
            m = (a + b) / 2
            hm = randhoehe(laenge, breite, ephem.Date(m))
            if (hm > 0) == (ha > 0):
                a, ha = m, hm
            else:
                b = m
        art = 0 if h[i + 1] > 0 else 1
        if gefunden[art] is None:
            gefunden[art] = (a + b) / 2 + DUBLIN_JD
    if gefunden == [None, None]:
        return [-2.0, -2.0] if h[schritte // 2] > 0 else [-3.0, -3.0]
    return [-1.0 if t is None else t for t in gefunden]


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
    with open(os.path.join(a.ausgabe, "genau_ort.txt"), "w", encoding="utf-8", newline="\n") as f:
        f.write(f"# Written by tools/genau_referenz.py from PyEphem {ephem.__version__}.\n"
                "# Topocentric azimuth (from north through east) and height without refraction.\n"
                "# JD_UT;Laenge_Ost;Breite;DeltaT_s;Sonne_Az;Sonne_H;Mond_Az;Mond_H;Sonne_v;Mond_v\n")
        for jd in ORTSZEITPUNKTE:
            for laenge, breite in ORTE:
                w = ortszeile(jd, laenge, breite)
                f.write(f"{w[0]};{w[1]};{w[2]};{w[3]:.2f};{w[4]:.6f};{w[5]:.6f};{w[6]:.6f};{w[7]:.6f};"
                        f"{w[8]:.3f};{w[9]:.3f}\n")
    with open(os.path.join(a.ausgabe, "genau_tag.txt"), "w", encoding="utf-8", newline="\n") as f:
        f.write(f"# Written by tools/genau_referenz.py from PyEphem {ephem.__version__}.\n"
                "# Upper limb 34' below the horizon, the moon topocentric; -1 not that day,\n"
                "# -2 up all day, -3 down all day.\n"
                "# Tag_JD_UT;Laenge_Ost;Breite;Koerper;Ereignis;JD_UT\n")
        for tag in TAGE:
            for laenge, breite in ORTE:
                for k, koerper in enumerate((ephem.Sun(), ephem.Moon())):
                    for ereignis in range(3):
                        t = tagesereignis(tag, laenge, breite, koerper, ereignis)
                        f.write(f"{tag};{laenge};{breite};{k};{ereignis};{t:.6f}\n")
    with open(os.path.join(a.ausgabe, "genau_polar.txt"), "w", encoding="utf-8", newline="\n") as f:
        f.write(f"# Written by tools/genau_referenz.py from PyEphem {ephem.__version__}.\n"
                "# The sun's first rise and set of the day at polar places, upper limb 34' below the\n"
                "# horizon, followed through the day; -1 not that day, -2 up all day, -3 down all day.\n"
                "# Tag_JD_UT;Laenge_Ost;Breite;Aufgang_JD_UT;Untergang_JD_UT\n")
        for laenge, breite in POLARORTE:
            for tag in POLARTAGE:
                auf, unter = polartag(tag, laenge, breite)
                f.write(f"{tag};{laenge};{breite};{auf:.6f};{unter:.6f}\n")


if __name__ == "__main__":
    main()
