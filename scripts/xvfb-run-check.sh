#!/usr/bin/env bash
# Runs the program as a director would on a 1366x768 screen of its own (a
# virtual X server with a small window manager), in a fresh temporary start
# folder: File > New from the keyboard makes a tournament, a few players are
# entered through the Edit Player form, and pictures of the whole screen go
# into the folder given. Fails when the program dies or stops answering,
# when a window does not come up under its own caption, when an error box
# shows, when the tournament file is not made, or when the program does not
# end cleanly on File > Exit.
#
#   scripts/xvfb-run-check.sh PROGRAM PICTURE_FOLDER
#
# Needs Xvfb, evilwm, xdotool and ImageMagick's import
# (scripts/install-deps.sh installs them).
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
# its own.
if [ -z "${TARNEL_XVFB_CHECK_SCREEN:-}" ]; then
  export TARNEL_XVFB_CHECK_SCREEN=1
  exec "$(dirname "$0")/on-x-server.sh" "$0" "$program" "$pictures"
fi

folder="$(mktemp -d)"
window_manager=""
app=""
# Whatever is still running goes, and the folder with it; the script's own
# result stands.
finish() {
  if [ -n "$app" ]; then kill "$app" 2>/dev/null || true; fi
  if [ -n "$window_manager" ]; then kill "$window_manager" 2>/dev/null || true; fi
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

# Presses File (Alt+F) and waits up to 5 s for its menu, a window of the
# program without a caption.
open_file_menu() {
  local before
  before="$(shown_windows)"
  xdotool key alt+f
  for _ in $(seq 50); do
    [ "$(shown_windows)" -gt "$before" ] && return 0
    sleep 0.1
  done
  fail "Alt+F opened no File menu"
}

# Fails when a box that reports an error is up.
no_error_box() {
  local id
  id="$(find_window '^(SOFTWARE ERROR|OPERATOR ERROR|WARNING|FILE WARNING)')"
  [ -z "$id" ] || fail "an error box is up: '$(xdotool getwindowname "$id")'"
}

cd "$folder"
evilwm >/dev/null 2>&1 &
window_manager=$!
QT_QPA_PLATFORM=xcb "$program" >"$folder/program.log" 2>&1 &
app=$!

# A first start: no tournament, and the caption is the program's own.
main="$(take_window '^Tarnel - $')"

# File > New: Alt+F opens the File menu, whose first item is New.
open_file_menu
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
[ -s "$folder/Tours/SpringOpen_24.kpf" ] || fail "File New made no tournament file"
no_error_box

import -window root "$pictures/xvfb-new-tournament.png"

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
for player in 'Smith, Adam|3k|Leeds|England' 'Jones, Beth|1d|York|Wales' 'Brown, Carl|12k|Bath|Scotland'; do
  IFS='|' read -r name grade club country <<<"$player"
  take_window "^NEW PLAYER NUMBER $(printf '%04d' "$number")\$" >/dev/null
  xdotool type --delay 20 "$name"
  xdotool key Tab
  xdotool type --delay 20 "$grade"
  xdotool key Tab
  xdotool type --delay 20 "$club"
  xdotool key Tab
  xdotool type --delay 20 "$country"
  # Enter saves the player; the form moves on to the next new one.
  xdotool key Return
  number=$((number + 1))
  no_error_box
done
take_window "^NEW PLAYER NUMBER $(printf '%04d' "$number")\$" >/dev/null
no_error_box
import -window root "$pictures/xvfb-players.png"

# File > Exit, the menu's last item: the program ends by itself, cleanly.
timeout 10 xdotool windowfocus --sync "$main" || fail "the main window cannot take the keyboard"
open_file_menu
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
[ -s "$folder/Tours/SpringOpen_24.kpf" ] || fail "the tournament file is gone"
grep -q 'SHUTDOWN' "$folder/TarnelLOG.txt" || fail "the error log does not show the shutdown"
echo "The program made a tournament of 3 players; pictures in $pictures"
