#!/usr/bin/env bash
# Installs what the tests need, builds, and runs every test tier.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
build=${TROVIK_BUILD:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure -j2
./scripts/sanitize.sh; ./scripts/fuzz.sh  # the sanitizer build and short fuzz runs
