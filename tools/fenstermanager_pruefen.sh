#!/usr/bin/env bash
# Prüft unter einem echten Fenstermanager (openbox unter Xvfb), was der
# Bildschirm ohne Fenstermanager nicht zeigt:
#
#  1. Lage: Die Uhr startet RUNDEN-mal hintereinander (Vorgabe 3), speichert
#     jedes Mal („nur &speichern“ über die Tastatur) und wird wieder beendet;
#     der Rahmen muss jedes Mal auf denselben Pixel kommen, bei 100 % und bei
#     200 %.
#  2. Außerhalb: Bei 100 % auf (700, 400) gespeichert, bei 200 % auf dem
#     1920 × 1200 großen Bildschirm geöffnet, liegt der Rahmen ganz auf dem
#     Bildschirm und bleibt bei weiteren Neustarts auf seinem Pixel.
#  3. Ende: Mit offenem Mond- oder Sonnenbild endet die Uhr über „nur
#     &beenden“, „beenden &und speichern“ und über das Schließen des Fensters
#     durch den Fenstermanager; danach darf kein Prozess übrig sein.
#
# Aufruf: tools/fenstermanager_pruefen.sh [RUNDEN]   (KELVARA=pfad, Vorgabe build/kelvara)
# Installiert xvfb, openbox, xdotool, x11-utils, wmctrl und imagemagick, wenn sie fehlen. Bildschirmfotos landen in
# build/fenstermanager/ zum Ansehen. Ausgang 0, wenn alles hielt, sonst 1.
set -euo pipefail
cd "$(dirname "$0")/.."
runden=${1:-3}
[[ "$runden" =~ ^[1-9][0-9]*$ ]] || { echo "Aufruf: $0 [RUNDEN]" >&2; exit 2; }

source tools/pakete.sh
pakete_sicherstellen xvfb openbox xdotool x11-utils wmctrl imagemagick
programm=$(realpath "${KELVARA:-build/kelvara}")
bilder=$PWD/build/fenstermanager
mkdir -p "$bilder"

arbeit=$(mktemp -d)
pids=()
aufraeumen() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$arbeit"
}
trap aufraeumen EXIT

Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp 3>"$arbeit/anzeige" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$arbeit/anzeige" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$arbeit/anzeige")"
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

ordner="$arbeit/ordner"
mkdir -p "$ordner"
cp data/Kelvara.dat "$ordner/"
fehler=0

# Startet die Uhr im Programmordner; setzt uhr und fenster (die Kennung des Hauptfensters).
starten() {
  (cd "$ordner" && LANG=de_DE.UTF-8 QT_QPA_PLATFORM=xcb exec "$programm") >"$arbeit/uhr.log" 2>&1 &
  uhr=$!
  fenster=$(xdotool search --sync --onlyvisible --pid "$uhr" --name '^Kelvara Version' | head -n1)
  sleep 1.5
}
# Der Rahmen, wie der Fenstermanager ihn gesetzt hat: "x y breite hoehe" – das
# Fensterinneren, erweitert um die Rahmenbreiten (_NET_FRAME_EXTENTS).
rahmen() {
  local x y b h l r o u
  read -r x y b h < <(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /^ *Width:/ {b=$NF} /^ *Height:/ {h=$NF} END {print x, y, b, h}')
  read -r l r o u < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,/ /g')
  echo "$((x - ${l:-0})) $((y - ${o:-0})) $((b + ${l:-0} + ${r:-0})) $((h + ${o:-0} + ${u:-0}))"
}
# Wartet, bis das Fenster eine Sekunde lang still steht, und gibt seine Lage aus.
ruhige_lage() {
  local vorher="" jetzt
  for _ in $(seq 20); do
    jetzt=$(rahmen "$1")
    [ "$jetzt" = "$vorher" ] && break
    vorher=$jetzt
    sleep 0.5
  done
  echo "$jetzt"
}
# Wartet, bis die Uhr beendet ist; 0 wenn ja, 1 wenn sie nach 5 s noch läuft.
endet() {
  for _ in $(seq 50); do
    kill -0 "$uhr" 2>/dev/null || { wait "$uhr"; return $?; }
    sleep 0.1
  done
  kill "$uhr" 2>/dev/null || true
  return 1
}
taste() { xdotool windowactivate --sync "$fenster" key --clearmodifiers "$@"; sleep 0.5; }

# n-mal: starten, die Lage des Rahmens notieren, speichern, beenden. Setzt
# lagen (je Start "x y breite hoehe") und meldet, wie oft welcher Pixel kam.
neustarts() {
  local name=$1 n=$2 runde
  lagen=()
  for runde in $(seq "$n"); do
    starten
    lagen+=("$(ruhige_lage "$fenster")")
    [ "$runde" = 1 ] && import -window root "$bilder/start_${name}.png" 2>/dev/null || true
    taste alt+d s
    taste alt+d b
    endet || { echo "FEHLER: $name Runde $runde: die Uhr endet nicht"; fehler=1; }
  done
  echo "$name: $n Starts, Rahmen (x y Breite Höhe in Bildschirmpixeln) und wie oft:"
  printf '%s\n' "${lagen[@]}" | sort | uniq -c | sed 's/^/    /'
  printf '%s\n' "${lagen[@]}" | sort -u | [ "$(wc -l)" = 1 ] || { echo "FEHLER: $name: das Fenster wandert"; fehler=1; }
}
# Liegt der Rahmen "x y breite hoehe" ganz auf dem 1920 × 1200 großen Bildschirm?
ganz_innen() {
  local x y b h
  read -r x y b h <<<"$1"
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + b)) -le 1920 ] && [ $((y + h)) -le 1200 ]
}

for skala in 1 2; do
  export QT_SCALE_FACTOR=$skala
  # Eine gespeicherte Lage, dann jedes Mal: starten, speichern, beenden.
  printf 'Position links= 3000\r\nPosition oben= 2400\r\n' >"$ordner/Kelvara.ini"
  neustarts "${skala}x" "$runden"

  # Jeder Weg des Beendens, mit offenem Bild.
  for bild in Mondbild Sonnenbild; do
    for weg in beenden speichern_und_beenden schliessen; do
      starten
      if [ "$bild" = Mondbild ]; then taste alt+a m; else taste alt+a s; fi
      xdotool search --onlyvisible --pid "$uhr" --name "^$bild" >/dev/null ||
        { echo "FEHLER: ${skala}x: $bild öffnet nicht"; fehler=1; }
      case "$weg" in
        beenden) taste alt+d b ;;
        speichern_und_beenden) taste alt+d u ;;
        schliessen) wmctrl -i -c "$fenster" 2>/dev/null || xdotool windowclose "$fenster" 2>/dev/null || xdotool key --window "$fenster" alt+F4 ;;
      esac
      if endet; then
        echo "${skala}x: $bild offen, $weg: beendet"
      else
        echo "FEHLER: ${skala}x: $bild offen, $weg: der Prozess bleibt"
        fehler=1
      fi
    done
  done
done

# Bei 100 % auf (700, 400) gespeichert, bei 200 % geöffnet: ohne Verschieben
# läge der Rahmen zu vier Fünfteln neben dem Bildschirm.
export QT_SCALE_FACTOR=1
printf 'Position links= 10500\r\nPosition oben= 6000\r\n' >"$ordner/Kelvara.ini"
neustarts "100%_auf_700_400" 1
export QT_SCALE_FACTOR=2
neustarts "danach_200%" "$runden"
for lage in "${lagen[@]}"; do
  ganz_innen "$lage" || { echo "FEHLER: 200 %: der Rahmen ($lage) liegt nicht ganz auf dem Bildschirm"; fehler=1; break; }
done
exit "$fehler"
