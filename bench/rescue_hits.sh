#!/usr/bin/env bash
# How many of the real queries in bench/rescue_queries.tsv bring the headword meant into the
# first three rows, with the rescue and without it (--exact). A measurement, not a test.
# Usage: bench/rescue_hits.sh [BUILD_DIR]   (needs the dictionary built by scripts/run.sh)
set -euo pipefail
build=${1:-build}
cli="$build/trovik-cli"
[[ -f "$build/DICT/dict1.txts" ]] || { echo "no $build/DICT/dict1.txts: run scripts/run.sh first" >&2; exit 2; }
queries="$(dirname "$0")/rescue_queries.tsv"

declare -A hits=() exact=() total=()
misses=()
while IFS=$'\t' read -r kind query meant; do
  [[ -z $kind || $kind == \#* ]] && continue
  total[$kind]=$(( ${total[$kind]:-0} + 1 ))
  top() { "$cli" --list "$@" -- "$query" | head -3 || true; }
  in_top() { local rows=$1 m; IFS='|' read -ra alts <<<"$meant"; for m in "${alts[@]}"; do grep -qxF -- "$m" <<<"$rows" && return 0; done; return 1; }
  rows=$(top)
  if in_top "$rows"; then hits[$kind]=$(( ${hits[$kind]:-0} + 1 )); else misses+=("$kind $query -> $(paste -sd, <<<"$rows") (meant $meant)"); fi
  in_top "$(top --exact)" && exact[$kind]=$(( ${exact[$kind]:-0} + 1 ))
done <"$queries"

all=0 allHits=0 allExact=0
for kind in form layout spelling; do
  printf '%-9s %3d of %3d in the first three rows (without the rescue: %d)\n' "$kind" "${hits[$kind]:-0}" "${total[$kind]:-0}" "${exact[$kind]:-0}"
  all=$(( all + ${total[$kind]:-0} )); allHits=$(( allHits + ${hits[$kind]:-0} )); allExact=$(( allExact + ${exact[$kind]:-0} ))
done
printf 'all       %3d of %3d (%d%%); without the rescue %d (%d%%)\n' "$allHits" "$all" $(( 100 * allHits / all )) "$allExact" $(( 100 * allExact / all ))
printf 'missed: %s\n' "${misses[@]}"
