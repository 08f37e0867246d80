#!/usr/bin/env python3
"""The almanac's event lists as scripts and calendar programs read them.

Phases and seasons against python3-ephem (an independent ephemeris), within
the known accuracy of the clock's series; the iCalendar file parsed by
python3-icalendar and imported by calcurse; CSV read by Python's csv module;
bad input refused with status 2 and nothing on standard output.

Usage: ereignisse_pruefen.py ALMANACH DATENORDNER
"""
import csv
import datetime
import io
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ALMANACH = DATEN = None


def almanach(*argumente, umgebung=None):
    env = dict(os.environ, LC_ALL="C", LANG="C")
    env.update(umgebung or {})
    with tempfile.TemporaryDirectory() as ordner:
        shutil.copy(os.path.join(DATEN, "Kelvara.dat"), ordner)
        return subprocess.run([ALMANACH, *argumente], cwd=ordner, env=env, capture_output=True, timeout=120)


def liste(*argumente):
    r = almanach("--ereignisse", *argumente)
    if r.returncode != 0:
        raise AssertionError(r.stderr.decode())
    return r.stdout.decode()


def utc(text):
    return datetime.datetime.fromisoformat(text.replace("Z", "+00:00"))


class Gegen_ephem(unittest.TestCase):
    def test_phasen_und_jahreszeiten_2027(self):
        import ephem

        daten = json.loads(liste("2027-01-01", "2027-12-31", "--arten", "phasen,jahreszeiten"))
        suchen = {
            "neumond": ephem.next_new_moon, "erstes_viertel": ephem.next_first_quarter_moon,
            "vollmond": ephem.next_full_moon, "letztes_viertel": ephem.next_last_quarter_moon,
            "fruehlingsanfang": ephem.next_vernal_equinox, "sommeranfang": ephem.next_summer_solstice,
            "herbstanfang": ephem.next_autumnal_equinox, "winteranfang": ephem.next_winter_solstice,
        }
        # The series' own accuracy: phases within some ten minutes, seasons
        # (geometric longitudes) up to a quarter of an hour early.
        grenze = {"phase": 12 * 60, "jahreszeit": 20 * 60}
        anzahl = {}
        for e in daten:
            anzahl[e["art"]] = anzahl.get(e["art"], 0) + 1
            t = utc(e["utc"])
            start = ephem.Date(t - datetime.timedelta(days=3))
            referenz = suchen[e["art"]](start).datetime().replace(tzinfo=datetime.timezone.utc)
            art = "jahreszeit" if "anfang" in e["art"] else "phase"
            self.assertLess(abs((t - referenz).total_seconds()), grenze[art], e)
        self.assertIn(anzahl["vollmond"], (12, 13))
        self.assertEqual(sum(anzahl[a] for a in ("fruehlingsanfang", "sommeranfang", "herbstanfang", "winteranfang")), 4)
        zeiten = [e["jd"] for e in daten]
        self.assertEqual(zeiten, sorted(zeiten))

    def test_ortszeit_und_jd_passen_zusammen(self):
        daten = json.loads(liste("2027-03-27", "2027-03-29", "--zone", "209", "--laenge", "-13.4", "--breite", "52.5"))
        for e in daten:
            t = utc(e["utc"])
            self.assertAlmostEqual((t - datetime.datetime(2000, 1, 1, 12, tzinfo=datetime.timezone.utc)).total_seconds(),
                                   (e["jd"] - 2451545) * 86400, delta=0.6)
            self.assertEqual(datetime.datetime.fromisoformat(e["ortszeit"]), t)
            self.assertEqual(e["datum"], e["ortszeit"][:10])
        # Berlin's summer time starts on 28 March 2027.
        offsets = {e["ortszeit"][-6:] for e in daten if not e["ganztags"]}
        self.assertEqual(offsets, {"+01:00", "+02:00"})


class Kalenderprogramme(unittest.TestCase):
    def test_ics_parsen_importieren_und_gleiche_uids(self):
        from icalendar import Calendar

        argumente = ("2027-01-01", "2027-12-31", "--arten", "phasen,ostern,sonne", "--format", "ics", "--zone", "209")
        text = liste(*argumente)
        self.assertTrue(all(z.endswith("\r") or z == "" for z in text.split("\n")))
        self.assertTrue(all(len(z.encode()) <= 76 for z in text.split("\n")))
        kalender = Calendar.from_ical(text)
        ereignisse = [k for k in kalender.walk() if k.name == "VEVENT"]
        self.assertEqual(len(ereignisse), text.count("BEGIN:VEVENT"))
        vollmonde = [k for k in ereignisse if str(k["SUMMARY"]) == "Vollmond"]
        self.assertIn(len(vollmonde), (12, 13))
        for k in ereignisse:
            for feld in ("UID", "DTSTAMP", "DTSTART", "SUMMARY"):
                self.assertIn(feld, k)
        uids = [str(k["UID"]) for k in ereignisse]
        self.assertEqual(len(uids), len(set(uids)))
        # The same events get the same identifiers on every run.
        nochmal = [str(k["UID"]) for k in Calendar.from_ical(liste(*argumente)).walk() if k.name == "VEVENT"]
        self.assertEqual(uids, nochmal)
        ostern = [k for k in ereignisse if "gregorianisch" in str(k["SUMMARY"])]
        self.assertEqual(ostern[0]["DTSTART"].dt, datetime.date(2027, 3, 28))

        with tempfile.TemporaryDirectory() as ordner:
            datei = os.path.join(ordner, "kelvara.ics")
            with open(datei, "w", newline="") as f:
                f.write(text)
            r = subprocess.run(["calcurse", "-D", ordner, "-i", datei], capture_output=True, text=True, timeout=60)
            self.assertEqual(r.returncode, 0, r.stderr)
            self.assertIn("0 skipped", r.stdout)
            with open(os.path.join(ordner, "apts")) as f:
                termine = f.read().splitlines()
            self.assertEqual(len(termine), len(ereignisse))
            self.assertEqual(sum("|Vollmond" in t for t in termine), len(vollmonde))

    def test_csv(self):
        zeilen = list(csv.DictReader(io.StringIO(liste("2027-06-20", "2027-06-22", "--arten", "sonne", "--format", "csv",
                                                         "--breite", "80", "--ortsname", "Nord, \"Pol\""))))
        self.assertEqual(len(zeilen), 9)
        worte = {z["wort"] for z in zeilen if z["ganztags"] == "1"}
        self.assertEqual(worte, {"immer", "nie"})
        for z in zeilen:
            float(z["jd"])
            if z["ganztags"] == "0":
                self.assertGreater(float(z["hoehe"]), 0)


class Falsche_Eingaben(unittest.TestCase):
    def test_status_2_und_nichts_auf_stdout(self):
        faelle = [
            ("2027-12-31", "2027-01-01"),
            ("2027-13-01", "2027-12-31"),
            ("2027-02-29", "2027-03-01"),
            ("27-01-01", "2027-03-01"),
            ("2027-01-01", "2027-01-02", "--arten", "planeten"),
            ("2027-01-01", "2027-01-02", "--format", "xml"),
            ("-040000-01-01", "2027-01-02"),
            ("-000005-01-01", "0002-01-02", "--format", "ics"),
            ("2027-01-01",),
        ]
        for argumente in faelle:
            r = almanach("--ereignisse", *argumente)
            self.assertEqual(r.returncode, 2, argumente)
            self.assertEqual(r.stdout, b"", argumente)
            self.assertIn(b"kelvara-almanach", r.stderr)
        r = almanach("--arten", "phasen")
        self.assertEqual(r.returncode, 2)

    def test_julianische_daten_mit_kalender_j(self):
        # The day after 4 October 1582 (Julian) was 15 October (Gregorian).
        daten = json.loads(liste("1582-10-04", "1582-10-04", "--kalender", "J", "--arten", "sonne"))
        self.assertEqual({e["datum"] for e in daten}, {"1582-10-14"})


if __name__ == "__main__":
    ALMANACH, DATEN = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1], verbosity=2)
