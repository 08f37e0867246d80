#!/usr/bin/python3
"""Walks the clock's accessibility tree over AT-SPI, as a screen reader sees it.

Run by tools/atspi_pruefen.sh inside a D-Bus session with the accessibility
bus and a running kelvara. Prints what it finds and exits 1 when a value
label, a time-machine control or an input of the places dialog has no name.
"""
import sys
import time

import pyatspi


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


def main():
    app = programm()
    if app is None:
        print("kelvara erscheint nicht auf dem Bus der Barrierefreiheit")
        return 1
    # A first start reports the missing settings file; its OK closes the message.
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
    for erwartet in ("lokale Sternzeit", "Mond eklipt. Länge", "Sonne eklipt. Länge", "lokale Sonnendaten Aufgang",
                     "Julianisches Datum", "Mond nächste Finsternis"):
        gefunden = erwartet in beschriftet
        print(f"  {erwartet!r}: {'ja' if gefunden else 'FEHLT'}")
        fehler += not gefunden
    knoepfe = [n for n in namen.get("radio button", [])]
    print(f"Zeitspeicherknöpfe: {knoepfe}")
    fehler += "jetzt" not in knoepfe or not any(n.startswith("Zeitspeicher 1") for n in knoepfe)
    schritte = [k.name for k, _ in knoten(app) if k.name in ("Jahr", "Mon", "Tag", "Std", "Min", "Sek")]
    print(f"Zeitschritte mit Namen: {sorted(set(schritte))}")
    fehler += len(set(schritte)) != 6

    # The places dialog, opened through its menu command as a screen reader user would.
    ort = next((k for k, _ in knoten(app) if k.getRoleName() == "menu item" and k.name.replace("&", "") == "Ort"),
               None)
    if ort is None:
        print("Menübefehl Ort nicht gefunden")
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
                    and k.name.startswith("Ort ")]
        if eingaben:
            break
    print(f"Eingaben des Ortsdialogs mit Zeile und Spalte: {len(eingaben)}")
    for rolle, name in eingaben[:8]:
        print(f"  {rolle}: {name}")
    fehler += not any(name == "Ort 2, Länge" for _, name in eingaben)
    fehler += len(eingaben) < 50
    print("Ergebnis:", "gut" if fehler == 0 else f"{fehler} Fehler")
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
