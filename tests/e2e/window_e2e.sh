#!/usr/bin/env bash
# End to end under a real X server: the built trovik in a portable folder with a fixture
# dictionary and words on its command line, typed at, its title and settings file read
# back, and a screenshot kept.
# Usage: window_e2e.sh TROVIK FIXTURE_UTF8 ARTEFACT_DIR
set -euo pipefail
trovik=$1 fixture=$2 artefacts=$3
command -v Xvfb >/dev/null || { echo "Xvfb is not installed: skipped"; exit 77; }

work=$(mktemp -d)
xvfb_pid='' trovik_pid=''
cleanup() {
  [[ -n $trovik_pid ]] && kill "$trovik_pid" 2>/dev/null || true
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The server picks a free display itself, so tests running side by side never collide.
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.05; done
export DISPLAY=:$(cat "$work/display")
export XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/config
mkdir -m 700 "$work/run"

mkdir -p "$work/trovik/DICT"
cp "$trovik" "$work/trovik/trovik"
iconv -f UTF-8 -t WINDOWS-1251 "$fixture" >"$work/trovik/DICT/dict1.txts"

"$work/trovik/trovik" ice cream &
trovik_pid=$!
win=$(timeout 10 xdotool search --sync --onlyvisible --name '^Trovik' | head -1)
[[ -n $win ]] || fail "no window"
xdotool windowfocus --sync "$win"

title() { xdotool getwindowname "$win"; }
for _ in $(seq 50); do [[ $(title) == "Trovik 1.3 (clipboard)" ]] && break; sleep 0.1; done
[[ $(title) == "Trovik 1.3 (clipboard)" ]] || fail "title after start-up: $(title)"

# A search typed into the box, then the view commands.
xdotool key --delay 30 F7 ctrl+a
xdotool type --delay 30 dog
xdotool key --delay 30 Return ctrl+KP_Add ctrl+b
xdotool key --delay 30 ctrl+KP_Multiply
for _ in $(seq 50); do [[ $(title) == "Trovik 1.3" ]] && break; sleep 0.1; done
[[ $(title) == "Trovik 1.3" ]] || fail "title after Ctrl+keypad star: $(title)"

mkdir -p "$artefacts"
import -window root "$artefacts/e2e-window.png"

xdotool key Escape
for _ in $(seq 50); do kill -0 "$trovik_pid" 2>/dev/null || break; sleep 0.1; done
wait "$trovik_pid" && status=0 || status=$?
trovik_pid=''
[[ $status == 0 ]] || fail "exit status $status"

ini=$work/trovik/trovik.ini
[[ -f $ini ]] || fail "no trovik.ini"
keys=$(sed -n 's/=.*//p' "$ini" | paste -sd ' ')
[[ $(head -1 "$ini") == "[MAIN]" ]] || fail "first line: $(head -1 "$ini")"
[[ $keys == "Left Top Width Height PanelHeight PanelWidth SizeInc ClipBrd DarkBg" ]] || fail "keys: $keys"
grep -qx 'SizeInc=1' "$ini" || fail "SizeInc: $(cat "$ini")"
grep -qx 'DarkBg=1' "$ini" || fail "DarkBg: $(cat "$ini")"
grep -qx 'ClipBrd=0' "$ini" || fail "ClipBrd: $(cat "$ini")"
echo "PASS: window, title, keys and settings; screenshot in $artefacts/e2e-window.png"
