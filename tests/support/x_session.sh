# Sourced by the scripts that test under a real X server: a private Xvfb, a scratch
# folder, and waiting for a condition with a time limit.
#   need_tools TOOL...       exits 77 (skipped) when one of them is not installed
#   start_xvfb               Xvfb on a display it picks itself, screen $SCREEN (1024x768x24
#                            unless set); DISPLAY is exported
#   wait_until SECONDS CMD   runs CMD until it succeeds; fails when the time is up
#   fail MESSAGE             ends the test with the message
#   clipboard                what the clipboard holds ("" when no one owns it; needs xclip)
# $work is the scratch folder; every process whose id is added to session_pids is ended,
# and $work removed, on exit.
set -euo pipefail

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

need_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
  done
}

# Polls every 50 ms, so a condition that holds at once costs nothing; gives up after at
# least SECONDS seconds (the shell counts whole seconds).
wait_until() {
  local deadline=$((SECONDS + $1 + 1))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.05
  done
}

start_xvfb() {
  # -noreset: the server stays as it is when its last client leaves (setxkbmap's layout too).
  # -displayfd: the server picks a free display, so runs beside other X servers never collide.
  Xvfb -displayfd 3 -noreset -screen 0 "${SCREEN:-1024x768x24}" 3>"$work/display" 2>/dev/null &
  xvfb_pid=$!
  session_pids+=("$xvfb_pid")
  wait_until 10 xvfb_ready || fail "Xvfb did not report its display"
  export DISPLAY=:$(cat "$work/display")
}

# The server has written its display number; an ended server fails the test at once.
xvfb_ready() {
  [[ -s $work/display ]] && return 0
  kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb could not start"
  return 1
}

clipboard() { xclip -o -selection clipboard 2>/dev/null || true; }
clipboard_is() { [[ $(clipboard) == "$1" ]]; }
