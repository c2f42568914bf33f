# Sourced by the end-to-end scripts: a private X server and a portable Trovik folder.
#   start_session TROVIK [FIXTURE_UTF8]  Xvfb on a display it picks itself (screen size
#                                        $SCREEN, 1024x768x24 unless set), its own
#                                        XDG_RUNTIME_DIR and XDG_CONFIG_HOME, and
#                                        $work/trovik/ holding the program (and, with a
#                                        fixture, DICT/dict1.txts in Windows-1251);
#                                        TROVIK empty: no folder, $program set by the caller
#   start_wm [yes|no]                    openbox managing that display; "no" keeps new
#                                        windows from the focus, as focus-stealing
#                                        prevention does
# Exits 77 (skipped) when Xvfb or xdotool is missing. Everything started is ended on exit.
set -euo pipefail

for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done

work=$(mktemp -d)
session_pids=()
cleanup() {
  local pid
  for pid in "${session_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${session_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

start_session() {
  local trovik=$1 fixture=${2:-}
  # -noreset: the server stays as it is when its last client leaves.
  Xvfb -displayfd 3 -noreset -screen 0 "${SCREEN:-1024x768x24}" 3>"$work/display" 2>/dev/null &
  session_pids+=($!)
  for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.05; done
  [[ -s $work/display ]] || fail "Xvfb did not start"
  export DISPLAY=:$(cat "$work/display") QT_QPA_PLATFORM=xcb
  export XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/config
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
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.05
  done
  fail "openbox did not start"
}

# active_window: the window the window manager has made active (empty when none).
active_window() { xdotool getactivewindow 2>/dev/null || true; }

# wait_title WINDOW TITLE: waits up to 5 seconds for the window's title.
wait_title() {
  for _ in $(seq 50); do [[ $(xdotool getwindowname "$1") == "$2" ]] && return 0; sleep 0.1; done
  fail "title '$(xdotool getwindowname "$1")', expected '$2'"
}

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

# wait_window NAME_REGEX: waits for such a window and prints its id. (A search that meets a
# window closing meanwhile, such as the busy notice, fails: it is tried again.)
wait_window() {
  local id
  for _ in $(seq 100); do
    id=$(visible_windows "$1" | head -1)
    [[ -n $id ]] && break
    sleep 0.1
  done
  [[ -n $id ]] || fail "no window named $1"
  echo "$id"
}

# wait_exit PID: waits up to 5 seconds for the process to end; its exit status in $status.
# (Not in a subshell: only this shell can wait for its children.)
wait_exit() {
  for _ in $(seq 50); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$1" 2>/dev/null && fail "process $1 did not end"
  status=0
  wait "$1" || status=$?
}

# search_box WINDOW: what the window's search box holds, read as a user would: focus it
# (F7), select all, copy, and read the clipboard.
search_box() {
  xdotool windowfocus --sync "$1"
  xdotool key --delay 30 F7 ctrl+a ctrl+c
  sleep 0.2
  xclip -o -selection clipboard 2>/dev/null || true
}
