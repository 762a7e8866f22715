#!/usr/bin/env bash
# Installs the Debian 12 packages Tarnel needs that are missing; does nothing
# when all are there. Without an argument, what building and running the
# program need (scripts/run.sh); with --tests, also what the tests need
# (scripts/test.sh). Installing needs root: the script runs apt-get itself
# as root, else through sudo.
#
#   scripts/install-deps.sh [--tests]
set -euo pipefail

# Each package is named for what uses it; what they depend on comes with them
# (qt6-base-dev brings Qt's build tools and the OpenGL headers its CMake files
# ask for; the X11 platform plugin is in Qt's own GUI library).
packages=(
  # The compiler, CMake and Ninja.
  build-essential cmake ninja-build
  # Qt's widgets and printing, the font configuration the printing faces
  # are looked up in, and the print server's library, through which a
  # printout is handed to a printer and the server's answer read.
  qt6-base-dev libfontconfig-dev libcups2-dev
  # The face the windows are drawn in (the font configuration's standard
  # one), and the faces the printouts are laid out for: made with Arial's
  # and Times New Roman's widths, which the font configuration puts in their
  # place.
  fonts-dejavu-core fonts-liberation2
)
case "${1:-}" in
  "") ;;
  --tests)
    packages+=(
      # The tests and benchmarks, and the check that the sources are laid out
      # as .clang-format says.
      libgmock-dev libbenchmark-dev clang-format
      # pdftotext and pdftoppm, which read the printouts back.
      poppler-utils
      # The X library through which the window tests wait for the X
      # server's answers.
      libxcb1-dev
      # A real X display for the window checks: a virtual screen, a small
      # window manager, keys typed from a script, xprop that asks whether the
      # window manager is up, and pictures of the screen (import).
      xvfb evilwm xdotool x11-utils imagemagick
      # A print server of the tests' own, started by a test in a folder of
      # its own with a printer of its own: the server and its client tools
      # (no driver and no queue come with them).
      cups-daemon cups-client
    )
    ;;
  *)
    echo "usage: $0 [--tests]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" = "install ok installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
how="as root"
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "Tarnel needs these Debian packages: ${missing[*]}" >&2
    echo "Installing them needs root, and this system has no sudo. As root, run" >&2
    echo "  apt-get install --no-install-recommends ${missing[*]}" >&2
    echo "then run this command again." >&2
    exit 1
  fi
  as_root=(sudo)
  how="as root, through sudo"
fi
echo "Installing the missing packages ($how): ${missing[*]}"
# sudo passes on no variables of the caller's: apt-get is given its own.
apt_get=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get)

# Refresh the package lists only when something has no install candidate.
# (The policy is read whole first: "grep -q" would stop reading at its first
# match, and apt-cache, cut off, would fail the pipe.)
for p in "${missing[@]}"; do
  if [[ "$(apt-cache policy "$p" 2>/dev/null)" != *"Candidate: "[!\(]* ]]; then
    "${apt_get[@]}" update -q
    break
  fi
done
"${apt_get[@]}" install -y -q --no-install-recommends "${missing[@]}"
