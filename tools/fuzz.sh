#!/usr/bin/env bash
# Builds the fuzz harnesses of fuzz/ with AddressSanitizer and
# UndefinedBehaviorSanitizer (clang, libFuzzer) in build-fuzz/ and runs each
# for a bounded time, starting from the committed seeds in fuzz/korpus/.
# Prints the executions and findings per harness; exits non-zero when any
# harness found something. Inputs that grew the corpus stay in
# build-fuzz/korpus/, findings in build-fuzz/befunde/ (each one belongs in a
# regression test).
#
# Usage: tools/fuzz.sh [SECONDS]      SECONDS per harness, default 60
#        FUZZ_JOBS=2 tools/fuzz.sh    that many harnesses at a time (default 1)
set -euo pipefail
cd "$(dirname "$0")/.."
sekunden=${1:-60}
jobs=${FUZZ_JOBS:-1}
harnesse=(fuzz_almanach fuzz_beschriftungen fuzz_einstellungen fuzz_pruefsumme fuzz_zahlen fuzz_zeitzonendatei)

for p in clang++ ; do
  command -v "$p" >/dev/null || { echo "fuzz.sh: $p fehlt (tools/einrichten.sh tests installiert es)" >&2; exit 1; }
done

san="-fsanitize=address,undefined -fno-sanitize-recover=all"
starter=()
command -v ccache >/dev/null && starter=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-fuzz "${starter[@]}" -DCMAKE_CXX_COMPILER=clang++ -DKELVARA_FUZZ=ON \
  -DKELVARA_GUI=OFF -DBUILD_TESTING=OFF -DKELVARA_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g -fno-omit-frame-pointer" \
  -DCMAKE_CXX_FLAGS="$san" -DCMAKE_EXE_LINKER_FLAGS="$san" >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target "${harnesse[@]}"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
# The harnesses' scratch files (the data files they hand to the readers): in
# memory where possible, and gone afterwards.
basis=/dev/shm
[ -d "$basis" ] && [ -w "$basis" ] || basis=${TMPDIR:-/tmp}
arbeit=$(mktemp -d "$basis/kelvara-fuzz.XXXXXX")
trap 'rm -rf "$arbeit"' EXIT
export TMPDIR=$arbeit
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

lauf() {
  local name=$1
  local korpus=build-fuzz/korpus/$name befunde=build-fuzz/befunde/$name
  rm -rf "$befunde"
  mkdir -p "$korpus" "$befunde"
  # New inputs go to the build folder's corpus; the committed seeds are only read.
  ./build-fuzz/"$name" -max_total_time="$sekunden" -dict=fuzz/kelvara.dict -max_len=8192 -timeout=20 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$befunde/" \
    "$korpus" "fuzz/korpus/$name" > "build-fuzz/$name.log" 2>&1 || true
}

laufend=0
for name in "${harnesse[@]}"; do
  lauf "$name" &
  laufend=$((laufend + 1))
  if [ "$laufend" -ge "$jobs" ]; then wait -n || true; laufend=$((laufend - 1)); fi
done
wait

fehler=0 ohne=0 mit=0
printf '%-22s %14s %8s\n' "Harness" "Ausführungen" "Befunde"
for name in "${harnesse[@]}"; do
  log=build-fuzz/$name.log
  ausfuehrungen=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1 || true)
  befunde=$(find "build-fuzz/befunde/$name" -type f | wc -l)
  # A crash ends libFuzzer before its statistics; the artifact counts it.
  if [ -z "$ausfuehrungen" ]; then
    ausfuehrungen=$(grep -o '^#[0-9]*' "$log" | tail -1 | tr -d '#' || true)
    [ "$befunde" -eq 0 ] && grep -q 'ERROR\|runtime error\|Befund' "$log" && befunde=1
  fi
  printf '%-22s %14s %8s\n' "$name" "${ausfuehrungen:-?}" "$befunde"
  if [ "$befunde" -eq 0 ]; then
    ohne=$((ohne + 1))
  else
    fehler=1
    mit=$((mit + 1))
    grep -m5 -E 'ERROR|runtime error|Befund|SUMMARY' "$log" | sed "s/^/  $name: /" || true
  fi
done
echo "fuzz: $ohne passed, $mit failed"
exit "$fehler"
