#!/usr/bin/env bash
# Runs a command on a 1366x768 virtual X screen of its own, and only once
# that screen answers: a command started while the server is still coming
# up cannot connect and fails for no fault of its own. The server picks a
# display no other server holds and tells us which (-displayfd), so two
# runs started together never share one screen. It never resets (-noreset):
# a server resets as its last client leaves, and a program connecting just
# then, after the check below, would find no screen.
#
#   scripts/on-x-server.sh COMMAND [ARGUMENT ...]
set -euo pipefail

if [ $# -eq 0 ]; then
  echo "usage: $0 COMMAND [ARGUMENT ...]" >&2
  exit 2
fi

number_file="$(mktemp)"
server=""
finish() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -f "$number_file"
}
trap finish EXIT

Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp -noreset 3>"$number_file" 2>/dev/null &
server=$!

# Up to 10 s for the server to name its display and for the screen to answer.
for _ in $(seq 100); do
  if [ -s "$number_file" ]; then
    export DISPLAY=":$(tr -d '[:space:]' <"$number_file")"
    if xdotool getdisplaygeometry >/dev/null 2>&1; then
      status=0
      "$@" || status=$?
      exit "$status"
    fi
  fi
  kill -0 "$server" 2>/dev/null || break
  sleep 0.1
done
echo "the virtual screen ${DISPLAY:-?} did not answer within 10 s" >&2
exit 1
