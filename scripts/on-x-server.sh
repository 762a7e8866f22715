#!/usr/bin/env bash
# Runs a command on a 1366x768 virtual X screen of its own, and only once
# that screen answers: a command started while the server is still coming
# up cannot connect and fails for no fault of its own.
#
# With --window-manager, a small window manager (evilwm) runs on the screen
# as on a director's desktop, putting each window into a frame where it
# places it, and the command starts only once it has taken the screen over;
# when it cannot, or ends before the command does, this fails and says so.
# Without it nobody manages the windows: each stays where and as large as
# the program makes it, at once (a window manager resizes a window a moment
# later, so a window's size measured just after it changes would depend on
# timing).
#
# The server picks a display no other server holds and tells us which
# (-displayfd), so two runs started together never share one screen. It
# never resets (-noreset): a server resets as its last client leaves, and a
# program connecting just then, after the check below, would find no screen.
#
#   scripts/on-x-server.sh [--window-manager] COMMAND [ARGUMENT ...]
set -euo pipefail

with_window_manager=""
if [ "${1:-}" = --window-manager ]; then
  with_window_manager=yes
  shift
fi
if [ $# -eq 0 ]; then
  echo "usage: $0 [--window-manager] COMMAND [ARGUMENT ...]" >&2
  exit 2
fi

number_file="$(mktemp)"
wm_output="$(mktemp)"
server=""
window_manager=""
finish() {
  if [ -n "$window_manager" ]; then
    kill "$window_manager" 2>/dev/null || true
    wait "$window_manager" 2>/dev/null || true
  fi
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -f "$number_file" "$wm_output"
}
trap finish EXIT

Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp -noreset 3>"$number_file" 2>/dev/null &
server=$!

# Whether a window manager has the screen: it names a window of its own on
# the root window, and that window names itself (a window manager that has
# gone leaves a name on the root window whose window is gone).
managed() {
  local check window
  check="$(xprop -root -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null)" || return 1
  window="${check##* }"
  [[ "$window" == 0x* ]] || return 1
  [[ "$(xprop -id "$window" -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null)" == *" $window" ]]
}

# Up to 10 s for the server to name its display and for the screen to answer.
answered=""
for _ in $(seq 100); do
  if [ -s "$number_file" ]; then
    export DISPLAY=":$(tr -d '[:space:]' <"$number_file")"
    if xdotool getdisplaygeometry >/dev/null 2>&1; then
      answered=yes
      break
    fi
  fi
  kill -0 "$server" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$answered" ]; then
  echo "the virtual screen ${DISPLAY:-?} did not answer within 10 s" >&2
  exit 1
fi

if [ -n "$with_window_manager" ]; then
  # The window manager draws its texts in a core X font, and on a machine
  # without any core font package it finds none of its own and ends at
  # once: "fixed" is built into the X server.
  evilwm -fn fixed >"$wm_output" 2>&1 &
  window_manager=$!
  # Up to 10 s for it to take the screen over.
  for _ in $(seq 100); do
    if ! kill -0 "$window_manager" 2>/dev/null; then
      echo "the window manager (evilwm) ended at its start:" >&2
      cat "$wm_output" >&2
      exit 1
    fi
    managed && break
    sleep 0.1
  done
  if ! managed; then
    echo "the window manager (evilwm) did not take the screen over within 10 s" >&2
    exit 1
  fi
fi

status=0
"$@" || status=$?
if [ -n "$with_window_manager" ] && ! managed; then
  echo "the window manager (evilwm) ended while the command ran:" >&2
  cat "$wm_output" >&2
  status=1
fi
exit "$status"
