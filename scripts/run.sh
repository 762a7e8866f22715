#!/usr/bin/env bash
# Installs what building and running the program need and is missing (not
# the tests' packages: scripts/test.sh adds those), builds the release
# program and starts it in its own folder (~/Tarnel, or the folder TARNEL_HOME
# names; made when missing), where it keeps its preferences, its error log
# and the "Tours" folder of tournament files.
#
# The package check and the build write into build/run.log; the terminal shows
# one line of progress and then only what the program itself says. A failure
# shows the end of the log and where the rest is.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
cd "$source_dir"
mkdir -p build
log="$source_dir/build/run.log"
: >"$log"

failed() {
  echo
  tail -n 40 "$log"
  echo "$1 failed; the whole output is in $log"
  exit 1
}

echo "Checking the packages Tarnel needs ..."
./scripts/install-deps.sh >>"$log" 2>&1 || failed "Installing the packages"

# The program alone (its help pages come with it): its build needs neither
# the tests' nor the benchmarks' packages.
echo "Building Tarnel (the first build takes a few minutes) ..."
cmake --preset program >>"$log" 2>&1 || failed "Configuring the build"
# Ninja numbers each step "[done/all]": only that count reaches the terminal.
if ! cmake --build --preset program --target tarnel 2>&1 | tee -a "$log" |
  awk -F'[][/]' '/^\[[0-9]+\/[0-9]+\]/ { printf "\r  %d of %d steps", $2, $3; fflush() }'; then
  failed "The build"
fi
echo

home_folder="${TARNEL_HOME:-$HOME/Tarnel}"
mkdir -p "$home_folder"
cd "$home_folder"

# Qt wants a private runtime folder and warns on every start without one.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  runtime="/tmp/runtime-$(id -u)"
  mkdir -p -m 700 "$runtime" 2>/dev/null || true
  if [ ! -O "$runtime" ] || [ "$(stat -c %a "$runtime")" != 700 ]; then
    runtime="$(mktemp -d)"
  fi
  export XDG_RUNTIME_DIR="$runtime"
fi

echo "Starting Tarnel in $home_folder"
exec "$source_dir/build/program/mainwindow/tarnel" "$@"
