#!/usr/bin/env bash
# Misst, was die laufende Uhr kostet, gegen eine Messlatte: ein nacktes
# Qt-Widgets-Fenster (bench/messlatte) mit so vielen gerahmten Labels wie das
# Hauptfenster Wertfelder hat, das in jedem 200-ms-Takt so viele davon neu
# beschreibt, wie der Takt der Uhr in der Vorgabeansicht ändert. Beide laufen
# abwechselnd auf derselben Xvfb-Anzeige (Uhr, Messlatte, Uhr, Messlatte, ...),
# so trifft die Last anderer Prozesse beide gleich. Ausgegeben werden je Lauf
# Rechenzeit (Anteil eines Kerns, aus /proc), belegter Arbeitsspeicher (RSS),
# die Zeit vom Prozessstart bis zum ersten gemalten Hauptfenster, am Ende die
# Mittel und das Verhältnis Uhr/Messlatte.
#
# Aufruf: tools/last_messen.sh [SEKUNDEN]      (je Lauf; Vorgabe 40)
#   PAARE=n        Paare von Läufen (Vorgabe 2)
#   KELVARA=pfad   das Programm (Vorgabe build/kelvara; es wird nicht gebaut)
#   ALMANACH=pfad  zählt die Felder eines Takts (Vorgabe build/kelvara-almanach)
#   ANLAUF=s       Sekunden Start-up, die nicht mitgemessen werden (Vorgabe 3)
#   GENAU=1        die Uhr mit der genauen Ephemeride (eine Zeile Ephemeride=
#                  in der Kelvara.ini der Kopie)
#
# Programmordner ist eine Kopie von data/, wie run.sh ihn benutzt. Fehlt dort
# Kelvara.ini, legt das Skript in der Kopie eine mit den Vorgabewerten an:
# sonst hielte das Meldungsfenster über die fehlende Datei den Start auf, und
# gemessen würde nur dieses Fenster.
set -euo pipefail
cd "$(dirname "$0")/.."

dauer=${1:-40}
anlauf=${ANLAUF:-3}
paare=${PAARE:-2}
programm=${KELVARA:-build/kelvara}
almanach=${ALMANACH:-build/kelvara-almanach}
if ! [[ "$dauer" =~ ^[1-9][0-9]*$ && "$anlauf" =~ ^[0-9]+$ && "$paare" =~ ^[1-9][0-9]*$ ]]; then
  echo "Aufruf: $0 [SEKUNDEN]   (ganze Zahl > 0; ANLAUF ganze Zahl >= 0, PAARE > 0)" >&2
  exit 2
fi
for p in "$programm" "$almanach"; do
  if [ ! -x "$p" ]; then
    echo "$p fehlt: erst bauen (./run.sh oder cmake --build build)." >&2
    exit 1
  fi
done
command -v Xvfb >/dev/null || { echo "Xvfb fehlt (Debian-Paket xvfb)." >&2; exit 1; }
command -v python3 >/dev/null || { echo "python3 fehlt." >&2; exit 1; }
((dauer >= 40)) || echo "Hinweis: unter 40 s je Lauf ist die Messung grob." >&2
programm=$(realpath "$programm")
almanach=$(realpath "$almanach")

# The yardstick is a project of its own; only this script builds it.
starter=()
command -v ccache >/dev/null && starter=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S bench/messlatte -B build-messlatte -DCMAKE_BUILD_TYPE=RelWithDebInfo "${starter[@]}" >/dev/null
cmake --build build-messlatte >/dev/null
messlatte=$(realpath build-messlatte/kelvara_messlatte)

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
if [ "${GENAU:-0}" = 1 ]; then
  printf 'Ephemeride=genau;;nein\r\n' >>"$ordner/Kelvara.ini"
fi

# How many value labels the main window has and how many of them a tick
# changes, and the mean length of the new texts: the almanac prints the
# tick's fields (in the window's order, the three frame titles among them,
# then its own extra lines from "Zeitoffset" on). 50 ticks of 200 ms from
# now, at the place and view of the settings.
jetzt=$(python3 -c 'import time; print(time.time() / 86400 + 2440587.5)')
python3 - "$almanach" "$ordner" "$jetzt" >"$arbeit/zaehlung" <<'PY'
import json, subprocess, sys
almanach, ordner, jetzt = sys.argv[1], sys.argv[2], float(sys.argv[3])
def felder(jd):
    aus = subprocess.run([almanach, "--jd", repr(jd), "--json"], cwd=ordner, check=True, capture_output=True,
                         env={"LANG": "de_DE.UTF-8", "LC_ALL": "de_DE.UTF-8"}).stdout
    f = json.loads(aus)
    namen = list(f)
    namen = namen[:namen.index("Zeitoffset")]
    return {n: f[n] for n in namen if not n.startswith("Frame(")}
takte = [felder(jetzt + i * 0.2 / 86400) for i in range(51)]
neu = [b[n] for a, b in zip(takte, takte[1:]) for n in a if a[n] != b[n]]
print(len(takte[0]), round(len(neu) / 50), round(sum(len(t) for t in neu) / len(neu)))
PY
read -r labels wechsel laenge <"$arbeit/zaehlung"
echo "Hauptfenster: $labels Wertfelder, ein Takt ändert im Mittel $wechsel davon (Texte im Mittel $laenge Zeichen);"
echo "die Messlatte ebenso."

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
takte=$(getconf CLK_TCK)

laeuft() {
  if ! kill -0 "$uhr_pid" 2>/dev/null; then
    echo "$1 ist beendet. Ausgabe:" >&2
    cat "$arbeit/lauf.log" >&2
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

# One run: NAME then the command. Appends "NAME cpu% rss_mb start_ms" to $arbeit/ergebnisse.
lauf() {
  local name=$1
  shift
  local t_start
  t_start=$(date +%s%N)
  (cd "$ordner" && DISPLAY="$anzeige" QT_QPA_PLATFORM=xcb KELVARA_STARTZEIT=1 exec "$@") >"$arbeit/lauf.log" 2>&1 &
  uhr_pid=$!
  sleep "$anlauf"
  laeuft "$name"

  # Welche Fenster die Uhr zeigt: ein Meldungsfenster hieße, sie wartet statt zu ticken.
  if [ "$name" = Uhr ] && command -v xwininfo >/dev/null; then
    local fenster
    fenster=$(DISPLAY="$anzeige" xwininfo -root -children 2>/dev/null | sed -n 's/^ *0x[0-9a-f]* "\(.*\)": .*/\1/p' | sort -u | paste -sd ',' -)
    case "$fenster" in *Fehler*) echo "Warnung: ein Meldungsfenster ist offen, die Messung zeigt nicht die laufende Uhr." >&2 ;; esac
  fi

  local c0 c1 t0 t1 r spitze=0
  c0=$(rechenzeit)
  t0=$(date +%s.%N)
  for _ in $(seq "$dauer"); do
    sleep 1
    laeuft "$name"
    r=$(status_kb VmRSS)
    ((r > spitze)) && spitze=$r
  done
  c1=$(rechenzeit)
  t1=$(date +%s.%N)
  kill "$uhr_pid" 2>/dev/null || true
  wait "$uhr_pid" 2>/dev/null || true
  uhr_pid=""
  local bild
  bild=$(sed -n 's/^erstes Bild \([0-9]*\)$/\1/p' "$arbeit/lauf.log" | head -n1)
  awk -v name="$name" -v c="$((c1 - c0))" -v hz="$takte" -v t0="$t0" -v t1="$t1" -v sp="$spitze" \
      -v start="$t_start" -v bild="${bild:-}" -v last="$(cut -d' ' -f1 /proc/loadavg)" 'BEGIN {
    cpu = 100 * c / hz / (t1 - t0)
    ms = bild == "" ? -1 : (bild - start) / 1e6
    printf "%-9s CPU %5.2f %% eines Kerns   RSS %5.1f MB   erstes Bild nach %s   (Last %s)\n",
           name, cpu, sp / 1024, ms < 0 ? "?" : sprintf("%.0f ms", ms), last
    printf "%s %.4f %.2f %.1f\n", name, cpu, sp / 1024, ms >> "'"$arbeit/ergebnisse"'"
  }'
}

echo "Je Lauf $dauer s nach $anlauf s Anlauf, $paare Paare; RSS = Spitze (1 MB = 1024 kB)."
for _ in $(seq "$paare"); do
  lauf Uhr "$programm"
  lauf Messlatte "$messlatte" "$labels" "$wechsel" "$laenge"
done

awk '{ n[$1]++; cpu[$1] += $2; rss[$1] += $3; if ($4 >= 0) { st[$1] += $4; sn[$1]++ } }
END {
  for (k in n) printf "Mittel %-9s CPU %5.2f %%   RSS %5.1f MB   erstes Bild %s\n", k, cpu[k] / n[k], rss[k] / n[k],
                      sn[k] ? sprintf("%.0f ms", st[k] / sn[k]) : "?"
  if (cpu["Messlatte"] > 0) printf "Verhältnis Uhr/Messlatte (CPU): %.2f\n", cpu["Uhr"] / cpu["Messlatte"]
}' "$arbeit/ergebnisse"
