#!/usr/bin/env python3
"""The English translation of the program's own texts, checked or renewed.

    uebersetzung.py --lupdate LUPDATE --quelle ROOT --ts TS            check
    uebersetzung.py --lupdate LUPDATE --quelle ROOT --ts TS --erneuern renew

The check runs lupdate over the sources into a copy of TS and fails when the
copy differs from TS (a text was added, changed or dropped in the code since
TS was renewed) or when an entry of TS has no finished English text.
--erneuern writes lupdate's result into TS itself; new texts then stand
there unfinished until someone translates them.
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ORDNER = ("text", "calendar", "astro", "places", "files", "timememory", "pictures", "app", "fenster")


def lupdate(programm, quelle, ts):
    aufruf = [programm, "-silent", "-no-obsolete", "-locations", "none", "-extensions", "cpp,h",
              "-tr-function-alias", "translate+=Uebersetzt",
              "-source-language", "de", "-target-language", "en"]
    aufruf += [os.path.join(quelle, o) for o in ORDNER]
    aufruf += ["-ts", ts]
    subprocess.run(aufruf, check=True)


def offene_eintraege(ts):
    """(context, German text) of every entry without a finished translation."""
    offen = []
    for kontext in ET.parse(ts).getroot().iter("context"):
        name = kontext.findtext("name")
        for m in kontext.iter("message"):
            u = m.find("translation")
            if u is None or u.get("type") in ("unfinished", "obsolete", "vanished") or not (u.text or "").strip():
                offen.append((name, m.findtext("source")))
    return offen


def main():
    a = argparse.ArgumentParser()
    a.add_argument("--lupdate", required=True)
    a.add_argument("--quelle", required=True)
    a.add_argument("--ts", required=True)
    a.add_argument("--erneuern", action="store_true")
    args = a.parse_args()
    if args.erneuern:
        lupdate(args.lupdate, args.quelle, args.ts)
    else:
        with tempfile.TemporaryDirectory() as t:
            kopie = os.path.join(t, os.path.basename(args.ts))
            shutil.copy(args.ts, kopie)
            lupdate(args.lupdate, args.quelle, kopie)
            with open(args.ts, encoding="utf-8") as f1, open(kopie, encoding="utf-8") as f2:
                if f1.read() != f2.read():
                    print(f"{args.ts} ist nicht auf dem Stand der Quellen; "
                          "cmake --build build --target kelvara_uebersetzungen_erneuern", file=sys.stderr)
                    offen = offene_eintraege(kopie)
                    for kontext, text in offen:
                        print(f"  neu oder geändert: {kontext}: {text!r}", file=sys.stderr)
                    sys.exit(1)
    offen = offene_eintraege(args.ts)
    for kontext, text in offen:
        print(f"ohne englischen Text: {kontext}: {text!r}", file=sys.stderr)
    if offen:
        sys.exit(1)
    print(f"{args.ts}: {sum(1 for _ in ET.parse(args.ts).getroot().iter('message'))} englische Einträge, alle fertig")


if __name__ == "__main__":
    main()
