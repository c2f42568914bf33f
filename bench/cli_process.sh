#!/usr/bin/env bash
# Whole-process time of a trovik-cli lookup on the shipped dictionary, side by side with
# sdcv on the same Mueller data converted to its own format, and with /bin/true: rounds
# interleaved, medians with quartiles, and per-round ratios. Then the peak memory.
# Usage: bench/cli_process.sh [BUILD_DIR]   (ROUNDS=75, WORD=cat; needs the dictionary
# built by scripts/run.sh and the packages of scripts/install-deps.sh; BASELINE=DIR adds the
# trovik-cli of another build, say of an earlier commit, to the same rounds)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
word=${WORD:-cat}
cli="$build/trovik-cli"
dict="$build/DICT/dict1.txts"
[[ -f "$dict" ]] || { echo "no $dict: run scripts/run.sh first" >&2; exit 2; }
work="$build/bench"
mkdir -p "$work"

cc -O2 -o "$work/paired_runs" "$here/paired_runs.c"
# The peer's copy of the data, remade when the converter changes.
peer="$work/stardict"
if [[ ! -f $peer/dic/mueller7/mueller7.idx || $here/peers/dictd_to_stardict.py -nt $peer/dic/mueller7/mueller7.idx ]]; then
  python3 "$here/peers/dictd_to_stardict.py" /usr/share/dictd/mueller7 "$peer/dic/mueller7" mueller7
fi
export XDG_CACHE_HOME="$peer/cache" HOME="$peer"  # the peer keeps its index cache there
sdcv=(sdcv -n -x -e --data-dir "$peer/dic")

echo "machine load: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
"$work/paired_runs" -n "${ROUNDS:-75}" -w 10 \
  "trovik=$cli --dict $dict $word" "list=$cli --dict $dict --list $word" \
  "sdcv=${sdcv[*]} $word" "true=/bin/true" \
  ${BASELINE:+"baseline=$(cd "$BASELINE" && pwd)/trovik-cli --dict $dict $word"}
for args in "$word" "--list $word" "--ordered --list $word"; do
  # shellcheck disable=SC2086
  /usr/bin/time -f "trovik-cli $args: %M KB peak RSS" "$cli" --dict "$dict" $args >/dev/null
done
/usr/bin/time -f "sdcv $word: %M KB peak RSS" "${sdcv[@]}" "$word" >/dev/null
# The rescue: an exact word beside words rescued as a form, in the other layout and as a
# misspelling (the tables mapped at the first rescue), and the misspelling without it.
"$work/paired_runs" -n "${ROUNDS:-75}" -w 10 \
  "exact=$cli --dict $dict --list cat" "form=$cli --dict $dict --list делаю" \
  "layout=$cli --dict $dict --list ghbdtn" "spelling=$cli --dict $dict --list recieve" \
  "spelling_exact=$cli --dict $dict --exact --list recieve"
# The text search: an idiom with --text (English, Russian) and typed (rescued as text),
# beside the exact word.
"$work/paired_runs" -n "${ROUNDS:-75}" -w 10 \
  "exact=$cli --dict $dict --list cat" "text=$cli --dict $dict --list --text in a nutshell" \
  "text_ru=$cli --dict $dict --list --text на седьмом небе" "typed=$cli --dict $dict --list in a nutshell"
for w in делаю recieve; do
  /usr/bin/time -f "trovik-cli $w: %M KB peak RSS" "$cli" --dict "$dict" "$w" >/dev/null
done
