#!/usr/bin/env bash
# Draws the program's icon, compattatore.ico: the front of a train in white
# on an orange tile, at 16, 32 and 48 pixels. Each size is drawn for itself
# on whole pixels, so that the small ones stay sharp. Needs ImageMagick
# (bash .ci/prerequisiti windows); the icon is kept in the repository, so
# only a change of the picture needs this.
set -euo pipefail
cd "$(dirname "$0")"
lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT

fondo='#d9541e'  # the tile, and what shows through the train's windows and lamps
bordo='#7a2a0c'  # the tile's edge, so that it stands out on light and dark
treno='#ffffff'

# disegna SIZE COMMANDS: the tile with its edge, then the train, without
# smoothing: every pixel is either the tile, its edge or the train.
disegna() {
  local n=$1
  local m=$((n - 1)) r=$((n / 6))
  convert -size "${n}x$n" xc:none +antialias \
    -draw "fill $bordo roundrectangle 0,0 $m,$m $r,$r" \
    -draw "fill $fondo roundrectangle 1,1 $((m - 1)),$((m - 1)) $((r - 1)),$((r - 1))" \
    -draw "$2" "PNG32:$lavoro/$n.png"
}

# Body, windscreen, two lamps, the running gear and the rail.
disegna 48 "fill $treno roundrectangle 12,5 35,34 6,6
  fill $fondo rectangle 16,10 31,19
  fill $fondo rectangle 16,26 19,29  rectangle 28,26 31,29
  fill $treno polygon 14,35 19,35 15,40 10,40  polygon 28,35 33,35 37,40 32,40
  fill $treno rectangle 7,41 40,43"
disegna 32 "fill $treno roundrectangle 8,3 23,22 4,4
  fill $fondo rectangle 11,6 20,12
  fill $fondo rectangle 11,17 12,18  rectangle 19,17 20,18
  fill $treno polygon 9,23 12,23 9,26 6,26  polygon 19,23 22,23 25,26 22,26
  fill $treno rectangle 4,27 27,28"
disegna 16 "fill $treno rectangle 4,2 11,10  fill $treno point 4,2
  fill $fondo point 4,2 point 11,2
  fill $fondo rectangle 5,3 10,5
  fill $fondo point 5,8 point 10,8
  fill $treno point 4,11 point 11,11 point 3,12 point 12,12
  fill $treno rectangle 2,13 13,13"

convert "$lavoro/16.png" "$lavoro/32.png" "$lavoro/48.png" compattatore.ico
echo "wrote $(pwd)/compattatore.ico"
