#!/usr/bin/env bash
# Runs the program as a director would on a 1366x768 screen of its own (a
# virtual X server with a small window manager), in a fresh temporary start
# folder, by keys and clicks alone: File > New makes a tournament, five
# players are entered through the Edit Player form, four of them registered
# (a click on a Reg cell, then Fast Reg and its keys), registration closed
# (the fifth player kept out of play in the close-register dialog, the
# proposed bar taken), round 1 drawn with the Draw button and its two
# results typed into the results grid; the Tools menu, the rules and the
# rank list are opened on the way. A picture of the whole screen goes into
# the folder given at each step. Fails when the program dies or stops
# answering, when a window does not come up under its own caption, when an
# error box shows, when a step does not reach the tournament file, or when
# the program does not end cleanly on File > Exit.
#
#   scripts/xvfb-run-check.sh PROGRAM PICTURE_FOLDER
#
# Needs Xvfb, evilwm, xdotool, xprop and xwininfo, and ImageMagick's import
# (scripts/install-deps.sh --tests installs them).
set -euo pipefail
shopt -s inherit_errexit

if [ $# -ne 2 ]; then
  echo "usage: $0 PROGRAM PICTURE_FOLDER" >&2
  exit 2
fi
program="$(realpath "$1")"
pictures="$2"
mkdir -p "$pictures"
pictures="$(realpath "$pictures")"

# Never the caller's display: the script runs itself again on a screen of
# its own, with its window manager (scripts/on-x-server.sh).
if [ -z "${TARNEL_XVFB_CHECK_SCREEN:-}" ]; then
  export TARNEL_XVFB_CHECK_SCREEN=1
  exec "$(dirname "$0")/on-x-server.sh" --window-manager "$0" "$program" "$pictures"
fi

folder="$(mktemp -d)"
app=""
# Whatever is still running goes, and the folder with it; the script's own
# result stands.
finish() {
  if [ -n "$app" ]; then kill "$app" 2>/dev/null || true; fi
  rm -rf "$folder"
}
trap finish EXIT

fail() {
  echo "FAILED: $*" >&2
  import -window root "$pictures/xvfb-failure.png" 2>/dev/null || true
  echo "--- visible windows:" >&2
  for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
    echo "  '$(xdotool getwindowname "$id" 2>/dev/null)'" >&2
  done
  echo "--- program output:" >&2
  cat "$folder/program.log" >&2 || true
  echo "--- error log:" >&2
  cat "$folder/TarnelLOG.txt" >&2 || true
  exit 1
}

running() { kill -0 "$app" 2>/dev/null; }

# The id of the program's visible window whose caption, as window managers
# show it (_NET_WM_NAME, which may differ from the plain WM_NAME), matches
# the regular expression; nothing when there is none.
find_window() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$app" 2>/dev/null); do
    if [[ "$(xdotool getwindowname "$id" 2>/dev/null)" =~ $1 ]]; then
      echo "$id"
      return 0
    fi
  done
}

# Waits up to 20 s for the window find_window finds and prints its id;
# fails when the program ends meanwhile.
wait_window() {
  local id
  for _ in $(seq 200); do
    running || fail "the program ended while waiting for a window '$1'"
    id="$(find_window "$1")"
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  fail "no window '$1' within 20 s"
}

# The window matching the regular expression, waited for and given the
# keyboard (the window manager hands it to no window by itself).
take_window() {
  local id
  id="$(wait_window "$1")"
  timeout 10 xdotool windowfocus --sync "$id" || fail "window '$1' cannot take the keyboard"
  echo "$id"
}

# The number of the program's windows on screen.
shown_windows() { xdotool search --onlyvisible --pid "$app" 2>/dev/null | wc -l; }

# Presses the menu key given (alt+f for File) and waits up to 5 s for its
# menu, a window of the program without a caption.
open_menu() {
  local before
  before="$(shown_windows)"
  xdotool key "$1"
  for _ in $(seq 50); do
    [ "$(shown_windows)" -gt "$before" ] && return 0
    sleep 0.1
  done
  fail "$1 opened no menu"
}

# Waits up to 20 s for the window to leave the screen.
wait_gone() {
  for _ in $(seq 200); do
    running || fail "the program ended while waiting for a window to close"
    xdotool search --onlyvisible --pid "$app" 2>/dev/null | grep -qx "$1" || return 0
    sleep 0.1
  done
  fail "the window '$(xdotool getwindowname "$1" 2>/dev/null)' stayed up"
}

# The tournament file as it is now: a save that writes a new file and
# renames it over the old one changes its inode number, one in place its
# time of change.
tour_file="$folder/Tours/SpringOpen_24.kpf"
file_version() { stat -c '%i %.9Z' "$tour_file" 2>/dev/null || echo none; }

# Waits up to 20 s for a save of the tournament file after the version
# given; fails naming the step otherwise.
wait_saved() {
  for _ in $(seq 200); do
    running || fail "the program ended while waiting for $2"
    [ "$(file_version)" != "$1" ] && return 0
    sleep 0.1
  done
  fail "$2 did not reach the tournament file within 20 s"
}

# A left click at a point of the main window, in its own coordinates.
click_main() { xdotool mousemove --window "$main" "$1" "$2" click 1; }

# In a fresh start folder the main window opens at its designed size on
# this screen, so its controls stand at fixed points:
first_reg_cell=(79 148)      # the Reg cell of the register's first row
fast_reg_button=(248 54)     # Start Fast-Reg
close_button=(248 82)        # Close, under it
draw_button=(625 82)         # Draw
first_black_result=(604 416) # board 1's Black result in the results grid

picture() { import -window root "$pictures/xvfb-$1.png"; }

# Fails when a box that reports an error is up.
no_error_box() {
  local id
  id="$(find_window '^(SOFTWARE ERROR|OPERATOR ERROR|WARNING|FILE WARNING)')"
  [ -z "$id" ] || fail "an error box is up: '$(xdotool getwindowname "$id")'"
}

# Whether the window has a frame: the window manager puts each window it
# manages into a frame of its own; a window nobody manages stays a child of
# the screen's root window.
framed() {
  local tree
  tree="$(xwininfo -children -id "$1" 2>/dev/null)" || return 1
  [ "$(awk '/Parent window id:/ { print $4 }' <<<"$tree")" != "$(awk '/Root window id:/ { print $4 }' <<<"$tree")" ]
}

cd "$folder"
QT_QPA_PLATFORM=xcb "$program" >"$folder/program.log" 2>&1 &
app=$!

# A first start: no tournament, and the caption is the program's own.
main="$(take_window '^Tarnel$')"
framed "$main" || fail "the main window has no frame: no window manager manages it"

# File > New: Alt+F opens the File menu, whose first item is New.
open_menu alt+f
xdotool key Return
take_window '^INFORMATION$' >/dev/null
xdotool key Return
take_window '^NEW TOURNAMENT$' >/dev/null
xdotool type --delay 20 'Spring Open'
xdotool key Tab ctrl+a
xdotool type --delay 20 '2024'
# Tab reaches OK, and Enter presses it.
xdotool key Tab Return
main="$(take_window '^Tarnel -  Spring Open-2024  \(.*SpringOpen_24\.kpf\)$')"
[ -s "$tour_file" ] || fail "File New made no tournament file"
no_error_box

picture new-tournament

# The register's new-player row opens the Edit Player form: Enter where the
# cursor starts on that row, else a click on its Name cell (the first row
# of an empty register, just below the grid's header).
xdotool key Return
form=""
for _ in $(seq 20); do
  form="$(find_window '^NEW PLAYER NUMBER 0001$')"
  [ -n "$form" ] && break
  sleep 0.1
done
if [ -z "$form" ]; then
  xdotool mousemove --window "$main" 175 148 click 1
  form="$(wait_window '^NEW PLAYER NUMBER 0001$')"
fi
# The form stays up beside the register, over the draw side only.
xdotool windowmove "$form" 848 60
number=1
for player in 'Smith, Adam|3k|Leeds|England' 'Jones, Beth|1d|York|Wales' 'Brown, Carl|12k|Bath|Scotland' \
  'Evans, Dora|5k|Cardiff|Wales' 'Clark, Emma|8k|Derry|Ireland'; do
  IFS='|' read -r name grade club country <<<"$player"
  take_window "^NEW PLAYER NUMBER $(printf '%04d' "$number")\$" >/dev/null
  version="$(file_version)"
  xdotool type --delay 20 "$name"
  xdotool key Tab
  xdotool type --delay 20 "$grade"
  xdotool key Tab
  xdotool type --delay 20 "$club"
  xdotool key Tab
  xdotool type --delay 20 "$country"
  # Enter saves the player; the form moves on to the next new one.
  xdotool key Return
  wait_saved "$version" "player $number"
  number=$((number + 1))
  no_error_box
done
form="$(take_window "^NEW PLAYER NUMBER $(printf '%04d' "$number")\$")"
no_error_box
picture players

# The form's Close button, at its lower right corner.
eval "$(xdotool getwindowgeometry --shell "$form")"
xdotool mousemove --window "$form" $((WIDTH - 50)) $((HEIGHT - 30)) click 1
wait_gone "$form"

# Registration: a click on the first player's Reg cell, then Fast Reg,
# which tells its keys in a box that Enter closes: R registers the player
# under the cursor and moves on to the next one not registered, Esc ends
# it. The fifth player stays out.
version="$(file_version)"
click_main "${first_reg_cell[@]}"
wait_saved "$version" "the first registration"
click_main "${fast_reg_button[@]}"
box="$(take_window '^INFORMATION$')"
picture fast-reg
xdotool key Return
wait_gone "$box"
timeout 10 xdotool windowfocus --sync "$main" || fail "the main window cannot take the keyboard"
for _ in 1 2 3; do
  version="$(file_version)"
  xdotool key r
  wait_saved "$version" "a registration by Fast Reg"
done
xdotool key Escape
no_error_box
picture register

# The Tools menu as the director opens it, then closed again.
open_menu alt+t
picture tools-menu
xdotool key Escape

# Close: the close-register dialog asks about the player not registered;
# Down moves its choice from DELETE to KEEP, Enter presses OK. The bar the
# close proposes is told in a box that Enter closes.
click_main "${close_button[@]}"
dialog="$(take_window '^CLOSE REGISTER - ')"
xdotool key Down
picture close-register
version="$(file_version)"
xdotool key Return
wait_gone "$dialog"
wait_saved "$version" "Close"
box="$(take_window '^INFORMATION$')"
picture bar-message
xdotool key Return
wait_gone "$box"
no_error_box

# Settings > Rules, the first item of the Settings menu, shown and closed.
timeout 10 xdotool windowfocus --sync "$main" || fail "the main window cannot take the keyboard"
open_menu alt+s
xdotool key Return
dialog="$(take_window '^TOURNAMENT RULES - ')"
picture rules
xdotool key Escape
wait_gone "$dialog"

# Draw: round 1, then the pairing report, which Esc closes.
version="$(file_version)"
click_main "${draw_button[@]}"
report="$(take_window '^Pairing Report - ')"
wait_saved "$version" "the draw"
picture pairing-report
xdotool key Escape
wait_gone "$report"
no_error_box
picture draw

# The results: a click on board 1's Black result, 1 (Black wins); the
# editor moves on to board 2 by itself, where 0 gives White the win.
timeout 10 xdotool windowfocus --sync "$main" || fail "the main window cannot take the keyboard"
version="$(file_version)"
click_main "${first_black_result[@]}"
xdotool key 1
wait_saved "$version" "the result of board 1"
version="$(file_version)"
xdotool key 0
wait_saved "$version" "the result of board 2"
no_error_box
picture results

# Tools > View Rank List after the round.
open_menu alt+t
xdotool key r
dialog="$(take_window '^RANK LIST - ')"
picture rank-list
xdotool key Escape
wait_gone "$dialog"

# File > Exit, the menu's last item: the program ends by itself, cleanly.
timeout 10 xdotool windowfocus --sync "$main" || fail "the main window cannot take the keyboard"
open_menu alt+f
xdotool key Up Return
for _ in $(seq 100); do
  running || break
  sleep 0.1
done
running && fail "the program did not end on File > Exit"
status=0
wait "$app" || status=$?
app=""
[ "$status" -eq 0 ] || fail "the program ended with status $status"
[ -s "$tour_file" ] || fail "the tournament file is gone"
grep -q 'SHUTDOWN' "$folder/TarnelLOG.txt" || fail "the error log does not show the shutdown"
echo "The program ran round 1 of a tournament of 5 players; pictures in $pictures"
