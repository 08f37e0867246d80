#!/usr/bin/env bash
# Runs the clock natively under Wayland, in a headless weston compositor:
# the program starts and keeps running, and the session test
# (SitzungTest: it ticks, a menu and the modal dialogs open and close, the
# picture windows show) passes with QT_QPA_PLATFORM=wayland; so do the tests
# of the readable colours, the screen-reader names and the zone chooser. Installs weston and Qt's Wayland
# plugin when missing; builds through tools/einrichten.sh when no build is there.
set -euo pipefail
cd "$(dirname "$0")/.."

source tools/pakete.sh
pakete_sicherstellen weston qt6-wayland
[ -x build/kelvara ] && [ -x build/kelvara_gui_tests ] || bash tools/einrichten.sh

laufzeit=$(mktemp -d)
chmod 700 "$laufzeit"
weston_pid=
aufraeumen() {
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null || true
  rm -rf "$laufzeit"
}
trap aufraeumen EXIT

export XDG_RUNTIME_DIR="$laufzeit"
sockel=kelvara-wayland
weston --backend=headless-backend.so --socket="$sockel" --idle-time=0 --width=1600 --height=1000 \
  >"$laufzeit/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 1 100); do
  [ -S "$laufzeit/$sockel" ] && break
  sleep 0.1
done
if [ ! -S "$laufzeit/$sockel" ]; then
  echo "weston startete nicht:"; cat "$laufzeit/weston.log"; exit 1
fi
export WAYLAND_DISPLAY="$sockel" QT_QPA_PLATFORM=wayland
unset DISPLAY

ergebnis=0
# 1. The program itself, started as a user starts it, runs until it is ended.
wurzel=$(pwd)
ordner="$laufzeit/programm"
mkdir -p "$ordner"
cp data/Kelvara.dat "$ordner/"
set +e
(cd "$ordner" && LANG=de_DE.UTF-8 timeout 5 "$wurzel/build/kelvara" >"$laufzeit/kelvara.log" 2>&1)
status=$?
set -e
if [ "$status" -eq 124 ]; then
  echo "kelvara lief 5 s unter Wayland und wurde dann beendet: gut"
else
  echo "kelvara endete unter Wayland mit Status $status:"; cat "$laufzeit/kelvara.log"; ergebnis=1
fi
if grep -qi 'could not\|failed\|error' "$laufzeit/kelvara.log"; then
  echo "Meldungen von kelvara:"; cat "$laufzeit/kelvara.log"
fi

# 2. Ticks, menus and dialogs, the readable colours, the screen-reader names
# and choosing a zone. Tests that type are left out: the headless weston has
# no input device, and Qt's Wayland input method then crashes on a key event
# that a test makes up (a real session always has a keyboard).
ausgabe="$laufzeit/tests.log"
set +e
build/kelvara_gui_tests \
  --gtest_filter='SitzungTest.*:ProgrammTest.OhneGlobaleLage*:ZonenwahlTest.NameWaehlen*:ZonenwahlTest.Laenge*:LesbarkeitTest.Bildschirmleser*:LesbarkeitTest.JederText*' \
  >"$ausgabe" 2>&1
status=$?
set -e
grep -E '^Plattform:|^\[ *(OK|FAILED|PASSED) *\]' "$ausgabe" || true
grep -q '^Plattform: wayland' "$ausgabe" || { echo "Die Tests liefen nicht unter Wayland"; ergebnis=1; }
if [ "$status" -ne 0 ]; then
  echo "Fehlgeschlagen unter Wayland:"; cat "$ausgabe"; ergebnis=1
fi
exit "$ergebnis"
