#!/usr/bin/python3
"""Walks the clock's accessibility tree over AT-SPI, as a screen reader sees it.

Run by tools/atspi_pruefen.sh inside a D-Bus session with the accessibility
bus and a running kelvara. Prints what it finds and exits 1 when a value
label lacks its name or its value, a time-machine control or one of its
arrows has no name, or an input or status panel of the places dialog does
not say its row and column. KELVARA_SPRACHE=en expects the names of the
English caption file (data/Kelvara.en.txt).
"""
import os
import re
import sys
import time

import pyatspi

DEUTSCH = {
    "werte": ("lokale Sternzeit", "Mond eklipt. Länge", "Sonne eklipt. Länge", "lokale Sonnendaten Aufgang",
              "Julianisches Datum", "Mond nächste Finsternis", "UTC"),
    "jetzt": "jetzt", "speicher": "Zeitspeicher 1",
    "schritte": ("Jahr", "Mon", "Tag", "Std", "Min", "Sek"), "auf": "aufwärts", "ab": "abwärts",
    "ort": "Ort", "ort_menue": "Ort", "laenge": "Ort 2, Länge", "offset": "Ort 1, gegen UTC",
    "zonenwahl": "Ort 1, Zeitzone nach Name",
}
ENGLISCH = {
    "werte": ("Local sidereal time", "Moon Eclipt. longitude", "Sun Eclipt. longitude", "Local sun data Rise",
              "Julian date", "Moon Next eclipse", "UTC"),
    "jetzt": "now", "speicher": "Time memory 1",
    "schritte": ("Year", "Mth", "Day", "Hr", "Min", "Sec"), "auf": "up", "ab": "down",
    "ort": "Place", "ort_menue": "Place", "laenge": "Place 2, Longitude", "offset": "Place 1, vs. UTC",
    "zonenwahl": "Place 1, Zone by name",
}


def knoten(wurzel, tiefe=0):
    yield wurzel, tiefe
    for i in range(wurzel.childCount):
        kind = wurzel.getChildAtIndex(i)
        if kind is not None:
            yield from knoten(kind, tiefe + 1)


def programm():
    for _ in range(50):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name.lower().startswith("kelvara"):
                return app
        time.sleep(0.2)
    return None


def text(k):
    """What a screen reader reads as the object's text, or None without one."""
    try:
        t = k.queryText()
    except NotImplementedError:
        return None
    return t.getText(0, -1)


def werte(app):
    return {k.name: text(k) for k, _ in knoten(app) if k.getRoleName() == "label" and k.name}


def main():
    w = ENGLISCH if os.environ.get("KELVARA_SPRACHE") == "en" else DEUTSCH
    app = programm()
    if app is None:
        print("kelvara erscheint nicht auf dem Bus der Barrierefreiheit")
        return 1
    # A first start may report the missing settings file; its OK closes the message.
    for k, _ in list(knoten(app)):
        if k.getRoleName() == "push button" and k.name == "OK":
            k.queryAction().doAction(0)
    for _ in range(50):
        if any(k.getRoleName() == "frame" for k, _ in knoten(app)):
            break
        time.sleep(0.2)
    fehler = 0
    namen = {}
    for k, _ in knoten(app):
        namen.setdefault(k.getRoleName(), []).append(k.name)
    beschriftet = [n for n in namen.get("label", []) if n]
    print(f"Fenster der Anwendung: {app.childCount}")
    print(f"Beschriftungen (label) mit Namen: {len(beschriftet)} von {len(namen.get('label', []))}")

    # Each value field: what it is (name) and what it shows (text); the
    # sidereal time read again a little later has gone on.
    vorher = werte(app)
    time.sleep(1.5)
    nachher = werte(app)
    for erwartet in w["werte"]:
        wert = nachher.get(erwartet)
        gut = bool(wert) and wert != erwartet
        print(f"  {erwartet!r}: {wert!r}" + ("" if gut else "  FEHLT"))
        fehler += not gut
    sternzeit = w["werte"][0]
    weiter = vorher.get(sternzeit) != nachher.get(sternzeit)
    print(f"  {sternzeit!r} eben: {vorher.get(sternzeit)!r}, jetzt: {nachher.get(sternzeit)!r}"
          + ("" if weiter else "  STEHT"))
    fehler += not weiter or not re.search(r"\d", nachher.get(sternzeit) or "")

    knoepfe = [n for n in namen.get("radio button", [])]
    print(f"Zeitspeicherknöpfe: {knoepfe}")
    fehler += w["jetzt"] not in knoepfe or not any(n.startswith(w["speicher"]) for n in knoepfe)
    schritte = [k.name for k, _ in knoten(app) if k.name in w["schritte"] and k.getRoleName() != "label"]
    print(f"Zeitschritte mit Namen: {sorted(set(schritte))}")
    fehler += len(set(schritte)) != 6
    # Every arrow of the eight steps says its unit and its direction.
    pfeile = sorted({k.name for k, _ in knoten(app) if k.getRoleName() == "push button"
                     and (k.name.endswith(" " + w["auf"]) or k.name.endswith(" " + w["ab"]))})
    print(f"Pfeile der Zeitschritte: {len(pfeile)}: {pfeile}")
    fehler += len(pfeile) != 16
    unbenannt = [k.name for k, _ in knoten(app)
                 if k.getRoleName() == "push button" and k.name in (w["auf"], w["ab"])]
    if unbenannt:
        print(f"Pfeile ohne Einheit: {unbenannt}")
    fehler += bool(unbenannt)

    # The places dialog, opened through its menu command as a screen reader user would.
    ort = next((k for k, _ in knoten(app) if k.getRoleName() == "menu item"
                and k.name.replace("&", "") == w["ort_menue"]), None)
    if ort is None:
        print(f"Menübefehl {w['ort_menue']} nicht gefunden")
        return 1
    try:
        ort.queryAction().doAction(0)
    except Exception:
        # The command runs the modal dialog: the answer comes only when it closes.
        pass
    eingaben = []
    for _ in range(25):
        time.sleep(0.2)
        eingaben = [(k.getRoleName(), k.name) for k, _ in knoten(app)
                    if k.getRoleName() in ("text", "spin button", "combo box", "radio button")
                    and k.name.startswith(w["ort"] + " ")]
        if eingaben:
            break
    print(f"Eingaben des Ortsdialogs mit Zeile und Spalte: {len(eingaben)}")
    for rolle, name in eingaben[:8]:
        print(f"  {rolle}: {name}")
    if not any(name == w["laenge"] for _, name in eingaben):
        print(f"  {w['laenge']!r} FEHLT")
        fehler += 1
    fehler += len(eingaben) < 50
    # The status panels: row and column as name, the value as text.
    felder = {k.name: text(k) for k, _ in knoten(app) if k.getRoleName() == "label"
              and k.name.startswith(w["ort"] + " ")}
    print(f"Statusfelder des Ortsdialogs: {len(felder)}; {w['offset']!r}: {felder.get(w['offset'])!r}")
    fehler += not felder.get(w["offset"]) or len(felder) < 40
    # The zone lists: Qt names them by their shown entry; what they are
    # comes from the label they are labelled by.
    listen = [k for k, _ in knoten(app) if k.getRoleName() == "combo box"]
    beschriftung = []
    for k in listen:
        for r in k.getRelationSet():
            if r.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                beschriftung += [r.getTarget(i).name for i in range(r.getNTargets())]
    print(f"Zonenlisten: {len(listen)}, beschriftet: {len(beschriftung)}, etwa {beschriftung[:1]}")
    fehler += w["zonenwahl"] not in beschriftung or len(beschriftung) < 10
    print("Ergebnis:", "gut" if fehler == 0 else f"{fehler} Fehler")
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
