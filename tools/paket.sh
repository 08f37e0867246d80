#!/usr/bin/env bash
# Builds the Debian package kelvara_VERSION_ARCH.deb in build-paket/ (for
# /usr, with hardened linking) and, where lintian is installed, checks it.
# Needs what ./run.sh installs (dpkg-shlibdeps comes with build-essential).
set -euo pipefail
cd "$(dirname "$0")/.."
ordner=build-paket
cmake -S . -B "$ordner" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
  -DBUILD_TESTING=OFF -DKELVARA_BENCH=OFF -DCMAKE_EXE_LINKER_FLAGS="-Wl,-z,relro,-z,now" >/dev/null
cmake --build "$ordner" -j"$(nproc)"
(cd "$ordner" && cpack -G DEB >/dev/null)
paket=$(ls -t "$ordner"/kelvara_*.deb | head -n 1)
echo "$paket"
if command -v lintian >/dev/null; then
  # Errors and warnings fail; the package is built by CMake, not from a
  # Debian source package, so there is no source to check.
  lintian --fail-on error,warning "$paket"
fi
