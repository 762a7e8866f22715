#!/usr/bin/env bash
# Runs the program as a director would on a 1366x768 screen of its own (a
# virtual X server with a small window manager), in a fresh temporary start
# folder, by keys and clicks alone: File > New makes a tournament, five
# players are entered through the Edit Player form, four of them registered
# (a click on a Reg cell, then Fast Reg and its keys), registration closed
# (the fifth player kept out of play in the close-register dialog, the
# proposed bar taken), round 1 drawn with the Draw button and its two
# results typed into the results grid; the Tools menu, the rules and the
# rank list are opened on the way, and the draw is printed to a PDF file by
# its button, after which Alt+F opens the File menu with the pointer still
# on the button. A picture of the whole screen goes into the folder given
# at each step. Fails when the program dies or stops answering, when a
# window does not come up under its own caption, when an error box shows,
# when a step does not reach the tournament file, or when the program does
# not end cleanly on File > Exit.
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

# The program runs on a machine without a printer, whatever printers this
# machine has, so that its print goes to a PDF file: the print server it
# asks is one that is not there.
export CUPS_SERVER=/dev/null/no-print-server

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

# Each step as it begins, with the seconds since the start: should the run be
# stopped from outside, its output still tells how far it got.
step() { echo "$(printf '%4d' "$SECONDS") s: $*"; }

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

# Makes the window the active one, through the window manager, and waits
# until it is: the window manager acts on its events in turn, so a window it
# was still about to activate for an earlier one (the pointer entering it)
# cannot take the keyboard away afterwards.
activate() {
  timeout 10 xdotool windowactivate --sync "$1" 2>/dev/null ||
    fail "the window '$(xdotool getwindowname "$1" 2>/dev/null)' did not become the active one within 10 s"
}

# The window matching the regular expression, waited for and made the active
# one.
take_window() {
  local id
  id="$(wait_window "$1")"
  activate "$id"
  echo "$id"
}

# The number of the program's windows on screen.
shown_windows() { xdotool search --onlyvisible --pid "$app" 2>/dev/null | wc -l; }

# Presses the menu key given (alt+f for File), waits up to 20 s for its menu,
# a window of the program without a caption, and prints its id.
open_menu() {
  local before id
  before="$(xdotool search --onlyvisible --pid "$app" 2>/dev/null | sort)"
  xdotool key "$1"
  for _ in $(seq 200); do
    id="$(comm -13 <(echo "$before") <(xdotool search --onlyvisible --pid "$app" 2>/dev/null | sort) | head -1)"
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  fail "$1 opened no menu within 20 s"
}

# Esc closes the menu, and the next click waits until it has gone: while a
# menu is up it holds the mouse, and a click would only close it.
close_menu() {
  xdotool key Escape
  wait_gone "$1"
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

# The pointer rests in the screen's top left corner, where no window comes
# once the main window is up (the window manager places it in the middle of
# the screen, where the pointer was, and each window of the program opens
# over it or beside it): a window appearing, moving or going beneath the pointer
# would make the window manager, whose focus follows the mouse, hand the
# keyboard to whatever is under it then, behind the script's back.
root_window="$(($(xwininfo -root | awk '/Window id:/ { print $4 }')))"
park_pointer() {
  local X Y SCREEN WINDOW
  xdotool mousemove 0 0
  eval "$(xdotool getmouselocation --shell)"
  [ "$WINDOW" = "$root_window" ] ||
    fail "the pointer cannot rest at 0,0: the window '$(xdotool getwindowname "$WINDOW" 2>/dev/null)' is there"
}

# A left click at a point of a window, in its own coordinates; the pointer is
# parked again after it.
click_in() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
  park_pointer
}
click_main() { click_in "$main" "$1" "$2"; }

# In a fresh start folder the main window opens at its designed size on
# this screen, so its controls stand at fixed points:
first_reg_cell=(79 148)      # the Reg cell of the register's first row
fast_reg_button=(248 54)     # Start Fast-Reg
close_button=(248 82)        # Close, under it
draw_button=(625 82)         # Draw
print_draw_button=(882 54)   # Print Draw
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
xdotool mousemove 683 384
step "the program starts"
QT_QPA_PLATFORM=xcb "$program" >"$folder/program.log" 2>&1 &
app=$!

# A first start: no tournament, and the caption is the program's own.
step "the main window"
main="$(take_window '^Tarnel$')"
framed "$main" || fail "the main window has no frame: no window manager manages it"
park_pointer

# File > New: Alt+F opens the File menu, whose first item is New.
step "File > New"
open_menu alt+f >/dev/null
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

# A click on the Name cell of the register's new-player row (the first row
# of an empty register, just below the grid's header) opens the Edit Player
# form.
step "the Edit Player form"
click_main 175 148
form="$(wait_window '^NEW PLAYER NUMBER 0001$')"
# The form stays up beside the register, over the draw side only.
xdotool windowmove "$form" 848 60
number=1
for player in 'Smith, Adam|3k|Leeds|England' 'Jones, Beth|1d|York|Wales' 'Brown, Carl|12k|Bath|Scotland' \
  'Evans, Dora|5k|Cardiff|Wales' 'Clark, Emma|8k|Derry|Ireland'; do
  IFS='|' read -r name grade club country <<<"$player"
  step "player $number: $name"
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
step "the form closed"
eval "$(xdotool getwindowgeometry --shell "$form")"
click_in "$form" $((WIDTH - 50)) $((HEIGHT - 30))
wait_gone "$form"

# Registration: a click on the first player's Reg cell, then Fast Reg,
# which tells its keys in a box that Enter closes: R registers the player
# under the cursor and moves on to the next one not registered, Esc ends
# it. The fifth player stays out.
step "registration"
version="$(file_version)"
click_main "${first_reg_cell[@]}"
wait_saved "$version" "the first registration"
click_main "${fast_reg_button[@]}"
box="$(take_window '^INFORMATION$')"
picture fast-reg
xdotool key Return
wait_gone "$box"
activate "$main"
for _ in 1 2 3; do
  version="$(file_version)"
  xdotool key r
  wait_saved "$version" "a registration by Fast Reg"
done
xdotool key Escape
no_error_box
picture register

# The Tools menu as the director opens it, then closed again.
step "the Tools menu"
menu="$(open_menu alt+t)"
picture tools-menu
close_menu "$menu"

# Close: the close-register dialog asks about the player not registered;
# Down moves its choice from DELETE to KEEP, Enter presses OK. The bar the
# close proposes is told in a box that Enter closes.
step "Close"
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
step "Settings > Rules"
activate "$main"
open_menu alt+s >/dev/null
xdotool key Return
dialog="$(take_window '^TOURNAMENT RULES - ')"
picture rules
xdotool key Escape
wait_gone "$dialog"

# Draw: round 1, then the pairing report, which Esc closes.
step "Draw"
version="$(file_version)"
click_main "${draw_button[@]}"
report="$(take_window '^Pairing Report - ')"
wait_saved "$version" "the draw"
picture pairing-report
xdotool key Escape
wait_gone "$report"
no_error_box
picture draw

# Print Draw by its button: the draw goes to the PDF file the chooser
# proposes, which Return takes. The pointer stays on the button, and the
# window manager, whose focus follows it, makes no window active once the
# chooser has gone: the keyboard goes to the main window under the pointer,
# where Alt+F opens the File menu all the same, with no click.
step "Print Draw, then Alt+F"
xdotool mousemove --window "$main" "${print_draw_button[@]}" click 1
chooser="$(wait_window '^PRINT TO PDF FILE$')"
picture pdf-chooser
xdotool key Return
wait_gone "$chooser"
for _ in $(seq 200); do
  [ -s "$folder/Tours/SpringOpen_24-draw-r1.pdf" ] && break
  sleep 0.1
done
[ -s "$folder/Tours/SpringOpen_24-draw-r1.pdf" ] || fail "Print Draw wrote no PDF file within 20 s"
no_error_box
menu="$(open_menu alt+f)"
picture file-menu
close_menu "$menu"
park_pointer

# The results: a click on board 1's Black result, 1 (Black wins); the
# editor moves on to board 2 by itself, where 0 gives White the win.
step "the results"
activate "$main"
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
step "Tools > View Rank List"
open_menu alt+t >/dev/null
xdotool key r
dialog="$(take_window '^RANK LIST - ')"
picture rank-list
xdotool key Escape
wait_gone "$dialog"

# File > Exit, the menu's last item: the program ends by itself, cleanly.
step "File > Exit"
activate "$main"
open_menu alt+f >/dev/null
xdotool key Up Return
for _ in $(seq 200); do
  running || break
  sleep 0.1
done
running && fail "the program did not end within 20 s of File > Exit"
status=0
wait "$app" || status=$?
app=""
[ "$status" -eq 0 ] || fail "the program ended with status $status"
[ -s "$tour_file" ] || fail "the tournament file is gone"
grep -q 'SHUTDOWN' "$folder/TarnelLOG.txt" || fail "the error log does not show the shutdown"
echo "The program ran round 1 of a tournament of 5 players; pictures in $pictures"
