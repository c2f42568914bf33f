#!/usr/bin/env bash
# End to end under a real X server: the built trovik in a portable folder with a fixture
# dictionary and words on its command line, typed at, its title and settings file read
# back, and a screenshot kept. With "openbox", a window manager runs and gives the focus.
# Usage: window_e2e.sh TROVIK FIXTURE_UTF8 ARTEFACT_DIR [openbox]
trovik=$1 fixture=$2 artefacts=$3 wm=${4:-}
source "$(dirname "$0")/session.sh"

start_session "$trovik" "$fixture"
[[ -z $wm ]] || start_wm yes
start_trovik ice cream
win=$(wait_window '^Trovik')
if [[ -z $wm ]]; then
  xdotool windowfocus --sync "$win"
else
  wait_active "$win" || fail "openbox did not activate the window"
fi

title() { xdotool getwindowname "$win"; }
title_is() { [[ $(title) == "$1" ]]; }
wait_until 5 title_is "Trovik 1.3 (clipboard)" || fail "title after start-up: $(title)"

# A search typed into the box, then the view commands.
xdotool key --delay 30 F7 ctrl+a
xdotool type --delay 30 dog
xdotool key --delay 30 Return ctrl+KP_Add ctrl+b
xdotool key --delay 30 ctrl+KP_Multiply
wait_until 5 title_is "Trovik 1.3" || fail "title after Ctrl+keypad star: $(title)"

mkdir -p "$artefacts"
import -window root "$artefacts/e2e-window${wm:+-$wm}.png"

xdotool key Escape
wait_exit "$trovik_pid"
[[ $status == 0 ]] || fail "exit status $status"

ini=$work/trovik/trovik.ini
[[ -f $ini ]] || fail "no trovik.ini"
keys=$(sed -n 's/=.*//p' "$ini" | paste -sd ' ')
[[ $(head -1 "$ini") == "[MAIN]" ]] || fail "first line: $(head -1 "$ini")"
[[ $keys == "Left Top Width Height PanelHeight PanelWidth SizeInc ClipBrd DarkBg" ]] || fail "keys: $keys"
grep -qx 'SizeInc=1' "$ini" || fail "SizeInc: $(cat "$ini")"
grep -qx 'DarkBg=1' "$ini" || fail "DarkBg: $(cat "$ini")"
grep -qx 'ClipBrd=0' "$ini" || fail "ClipBrd: $(cat "$ini")"
echo "PASS: window, title, keys and settings; screenshot in $artefacts/e2e-window${wm:+-$wm}.png"
