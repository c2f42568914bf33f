#!/usr/bin/env bash
# Builds BUILD_DIR/DICT/ (the dictionary and the files beside it) from Debian's
# mueller7-dict when the dictionary or its line index is missing, or older than the importer.
# Usage: scripts/dictionary.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
[[ -x "$build/trovik-import" ]] || exit 0
dict="$build/DICT/dict1.txts"
if [[ ! -f "$dict" || ! -f "$dict.lines" || ! -f "$build/DICT/forms.txts" || "$build/trovik-import" -nt "$dict" ]]; then
  mkdir -p "$build/DICT"
  "$build/trovik-import" /usr/share/dictd/mueller7 "$dict"
fi
