#!/usr/bin/env bash
# How many idioms and phrases of bench/text_queries.tsv bring an entry that holds them into
# the first three rows: with --text, typed as a word (the rescue), and typed with --exact.
# A measurement, not a test. Usage: bench/text_hits.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
cli="$build/trovik-cli"
[[ -f "$build/DICT/dict1.txts" ]] || { echo "no $build/DICT/dict1.txts: run scripts/run.sh first" >&2; exit 2; }
queries="$(dirname "$0")/text_queries.tsv"

declare -A hits=() total=()
misses=()
in_top() {  # ROWS MEANT: whether one of MEANT's |-separated headwords is among ROWS
  local m alts
  IFS='|' read -ra alts <<<"$2"
  for m in "${alts[@]}"; do grep -qxF -- "$m" <<<"$1" && return 0; done
  return 1
}
while IFS=$'\t' read -r lang phrase meant; do
  [[ -z $lang || $lang == \#* ]] && continue
  for how in text typed exact; do
    case $how in
      text) args=(--text) ;;
      typed) args=() ;;
      exact) args=(--exact) ;;
    esac
    rows=$("$cli" --list "${args[@]}" -- "$phrase" | head -3 || true)
    total[$lang$how]=$(( ${total[$lang$how]:-0} + 1 ))
    if in_top "$rows" "$meant"; then
      hits[$lang$how]=$(( ${hits[$lang$how]:-0} + 1 ))
    elif [[ $how != exact ]]; then
      misses+=("$how: $phrase -> $(paste -sd, <<<"$rows") (meant $meant)")
    fi
  done
done <"$queries"

for how in text typed exact; do
  en=${hits[en$how]:-0} ru=${hits[ru$how]:-0} n=$(( ${total[en$how]:-0} + ${total[ru$how]:-0} ))
  printf '%-6s English %2d of %2d, Russian %2d of %2d: %d of %d (%d%%) in the first three rows\n' \
    "$how" "$en" "${total[en$how]:-0}" "$ru" "${total[ru$how]:-0}" $(( en + ru )) "$n" $(( 100 * (en + ru) / n ))
done
printf 'missed: %s\n' "${misses[@]}"
