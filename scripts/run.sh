#!/usr/bin/env bash
# Installs what Trovik needs, builds it, builds the dictionary when it (or its line index)
# is missing or older than the importer, and starts Trovik with the words given.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${TROVIK_BUILD:-build}
./scripts/build.sh "$build"
./scripts/dictionary.sh "$build"
if [[ -x "$build/trovik" ]]; then
  exec "$build/trovik" "$@"
fi
exec "$build/trovik-cli" "$@"
