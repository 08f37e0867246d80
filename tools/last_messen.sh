#!/usr/bin/env bash
# Misst, was die laufende Uhr kostet: Rechenzeit (Anteil eines Kerns) und
# belegten Arbeitsspeicher (RSS), abgelesen aus /proc, während die Uhr unter
# Xvfb läuft.
#
# Aufruf: tools/last_messen.sh [SEKUNDEN]      (Vorgabe 60)
#   KELVARA=pfad   das Programm (Vorgabe build/kelvara; es wird nicht gebaut)
#   ANLAUF=s       Sekunden Start-up, die nicht mitgemessen werden (Vorgabe 3)
#
# Programmordner ist eine Kopie von data/, wie run.sh ihn benutzt. Fehlt dort
# Kelvara.ini, legt das Skript in der Kopie eine mit den Vorgabewerten an:
# sonst hielte das Meldungsfenster über die fehlende Datei den Start auf, und
# gemessen würde nur dieses Fenster.
set -euo pipefail
cd "$(dirname "$0")/.."

dauer=${1:-60}
anlauf=${ANLAUF:-3}
programm=${KELVARA:-build/kelvara}
if ! [[ "$dauer" =~ ^[1-9][0-9]*$ && "$anlauf" =~ ^[0-9]+$ ]]; then
  echo "Aufruf: $0 [SEKUNDEN]   (ganze Zahl > 0; ANLAUF ganze Zahl >= 0)" >&2
  exit 2
fi
if [ ! -x "$programm" ]; then
  echo "$programm fehlt: erst bauen (./run.sh oder cmake --build build --target kelvara)." >&2
  exit 1
fi
command -v Xvfb >/dev/null || { echo "Xvfb fehlt (Debian-Paket xvfb)." >&2; exit 1; }
programm=$(realpath "$programm")

arbeit=$(mktemp -d)
xvfb_pid=""
uhr_pid=""
aufraeumen() {
  for p in "$uhr_pid" "$xvfb_pid"; do
    if [ -n "$p" ] && kill -0 "$p" 2>/dev/null; then
      kill "$p" 2>/dev/null || true
      wait "$p" 2>/dev/null || true
    fi
  done
  rm -rf "$arbeit"
}
trap aufraeumen EXIT
trap 'exit 130' INT TERM

ordner="$arbeit/ordner"
mkdir -p "$ordner"
cp -r data/. "$ordner/"
if [ ! -f "$ordner/Kelvara.ini" ]; then
  {
    printf 'Position links= 0\r\nPosition oben= 0\r\nimmer im Vordergrund=nein\r\n'
    printf 'Winkeldarstellung=sexagesimal\r\nKalenderdarstellung=gregorianisch\r\n'
    printf 'Mondphasendarstellung=Fl\xe4che\r\nOrtsauswahl=1\r\n'
    printf 'Ort1=Greenwich; 0; 51.4777777777778;1\r\n'
    for i in 2 3 4 5 6 7 8 9 10; do printf 'Ort%d=; 0; 0;1\r\n' "$i"; done
    for i in 1 2 3 4 5 6 7 8 9; do printf 'Zeitpunkt%d= 0;;G\r\n' "$i"; done
  } >"$ordner/Kelvara.ini"
fi

# Xvfb sucht sich selbst eine freie Anzeige und schreibt ihre Nummer nach fd 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$arbeit/anzeige" 2>"$arbeit/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$arbeit/anzeige" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$arbeit/xvfb.log" >&2; exit 1; }
  sleep 0.1
done
[ -s "$arbeit/anzeige" ] || { echo "Xvfb meldet keine Anzeige." >&2; exit 1; }
anzeige=":$(head -n1 "$arbeit/anzeige")"

(cd "$ordner" && DISPLAY="$anzeige" QT_QPA_PLATFORM=xcb exec "$programm") >"$arbeit/uhr.log" 2>&1 &
uhr_pid=$!

laeuft() {
  if ! kill -0 "$uhr_pid" 2>/dev/null; then
    echo "Die Uhr ist beendet. Ausgabe:" >&2
    cat "$arbeit/uhr.log" >&2
    exit 1
  fi
}
# utime + stime in Takten; das Feld nach dem Programmnamen in Klammern ist das dritte.
rechenzeit() {
  local s
  s=$(<"/proc/$uhr_pid/stat")
  s=${s##*) }
  read -r -a f <<<"$s"
  echo $((f[11] + f[12]))
}
status_kb() { awk -v k="$1:" '$1 == k { print $2 }' "/proc/$uhr_pid/status"; }

sleep "$anlauf"
laeuft

# Welche Fenster die Uhr zeigt: ein Meldungsfenster hieße, sie wartet statt zu ticken.
if command -v xwininfo >/dev/null; then
  fenster=$(DISPLAY="$anzeige" xwininfo -root -children 2>/dev/null | sed -n 's/^ *0x[0-9a-f]* "\(.*\)": .*/\1/p' | sort -u | paste -sd ',' -)
  echo "Fenster: ${fenster:-keine mit Titel}"
  case "$fenster" in *Fehler*) echo "Warnung: ein Meldungsfenster ist offen, die Messung zeigt nicht die laufende Uhr." >&2 ;; esac
fi

takte=$(getconf CLK_TCK)
c0=$(rechenzeit)
t0=$(date +%s.%N)
spitze=0
for _ in $(seq "$dauer"); do
  sleep 1
  laeuft
  r=$(status_kb VmRSS)
  ((r > spitze)) && spitze=$r
done
c1=$(rechenzeit)
t1=$(date +%s.%N)
ende=$(status_kb VmRSS)
hoechst=$(status_kb VmHWM)

awk -v c="$((c1 - c0))" -v hz="$takte" -v t0="$t0" -v t1="$t1" -v an="$anlauf" \
    -v sp="$spitze" -v en="$ende" -v hw="$hoechst" 'BEGIN {
  wand = t1 - t0; cpu = c / hz
  printf "Messung:   %.1f s (nach %d s Anlauf)\n", wand, an
  printf "CPU:       %.2f %% eines Kerns (%.2f s Rechenzeit)\n", 100 * cpu / wand, cpu
  printf "RSS:       Spitze %.1f MB, am Ende %.1f MB (Höchststand seit Start %.1f MB; 1 MB = 1024 kB)\n",
         sp / 1024, en / 1024, hw / 1024
}'
