#!/usr/bin/env bash
# The completion of compattatore-cli, as each shell runs it: the cases of
# tests/completamento_casi.txt completed by bash, zsh or fish with the tool
# of the given folder, each shell with its own completion file.
#
#   tests/completamento_shell.sh SHELL COMPLETION_FILE FOLDER_OF_COMPATTATORE_CLI
#
# Without a completion file, the one the shell finds for the command as an
# installed package's is found: bash through bash-completion, zsh in
# $XDG_DATA_DIRS/zsh/vendor-completions, fish in
# $XDG_DATA_DIRS/fish/vendor_completions.d.
set -o pipefail
shell=$1
completamento=${2:+$(realpath "$2")}
qui=$(cd "$(dirname "$0")" && pwd)
PATH="$(cd "$3" && pwd):$PATH"
export PATH

lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT

case $shell in
bash)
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
  candidati() {
    local riga=$1
    read -ra COMP_WORDS <<<"$riga"
    [[ $riga == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE=$riga
    COMP_POINT=${#riga}
    COMPREPLY=()
    _compattatore_cli compattatore-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf '%s\n' "${COMPREPLY[@]}"
  }
  ;;
zsh)
  # The completion system started in a terminal of its own, the line typed
  # and Tab pressed; every candidate it adds is caught on the way.
  cartella_zsh=$lavoro/fpath
  mkdir "$cartella_zsh"
  if [ -n "$completamento" ]; then
    cp "$completamento" "$cartella_zsh/_compattatore-cli"
  else
    cartella_zsh=${XDG_DATA_DIRS%%:*}/zsh/vendor-completions
  fi
  # A bare "[" starts a pattern in zsh: its users type the sections as "\[".
  candidati() { timeout 30 zsh -f "$qui/completamento_zsh.zsh" "$cartella_zsh" "${1//[/\\[}"; }
  ;;
fish)
  if [ -n "$completamento" ]; then
    carica=(source "$completamento")
  else
    carica=(true)
  fi
  candidati() {
    # The system's configuration, which finds the vendors' completions; no
    # user's own.
    XDG_CONFIG_HOME=$lavoro/config XDG_DATA_HOME=$lavoro/dati \
      fish -c "${carica[*]}; complete -C '$1'" | cut -f1
  }
  ;;
*)
  echo "unknown shell $shell"
  exit 2
  ;;
esac

mkdir "$lavoro/prova"
cd "$lavoro/prova" || exit 1
mkdir folder
touch line.txt train.txt a.dat a.sim page.html other.csv

# The candidates for the last word of a partial command line, sorted.
completa() { candidati "$1" | sed 's|/$||' | sort -u | paste -sd' '; }

passati=0
falliti=0
while IFS='|' read -r riga attesa; do
  [[ -z $riga || $riga == "#"* ]] && continue
  trovata=$(completa "$riga")
  if [ "$trovata" = "$attesa" ]; then
    passati=$((passati + 1))
  else
    falliti=$((falliti + 1))
    echo "$shell: '$riga': expected '$attesa', got '$trovata'"
  fi
done <"$qui/completamento_casi.txt"

# Every command the tool lists is offered on an empty command line.
comandi=$(completa "compattatore-cli ")
for comando in compile check report dump scripts decompile explain lsp; do
  if [[ " $comandi " == *" $comando "* ]]; then
    passati=$((passati + 1))
  else
    falliti=$((falliti + 1))
    echo "$shell: 'compattatore-cli ': $comando missing from '$comandi'"
  fi
done

echo "$shell: $passati passed, $falliti failed"
[ "$falliti" -eq 0 ]
