#!/usr/bin/env python3
"""Checks that every #include of the program's sources points down the layers.

    text (text/) <- calendar, astro <- places <- files <- app <- fenster (fenster/)

Each layer is one folder; the windows of every module live in fenster/.

A module may include itself and the layers below it:

    text      -> text
    calendar  -> text
    astro     -> text
    places    -> calendar, text
    files     -> places, calendar, text
    app       -> every core module (app/, and the Qt-free parts of
                 timememory/ and pictures/, which belong to the same library)
    fenster   -> app and below, and Qt

Only fenster/ may include Qt, and the almanac's entry point Qt Core's translator. Besides, no code in fenster/ includes another
window's header: windows reach each other through app/Fenster.h. Windows are
the classes in fenster/ that derive from QWidget, QDialog or QMainWindow; a window's own files share its header's name (Anzeige.cpp and
Anzeige.h). The composition root, which creates and wires every window, and
the shared helpers below are the exceptions.

Usage: schichten.py [ROOT]       report violations, exit 1 if there are any
       schichten.py --graph [ROOT]  print the include graph between modules
       schichten.py --selbsttest    check the checker on small planted trees
"""
import os
import re
import sys
import tempfile

MODULORDNER = ("text", "app", "calendar", "astro", "places", "files", "timememory", "pictures", "fenster")

ERLAUBT = {
    "text": {"text"},
    "calendar": {"calendar", "text"},
    "astro": {"astro", "text"},
    "places": {"places", "calendar", "text"},
    "files": {"files", "places", "calendar", "text"},
    "timememory": {"timememory", "calendar", "text"},
    "pictures": {"pictures", "astro", "calendar", "text"},
    "app": {"app", "timememory", "pictures", "files", "places", "calendar", "astro", "text"},
    "fenster": {"fenster", "app", "timememory", "pictures", "files", "places", "calendar", "astro", "text", "qt"},
}

# Creates every window once and hands them the application object.
KOMPOSITIONSWURZELN = {"fenster/main.cpp", "fenster/Programm.cpp"}

# The almanac's entry point reads the English texts with Qt Core's
# translator; the libraries below it stay Qt-free.
QT_CORE_ERLAUBT = {"app/almanach/main.cpp"}
QT_CORE_HEADER = {"QFileInfo", "QString", "QTranslator"}

# Window code every window may share: sizes, keys, captions, the system locale.
GEMEINSAME_FENSTERHEADER = {
    "fenster/Masse.h",
    "fenster/Pfeiltasten.h",
    "fenster/Beschriftungen.h",
    "fenster/Systemgebiet.h",
    "fenster/Meldungsfenster.h",
    "fenster/Ressourcen.h",
}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
QT_HEADER = re.compile(r"^(Qt[A-Za-z]*/|Q[A-Z][A-Za-z]*(\.h)?$)")
FENSTERKLASSE = re.compile(
    r"\bclass\s+(\w+)(?:\s+final)?\s*:([^{;]*)\{", re.S)
FENSTERBASIS = re.compile(r"\b(QWidget|QDialog|QMainWindow)\b")
ENDUNGEN = (".h", ".hpp", ".cpp", ".cc")


def schicht(pfad):
    """The layer of a path relative to the root, None outside the modules."""
    teile = pfad.split("/")
    return teile[0] if teile[0] in MODULORDNER else None


def quellen(wurzel):
    for ordner in MODULORDNER:
        for verzeichnis, _, dateien in os.walk(os.path.join(wurzel, ordner)):
            for d in sorted(dateien):
                if d.endswith(ENDUNGEN):
                    voll = os.path.join(verzeichnis, d)
                    yield os.path.relpath(voll, wurzel).replace(os.sep, "/")


def ziel(wurzel, datei, art, name):
    """The layer and root-relative path an include names, or (None, None)."""
    if QT_HEADER.match(name):
        return "qt", name
    if name.split("/")[0] in MODULORDNER:
        return schicht(name), name
    if art == '"':
        neben = os.path.normpath(os.path.join(os.path.dirname(datei), name)).replace(os.sep, "/")
        if not neben.startswith("../") and os.path.exists(os.path.join(wurzel, neben)):
            return schicht(neben), neben
    return None, None


def fensterheader(wurzel, dateien):
    header = {}
    for d in dateien:
        if schicht(d) != "fenster" or not d.endswith((".h", ".hpp")):
            continue
        with open(os.path.join(wurzel, d), encoding="utf-8", errors="replace") as f:
            text = f.read()
        klassen = [m.group(1) for m in FENSTERKLASSE.finditer(text) if FENSTERBASIS.search(m.group(2))]
        if klassen:
            header[d] = klassen
    return header


def stamm(pfad):
    return os.path.splitext(pfad)[0]


def pruefen(wurzel):
    """Violations as (file, line, message), and the module graph."""
    dateien = list(quellen(wurzel))
    fenster = fensterheader(wurzel, dateien)
    fehler, graph = [], set()
    for d in dateien:
        von = schicht(d)
        with open(os.path.join(wurzel, d), encoding="utf-8", errors="replace") as f:
            zeilen = f.readlines()
        for nr, zeile in enumerate(zeilen, 1):
            m = INCLUDE.match(zeile)
            if not m:
                continue
            nach, pfad = ziel(wurzel, d, m.group(1), m.group(2))
            if nach is None:
                continue
            if nach == "qt" and d in QT_CORE_ERLAUBT and pfad in QT_CORE_HEADER:
                continue
            graph.add((von, nach))
            if nach not in ERLAUBT[von]:
                fehler.append((d, nr, f'includes "{m.group(2)}": {von} may not depend on {nach}'))
            elif (pfad in fenster and stamm(pfad) != stamm(d) and d not in KOMPOSITIONSWURZELN
                  and pfad not in GEMEINSAME_FENSTERHEADER):
                fehler.append((d, nr, f'includes "{m.group(2)}", the header of the window '
                                      f'{", ".join(fenster[pfad])}: reach it through app/Fenster.h'))
    return fehler, graph


def hauptprogramm(argumente):
    graph_zeigen = "--graph" in argumente
    argumente = [a for a in argumente if a != "--graph"]
    wurzel = argumente[0] if argumente else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    fehler, graph = pruefen(wurzel)
    if graph_zeigen:
        for von, nach in sorted(graph):
            if von != nach:
                print(f"{von} -> {nach}")
    for d, nr, text in fehler:
        print(f"{d}:{nr}: {text}")
    if not fehler and not graph_zeigen:
        print("All includes point down the layers.")
    return 1 if fehler else 0


def selbsttest():
    """Plants one bad include per rule in a small tree; each must be found,
    and the same tree without it must pass."""
    sauber = {
        "text/Muster.h": '#include <string>\n',
        "calendar/Kalender.h": '#include "text/Muster.h"\n',
        "astro/Sonne.cpp": '#include "astro/Sonne.h"\n#include "text/Muster.h"\n',
        "astro/Sonne.h": "",
        "places/Ort.h": '#include "calendar/Kalender.h"\n',
        "files/Datei.h": '#include "places/Ort.h"\n#include "calendar/Kalender.h"\n',
        "app/Zustand.h": '#include "files/Datei.h"\n#include "astro/Sonne.h"\n',
        "pictures/Geometrie.h": '#include "astro/Sonne.h"\n',
        "fenster/Masse.h": "class Masse : public QWidget {};\n",
        "fenster/Anzeige.h": '#include <QMainWindow>\n#include "app/Zustand.h"\n'
                             "class Anzeige final : public QMainWindow, public Fenster {};\n",
        "fenster/Anzeige.cpp": '#include "fenster/Anzeige.h"\n#include "fenster/Masse.h"\n',
        "fenster/Orte.h": '#include <QtWidgets/QDialog>\nclass Orte : public QDialog\n{};\n',
        "fenster/Orte.cpp": '#include "fenster/Orte.h"\n#include "Orte.h"\n#include "places/Ort.h"\n',
        "fenster/main.cpp": '#include "fenster/Anzeige.h"\n#include "fenster/Orte.h"\n',
        "tests/test_x.cpp": '#include "fenster/Anzeige.h"\n#include "fenster/Orte.h"\n',
    }
    gepflanzt = [
        ("calendar/Ostern.h", '#include "app/Zustand.h"\n'),          # up to app
        ("calendar/Ostern.cpp", '#include "../text/../app/Zustand.h"\n'),  # the same, relative
        ("astro/Mond.cpp", '#include "calendar/Kalender.h"\n'),        # sideways
        ("text/Winkel.h", '#include "calendar/Kalender.h"\n'),         # the leaf is no leaf
        ("places/Zeile.h", '#include "files/Datei.h"\n'),              # up to files
        ("files/Leser.cpp", '#include <app/Zustand.h>\n'),             # angle brackets too
        ("timememory/Schritt.h", '#include "fenster/Anzeige.h"\n'),    # core to the windows
        ("app/Takt.cpp", "#include <QString>\n"),                      # Qt in the core
        ("fenster/Mondbild.cpp", '#include "fenster/Orte.h"\n'),    # window to window
        ("fenster/Orte.cpp", '#include "Anzeige.h"\n'),            # the same, beside it
        ("places/gui/Orte.cpp", "#include <QDialog>\n"),            # a window left in a core module
        ("app/Start.cpp", '#include "../fenster/Masse.h"\n'),       # the core up to the windows
        ("pictures/Netz.h", '#include "app/Zustand.h"\n'),            # a core module up to app
    ]

    def baum(dateien):
        t = tempfile.TemporaryDirectory()
        for pfad, inhalt in dateien.items():
            voll = os.path.join(t.name, pfad)
            os.makedirs(os.path.dirname(voll), exist_ok=True)
            with open(voll, "w", encoding="utf-8") as f:
                f.write(inhalt)
        return t

    ok = True
    with baum(sauber) as t:
        fehler, _ = pruefen(t)
        if fehler:
            ok = False
            print("clean tree reported:", fehler)
    for pfad, zeile in gepflanzt:
        dateien = dict(sauber)
        dateien[pfad] = dateien.get(pfad, "") + zeile
        with baum(dateien) as t:
            fehler, _ = pruefen(t)
        if [f for f in fehler if f[0] == pfad] != fehler or len(fehler) != 1:
            ok = False
            print(f"planted {pfad}: {zeile.strip()} -> {fehler}")
    print("self-test passed" if ok else "self-test FAILED")
    return 0 if ok else 1


if __name__ == "__main__":
    if sys.argv[1:] == ["--selbsttest"]:
        sys.exit(selbsttest())
    sys.exit(hauptprogramm(sys.argv[1:]))
