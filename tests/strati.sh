#!/usr/bin/env bash
# The layers of the sources, as CONTRIBUTING.md draws them: each folder
# includes only its own files and folders on a lower floor; the pure units
# open, write and delete no file.
#
#   tests/strati.sh SOURCE_FOLDER
set -uo pipefail
cd "$1" || exit 2

declare -A piano=(
  [files]=1 [store]=2
  [reader]=3 [compact]=3 [documents]=3 [scripts]=3
  [decompile]=4 [report]=4
  [app/servizi]=5
  [app/programma]=6 [app/lsp]=6
  [app/comandi]=7 [app/motore]=7
)

# The folder a path of the sources belongs to, as a key of `piano`.
cartella_di() {
  case $1 in
  app/*) echo "${1%/*}" ;;
  *) echo "${1%%/*}" ;;
  esac
}

errori=0
controllati=0
for cartella in "${!piano[@]}"; do
  # A folder moved or renamed must be placed again, not passed over.
  compgen -G "$cartella/*.cc" >/dev/null || {
    echo "$cartella/ holds no source: place its files again in this check"
    errori=$((errori + 1))
  }
  for file in "$cartella"/*.cc "$cartella"/*.h; do
    [ -f "$file" ] || continue
    controllati=$((controllati + 1))
    while IFS= read -r incluso; do
      bersaglio=$(cartella_di "$incluso")
      [ "$bersaglio" = "$cartella" ] && continue
      if [ -z "${piano[$bersaglio]:-}" ]; then
        echo "$file includes $incluso, of no known layer"
        errori=$((errori + 1))
      elif [ "${piano[$bersaglio]}" -ge "${piano[$cartella]}" ]; then
        echo "$file includes $incluso: $bersaglio is not below $cartella"
        errori=$((errori + 1))
      fi
    done < <(sed -n 's/^#include "\([^"]*\/[^"]*\)"$/\1/p' "$file")
  done
done

# Every folder of sources has its floor: a new one is placed here first.
while IFS= read -r file; do
  cartella=$(cartella_di "${file#./}")
  [ -n "${piano[$cartella]:-}" ] || {
    echo "${file#./}: its folder $cartella/ has no floor in this check"
    errori=$((errori + 1))
  }
done < <(find . -path ./tests -prune -o -path './build*' -prune -o -path ./.git -prune -o \
  -type f \( -name '*.cc' -o -name '*.h' \) -print)

# Only app/ touches the disk: the pure units name no stream on a file, no
# file service of files/ that reads, writes or deletes, no C file call.
for cartella in reader compact documents scripts decompile report store; do
  if grep -nE 'std::(i|o)?fstream|\bfopen\(|std::filesystem::(remove|rename|create_directory)|\b(leggi_file|sostituisci_file|sostituisci_insieme|elimina_se_esiste|leggi_richiesto_entro|leggi_entro)\(' \
    "$cartella"/*.cc "$cartella"/*.h; then
    echo "$cartella/ touches the disk: only app/ reads, writes and deletes files"
    errori=$((errori + 1))
  fi
done

echo "$controllati files checked, $errori faults"
[ "$errori" -eq 0 ]
