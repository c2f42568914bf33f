#!/usr/bin/env bash
# Run by deb_test.sh as an ordinary user, with the package installed: the programs are
# found on PATH as a user finds them.
set -euo pipefail
fail() { echo "FAIL: as $(id -un): $*" >&2; exit 1; }
work=$(mktemp -d)
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"' EXIT

# trovik-cli on a few words, both directions; the shipped dictionary needs no build.
[[ $(command -v trovik-cli) == /usr/bin/trovik-cli ]] || fail "trovik-cli is not /usr/bin/trovik-cli"
[[ $(trovik-cli --list cat 2>"$work/err" | head -1) == cat ]] || fail "trovik-cli --list cat"
[[ ! -s $work/err ]] || fail "trovik-cli said: $(cat "$work/err")"
trovik-cli dog | grep -q 'собака' || fail "trovik-cli dog"
trovik-cli кошка | grep -q 'cat' || fail "trovik-cli кошка"
status=0
trovik-cli qqqqqqqqqqqq >/dev/null || status=$?
[[ $status == 1 ]] || fail "trovik-cli on a word it cannot find: status $status"
if command -v man >/dev/null; then
  man -w trovik-cli >/dev/null || fail "man trovik-cli"
fi

# The window under Xvfb: the entry of "cat" is shown in its head pane.
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.05; done
[[ -s $work/display ]] || fail "Xvfb did not start"
export DISPLAY=:$(cat "$work/display") XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
started=$(date +%s%N)
trovik cat &
trovik_pid=$!
pids+=("$trovik_pid")
win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Trovik' 2>/dev/null | head -1) || true
[[ -n $win ]] || fail "no window"
echo "installed window mapped $(( ($(date +%s%N) - started) / 1000000 )) ms after its start"
xdotool windowfocus --sync "$win"  # the first activation loads the dictionary and looks up "cat"
# The head pane (right of the 210-pixel column, at the top): select all, copy, read.
head=''
for _ in $(seq 30); do
  xdotool mousemove --window "$win" 320 25 click 1 key --delay 20 ctrl+a ctrl+c
  head=$(xclip -o -selection clipboard 2>/dev/null || true)
  [[ $head == cat* ]] && break
  sleep 0.2
done
[[ $head == "cat "*"[kæt]"* ]] || fail "the head pane shows '$head'"
xdotool key Escape
for _ in $(seq 50); do kill -0 "$trovik_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$trovik_pid" 2>/dev/null && fail "Esc did not close the window"
wait "$trovik_pid" || fail "trovik ended with $?"
[[ -f $HOME/.config/trovik/trovik.ini ]] || fail "no settings in ~/.config/trovik/"
grep -qx '\[MAIN\]' "$HOME/.config/trovik/trovik.ini" || fail "settings: $(cat "$HOME/.config/trovik/trovik.ini")"
[[ ! -e $HOME/.local/share/trovik ]] || fail "a dictionary was built though the package has one"
echo "as $(id -un): trovik-cli, man page, window and settings ok"
