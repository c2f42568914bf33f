#!/usr/bin/env bash
# The window's launch, side by side with an empty Qt 6 window on the same private Xvfb:
# from the start of the process until the window is mapped, and until its drawing is done
# (with the entry of the looked-up word shown; the timer gives the focus as a window
# manager would), and peak RSS. Rounds interleaved; medians with quartiles and per-round
# ratios. Then the window's in-process start-up work and Enter -> entry time.
# Usage: bench/startup/run.sh [BUILD_DIR]   (ROUNDS=21, WORD=cat; the real dictionary in
# BUILD_DIR/DICT, as scripts/run.sh builds it; BASELINE=DIR adds the window of another build,
# say of an earlier commit, to the same rounds, on the same data and settings)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../../build}" && pwd)
rounds=${ROUNDS:-21}
word=${WORD:-cat}
[[ -f $build/DICT/dict1.txts ]] || { echo "no $build/DICT/dict1.txts: run scripts/run.sh first" >&2; exit 2; }
work=$(mktemp -d)
xvfb_pid=''
trap '[[ -n $xvfb_pid ]] && kill $xvfb_pid; rm -rf "$work"' EXIT

cc -O2 -o "$work/x11_launch_timer" "$here/x11_launch_timer.c" -lX11 -lXdamage
# A portable copy: the program with its data folder and the settings of a user who has
# closed it before at its designed size (a first start also grows the window at the
# first search). The timer ends it with SIGKILL, so the settings stay as they are.
mkdir -p "$work/trovik"
cp "$build/trovik" "$work/trovik/"
ln -s "$build/DICT" "$work/trovik/DICT"
printf '[MAIN]\nLeft=521\nTop=126\nWidth=422\nHeight=307\nPanelHeight=50\nPanelWidth=208\nSizeInc=0\nClipBrd=0\nDarkBg=0\n' \
  >"$work/trovik/trovik.ini"
programs=(trovik empty)
if [[ -n ${BASELINE:-} ]]; then
  cp -r "$work/trovik" "$work/baseline"
  cp "$BASELINE/trovik" "$work/baseline/trovik"
  programs+=(baseline)
fi

Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.05; done
export DISPLAY=:$(cat "$work/display") XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/config
mkdir -m 700 "$work/run"

launch() {
  case $1 in
    empty) "$work/x11_launch_timer" -t "Empty Qt window" "$build/trovik-empty-window" ;;
    *) "$work/x11_launch_timer" -t Trovik -r "Trovik 1.3" "$work/$1/trovik" "$word" ;;
  esac
}
echo "machine load: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
for p in "${programs[@]}"; do launch "$p" >/dev/null; done  # warm the caches
# Each round runs every program once, the order rotating from round to round.
n=${#programs[@]}
for r in $(seq "$rounds"); do
  for k in $(seq 0 $((n - 1))); do
    p=${programs[$(((r + k) % n))]}
    echo "$p $(launch "$p")" >>"$work/times"
  done
done
python3 "$here/paired_report.py" <"$work/times"
"$build/trovik-window-bench" "$work/trovik" 101
