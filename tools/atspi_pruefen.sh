#!/usr/bin/env bash
# Walks the clock's accessibility tree over AT-SPI (the protocol screen
# readers such as Orca use) under Xvfb: every value label must carry its name
# and its value there, every slot button, step control and arrow its name,
# every places-dialog input and status panel its row and column
# (tools/atspi_baum.py). Installs at-spi2-core and the Python bindings when
# missing; needs the build.
#   tools/atspi_pruefen.sh        German captions
#   tools/atspi_pruefen.sh en     an English desktop: LANG=en_US.UTF-8 and the English
#                                 caption file (data/Kelvara.en.txt)
set -euo pipefail
cd "$(dirname "$0")/.."

source tools/pakete.sh
pakete_sicherstellen at-spi2-core python3-pyatspi dbus xvfb xauth
[ -x build/kelvara ] || bash tools/einrichten.sh

laufzeit=$(mktemp -d)
trap 'rm -rf "$laufzeit"' EXIT
cp data/Kelvara.dat "$laufzeit/"
sprache=${1:-de}
sprache_lang=de_DE.UTF-8
if [ "$sprache" = en ]; then
  # An English desktop: the caption file and the translation both English.
  cp data/Kelvara.en.txt "$laufzeit/Kelvara.txt"
  sprache_lang=en_US.UTF-8
fi
wurzel=$(pwd)
KELVARA_SPRACHE=$sprache LANG=$sprache_lang xvfb-run -a -s "-screen 0 1600x1000x24" dbus-run-session -- bash -c '
  set -u
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  bus=$!
  sleep 1
  (cd "$1" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$2/build/kelvara") &
  uhr=$!
  sleep 3
  /usr/bin/python3 "$2/tools/atspi_baum.py"
  status=$?
  kill "$uhr" "$bus" 2>/dev/null
  exit $status
' pruefen "$laufzeit" "$wurzel"
