#compdef compattatore-cli
# zsh completion for compattatore-cli: its commands, their options, and the
# files and values those options take. Installed as _compattatore-cli in a
# folder of $fpath.
#
# The commands and options come from the tool itself
# (compattatore-cli --completion-table), as for bash, fish and PowerShell, so
# a new command or option completes with no change here. Only a new kind of
# value (the word --help shows for it) needs a case in
# _compattatore_cli_valore.

# The values of one kind.
_compattatore_cli_valore() {
  local tipo=$1
  case $tipo in
  (*:\{*\}) # a choice among words: TEXT:{json,csv}
    local scelte=${${tipo#*:\{}%\}}
    local -a parole
    parole=(${(s:,:)scelte})
    compadd -a parole
    ;;
  (FOLDER | DIR) _files -/ ;;
  (*_SCRIPT) _files -g '*.txt' ;;
  (*.html) _files -g '*.html' ;;
  (FILE) _files -g '*.(dat|sim)' ;;
  (NAME | NUMBER) return 1 ;;
  (*) _files ;; # an unknown kind: any file
  esac
}

_compattatore-cli() {
  local tavola
  tavola=$(${~words[1]} --completion-table 2>/dev/null) || return 1

  # The tool's own words, then each command's.
  local -a righe
  righe=(${(f)tavola})
  local -a proprie
  proprie=(${=righe[1]})
  shift proprie
  local -A parole
  local riga
  for riga in $righe[2,-1]; do
    parole[${riga%% *}]=${riga#* }
  done

  # The command is the first word before the cursor that names one.
  local comando="" i
  for ((i = 2; i < CURRENT; i++)); do
    if [[ -n $words[i] ]] && (( ${+parole[$words[i]]} )); then
      comando=$words[i]
      break
    fi
  done
  # What may follow: the command's words, or the tool's before a command.
  local -a seguito
  if [[ -n $comando ]]; then
    seguito=(${=parole[$comando]})
  else
    seguito=($proprie)
  fi

  # The value of the option before the cursor.
  local parola=$words[CURRENT] prima=$words[CURRENT-1] p operando=""
  local -a opzioni
  for p in $seguito; do
    if [[ $p == "$prima="* ]]; then
      _compattatore_cli_valore "${p#*=}"
      return
    fi
    case $p in
    (-*) opzioni+=("${p%%=*}") ;;
    (*) operando=$p ;;
    esac
  done
  if [[ -z $comando && $parola != -* ]]; then
    compadd -k parole
  elif [[ $parola == -* || -z $operando ]]; then
    compadd -a opzioni
  else
    _compattatore_cli_valore "$operando"
  fi
}

# Autoloaded from $fpath the file is the function's body; sourced, it binds
# the function to the command.
if [[ $funcstack[1] == _compattatore-cli ]]; then
  _compattatore-cli "$@"
else
  compdef _compattatore-cli compattatore-cli
fi
