#!/usr/bin/env bash
# The platform edges under a real X server: keyboard layouts, clipboard, busy notice.
#   x11_platform.sh CASE PLATFORM_PROBE XKB_GROUP
# Exit 77 (skipped) when Xvfb or setxkbmap is missing.
set -euo pipefail
case=$1 probe=$2 xkb_group=$3

for tool in Xvfb setxkbmap xclip; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done

# -noreset: without it the server resets when its last client leaves, undoing setxkbmap.
# -displayfd: the server picks a free display, so runs beside other X servers never collide.
displayfile=$(mktemp)
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 3>"$displayfile" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null || true; rm -f "$displayfile"' EXIT
for _ in $(seq 100); do
  [[ -s $displayfile ]] && break
  kill -0 "$server" 2>/dev/null || { echo "Xvfb could not start"; exit 1; }
  sleep 0.05
done
[[ -s $displayfile ]] || { echo "Xvfb did not report its display"; exit 1; }
export DISPLAY=:$(cat "$displayfile") QT_QPA_PLATFORM=xcb

fail() { echo "FAIL: $*"; exit 1; }
expect_group() {  # expect_group GROUP WHAT
  local got
  got=$("$xkb_group")
  [[ $got == "$1" ]] || fail "$2: group $got, expected $1"
  echo "ok: $2 (group $got)"
}

case $case in
  layout_switch)
    setxkbmap -layout us,ru
    expect_group 0 "us,ru at start"
    "$probe" layout ru
    expect_group 1 "Russian in us,ru"
    "$probe" layout en
    expect_group 0 "US English in us,ru"
    setxkbmap -layout ru,us
    "$probe" layout en
    expect_group 1 "US English in ru,us"
    ;;
  layout_missing)
    setxkbmap -layout de,fr
    "$probe" layout ru
    expect_group 0 "no Russian group: nothing changes"
    setxkbmap -layout ru,de
    "$probe" layout ru
    "$probe" layout en
    expect_group 0 "no US English group: nothing changes"
    ;;
  selection_switch)
    setxkbmap -layout us,ru
    "$probe" select "привет, мир"
    expect_group 1 "Russian selection"
    "$probe" select " hello world "
    expect_group 0 "English selection"
    "$probe" select "12345"
    expect_group 0 "digits count as Latin"
    "$probe" layout ru
    "$probe" select ""
    expect_group 1 "empty selection: nothing changes"
    ;;
  not_x11)
    # A program not on X11 (here offscreen) leaves the X server's layout alone.
    setxkbmap -layout us,ru
    QT_QPA_PLATFORM=offscreen "$probe" layout ru
    QT_QPA_PLATFORM=offscreen "$probe" select "привет"
    expect_group 0 "offscreen: nothing changes"
    ;;
  clipboard)
    # xclip -quiet owns the selection until it is ended; poll until it does.
    copy() {
      printf '%s' "$1" | xclip -quiet -selection clipboard 2>/dev/null &
      owner=$!
      for _ in $(seq 100); do
        [[ $(xclip -o -selection clipboard 2>/dev/null) == "$1" ]] && return
        sleep 0.05
      done
      fail "xclip never owned the clipboard"
    }
    expect_word() {  # expect_word WORD WHAT
      local got
      got=$("$probe" clipboard 2>/dev/null)
      kill "$owner" 2>/dev/null; wait "$owner" 2>/dev/null || true
      [[ $got == "$1" ]] || fail "$2: word '$got', expected '$1'"
      echo "ok: $2"
    }
    copy $'  ёжик, test\nsecond line'
    expect_word "ёжик" "Russian word of a multi-line text"
    copy "$(head -c 1000000 /dev/urandom | tr -d '\000')"
    "$probe" clipboard >/dev/null 2>&1 || fail "a megabyte of binary junk"
    kill "$owner" 2>/dev/null; wait "$owner" 2>/dev/null || true
    echo "ok: a megabyte of binary junk"
    ;;
  notice_drawn)
    out=$("$probe" notice 2>/dev/null) || fail "busy notice: $out"
    echo "ok: busy notice on screen when ShowBusyNotice returns"
    ;;
  *) fail "unknown case $case" ;;
esac
