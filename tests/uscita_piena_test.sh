#!/usr/bin/env bash
# Output that reaches a full disk: each command that prints ends with status
# 2 and names the failure on standard error, never 0.
set -uo pipefail
cli=$1
cartella=$(mktemp -d)
trap 'rm -rf "$cartella"' EXIT
"$cli" scripts --out "$cartella" >/dev/null || exit 1
"$cli" compile --line-name X --train-number 1 --out "$cartella" \
  --line "$cartella/Castoria_Belvento_linea.txt" \
  --train "$cartella/Castoria_Belvento_46183-.txt" >/dev/null 2>&1 || exit 1
fallite=0
prova() {
  local errori stato
  errori=$("$@" 2>&1 >/dev/full)
  stato=$?
  if [ "$stato" -ne 2 ] || [[ "$errori" != *"cannot write to standard output"* ]]; then
    echo "$* > /dev/full: status $stato, said: $errori"
    fallite=1
  fi
}
prova "$cli" explain stazione
prova "$cli" dump "$cartella/X_linea.dat"
prova "$cli" dump --format csv "$cartella/X_linea.dat"
prova "$cli" --help
[ "$fallite" -eq 0 ] && echo "every command failed on the full disk with status 2"
exit "$fallite"
