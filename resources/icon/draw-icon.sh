#!/usr/bin/env bash
# Draws the program's icon, the corner of a Go board with a black and a white
# stone, at each size the program carries. Each size is laid out on its own
# pixel grid, so that the lines stay sharp at 16 pixels, drawn eight times
# larger and averaged down. Run it once after changing the picture and commit
# the PNGs; the build only embeds them.
#   resources/icon/draw-icon.sh
set -euo pipefail
cd "$(dirname "$0")"

k=8 # drawn this many times larger, then averaged down

# The picture at size s, in that size's pixels: the board's edge lines edge
# pixels from the top left, step pixels between two lines.
draw() {
  local s=$1 edge=$2 step=$3
  local thin=$(((s + 31) / 32))              # a line's width
  local thick=$((thin + (s >= 32 ? 1 : 0)))  # the board's edge line's
  local radius=$((s / 8))
  local big=$((s * k))
  local wood='#dcb060' rim='#8c6428' ink='#2a1c0c'
  local ops=()
  # A rim sets the board off from dark panels; at 16 pixels it would merge
  # with the edge lines, so the wood goes to the border there.
  local inset=0
  if ((s >= 24)); then
    inset=$((k / 2))
    ops+=(-fill "$wood" -stroke "$rim" -strokewidth "$k")
  else
    ops+=(-fill "$wood" -stroke none)
  fi
  ops+=(-draw "roundrectangle $inset,$inset $((big - inset - 1)),$((big - inset - 1)) $((radius * k)),$((radius * k))")
  ops+=(-stroke none -fill "$ink")
  local line
  for line in 0 1 2; do
    local at=$((edge + line * step)) width=$thin
    ((line == 0)) && width=$thick
    ((at + width <= s - 1)) || continue
    # One line across and one down, from the corner to the rim.
    ops+=(-draw "rectangle $((at * k)),$((edge * k)) $(((at + width) * k - 1)),$(((s - 1) * k - 1))")
    ops+=(-draw "rectangle $((edge * k)),$((at * k)) $(((s - 1) * k - 1)),$(((at + width) * k - 1))")
  done
  # Two neighbouring stones on the second line across, each as wide as the
  # step, centred on the lines' crossings.
  local r=$((step * k / 2))
  local c1=$(((edge + step) * k + thin * k / 2))
  local c2=$(((edge + 2 * step) * k + thin * k / 2))
  ops+=(-fill '#101010' -stroke none -draw "circle $c1,$c1 $((c1 + r)),$c1")
  local outline=$((k * thin))
  ops+=(-fill '#f8f8f4' -stroke '#303030' -strokewidth "$outline")
  ops+=(-draw "circle $c2,$c1 $((c2 + r - outline / 2)),$c1")
  convert -size "${big}x${big}" xc:none "${ops[@]}" -filter Box -resize "${s}x${s}" \
    -strip -define png:exclude-chunks=date,time "tarnel-$s.png"
}

draw 16 2 5
draw 24 3 7
draw 32 4 9
draw 48 6 14
draw 64 8 18
draw 128 16 36
draw 256 32 72
