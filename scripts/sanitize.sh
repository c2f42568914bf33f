#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan and
# runs every test there, or the tests of the tiers named (unit, big, window, e2e). Any sanitizer
# report fails its test: errors stop the program, and leaks fail it at exit, except
# third-party ones listed in scripts/lsan.supp. CMake warnings are errors.
#   ./scripts/sanitize.sh [TIER...]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${TROVIK_ASAN_BUILD:-build-asan}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -Werror=dev -Werror=deprecated -DTROVIK_SANITIZE=ON -DTROVIK_GUI=ON -DTROVIK_BENCH=OFF >/dev/null
cmake --build "$build" -j "${TROVIK_JOBS:-2}"

# intercept_strndup=0: the X keyboard library that Qt's X11 connection starts with reads
# past a buffer inside strndup (libxkbcommon-x11); our code calls no strndup.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1:intercept_strndup=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
tiers=()
(($#)) && tiers=(-L "^($(IFS='|'; echo "$*"))\$")
ctest --test-dir "$build" --output-on-failure -j "${TROVIK_JOBS:-2}" "${tiers[@]}"
