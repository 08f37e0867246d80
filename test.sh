#!/usr/bin/env bash
# Builds Kelvara and runs every test, headless.
set -euo pipefail
cd "$(dirname "$0")"
bash tools/einrichten.sh tests

# Some tests run the clock under a German locale, as on a German desktop.
# Generate it when missing (its definition comes with the locales package).
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  echo "Erzeuge das Gebietsschema de_DE.UTF-8"
  als_root=()
  [ "$(id -u)" -ne 0 ] && als_root=(sudo)
  "${als_root[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
export QT_QPA_PLATFORM=offscreen
cd build
ctest --output-on-failure -j"$(nproc)"
