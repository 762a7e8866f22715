#!/usr/bin/env bash
# Runs a command on a 1366x768 virtual X screen of its own (xvfb-run picks a
# free display), and only once that screen answers: a command started while
# the server is still coming up cannot connect and fails for no fault of
# its own.
#
#   scripts/on-x-server.sh COMMAND [ARGUMENT ...]
set -euo pipefail

if [ $# -eq 0 ]; then
  echo "usage: $0 COMMAND [ARGUMENT ...]" >&2
  exit 2
fi

if [ -z "${TARNEL_ON_X_SERVER:-}" ]; then
  export TARNEL_ON_X_SERVER=1
  exec xvfb-run -a -s "-screen 0 1366x768x24" "$0" "$@"
fi
unset TARNEL_ON_X_SERVER

# Up to 10 s for the screen to answer.
for _ in $(seq 100); do
  if xdotool getdisplaygeometry >/dev/null 2>&1; then exec "$@"; fi
  sleep 0.1
done
echo "the virtual screen ${DISPLAY:-?} did not answer within 10 s" >&2
exit 1
