# Sourced by the end-to-end scripts: a private X server and a portable Trovik folder.
#   start_session TROVIK [FIXTURE_UTF8]  Xvfb on a display it picks itself, its own
#                                        XDG_RUNTIME_DIR and XDG_CONFIG_HOME, and
#                                        $work/trovik/ holding the program (and, with a
#                                        fixture, DICT/dict1.txts in Windows-1251);
#                                        TROVIK empty: no folder, $program set by the caller
# Exits 77 (skipped) when Xvfb or xdotool is missing. Everything started is ended on exit.
source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.sh"
need_tools Xvfb xdotool

start_session() {
  local trovik=$1 fixture=${2:-}
  start_xvfb
  export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/config
  mkdir -m 700 "$work/run"
  [[ -n $trovik ]] || return 0
  program=$work/trovik/trovik
  mkdir -p "$work/trovik"
  cp "$trovik" "$work/trovik/trovik"
  if [[ -n $fixture ]]; then
    mkdir -p "$work/trovik/DICT"
    iconv -f UTF-8 -t WINDOWS-1251 "$fixture" >"$work/trovik/DICT/dict1.txts"
  fi
}

# start_trovik [WORD...]: starts the program in the background; its id in $trovik_pid.
start_trovik() {
  "$program" "$@" &
  trovik_pid=$!
  session_pids+=("$trovik_pid")
}

# visible_windows NAME_REGEX: the ids of the mapped windows with that name, one per line.
visible_windows() { xdotool search --onlyvisible --name "$1" 2>/dev/null || true; }
no_window() { [[ -z $(visible_windows "$1") ]]; }

# wait_window NAME_REGEX: waits up to 10 seconds for such a window and prints its id. The
# search is repeated rather than left to xdotool's --sync, which gives up at the first X
# error, as when another window goes away while it looks.
wait_window() {
  local id=
  wait_until 10 window_found "$1" || fail "no window named $1"
  echo "$id"
}
window_found() {  # (within wait_window: sets its $id)
  id=$(visible_windows "$1" | head -1)
  [[ -n $id ]]
}

# wait_exit PID: waits up to 20 seconds for the process to end (a sanitizer build checks
# for leaks at exit, which takes seconds on a busy machine); its exit status in $status.
# (Not in a subshell: only this shell can wait for its children.)
ended() { ! kill -0 "$1" 2>/dev/null; }
wait_exit() {
  wait_until 20 ended "$1" || fail "process $1 did not end"
  status=0
  wait "$1" || status=$?
}

# search_box WINDOW: what the window's search box holds, read as a user would: focus it
# (F7), select all, copy, and read the clipboard. The copy is made again until the
# clipboard changes, for up to 5 seconds: a window still busy with what came before (an
# activation, a message from a second copy) may not have the text in its box yet.
search_box() {
  local before
  before=$(clipboard)
  xdotool windowfocus --sync "$1"
  wait_until 5 box_copied || true  # a box that holds what the clipboard held is read as it is
  clipboard
}
box_copied() {  # (within search_box: $before)
  xdotool key --delay 30 F7 ctrl+a ctrl+c
  [[ $(clipboard) != "$before" ]]
}
