#!/usr/bin/env bash
# The bash completion of compattatore-cli, as bash runs it: the function is
# bound to the command, and it completes commands, options and the files and
# values they take on partial command lines.
#
#   tests/completamento_shell.sh COMPLETION_FILE FOLDER_OF_COMPATTATORE_CLI
#
# Without a completion file, the one bash-completion finds for the command
# is loaded (as an installed package's is).
set -o pipefail
completamento=$1
PATH="$(cd "$2" && pwd):$PATH"
export PATH

if [ -n "$completamento" ]; then
  # shellcheck source=/dev/null
  source "$completamento"
else
  # shellcheck source=/dev/null
  source /usr/share/bash-completion/bash_completion
  __load_completion compattatore-cli
fi
legato=$(complete -p compattatore-cli 2>&1)
[ "$legato" = "complete -F _compattatore_cli compattatore-cli" ] || {
  echo "not bound to its function: $legato"
  exit 1
}

lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT
cd "$lavoro" || exit 1
mkdir folder
touch line.txt train.txt a.dat a.sim page.html other.csv

# The candidates for the last word of a partial command line, sorted.
completa() {
  local riga=$1
  read -ra COMP_WORDS <<<"$riga"
  [[ $riga == *" " ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE=$riga
  COMP_POINT=${#riga}
  COMPREPLY=()
  _compattatore_cli compattatore-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  printf '%s\n' "${COMPREPLY[@]}" | sort -u | paste -sd' '
}

passati=0
falliti=0
while IFS='|' read -r riga attesa; do
  [ -z "$riga" ] && continue
  trovata=$(completa "$riga")
  if [ "$trovata" = "$attesa" ]; then
    passati=$((passati + 1))
  else
    falliti=$((falliti + 1))
    echo "'$riga': expected '$attesa', got '$trovata'"
  fi
done <<'CASI'
compattatore-cli com|compile
compattatore-cli ch|check
compattatore-cli --v|--version
compattatore-cli compile --l|--line --line-name
compattatore-cli compile --line |folder line.txt train.txt
compattatore-cli compile --line line.txt --train t|train.txt
compattatore-cli compile --line line.txt --train train.txt --out |folder
compattatore-cli compile --encoding |utf-8 windows-1252
compattatore-cli compile --line-name |
compattatore-cli check --line line.txt --train train.txt --st|--strict
compattatore-cli report --out |folder page.html
compattatore-cli dump |a.dat a.sim folder
compattatore-cli dump a.dat --format c|csv
compattatore-cli scripts --|--force --help --line-name --out --train-number
CASI

# Every command the tool lists is offered on an empty command line.
comandi=$(completa "compattatore-cli ")
for comando in compile check report dump scripts explain; do
  if [[ " $comandi " == *" $comando "* ]]; then
    passati=$((passati + 1))
  else
    falliti=$((falliti + 1))
    echo "'compattatore-cli ': $comando missing from '$comandi'"
  fi
done

echo "$passati passed, $falliti failed"
[ "$falliti" -eq 0 ]
