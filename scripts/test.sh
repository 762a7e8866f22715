#!/usr/bin/env bash
# Installs what is missing (the Debian packages of the program and of its
# tests), builds and runs every test: once with warnings as errors, once
# under AddressSanitizer and UndefinedBehaviorSanitizer. The tests run as
# many at a time as this machine gives the script cores, never more.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh --tests
export CTEST_PARALLEL_LEVEL="$(nproc)"
cmake --workflow --preset test
cmake --workflow --preset asan
