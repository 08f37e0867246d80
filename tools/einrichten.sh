#!/usr/bin/env bash
# Installs the Debian packages Kelvara needs (only the missing ones) and
# builds the project in build/. Shared by run.sh and test.sh:
#   tools/einrichten.sh uhr     what the clock needs; builds only kelvara
#   tools/einrichten.sh tests   everything the tests and .ci/run need; builds all
set -euo pipefail
cd "$(dirname "$0")/.."
modus=${1:-tests}

# The clock: compiler, CMake, Qt 6 Widgets with its tools, the font the
# layout is measured with.
uhr_pakete=(build-essential cmake qt6-base-dev qt6-base-dev-tools libgl-dev fonts-liberation
            # lupdate and lrelease, and CMake's support for them: the English texts.
            qt6-l10n-tools qt6-tools-dev python3
            qt6-wayland # Qt's platform plugin for native Wayland sessions
            # The main window hears the window manager's report of its frame on Qt's X11 connection.
            libxcb1-dev pkg-config
)
# The tests: GoogleTest, Google Benchmark, the zone generator's database
# and python, a virtual display, the German locale's definition, the Swiss
# Ephemeris with its files.
test_pakete=(libgtest-dev googletest libbenchmark-dev tzdata python3 xvfb xauth locales
             # The sanitizer build and the fuzzers of .ci/run (tools/sanitizer.sh, tools/fuzz.sh).
             ccache clang libclang-rt-14-dev
             # The event lists checked against an independent ephemeris and read
             # by a calendar library and a calendar program (tests/ereignisse_pruefen.py).
             python3-ephem python3-icalendar calcurse
             # The installed program's checks (tests/installation.sh, tools/paket.sh).
             desktop-file-utils appstream man-db lintian
             # The precise ephemeris, its files 1800-2399 and the independent
             # reference its tests are written from (tools/genau_referenz.py).
             libswe-dev swe-basic-data python3-ephem)

case "$modus" in
  uhr) pakete=("${uhr_pakete[@]}") ;;
  tests) pakete=("${uhr_pakete[@]}" "${test_pakete[@]}") ;;
  *) echo "Aufruf: tools/einrichten.sh uhr|tests" >&2; exit 2 ;;
esac
source tools/pakete.sh
pakete_sicherstellen "${pakete[@]}"

if [ "$modus" = uhr ]; then
  # A new build folder is set up without tests and benchmarks (their
  # libraries are not installed); one that test.sh set up keeps its
  # settings. Either way only the clock is built.
  if [ -f build/CMakeCache.txt ]; then
    cmake -S . -B build >/dev/null
  else
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DKELVARA_BENCH=OFF >/dev/null
  fi
  cmake --build build -j"$(nproc)" --target kelvara
else
  # The benchmarks are built by .ci/run; ccache comes in through CMakeLists.txt.
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DKELVARA_BENCH=OFF >/dev/null
  cmake --build build -j"$(nproc)"
fi
