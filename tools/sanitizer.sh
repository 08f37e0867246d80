#!/usr/bin/env bash
# Builds every test with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-san/ and runs them all, the windows' tests included (offscreen). Any
# report ends the test that made it, and the script fails.
#
# Usage: tools/sanitizer.sh     (after ./test.sh, or tools/einrichten.sh tests, has installed the packages)
set -euo pipefail
cd "$(dirname "$0")/.."

# GCC leaves the check of float-to-integer conversions out of "undefined"
# (clang has it there); named on its own, both compilers check them.
san="-fsanitize=address,undefined -fsanitize=float-cast-overflow -fno-sanitize-recover=all"

# -O1 keeps the build and the tests quick while the reports still point to lines.
# ccache, when installed, comes in through CMakeLists.txt.
cmake -S . -B build-san -DCMAKE_BUILD_TYPE=Debug -DKELVARA_BENCH=OFF \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g -fno-omit-frame-pointer" \
  -DCMAKE_CXX_FLAGS="$san" \
  -DCMAKE_EXE_LINKER_FLAGS="$san" >/dev/null
cmake --build build-san -j"$(nproc)"

export QT_QPA_PLATFORM=offscreen
# Leaks are looked for in every test, the windows' tests included.
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd build-san
ctest --output-on-failure -j"$(nproc)"
