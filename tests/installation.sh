#!/usr/bin/env bash
# The installed program as a user and a distribution meet it: installs the
# build folder into a scratch prefix and checks the desktop entry, the
# AppStream metadata, the man pages, --help and --version of both programs
# without a display, and that the almanac run from an unrelated folder reads
# the installed data. Usage: installation.sh BUILD_FOLDER
set -euo pipefail
bau=$(realpath "$1")
for werkzeug in desktop-file-validate appstreamcli man; do
  if ! command -v "$werkzeug" >/dev/null; then
    echo "übergangen: $werkzeug fehlt (tools/einrichten.sh tests installiert es)"
    exit 77
  fi
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix
cmake --install "$bau" --prefix "$prefix" >/dev/null
fehler=0
scheitern() { echo "FEHLER: $*"; fehler=1; }

id=io.github.kelvara.Kelvara
desktop-file-validate "$prefix/share/applications/$id.desktop" || scheitern "Desktop-Datei"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" > "$tmp/as" 2>&1 || true
# No errors and no warnings; infos and pedantic notes are allowed.
if grep -E '^(E|W):' "$tmp/as"; then scheitern "AppStream-Metadaten"; fi
grep -q "Validation was successful" "$tmp/as" || { cat "$tmp/as"; scheitern "AppStream-Metadaten"; }
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$prefix/share/metainfo/$id.metainfo.xml" ||
  scheitern "metainfo nennt die Desktop-Datei nicht"

# English in man1/ (the default), German in de/man1/; man picks by locale.
for seite in kelvara kelvara-almanach; do
  for sprache in en de; do
    if [ "$sprache" = en ]; then
      datei=$prefix/share/man/man1/$seite.1.gz
      abschnitte=(OPTIONS FILES "EXIT STATUS" EXAMPLES)
    else
      datei=$prefix/share/man/de/man1/$seite.1.gz
      abschnitte=(OPTIONEN DATEIEN EXIT-STATUS BEISPIELE)
    fi
    [ -f "$datei" ] || { scheitern "$datei fehlt"; continue; }
    # Every warning of the formatter counts, as lintian counts them.
    ausgabe=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$datei" 2>&1 >/dev/null)
    [ -z "$ausgabe" ] || scheitern "man $seite ($sprache): $ausgabe"
    text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$datei" 2>/dev/null)
    for abschnitt in "${abschnitte[@]}"; do
      grep -qx "$abschnitt" <<< "$text" || scheitern "man $seite ($sprache): Abschnitt $abschnitt fehlt"
    done
    # Both describe the same options.
    grep -o -- '--[a-z][a-z-]*' <<< "$text" | sort -u > "$tmp/optionen.$sprache"
  done
  cmp -s "$tmp/optionen.en" "$tmp/optionen.de" ||
    scheitern "man $seite: Englisch und Deutsch nennen verschiedene Optionen: $(diff "$tmp/optionen.en" "$tmp/optionen.de" | grep '^[<>]' | tr '\n' ' ')"
done
# man itself chooses the language by the locale, from the installed tree
# (through MANPATH: man -M does not look into the language folders).
manseite() { env -u LANGUAGE -u LC_ALL -u LC_MESSAGES "$@" MANPATH="$prefix/share/man" MANWIDTH=80 man -w kelvara 2>/dev/null; }
if locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  [ "$(manseite LANG=de_DE.UTF-8)" = "$prefix/share/man/de/man1/kelvara.1.gz" ] ||
    scheitern "man kelvara unter de_DE findet nicht die deutsche Seite: $(manseite LANG=de_DE.UTF-8)"
fi
[ "$(manseite LANG=C.UTF-8)" = "$prefix/share/man/man1/kelvara.1.gz" ] ||
  scheitern "man kelvara unter C.UTF-8 findet nicht die englische Seite: $(manseite LANG=C.UTF-8)"
[ "$(manseite LANG=C.UTF-8 LANGUAGE=de)" = "$prefix/share/man/de/man1/kelvara.1.gz" ] ||
  scheitern "LANGUAGE=de man kelvara findet nicht die deutsche Seite"

# The help pages: every German page has its English one in hilfe/en, which
# finds the shared style sheet one folder up.
hilfe=$prefix/share/kelvara/hilfe
ls "$hilfe"/*.html >/dev/null 2>&1 || scheitern "keine Hilfeseiten in $hilfe"
[ -f "$hilfe/hilfe.css" ] || scheitern "$hilfe/hilfe.css fehlt"
for seite in "$hilfe"/*.html; do
  en=$hilfe/en/$(basename "$seite")
  [ -f "$en" ] || { scheitern "englische Hilfeseite fehlt: $en"; continue; }
  grep -q '<html lang="en">' "$en" || scheitern "$en ist nicht als englisch ausgezeichnet"
  grep -q 'href="../hilfe.css"' "$en" || scheitern "$en verweist nicht auf ../hilfe.css"
done

# --help and --version: no display, no folder touched (an empty HOME stays
# empty), status 0; an unknown option: status 2 and a message.
mkdir -p "$tmp/home" "$tmp/woanders"
cd "$tmp/woanders"
version=$(sed -n 's/^kelvara (\([^)]*\)).*/\1/p;q' < <(gzip -dc "$prefix/share/doc/kelvara/changelog.gz"))
for programm in kelvara kelvara-almanach; do
  for option in --help --version; do
    status=0
    env -i HOME="$tmp/home" PATH=/usr/bin:/bin "$prefix/bin/$programm" "$option" > "$tmp/aus" 2>&1 || status=$?
    [ "$status" = 0 ] || scheitern "$programm $option: Status $status"
    [ -s "$tmp/aus" ] || scheitern "$programm $option: keine Ausgabe"
  done
  env -i HOME="$tmp/home" "$prefix/bin/$programm" --version | head -n 1 | grep -qx "$programm $version" ||
    scheitern "$programm --version nennt nicht die Version $version des Changelogs"
  status=0
  env -i HOME="$tmp/home" "$prefix/bin/$programm" --gibt-es-nicht > "$tmp/aus" 2>&1 || status=$?
  [ "$status" = 2 ] || scheitern "$programm mit unbekannter Option: Status $status statt 2"
  grep -q -- "--gibt-es-nicht" "$tmp/aus" || scheitern "$programm nennt die unbekannte Option nicht"
done
[ -z "$(ls -A "$tmp/home")" ] || scheitern "--help/--version haben in HOME geschrieben: $(ls -A "$tmp/home")"

# The installed translation: both programs speak English under an English
# language, German under none or German, and LANGUAGE overrides LANG.
for programm in kelvara kelvara-almanach; do
  for fall in "LANG=en_AU.UTF-8:Usage: $programm" "LANG=de_DE.UTF-8 LANGUAGE=en:Usage: $programm" \
              ":Aufruf: $programm" "LANG=en_US.UTF-8 LANGUAGE=de:Aufruf: $programm"; do
    umgebung=${fall%%:*}
    erwartet=${fall#*:}
    env -i HOME="$tmp/home" $umgebung "$prefix/bin/$programm" --help > "$tmp/aus" 2>&1 || true
    head -n 1 "$tmp/aus" | grep -q "^$erwartet " ||
      scheitern "$programm --help unter '$umgebung' beginnt nicht mit '$erwartet': $(head -n 1 "$tmp/aus")"
  done
done
env -i HOME="$tmp/home" LANG=en_AU.UTF-8 "$prefix/bin/kelvara-almanach" --gibt-es-nicht > "$tmp/aus" 2>&1 || true
grep -qx -- "kelvara-almanach: unknown option: --gibt-es-nicht" "$tmp/aus" ||
  scheitern "Almanach meldet unter en_AU nicht englisch: $(cat "$tmp/aus")"
[ -z "$(ls -A "$tmp/home")" ] || scheitern "--help hat in HOME geschrieben: $(ls -A "$tmp/home")"

# The almanac from an unrelated folder reads the installed zone file and
# says so; a configuration folder with a Kelvara.dat takes precedence.
env -i HOME="$tmp/home" "$prefix/bin/kelvara-almanach" --verbose --jd 2451545 --zone 209 \
  > "$tmp/aus" 2> "$tmp/fehler" || scheitern "Almanach: Status nicht 0"
grep -qx "kelvara-almanach: Programmordner $prefix/share/kelvara" "$tmp/fehler" ||
  scheitern "Almanach liest nicht die installierten Daten: $(cat "$tmp/fehler")"
grep -q "Fehler beim Lesen der Datei Kelvara.dat" "$tmp/fehler" && scheitern "Almanach: $(cat "$tmp/fehler")"
grep -qx "Frame(13): MEZ" "$tmp/aus" || scheitern "Almanach: Zone 209 nicht aus Kelvara.dat: $(grep Frame.13 "$tmp/aus")"
mkdir -p "$tmp/home/.config/kelvara"
cp "$prefix/share/kelvara/Kelvara.dat" "$tmp/home/.config/kelvara/"
env -i HOME="$tmp/home" "$prefix/bin/kelvara-almanach" --help | grep -qx "Programmordner: $tmp/home/.config/kelvara" ||
  scheitern "Almanach --help nennt nicht den Konfigurationsordner"

[ "$fehler" = 0 ] && echo "Installation geprüft: $prefix"
exit "$fehler"
