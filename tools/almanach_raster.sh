#!/usr/bin/env bash
# Prints the almanac's JSON over a grid of instants, places, zones, calendars
# and views. A refactoring that must not change any text compares this output
# before and after: tools/almanach_raster.sh build/kelvara-almanach > vorher.txt
# The words are those of the German interface under both locales.
set -euo pipefail
almanach=$(realpath "${1:-build/kelvara-almanach}")
cd "$(dirname "$0")/../data"
for lc in C de_DE.UTF-8; do
  for jd in 2451545 2299160.5 2299150.3 1000000.25 -1000.7 2461387.4629 2460409.2645 2524579.49 5373484.4; do
    for ort in "0 51.4777777777778 209" "-13.4 52.5 209" "78.4678 -0.1807 1" "-151.2 -33.87 1" "0 89.5 1" "-174.78 -36.85 1"; do
      set -- $ort
      for k in G J A; do
        for w in "--winkel dezimal --phase Winkel" "--winkel sexagesimal --phase Fläche"; do
          echo "== $lc $jd $ort $k $w"
          LANGUAGE= LC_ALL=$lc LANG=$lc "$almanach" --jd "$jd" --laenge "$1" --breite "$2" --zone "$3" --kalender "$k" $w --json 2>&1 || echo "exit $?"
        done
      done
    done
  done
done
