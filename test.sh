#!/usr/bin/env bash
# Builds Kelvara and runs every test, headless.
set -euo pipefail
cd "$(dirname "$0")"
bash tools/einrichten.sh
export QT_QPA_PLATFORM=offscreen
cd build
ctest --output-on-failure -j"$(nproc)"
