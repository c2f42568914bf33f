#!/usr/bin/env bash
# End to end on real desktops: the built trovik in a portable folder under Xvfb, with or
# without a window manager (openbox, started here), where focus comes from the window
# manager and never from the test.
# Usage: desktop_e2e.sh CASE TROVIK FIXTURE_UTF8 ARTEFACT_DIR
#   unfocused        no window manager, the window never focused: it starts all the same
#                    (no QT_QPA_PLATFORM: the program chooses X itself)
#   wm_focus         openbox gives the new window the focus; the words are looked up
#   wm_refuses_focus openbox keeps new windows from the focus: the window starts all the
#                    same, and comes to the front when a second start hands it words
#   selection        trovik --selection looks up the selected text (else the clipboard's),
#                    in a new window, then in the running one
#   scale2           QT_SCALE_FACTOR=2: the window twice as large, its entry drawn; screenshot
case=$1 trovik=$2 fixture=$3 artefacts=$4
source "$(dirname "$0")/session.sh"

# entry_drawn WINDOW: the panes show an entry (many colours of antialiased text).
entry_drawn() { wait_until 5 many_colours "$1" || fail "no entry drawn ($(ink_colours "$1") colours in the panes)"; }
many_colours() { (($(ink_colours "$1") > 50)); }

# own_selection TEXT [SELECTION]: xclip holds TEXT as the primary selection (or SELECTION)
# until the session ends.
own_selection() {
  printf '%s' "$1" | xclip -quiet -selection "${2:-primary}" 2>/dev/null &
  session_pids+=($!)
  wait_until 5 selection_is "$1" "${2:-primary}" || fail "xclip does not hold the ${2:-primary} selection"
}
selection_is() { [[ $(xclip -o -selection "$2" 2>/dev/null) == "$1" ]]; }

mkdir -p "$artefacts"
case $case in
  unfocused)
    start_session "$trovik" "$fixture"
    # No platform named: the program itself chooses X, as the X server answers.
    QT_QPA_PLATFORM= start_trovik ice cream
    win=$(wait_window '^Trovik')
    wait_title "$win" "Trovik 1.3 (clipboard)"
    entry_drawn "$win"
    [[ $(xdotool getwindowfocus 2>/dev/null || true) != "$win" ]] || fail "the window was focused"
    ;;
  wm_focus)
    start_session "$trovik" "$fixture"
    start_wm yes
    start_trovik ice cream
    win=$(wait_window '^Trovik')
    wait_active "$win" || fail "openbox did not activate the window"
    wait_title "$win" "Trovik 1.3 (clipboard)"
    entry_drawn "$win"
    got=$(search_box "$win")
    [[ $got == "ice cream" ]] || fail "search box: '$got'"
    ;;
  wm_refuses_focus)
    start_session "$trovik" "$fixture"
    start_wm no
    xmessage -name other "another program" 2>/dev/null &
    session_pids+=($!)
    other=$(wait_window '^other$')
    xdotool windowactivate --sync "$other"
    start_trovik ice cream
    first_pid=$trovik_pid
    win=$(wait_window '^Trovik')
    wait_title "$win" "Trovik 1.3 (clipboard)"
    entry_drawn "$win"
    [[ $(active_window) == "$other" ]] || fail "openbox gave the new window the focus after all"
    start_trovik dog
    wait_exit "$trovik_pid"
    [[ $status == 1 ]] || fail "the second start exited with $status"
    wait_active "$win" || fail "the window did not come to the front"
    trovik_pid=$first_pid
    got=$(search_box "$win")
    [[ $got == dog ]] || fail "search box after the hand-over: '$got'"
    ;;
  selection)
    need_tools xclip
    start_session "$trovik" "$fixture"
    start_wm yes
    own_selection "  (apple),"
    start_trovik --selection
    first_pid=$trovik_pid
    win=$(wait_window '^Trovik')
    wait_title "$win" "Trovik 1.3 (clipboard)"
    got=$(search_box "$win")
    [[ $got == apple ]] || fail "search box after the first start: '$got'"
    # Nothing selected now (an empty selection): the clipboard's text is taken.
    own_selection "" primary
    own_selection "ice cream." clipboard
    start_trovik --selection
    wait_exit "$trovik_pid"
    [[ $status == 1 ]] || fail "the second start exited with $status"
    trovik_pid=$first_pid
    wait_active "$win" || fail "the window did not come to the front"
    got=$(search_box "$win")
    [[ $got == "ice cream" ]] || fail "search box after the hand-over: '$got'"
    ;;
  scale2)
    SCREEN=2048x1536x24 start_session "$trovik" "$fixture"
    QT_SCALE_FACTOR=2 start_trovik cat
    win=$(wait_window '^Trovik')
    wait_title "$win" "Trovik 1.3 (clipboard)"
    entry_drawn "$win"
    width=$(xdotool getwindowgeometry --shell "$win" | sed -n 's/^WIDTH=//p')
    [[ $width == 844 ]] || fail "width at scale 2: $width, expected 2 x 422"
    import -window "$win" "$artefacts/e2e-scale2.png"
    ;;
  *) fail "unknown case $case" ;;
esac
echo "PASS: $case"
