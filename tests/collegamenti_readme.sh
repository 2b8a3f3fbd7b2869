#!/usr/bin/env bash
# Every relative link of a README (pictures, documents, anchors aside) leads
# to a file beside it: in the sources, the unpacked Debian package and the
# unpacked zip alike.
#
#   tests/collegamenti_readme.sh FOLDER_OF_README.md
set -uo pipefail
cartella=$1
readme=$cartella/README.md
[ -f "$readme" ] || {
  echo "no $readme"
  exit 1
}

# Markdown links and pictures, [text](target) and ![text](target), and
# targets of HTML src= and href=.
mapfile -t collegamenti < <(
  grep -oE '\]\([^) ]+\)' "$readme" | sed 's/^](\(.*\))$/\1/'
  grep -oiE '(src|href)="[^"]+"' "$readme" | sed 's/^[^"]*"\(.*\)"$/\1/'
)
relativi=0
mancanti=0
for collegamento in "${collegamenti[@]}"; do
  case $collegamento in
  *://* | mailto:* | '#'*) continue ;;
  esac
  relativi=$((relativi + 1))
  bersaglio=${collegamento%%#*}
  if [ ! -e "$cartella/$bersaglio" ]; then
    echo "$readme: $collegamento leads nowhere"
    mancanti=$((mancanti + 1))
  fi
done
[ "$relativi" -gt 0 ] || {
  echo "$readme: no relative link found"
  exit 1
}
echo "$readme: $relativi relative links, $mancanti leading nowhere"
[ "$mancanti" -eq 0 ]
