#!/usr/bin/env bash
# Installs what Trovik needs, builds it, builds the dictionary when it (or its line index)
# is missing or older than the importer, and starts Trovik with the words given.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${TROVIK_BUILD:-build}
./scripts/build.sh "$build"
if [[ -x "$build/trovik-import" ]]; then
  dict="$build/DICT/dict1.txts"
  if [[ ! -f "$dict" || ! -f "$dict.lines" || "$build/trovik-import" -nt "$dict" ]]; then
    mkdir -p "$build/DICT"
    "$build/trovik-import" /usr/share/dictd/mueller7 "$dict"
  fi
fi
if [[ -x "$build/trovik" ]]; then
  exec "$build/trovik" "$@"
fi
exec "$build/trovik-cli" "$@"
