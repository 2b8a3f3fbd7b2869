#!/usr/bin/env bash
# The PowerShell completion read against the tool's table, where no
# PowerShell runs: it is registered for the command under both its names,
# it asks the tool for its table, and every kind of value the table names
# (an option's KIND, an operand) has a case of its own in
# CompattatoreCliValore, not the fallback to any file.
#
#   tests/completamento_powershell.sh COMPLETION_FILE COMPATTATORE_CLI
set -uo pipefail
script=$1
strumento=$2
fail() {
  echo "powershell: $*"
  exit 1
}

grep -qE '^Register-ArgumentCompleter -Native -CommandName compattatore-cli, compattatore-cli\.exe ' "$script" ||
  fail "not registered for compattatore-cli and compattatore-cli.exe"
grep -qF -- '--completion-table' "$script" || fail "does not read the tool's table"

# The cases of the switch on the kind, in their order, up to the fallback.
mapfile -t casi < <(sed -n '/^function CompattatoreCliValore/,/^}/p' "$script" |
  sed -n "s/^        '\([^']*\)' {.*/\1/p")
[ "${#casi[@]}" -ge 5 ] || fail "no cases found in CompattatoreCliValore: ${casi[*]}"
sed -n '/^function CompattatoreCliValore/,/^}/p' "$script" | grep -q '^        default {' ||
  fail "CompattatoreCliValore has no fallback"

tavola=$("$strumento" --completion-table) || fail "no table from $strumento"
tipi=$(tr ' ' '\n' <<<"$tavola" | grep -v '^compattatore-cli$' |
  sed -n 's/^--[a-z-]*=\(.*\)/\1/p; /^[A-Z]/p' | sort -u)
[ -n "$tipi" ] || fail "no kinds of value in the table"
controllati=0
while read -r tipo; do
  trovato=""
  for caso in "${casi[@]}"; do
    # PowerShell's wildcards *, ? and [...] are the shell's.
    # shellcheck disable=SC2053
    if [[ $tipo == $caso ]]; then
      trovato=$caso
      break
    fi
  done
  [ -n "$trovato" ] || fail "the kind '${tipo:0:60}' falls to any file"
  controllati=$((controllati + 1))
done <<<"$tipi"
echo "powershell: ${#casi[@]} cases cover the $controllati kinds of value of the table"
