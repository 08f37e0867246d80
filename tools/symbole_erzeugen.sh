#!/usr/bin/env bash
# Writes the window icons as PNG files from their SVG sources:
# assets/icons/NAME.svg -> assets/icons/SEITE/NAME.png for each side the
# window systems ask for (the larger ones at a scale factor of 2). The clock
# loads the PNGs, so it needs no SVG renderer at run time; after a change to
# an SVG, run this and commit the PNGs with it.
# Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../assets/icons"
command -v rsvg-convert >/dev/null || { echo "rsvg-convert fehlt (Debian-Paket librsvg2-bin)." >&2; exit 1; }
for seite in 16 24 32 48 64; do
  mkdir -p "$seite"
  for svg in *.svg; do
    rsvg-convert -w "$seite" -h "$seite" -o "$seite/${svg%.svg}.png" "$svg"
  done
done
