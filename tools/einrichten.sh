#!/usr/bin/env bash
# Installs the Debian packages Kelvara needs (only the missing ones) and
# builds the project in build/. Shared by run.sh and test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

pakete=(build-essential cmake qt6-base-dev qt6-base-dev-tools libqt6svg6 libgl-dev
        libgtest-dev googletest libbenchmark-dev fonts-liberation tzdata
        python3 xvfb xauth locales
        # The sanitizer build and the fuzzers of .ci/run (tools/sanitizer.sh, tools/fuzz.sh).
        ccache clang libclang-rt-14-dev)
fehlend=()
for p in "${pakete[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
done
if [ ${#fehlend[@]} -gt 0 ]; then
  echo "Installiere fehlende Pakete: ${fehlend[*]}"
  als_root=()
  [ "$(id -u)" -ne 0 ] && als_root=(sudo)
  "${als_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y -qq "${fehlend[@]}"
fi

# The benchmarks are built by .ci/run; ccache comes in through CMakeLists.txt.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVARA_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)"
