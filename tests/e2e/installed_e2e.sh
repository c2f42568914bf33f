#!/usr/bin/env bash
# End to end under a real X server: trovik installed with cmake --install into a
# temporary prefix finds its dictionary in share/trovik/, keeps its settings under
# $XDG_CONFIG_HOME and writes nothing beside its executable.
# Usage: installed_e2e.sh BUILD_DIR FIXTURE_UTF8
build=$1 fixture=$2
source "$(dirname "$0")/session.sh"
command -v xclip >/dev/null || { echo "xclip is not installed: skipped"; exit 77; }

start_session ""
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
program=$prefix/bin/trovik
[[ -x $program ]] || fail "bin/trovik not installed"
# The dictionary is generated, not installed: put it where the help file says.
mkdir -p "$prefix/share/trovik/DICT"
iconv -f UTF-8 -t WINDOWS-1251 "$fixture" >"$prefix/share/trovik/DICT/dict1.txts"
touch "$work/installed"

start_trovik catalogue
win=$(wait_window '^Trovik')
xdotool windowfocus --sync "$win"
sleep 0.3
[[ -z $(visible_windows '^Dictionary$') ]] || fail "the dictionary was not found"
# Found at once, so the search box keeps the whole word (a miss would shorten it).
got=$(search_box "$win")
[[ $got == catalogue ]] || fail "search box: '$got'"
xdotool key Escape
wait_exit "$trovik_pid"
[[ $status == 0 ]] || fail "exit status $status"

[[ -f $XDG_CONFIG_HOME/trovik/trovik.ini ]] || fail "no settings in \$XDG_CONFIG_HOME/trovik"
[[ -z $(find "$prefix/bin" -newer "$work/installed" -not -type d) ]] || fail "something was written into bin/"
echo "PASS: installed program"
