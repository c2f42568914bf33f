#!/usr/bin/env bash
# Whole-process time of a trovik-cli lookup on the shipped dictionary, and its peak memory.
# Usage: bench/cli_process.sh [BUILD_DIR]   (needs the dictionary built by scripts/run.sh)
set -euo pipefail
build=${1:-build}
cli="$build/trovik-cli"
dict="$build/DICT/dict1.txts"
[[ -f "$dict" ]] || { echo "no $dict: run scripts/run.sh first" >&2; exit 2; }
hyperfine -N --warmup 10 --runs "${RUNS:-300}" --export-markdown /dev/stdout \
  "$cli --list cat" "$cli abandon" "$cli --json кошка" "$cli --ordered --list cat"
# The rescue: an exact word, then words rescued as a form, in the other layout and as a
# misspelling (the tables mapped at the first rescue), each against the exact word.
hyperfine -N --warmup 10 --runs "${RUNS:-300}" --export-markdown /dev/stdout \
  "$cli --list cat" "$cli --list делаю" "$cli --list ghbdtn" "$cli --list recieve" "$cli --list --exact recieve"
# The text search: an idiom with --text, and typed (rescued as text), against the exact word.
hyperfine -N --warmup 10 --runs "${RUNS:-300}" --export-markdown /dev/stdout \
  "$cli --list cat" "$cli --list --text 'in a nutshell'" "$cli --list --text 'на седьмом небе'" \
  "$cli --list 'in a nutshell'" "$cli --text 'through thick and thin'"
for w in cat кошка recieve; do
  /usr/bin/time -f "$w: %M KB peak RSS" "$cli" "$w" >/dev/null
done
