#!/usr/bin/env bash
# Whole-process time of a trovik-cli lookup on the shipped dictionary, and its peak memory.
# Usage: bench/cli_process.sh [BUILD_DIR]   (needs the dictionary built by scripts/run.sh)
set -euo pipefail
build=${1:-build}
cli="$build/trovik-cli"
dict="$build/DICT/dict1.txts"
[[ -f "$dict" ]] || { echo "no $dict: run scripts/run.sh first" >&2; exit 2; }
hyperfine -N --warmup 10 --runs 300 --export-markdown /dev/stdout \
  "$cli --list cat" "$cli abandon" "$cli --json кошка" "$cli --ordered --list cat"
for w in cat кошка; do
  /usr/bin/time -f "$w: %M KB peak RSS" "$cli" "$w" >/dev/null
done
