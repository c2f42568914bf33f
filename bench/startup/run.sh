#!/usr/bin/env bash
# Whole-program start-up benchmark under Xvfb with a generated 46,000-line dictionary:
# launch -> window mapped, launch -> window usable (start-up work done), peak RSS, as
# medians of 11 runs; then the window's Enter -> entry time.
# Usage: bench/startup/run.sh [BUILD_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../../build}" && pwd)
runs=${RUNS:-11}
work=$(mktemp -d)
xvfb_pid=''
trap '[[ -n $xvfb_pid ]] && kill $xvfb_pid; rm -rf "$work"' EXIT

cc -O2 -o "$work/x11_launch_timer" "$here/x11_launch_timer.c" -lX11
mkdir -p "$work/trovik/DICT"
cp "$build/trovik" "$work/trovik/"
python3 "$here/make_dictionary.py" "$work/trovik/DICT/dict1.txts" 46000
echo "dictionary: $(wc -l <"$work/trovik/DICT/dict1.txts") lines, $(du -k "$work/trovik/DICT/dict1.txts" | cut -f1) KB"

Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.05; done
export DISPLAY=:$(cat "$work/display") XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/config
mkdir -m 700 "$work/run"

for _ in $(seq "$runs"); do
  rm -f "$work/trovik/trovik.ini"
  "$work/x11_launch_timer" "$work/trovik/trovik" >>"$work/times"
done
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
echo "launch -> mapped:  $(cut -d' ' -f1 "$work/times" | median) ms (median of $runs)"
echo "launch -> usable:  $(cut -d' ' -f2 "$work/times" | median) ms"
echo "peak RSS:          $(( $(cut -d' ' -f3 "$work/times" | median) / 1024 )) MB"
"$build/trovik-window-bench" "$work/trovik" 101
