#!/usr/bin/env python3
"""Builds Kelvara's time-zone file data/Kelvara.dat from the IANA tz database.

Every zone of zone.tab becomes one line of 15 fields:

    Kennung;Wintername;Grundabstand;W-Monat;W-Wochentag;W-Woche;W-Stunde;W-Minute;
    Sommername;Sommerabstand;S-Monat;S-Wochentag;S-Woche;S-Stunde;S-Minute

A zone whose names are German forms (MEZ, MESZ, OEZ, OESZ, WEZ, WESZ) has two
more fields, the database's own English names (CET;CEST, GMT;BST, ...), which
the clock shows under an English interface; a reader of the 15 fields passes
over them.

Offsets are minutes with UT = local time + offset; a switch is the n-th
(5 = last) weekday (0 = Sunday) of a month at a local clock time: the winter
switch on the summer clock, the summer switch on the winter clock. That is the
form of the rule strings at the end of the compiled zone files (POSIX TZ
"Mm.w.d/time"), so the generator takes each zone's rule from there and then
checks it against the database's own offsets for ten years from the reference
year, the way the clock evaluates it (summer time spanning the turn of the
year where the summer switch comes later in the year than the winter switch).
Zones whose switches the format cannot follow exactly are listed on standard
output with the approximation used.

Line 1 is the built-in zone ";UTC;0;0;0;0;0;0;;0;0;0;0;0;0".

Zone numbers are part of the settings file: a saved place names its zone by
its line in Kelvara.dat. So the existing file fixes the order. Every zone it
holds stays at its line (with its rule taken anew from the database); a zone
that the database no longer lists keeps its line as it was, with its last
rule; zones new to the database are appended at the end. Only a file built
from nothing is sorted: by winter offset from west to east, then by
identifier, so that stepping through the zone numbers walks around the globe.

The output depends only on the installed database and on the reference year
(a constant, not today's date): regenerating gives the same bytes. The file is
Windows-1252 with CRLF line ends.

It also writes a reference table (tests/daten/zonen_referenz.txt) of the
database's offsets one second before and one second after every switch, and
on 15 January and 15 July, for a few zones, which the C++ tests compare with
the clock's own evaluation of the shipped file.

Usage: tools/zonen_erzeugen.py [--jahr 2025] [--jahre 10] [--zoneinfo DIR]
                               [--zonentabelle DIR/zone.tab]
                               [--ausgabe data/Kelvara.dat]
                               [--referenz tests/daten/zonen_referenz.txt]
"""

import argparse
import calendar
import datetime as dt
import os
import re
import sys
import zoneinfo

REFERENZJAHR = 2025
JAHRE = 10
UTC_ZEILE = ";UTC;0;0;0;0;0;0;;0;0;0;0;0;0"
REFERENZZONEN = ["Europe/Berlin", "Europe/London", "America/New_York", "Australia/Sydney",
                 "Pacific/Auckland", "America/Santiago", "Asia/Kolkata"]

# Names a German user knows; everything else keeps the database's abbreviation.
DEUTSCHE_NAMEN = {"CET": "MEZ", "CEST": "MESZ", "EET": "OEZ", "EEST": "OESZ",
                  "WET": "WEZ", "WEST": "WESZ"}

TAG = 86400


class NichtDarstellbar(Exception):
    pass


# ---------------------------------------------------------------------------
# The rule string at the end of a compiled zone file

def fusszeile(pfad):
    with open(pfad, "rb") as f:
        daten = f.read()
    if not daten.startswith(b"TZif"):
        raise NichtDarstellbar("keine TZif-Datei")
    teile = daten.rstrip(b"\n").rsplit(b"\n", 1)
    if len(teile) != 2:
        raise NichtDarstellbar("keine Regelzeile")
    return teile[1].decode("ascii")


class Leser:
    def __init__(self, text):
        self.text, self.pos = text, 0

    def ende(self):
        return self.pos >= len(self.text)

    def sieht(self, zeichen):
        return not self.ende() and self.text[self.pos] in zeichen

    def name(self):
        if self.sieht("<"):
            schluss = self.text.index(">", self.pos)
            n = self.text[self.pos + 1:schluss]
            self.pos = schluss + 1
            return n
        m = re.compile(r"[A-Za-z]{3,}").match(self.text, self.pos)
        if not m:
            raise NichtDarstellbar("Name erwartet: " + self.text)
        self.pos = m.end()
        return m.group()

    def zeit(self):
        """[+-]hh[:mm[:ss]] in seconds."""
        m = re.compile(r"([+-]?)(\d{1,3})(?::(\d{1,2}))?(?::(\d{1,2}))?").match(self.text, self.pos)
        if not m:
            raise NichtDarstellbar("Zeit erwartet: " + self.text)
        self.pos = m.end()
        s = int(m.group(2)) * 3600 + int(m.group(3) or 0) * 60 + int(m.group(4) or 0)
        return -s if m.group(1) == "-" else s

    def regel(self):
        """Mm.w.d[/time] as (month, week, weekday, seconds)."""
        m = re.compile(r"M(\d{1,2})\.(\d)\.(\d)").match(self.text, self.pos)
        if not m:
            raise NichtDarstellbar("nur Regeln der Form Mm.w.d: " + self.text)
        self.pos = m.end()
        zeit = 7200
        if self.sieht("/"):
            self.pos += 1
            zeit = self.zeit()
        return int(m.group(1)), int(m.group(2)), int(m.group(3)), zeit


def regel_lesen(tz):
    """The rule string as a dict; offsets in seconds east of UT."""
    r = Leser(tz)
    std_name = r.name()
    std = -r.zeit()
    if r.ende():
        return {"std_name": std_name, "std": std}
    dst_name = r.name()
    dst = std + 3600
    if not r.sieht(","):
        dst = -r.zeit()
    if not r.sieht(","):
        raise NichtDarstellbar("Sommerzeit ohne Regeln: " + tz)
    r.pos += 1
    beginn = r.regel()
    if not r.sieht(","):
        raise NichtDarstellbar("zweite Regel fehlt: " + tz)
    r.pos += 1
    ende = r.regel()
    if not r.ende():
        raise NichtDarstellbar("unerwarteter Rest: " + tz)
    return {"std_name": std_name, "std": std, "dst_name": dst_name, "dst": dst,
            "beginn": beginn, "ende": ende}


# ---------------------------------------------------------------------------
# Kelvara's zone line

def anzeigename(abk):
    """'+0530' -> 'UTC+5:30', '-03' -> 'UTC-3', '+00' -> 'UTC'; names unchanged."""
    m = re.fullmatch(r"([+-])(\d\d)(\d\d)?", abk)
    if not m:
        return abk
    h, mi = int(m.group(2)), int(m.group(3) or 0)
    if h == 0 and mi == 0:
        return "UTC"
    return "UTC" + m.group(1) + str(h) + (":%02d" % mi if mi else "")


def englische_felder(deutsch_winter, deutsch_sommer, winter, sommer):
    """The two extra fields: the database's names where German ones replace them."""
    if (deutsch_winter, deutsch_sommer) == (winter, sommer):
        return None
    return (winter, sommer)


def deutsche_namen(winter, sommer, winter_abstand, sommer_abstand):
    if sommer and winter == "GMT" and sommer_abstand - winter_abstand == 3600:
        return "WEZ", "WESZ"  # Britain and Ireland, as German speakers call them
    return (DEUTSCHE_NAMEN.get(winter, anzeigename(winter)),
            DEUTSCHE_NAMEN.get(sommer, anzeigename(sommer)) if sommer else "")


def stunde_minute(sekunden, anmerkungen):
    if sekunden % 60:
        anmerkungen.append("Umschaltzeit %+d s auf ganze Minuten gerundet" % sekunden)
    minuten = round(sekunden / 60)
    h = int(minuten / 60)  # toward zero, so that h*60 + m gives the minutes back
    return h, minuten - 60 * h


class Zone:
    """One line of the file, in the fields' declared order."""

    def __init__(self, kennung, winter_name, grund, winter_regel, sommer_name, sommer_abstand,
                 sommer_regel, englisch=None):
        self.kennung = kennung
        self.englisch = englisch  # (winter, summer) of the database, or None
        self.winter_name, self.grund = winter_name, grund
        self.winter_regel = winter_regel  # (month, weekday, week, hour, minute) or None
        self.sommer_name, self.sommer_abstand = sommer_name, sommer_abstand
        self.sommer_regel = sommer_regel

    def zeile(self):
        w = self.winter_regel or (0, 0, 0, 0, 0)
        s = self.sommer_regel or (0, 0, 0, 0, 0)
        felder = [self.kennung, self.winter_name, self.grund, *w,
                  self.sommer_name, self.sommer_abstand, *s]
        if self.englisch:
            felder += list(self.englisch)
        return ";".join(str(f) for f in felder)

    @staticmethod
    def aus_zeile(zeile):
        """A line of an existing file, read back (for a zone the database dropped)."""
        f = zeile.split(";")
        if len(f) < 15:
            raise ValueError("Zonenzeile mit weniger als 15 Feldern: " + zeile)
        zahlen = [int(x) for x in f[2:8] + f[9:15]]
        w, s = tuple(zahlen[1:6]), tuple(zahlen[7:12])
        englisch = (f[15], f[16] if len(f) > 16 else "") if len(f) > 15 else None
        return Zone(f[0], f[1], zahlen[0], w if w[0] else None, f[8], zahlen[6], s if s[0] else None, englisch)


def zone_aus_regel(kennung, regel, anmerkungen):
    for schluessel in ("std", "dst"):
        if schluessel in regel and regel[schluessel] % 60:
            raise NichtDarstellbar("Abstand mit Sekunden")
    if "dst" not in regel:
        name, _ = deutsche_namen(regel["std_name"], "", regel["std"], 0)
        englisch = englische_felder(name, "", anzeigename(regel["std_name"]), "")
        return Zone(kennung, name, -regel["std"] // 60, None, "", 0, None, englisch)

    # Winter is the part of the year with the smaller offset. Ireland's rule
    # string calls its summer time "standard" and its winter time "daylight".
    umgekehrt = regel["dst"] < regel["std"]
    if umgekehrt:
        winter_ab, sommer_ab = regel["dst"], regel["std"]
        winter_name, sommer_name = regel["dst_name"], regel["std_name"]
        nach_winter, nach_sommer = regel["beginn"], regel["ende"]
    else:
        winter_ab, sommer_ab = regel["std"], regel["dst"]
        winter_name, sommer_name = regel["std_name"], regel["dst_name"]
        nach_winter, nach_sommer = regel["ende"], regel["beginn"]
    englisch = (anzeigename(winter_name), anzeigename(sommer_name))
    winter_name, sommer_name = deutsche_namen(winter_name, sommer_name, winter_ab, sommer_ab)
    englisch = englische_felder(winter_name, sommer_name, *englisch)

    def umschaltung(r):
        monat, woche, wochentag, zeit = r
        h, m = stunde_minute(zeit, anmerkungen)
        if not 0 <= h <= 23:
            anmerkungen.append("Stunde %d (Uhrzeit über die Tagesgrenze)" % h)
        return (monat, wochentag, woche, h, m)

    return Zone(kennung, winter_name, -winter_ab // 60, umschaltung(nach_winter),
                sommer_name, -(sommer_ab - winter_ab) // 60, umschaltung(nach_sommer), englisch)


# ---------------------------------------------------------------------------
# The clock's evaluation, in whole seconds since 1970 (UT)

EPOCHE = dt.date(1970, 1, 1)


def umschaltung_lokal(jahr, r):
    """Local clock time of a switch in seconds since 1970, None for no switch."""
    if r is None:
        return None
    monat, wochentag, woche, h, m = r
    erster = dt.date(jahr, monat, 1)
    w1 = erster.isoweekday() % 7  # 0 = Sunday
    tag = 1 + (wochentag - w1) % 7 + (woche - 1) * 7
    if tag > calendar.monthrange(jahr, monat)[1]:
        tag -= 7
    return (dt.date(jahr, monat, tag) - EPOCHE).days * TAG + (h * 60 + m) * 60


def kelvara_offset(zone, t):
    """Offset in seconds east of UT that the clock shows at instant t."""
    s = -zone.grund * 60
    d = s - zone.sommer_abstand * 60
    jahr = dt.datetime.fromtimestamp(t, dt.timezone.utc).year
    so = umschaltung_lokal(jahr, zone.sommer_regel)
    wi = umschaltung_lokal(jahr, zone.winter_regel)
    if so is None or wi is None:
        return s
    ab, bis = so - s, wi - d
    sommer = (ab <= t or t < bis) if so > wi else (ab <= t < bis)
    return d if sommer else s


def kelvara_umschaltungen(zone, jahre):
    """The UT instants of the zone's switches in those years."""
    if zone.sommer_regel is None or zone.winter_regel is None:
        return []
    s = -zone.grund * 60
    d = s - zone.sommer_abstand * 60
    return [x for j in jahre for x in (umschaltung_lokal(j, zone.sommer_regel) - s,
                                       umschaltung_lokal(j, zone.winter_regel) - d)]


# ---------------------------------------------------------------------------
# The database's own offsets

def db_offset(tz, t):
    return int(dt.datetime.fromtimestamp(t, tz).utcoffset().total_seconds())


def db_umschaltungen(tz, anfang, ende):
    """UT instants at which the offset changes, scanning day by day."""
    ergebnis = []
    t, vorher = anfang, db_offset(tz, anfang)
    while t < ende:
        n = min(t + TAG, ende)
        jetzt = db_offset(tz, n)
        if jetzt != vorher:
            lo, hi = t, n  # offset(lo) = vorher, offset(hi) = jetzt
            while hi - lo > 1:
                mitte = (lo + hi) // 2
                if db_offset(tz, mitte) == vorher:
                    lo = mitte
                else:
                    hi = mitte
            ergebnis.append(hi)
        t, vorher = n, jetzt
    return ergebnis


def vergleichen(tz, zone, anfang, ende, jahre):
    """The stretches (from, to, db, clock) on which the clock shows another offset."""
    punkte = {anfang}
    punkte.update(db_umschaltungen(tz, anfang, ende))
    punkte.update(x for x in kelvara_umschaltungen(zone, jahre) if anfang <= x < ende)
    punkte.update(int(dt.datetime(j, 1, 1, tzinfo=dt.timezone.utc).timestamp()) for j in jahre)
    punkte = sorted(p for p in punkte if anfang <= p < ende)
    # Both offsets are constant between consecutive points.
    abweichungen = []
    for i, p in enumerate(punkte):
        bis = punkte[i + 1] if i + 1 < len(punkte) else ende
        soll, ist = db_offset(tz, p), kelvara_offset(zone, p)
        if soll != ist:
            abweichungen.append((p, bis, soll, ist))
    return abweichungen


# ---------------------------------------------------------------------------

def zeit_text(t):
    return dt.datetime.fromtimestamp(t, dt.timezone.utc).strftime("%Y-%m-%d %H:%M")


def db_version(ordner):
    try:
        with open(os.path.join(ordner, "tzdata.zi"), encoding="ascii") as f:
            m = re.match(r"# version (\S+)", f.readline())
            return m.group(1) if m else "unbekannt"
    except OSError:
        return "unbekannt"


def zonen_liste(tabelle):
    kennungen = []
    with open(tabelle, encoding="utf-8") as f:
        for zeile in f:
            if zeile.startswith("#") or not zeile.strip():
                continue
            kennungen.append(zeile.rstrip("\n").split("\t")[2])
    return sorted(set(kennungen))


def bisherige_zeilen(pfad):
    """The lines of the existing file, or None when there is none."""
    try:
        with open(pfad, "rb") as f:
            daten = f.read()
    except FileNotFoundError:
        return None
    zeilen = daten.decode("cp1252").split("\r\n")
    if zeilen and zeilen[-1] == "":
        zeilen.pop()
    return zeilen


def tabelle_ordnen(bisher, zonen):
    """The file's lines: the existing order kept, new zones appended.

    bisher: the lines of the existing file (None: build from nothing);
    zonen: the zones built from the database. Returns the lines and the
    zones by identifier (those the database dropped included)."""
    nach_kennung = {z.kennung: z for z in zonen}
    if bisher is None:
        neu = sorted(zonen, key=lambda z: (-z.grund, z.kennung))
        return [UTC_ZEILE] + [z.zeile() for z in neu], nach_kennung, []
    zeilen, vergeben, verschwunden = [], set(), []
    for i, alt in enumerate(bisher):
        kennung = alt.split(";", 1)[0]
        if i == 0 and alt == UTC_ZEILE:
            zeilen.append(alt)
        elif kennung in nach_kennung and kennung not in vergeben:
            zeilen.append(nach_kennung[kennung].zeile())
            vergeben.add(kennung)
        else:
            # Gone from the database (or a line of its own): it keeps its number.
            zeilen.append(alt)
            if kennung and kennung not in nach_kennung:
                verschwunden.append(kennung)
                nach_kennung[kennung] = Zone.aus_zeile(alt)
    neu = sorted((z for z in zonen if z.kennung not in vergeben), key=lambda z: (-z.grund, z.kennung))
    zeilen += [z.zeile() for z in neu]
    return zeilen, nach_kennung, verschwunden


def schreiben(pfad, zeilen):
    os.makedirs(os.path.dirname(os.path.abspath(pfad)), exist_ok=True)
    daten = "".join(z + "\r\n" for z in zeilen).encode("cp1252")
    neu = pfad + ".neu"
    with open(neu, "wb") as f:
        f.write(daten)
    os.replace(neu, pfad)


def main():
    wurzel = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--jahr", type=int, default=REFERENZJAHR,
                    help="first year of the check, and the year whose rules count (%(default)s)")
    ap.add_argument("--jahre", type=int, default=JAHRE, help="years checked (%(default)s)")
    ap.add_argument("--zoneinfo", default="/usr/share/zoneinfo", help="compiled tz database")
    ap.add_argument("--zonentabelle", help="the list of zones (default: zone.tab of --zoneinfo)")
    ap.add_argument("--ausgabe", default=os.path.join(wurzel, "data", "Kelvara.dat"))
    ap.add_argument("--referenz", default=os.path.join(wurzel, "tests", "daten", "zonen_referenz.txt"))
    a = ap.parse_args()

    zoneinfo.reset_tzpath([a.zoneinfo])
    jahre = range(a.jahr, a.jahr + a.jahre)
    anfang = int(dt.datetime(a.jahr, 1, 1, tzinfo=dt.timezone.utc).timestamp())
    ende = int(dt.datetime(a.jahr + a.jahre, 1, 1, tzinfo=dt.timezone.utc).timestamp())
    version = db_version(a.zoneinfo)

    zonen, bericht, anmerkungen_alle = [], [], []
    for kennung in zonen_liste(a.zonentabelle or os.path.join(a.zoneinfo, "zone.tab")):
        tz = zoneinfo.ZoneInfo(kennung)
        anmerkungen = []
        try:
            text = fusszeile(os.path.join(a.zoneinfo, kennung))
            zone = zone_aus_regel(kennung, regel_lesen(text), anmerkungen)
            naeherung = "dauernde Regel '%s' der Datenbank statt ihrer Einzeldaten" % text
        except NichtDarstellbar as e:
            # Fall back on the offset in force in the middle of the reference year.
            mitte = int(dt.datetime(a.jahr, 7, 1, tzinfo=dt.timezone.utc).timestamp())
            ab = db_offset(tz, mitte)
            name = dt.datetime.fromtimestamp(mitte, tz).tzname()
            zone = Zone(kennung, anzeigename(name), -(ab // 60), None, "", 0, None)
            naeherung = "fester Abstand vom 1.7.%d (%s)" % (a.jahr, e)
        abw = vergleichen(tz, zone, anfang, ende, jahre)
        if abw:
            tage = sum(bis - von for von, bis, _, _ in abw) / TAG
            beispiele = ", ".join("%s..%s DB %+g h statt %+g h" % (zeit_text(v), zeit_text(b), s / 3600, i / 3600)
                                  for v, b, s, i in abw[:3])
            bericht.append("%s: %s; weicht an %.1f Tagen in %d Abschnitten ab (%s%s)"
                           % (kennung, naeherung, tage, len(abw), beispiele, ", ..." if len(abw) > 3 else ""))
        for anm in sorted(set(anmerkungen)):
            anmerkungen_alle.append("%s: %s" % (kennung, anm))
        zonen.append(zone)

    bisher = bisherige_zeilen(a.ausgabe)
    zeilen, nach_kennung, verschwunden = tabelle_ordnen(bisher, zonen)
    schreiben(a.ausgabe, zeilen)

    # The reference offsets for the C++ tests.
    ref = ["# Offsets of the tz database %s, in minutes east of UT, at instants given in" % version,
           "# seconds since 1970 UT: one second before and one second after every switch,",
           "# and 0:00 UT on 15 January and 15 July, in the years %d to %d." % (jahre[0], jahre[-1]),
           "# Written by tools/zonen_erzeugen.py; instants at which the zone's line in",
           "# Kelvara.dat cannot follow the database are left out and listed here.",
           "# Kennung;Sekunden;Minuten"]
    daten, ausgelassen = [], []
    for kennung in REFERENZZONEN:
        try:
            tz = zoneinfo.ZoneInfo(kennung)
        except (zoneinfo.ZoneInfoNotFoundError, ValueError):
            continue
        if kennung not in nach_kennung:
            continue
        zeiten = []
        for u in db_umschaltungen(tz, anfang, ende):
            zeiten += [u - 1, u + 1]
        for j in jahre:
            for monat in (1, 7):
                zeiten.append(int(dt.datetime(j, monat, 15, tzinfo=dt.timezone.utc).timestamp()))
        for t in sorted(zeiten):
            soll = db_offset(tz, t)
            if kelvara_offset(nach_kennung[kennung], t) != soll:
                ausgelassen.append("# ausgelassen: %s %s (%d)" % (kennung, zeit_text(t), t))
            else:
                daten.append("%s;%d;%d" % (kennung, t, soll // 60))
    schreiben(a.referenz, ref + (ausgelassen or ["# ausgelassen: keine"]) + daten)

    print("tz-Datenbank %s, Bezugsjahr %d, geprueft %d bis %d" % (version, a.jahr, jahre[0], jahre[-1]))
    print("%d Zeilen (mit UTC), geschrieben nach %s" % (len(zeilen), a.ausgabe))
    if bisher is not None:
        print("%d Zonen neu angehängt ab Zeile %d" % (len(zeilen) - len(bisher), len(bisher) + 1))
    for kennung in verschwunden:
        print("  nicht mehr in der Datenbank, Zeile bleibt: " + kennung)
    print("%d Zonen mit Sommerzeit" % sum(1 for z in zonen if z.sommer_regel))
    print("Nicht genau darstellbar: %d" % len(bericht))
    for b in bericht:
        print("  " + b)
    print("Anmerkungen (genau dargestellt):")
    for b in anmerkungen_alle:
        print("  " + b)
    print("Referenz: %d Zeitpunkte nach %s, %d ausgelassen" % (len(daten), a.referenz, len(ausgelassen)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
