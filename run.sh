#!/usr/bin/env bash
# Builds Kelvara and starts the clock with data/ as the program folder.
set -euo pipefail
cd "$(dirname "$0")"
bash tools/einrichten.sh uhr
cd data
exec ../build/kelvara "$@"
