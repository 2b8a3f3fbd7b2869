# bash completion for compattatore-cli: its commands, their options, and the
# files and values those options take.
#
# The commands and options come from the tool itself
# (compattatore-cli --completion-table), so a new command or option completes
# with no change here. Only a new kind of value (the word --help shows for
# it) needs a line in _compattatore_cli_valore.

# Files whose names match one of the patterns, and folders to go down into.
_compattatore_cli_file() {
  local parola=$1 modello
  shift
  local IFS=$'\n'
  compopt -o filenames 2>/dev/null
  COMPREPLY=($(compgen -d -- "$parola"))
  for modello in "$@"; do
    COMPREPLY+=($(compgen -f -X "!$modello" -- "$parola"))
  done
}

# The values of one kind.
_compattatore_cli_valore() {
  local tipo=$1 parola=$2
  case $tipo in
  *:\{*\}) # a choice among words: TEXT:{json,csv}
    local scelte=${tipo#*:\{}
    scelte=${scelte%\}}
    COMPREPLY=($(compgen -W "${scelte//,/ }" -- "$parola"))
    ;;
  FOLDER | DIR)
    compopt -o filenames 2>/dev/null
    local IFS=$'\n'
    COMPREPLY=($(compgen -d -- "$parola"))
    ;;
  *_SCRIPT) _compattatore_cli_file "$parola" '*.txt' ;;
  *.html) _compattatore_cli_file "$parola" '*.html' ;;
  FILE) _compattatore_cli_file "$parola" '*.dat' '*.sim' ;;
  NAME | NUMBER) COMPREPLY=() ;;
  *) # an unknown kind: any file
    compopt -o default 2>/dev/null
    COMPREPLY=()
    ;;
  esac
}

_compattatore_cli() {
  COMPREPLY=()
  local parola=${COMP_WORDS[COMP_CWORD]} prima=${COMP_WORDS[COMP_CWORD - 1]}
  local programma=${COMP_WORDS[0]}
  programma=${programma/#\~/$HOME}
  local tavola
  tavola=$("$programma" --completion-table 2>/dev/null) || return 0

  # The tool's own words, then each command's.
  local -A parole=()
  local riga nome
  while read -r nome riga; do
    parole[$nome]=$riga
  done <<<"$tavola"
  local proprie=${parole[${tavola%% *}]}
  unset "parole[${tavola%% *}]"

  # The command is the first word before the cursor that names one.
  local comando="" i
  for ((i = 1; i < COMP_CWORD; i++)); do
    if [[ -n ${COMP_WORDS[i]} && -n ${parole[${COMP_WORDS[i]}]+x} ]]; then
      comando=${COMP_WORDS[i]}
      break
    fi
  done
  # What may follow: the command's words, or the tool's before a command.
  local -a seguito
  if [[ -n $comando ]]; then
    read -ra seguito <<<"${parole[$comando]}"
  else
    read -ra seguito <<<"$proprie"
  fi

  # The value of the option before the cursor.
  local p opzioni=() operando=""
  for p in "${seguito[@]}"; do
    if [[ $p == "$prima="* ]]; then
      _compattatore_cli_valore "${p#*=}" "$parola"
      return 0
    fi
    case $p in
    -*) opzioni+=("${p%%=*}") ;;
    *) operando=$p ;;
    esac
  done
  if [[ -z $comando && $parola != -* ]]; then
    COMPREPLY=($(compgen -W "${!parole[*]}" -- "$parola"))
  elif [[ $parola == -* || -z $operando ]]; then
    COMPREPLY=($(compgen -W "${opzioni[*]}" -- "$parola"))
  else
    _compattatore_cli_valore "$operando" "$parola"
  fi
}

complete -F _compattatore_cli compattatore-cli
