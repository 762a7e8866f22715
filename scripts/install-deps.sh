#!/usr/bin/env bash
# Installs what Tarnel needs to build and test on Debian 12; does nothing when all is there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev libfontconfig-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  poppler-utils fonts-dejavu-core clang-format
  # The printouts are laid out for Arial's and Times New Roman's widths:
  # faces made with the same widths, which the font configuration puts in
  # their place.
  fonts-liberation2
  # A real X display for the window checks: a virtual screen, a small window
  # manager, keys typed from a script and pictures of the screen.
  xvfb xauth evilwm xdotool imagemagick
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive

# Refresh the package lists only when something has no install candidate.
for p in "${missing[@]}"; do
  if ! apt-cache policy "$p" 2>/dev/null | grep -q 'Candidate: [^(]'; then
    "${sudo_cmd[@]}" apt-get update -q
    break
  fi
done
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
