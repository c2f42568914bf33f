#!/usr/bin/env bash
# End to end under a real X server: trovik installed with cmake --install into a
# temporary prefix finds its dictionary in share/trovik/, keeps its settings under
# $XDG_CONFIG_HOME and writes nothing beside its executable. Without a dictionary, the
# installed trovik-cli builds one from Debian's mueller7-dict (when present) into
# $XDG_DATA_HOME/trovik at its first use, saying so in one line, and the window then
# reads that one.
# Usage: installed_e2e.sh BUILD_DIR FIXTURE_UTF8
build=$1 fixture=$2
source "$(dirname "$0")/session.sh"
need_tools xclip

start_session ""
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
program=$prefix/bin/trovik
[[ -x $program ]] || fail "bin/trovik not installed"
# The shipped dictionary: the fixture, whatever the build made.
rm -rf "$prefix/share/trovik/DICT"
mkdir -p "$prefix/share/trovik/DICT"
iconv -f UTF-8 -t WINDOWS-1251 "$fixture" >"$prefix/share/trovik/DICT/dict1.txts"
export XDG_DATA_HOME=$work/data
touch "$work/installed"

# search_with WORD: starts the window with WORD and prints what its search box holds:
# the whole word when it was found at once (a miss would shorten it).
search_with() {
  start_trovik "$1"
  local win got
  win=$(wait_window '^Trovik')
  # Once the box is read, the first activation is done: a missing dictionary would have
  # shown its dialog by then.
  got=$(search_box "$win")
  no_window '^Dictionary$' || fail "the dictionary was not found"
  xdotool key Escape
  wait_exit "$trovik_pid"
  [[ $status == 0 ]] || fail "exit status $status"
  printf '%s
' "$got"
}

got=$(search_with catalogue)
[[ $got == catalogue ]] || fail "search box: '$got'"
[[ -f $XDG_CONFIG_HOME/trovik/trovik.ini ]] || fail "no settings in \$XDG_CONFIG_HOME/trovik"
[[ ! -e $XDG_DATA_HOME ]] || fail "something was written into \$XDG_DATA_HOME"

if [[ -f /usr/share/dictd/mueller7.index ]]; then
  rm -rf "$prefix/share/trovik/DICT"
  # A data folder that cannot be made: after the line that announced the build, one line
  # naming the reason and the command.
  touch "$work/file"
  status=0
  XDG_DATA_HOME=$work/file "$prefix/bin/trovik-cli" cat >/dev/null 2>"$work/err" || status=$?
  [[ $status == 2 && $(wc -l <"$work/err") == 2 && $(tail -1 "$work/err") == "trovik-cli: cannot build $work/file/trovik/DICT/dict1.txts: "*"; try: $prefix/bin/trovik-import /usr/share/dictd/mueller7 $work/file/trovik/DICT/dict1.txts" ]] \
    || fail "trovik-cli with an unusable data folder: status $status, $(cat "$work/err")"
  "$prefix/bin/trovik-cli" --list zebra >"$work/out" 2>"$work/err" || fail "trovik-cli: $(cat "$work/err")"
  [[ $(head -1 "$work/out") == zebra ]] || fail "trovik-cli found: $(head -3 "$work/out")"
  [[ $(wc -l <"$work/err") == 1 && $(cat "$work/err") == "trovik-cli: building the dictionary $XDG_DATA_HOME/trovik/DICT/dict1.txts"* ]] \
    || fail "trovik-cli said: $(cat "$work/err")"
  made=$(cd "$XDG_DATA_HOME/trovik" && find . | sort | paste -sd ' ')
  [[ $made == ". ./DICT ./DICT/dict1.txts ./DICT/dict1.txts.lines ./DICT/forms.txts ./DICT/labels.txts ./DICT/spelling.bin" ]] || fail "built: $made"
  "$prefix/bin/trovik-cli" --list zebra >/dev/null 2>"$work/err"
  [[ ! -s $work/err ]] || fail "built again: $(cat "$work/err")"
  # The window reads the user's dictionary: the real one has "catamaran".
  got=$(search_with catamaran)
  [[ $got == catamaran ]] || fail "search box with the built dictionary: '$got'"
fi

[[ -z $(find "$prefix/bin" -newer "$work/installed" -not -type d) ]] || fail "something was written into bin/"
echo "PASS: installed program"
