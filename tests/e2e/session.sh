# Sourced by the end-to-end scripts: a private X server and a portable Trovik folder.
#   start_session TROVIK [FIXTURE_UTF8]  Xvfb on a display it picks itself (screen size
#                                        $SCREEN, as start_xvfb), its own
#                                        XDG_RUNTIME_DIR and XDG_CONFIG_HOME, and
#                                        $work/trovik/ holding the program (and, with a
#                                        fixture, DICT/dict1.txts in Windows-1251);
#                                        TROVIK empty: no folder, $program set by the caller
#   start_wm [yes|no]                    openbox managing that display; "no" keeps new
#                                        windows from the focus, as focus-stealing
#                                        prevention does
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

start_wm() {
  command -v openbox >/dev/null || { echo "openbox is not installed: skipped"; exit 77; }
  cat >"$work/openbox.xml" <<XML
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc"><focus><focusNew>${1:-yes}</focusNew></focus></openbox_config>
XML
  XDG_CACHE_HOME=$work/cache openbox --sm-disable --config-file "$work/openbox.xml" >/dev/null 2>&1 &
  session_pids+=($!)
  wait_until 5 wm_running || fail "openbox did not start"
}
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# active_window: the window the window manager has made active (empty when none).
active_window() { xdotool getactivewindow 2>/dev/null || true; }

# wait_title WINDOW TITLE: waits up to 5 seconds for the window's title.
wait_title() { wait_until 5 title_of_is "$1" "$2" || fail "title '$(xdotool getwindowname "$1")', expected '$2'"; }
title_of_is() { [[ $(xdotool getwindowname "$1") == "$2" ]]; }

# wait_active WINDOW: waits up to 5 seconds for the window manager to make it active.
wait_active() { wait_until 5 is_active "$1"; }
is_active() { [[ $(active_window) == "$1" ]]; }

# ink_colours WINDOW: how many colours the right half of the window shows: a few for empty
# panes, many more once an entry's text is drawn there.
ink_colours() {
  import -window "$1" png:- 2>/dev/null | convert - -gravity east -crop 50%x100%+0+0 -format %k info:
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
