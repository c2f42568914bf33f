#!/usr/bin/env bash
# The platform edges under a real X server: keyboard layouts, clipboard, busy notice.
#   x11_platform.sh CASE PLATFORM_PROBE XKB_GROUP
# Exit 77 (skipped) when Xvfb or setxkbmap is missing.
case=$1 probe=$2 xkb_group=$3
source "$(dirname "$0")/../support/x_session.sh"
need_tools Xvfb setxkbmap xclip
start_xvfb
export QT_QPA_PLATFORM=xcb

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
      session_pids+=("$owner")
      wait_until 5 clipboard_is "$1" || fail "xclip never owned the clipboard"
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
