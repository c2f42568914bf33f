#!/usr/bin/env bash
# End to end under a real X server: the built trovik in a portable folder with a fixture
# dictionary and words on its command line, typed at, its title and settings file read
# back, and a screenshot kept.
# Usage: window_e2e.sh TROVIK FIXTURE_UTF8 ARTEFACT_DIR
trovik=$1 fixture=$2 artefacts=$3
source "$(dirname "$0")/session.sh"

start_session "$trovik" "$fixture"
start_trovik ice cream
win=$(wait_window '^Trovik')
xdotool windowfocus --sync "$win"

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
import -window root "$artefacts/e2e-window.png"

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
echo "PASS: window, title, keys and settings; screenshot in $artefacts/e2e-window.png"
