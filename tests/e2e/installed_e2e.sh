#!/usr/bin/env bash
# End to end under a real X server: trovik installed with cmake --install into a
# temporary prefix finds its dictionary in share/trovik/, keeps its settings under
# $XDG_CONFIG_HOME and writes nothing beside its executable.
# Usage: installed_e2e.sh BUILD_DIR FIXTURE_UTF8
build=$1 fixture=$2
source "$(dirname "$0")/session.sh"
need_tools xclip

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
# Once the box is read, the first activation is done: a missing dictionary would have
# shown its dialog by then.
got=$(search_box "$win")
no_window '^Dictionary$' || fail "the dictionary was not found"
# Found at once, so the search box keeps the whole word (a miss would shorten it).
[[ $got == catalogue ]] || fail "search box: '$got'"
xdotool key Escape
wait_exit "$trovik_pid"
[[ $status == 0 ]] || fail "exit status $status"

[[ -f $XDG_CONFIG_HOME/trovik/trovik.ini ]] || fail "no settings in \$XDG_CONFIG_HOME/trovik"
[[ -z $(find "$prefix/bin" -newer "$work/installed" -not -type d) ]] || fail "something was written into bin/"
echo "PASS: installed program"
