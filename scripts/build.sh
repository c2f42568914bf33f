#!/usr/bin/env bash
# Installs the Debian packages Trovik needs and builds it in the given folder (default build/).
# Further arguments go to CMake's configure step, e.g. -Werror=dev from scripts/test.sh.
#   ./scripts/build.sh [BUILD_DIR [CMAKE_ARGUMENT...]]
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
build=${1:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${@:2}" >/dev/null
cmake --build "$build" -j "${TROVIK_JOBS:-2}"
