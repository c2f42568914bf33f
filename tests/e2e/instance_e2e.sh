#!/usr/bin/env bash
# End to end under a real X server: the single-instance rule, the clipboard word taken at
# activation, and the load-failure dialog, with the built trovik in a portable folder.
# Usage: instance_e2e.sh CASE TROVIK FIXTURE_UTF8
#   second_copy     a second start exits 1 and hands its words to the first window
#   after_kill      a copy killed with signal 9 does not block the next start
#   clipboard_word  activation looks up the first word of the clipboard text
#   missing_dict    a missing dictionary shows the "Dictionary" dialog once; Esc closes it
case=$1 trovik=$2 fixture=$3
source "$(dirname "$0")/session.sh"
need_tools xclip

# close_trovik WINDOW: Esc closes the window and the program ends with 0.
close_trovik() {
  xdotool windowfocus --sync "$1"
  xdotool key Escape
  wait_exit "$trovik_pid"
  [[ $status == 0 ]] || fail "exit status $status after Esc"
}

case $case in
  second_copy)
    start_session "$trovik" "$fixture"
    start_trovik
    first_pid=$trovik_pid
    win=$(wait_window '^Trovik')
    xdotool windowfocus --sync "$win"
    start_trovik " ice" "cream "
    wait_exit "$trovik_pid"
    [[ $status == 1 ]] || fail "the second copy exited with $status"
    [[ $(visible_windows '^Trovik' | wc -l) == 1 ]] || fail "more than one window"
    trovik_pid=$first_pid
    got=$(search_box "$win")
    [[ $got == "ice cream" ]] || fail "search box of the first copy: '$got'"
    close_trovik "$win"
    ;;
  after_kill)
    start_session "$trovik" "$fixture"
    start_trovik
    win=$(wait_window '^Trovik')
    kill -9 "$trovik_pid"
    wait_exit "$trovik_pid"
    start_trovik cat
    win=$(wait_window '^Trovik')
    kill -0 "$trovik_pid" 2>/dev/null || fail "the new copy did not stay"
    got=$(search_box "$win")
    [[ $got == cat ]] || fail "search box after the restart: '$got'"
    close_trovik "$win"
    ;;
  clipboard_word)
    start_session "$trovik" "$fixture"
    start_trovik
    win=$(wait_window '^Trovik')
    printf '  apple, pie' | xclip -quiet -selection clipboard 2>/dev/null &
    session_pids+=($!)
    wait_until 5 clipboard_is "  apple, pie" || fail "xclip never owned the clipboard"
    # The first activation looks the word up; search_box waits until the box holds it.
    got=$(search_box "$win")
    [[ $got == apple ]] || fail "search box after activation: '$got'"
    close_trovik "$win"
    ;;
  missing_dict)
    start_session "$trovik"
    start_trovik
    win=$(wait_window '^Trovik')
    xdotool windowfocus --sync "$win"
    dialog=$(wait_window '^Dictionary$')
    [[ $(visible_windows '^Dictionary$' | wc -l) == 1 ]] || fail "more than one dialog"
    xdotool windowfocus --sync "$dialog"
    xdotool key Escape
    wait_until 5 no_window '^Dictionary$' || fail "Esc did not close the dialog"
    # Later activations show it no more; the program goes on. Nothing is to happen, so
    # there is no condition to wait for: half a second is far more than the dialog took
    # to come at the first activation.
    xdotool windowfocus --sync "$win"
    sleep 0.5
    [[ -z $(visible_windows '^Dictionary$') ]] || fail "the dialog came again"
    kill -0 "$trovik_pid" 2>/dev/null || fail "the program ended"
    close_trovik "$win"
    ;;
  *) fail "unknown case $case" ;;
esac
echo "PASS: $case"
