#!/usr/bin/env bash
# Builds Trovik and its dictionary, and makes the Debian package of both; prints the
# package's path last. Usage: scripts/package.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
./scripts/build.sh "$build"
./scripts/dictionary.sh "$build"
made=$(cd "$build" && cpack -G DEB | sed -n 's/^CPack: - package: \(.*\) generated\.$/\1/p')
[[ -f $made ]] || { echo "package.sh: cpack made no package" >&2; exit 1; }
echo "$made"
