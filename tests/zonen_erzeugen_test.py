#!/usr/bin/env python3
"""Regenerating Kelvara.dat keeps every zone at its line number.

Saved places name their zone by its line, so a tz database that lacks a
zone, or lists a new one, must not move any other zone. Runs
tools/zonen_erzeugen.py on copies of the shipped file in a temporary folder.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

WURZEL = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ERZEUGER = os.path.join(WURZEL, "tools", "zonen_erzeugen.py")
DATEI = os.path.join(WURZEL, "data", "Kelvara.dat")
ZONEINFO = "/usr/share/zoneinfo"


def zeilen(pfad):
    with open(pfad, "rb") as f:
        daten = f.read()
    assert daten.endswith(b"\r\n"), "CRLF bis zum Schluss"
    return daten.split(b"\r\n")[:-1]


def kennung(zeile):
    return zeile.split(b";", 1)[0].decode("cp1252")


class Zeilennummern(unittest.TestCase):
    def setUp(self):
        self.ordner = tempfile.mkdtemp(prefix="kelvara_zonen_")
        self.ausgabe = os.path.join(self.ordner, "Kelvara.dat")
        shutil.copyfile(DATEI, self.ausgabe)
        self.alt = zeilen(DATEI)
        with open(os.path.join(ZONEINFO, "zone.tab"), encoding="utf-8") as f:
            self.tabelle = f.read().splitlines()

    def tearDown(self):
        shutil.rmtree(self.ordner)

    def erzeugen(self, tabelle, alte_zeilen):
        with open(self.ausgabe, "wb") as f:
            f.write(b"".join(z + b"\r\n" for z in alte_zeilen))
        pfad = os.path.join(self.ordner, "zone.tab")
        with open(pfad, "w", encoding="utf-8") as f:
            f.write("\n".join(tabelle) + "\n")
        subprocess.run([sys.executable, ERZEUGER, "--jahre", "1", "--zoneinfo", ZONEINFO,
                        "--zonentabelle", pfad, "--ausgabe", self.ausgabe,
                        "--referenz", os.path.join(self.ordner, "referenz.txt")],
                       check=True, stdout=subprocess.DEVNULL)
        return zeilen(self.ausgabe)

    def nummer(self, gesucht):
        return next(i for i, z in enumerate(self.alt) if kennung(z) == gesucht)

    def test_fehlende_zone_behaelt_ihre_zeile_mit_letzter_regel(self):
        berlin = self.nummer("Europe/Berlin")
        # The rule the zone had when the database still listed it.
        alte = list(self.alt)
        alte[berlin] = b"Europe/Berlin;MEZ;-60;0;0;0;0;0;;0;0;0;0;0;0"
        ohne = [z for z in self.tabelle if "\tEurope/Berlin\t" not in z and not z.endswith("\tEurope/Berlin")]
        self.assertEqual(len(ohne), len(self.tabelle) - 1)
        neu = self.erzeugen(ohne, alte)
        self.assertEqual([kennung(z) for z in neu], [kennung(z) for z in self.alt])
        self.assertEqual(neu[berlin], alte[berlin])

    def test_neue_zone_kommt_ans_ende(self):
        # An older file: one zone's rule has changed since, and one zone is new.
        paris = self.nummer("Europe/Paris")
        alte = list(self.alt)
        alte[paris] = b"Europe/Paris;MEZ;-60;0;0;0;0;0;;0;0;0;0;0;0"
        mit = self.tabelle + ["XX\t+0000+00000\tEtc/GMT-14"]
        neu = self.erzeugen(mit, alte)
        self.assertEqual([kennung(z) for z in neu], [kennung(z) for z in self.alt] + ["Etc/GMT-14"])
        self.assertNotEqual(neu[paris], alte[paris])   # the rule is taken anew
        self.assertEqual(neu[-1], b"Etc/GMT-14;UTC+14;-840;0;0;0;0;0;;0;0;0;0;0;0")

    def test_ohne_datei_nach_abstand_sortiert(self):
        os.remove(self.ausgabe)
        tabelle = [z for z in self.tabelle if z.startswith("#") or z.split("\t")[2] in
                   ("Europe/Berlin", "America/New_York", "Asia/Kolkata", "Europe/London")]
        pfad = os.path.join(self.ordner, "zone.tab")
        with open(pfad, "w", encoding="utf-8") as f:
            f.write("\n".join(tabelle) + "\n")
        subprocess.run([sys.executable, ERZEUGER, "--jahre", "1", "--zonentabelle", pfad,
                        "--ausgabe", self.ausgabe, "--referenz", os.path.join(self.ordner, "r.txt")],
                       check=True, stdout=subprocess.DEVNULL)
        self.assertEqual([kennung(z) for z in zeilen(self.ausgabe)],
                         ["", "America/New_York", "Europe/London", "Europe/Berlin", "Asia/Kolkata"])


if __name__ == "__main__":
    unittest.main()
