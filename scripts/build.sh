#!/usr/bin/env bash
# Installs the Debian packages Trovik needs and builds it in the given folder (default build/).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
build=${1:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "${TROVIK_JOBS:-2}"
