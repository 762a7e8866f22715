#!/usr/bin/env bash
# Installs what is missing, builds the release program and starts it in its
# own folder (~/Tarnel, made when missing), where it keeps its preferences,
# its error log and the "Tours" folder of tournament files.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
cd "$source_dir"
./scripts/install-deps.sh
# The program alone (its help pages come with it), not the tests and
# benchmarks the release preset also builds.
cmake --preset release
cmake --build --preset release --target tarnel
home_folder="${TARNEL_HOME:-$HOME/Tarnel}"
mkdir -p "$home_folder"
cd "$home_folder"
exec "$source_dir/build/release/mainwindow/tarnel" "$@"
