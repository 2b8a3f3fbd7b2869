#!/usr/bin/env bash
# The scenario store holds its own fields and nothing else: what a check, an
# editor session or a round trip keeps for its own work lives in their own
# context, beside the store.
#
#   tests/campi_store.sh SOURCE_FOLDER
set -uo pipefail
cd "$1" || exit 2

previsti="nome_linea numero_treno con_profilo percorso voci inizio_montagna fine_montagna
numero_montagne fine_profilo fine_percorso riga codice_errore posizione_errore profilo"

# The data members of the store's two structs: the declarations at the
# structs' own depth that are no function and no comment.
trovati=$(awk '
  /^struct scenario(_senza_profilo)? / { dentro = 1; next }
  dentro && /^};/ { dentro = 0; next }
  dentro && /^  [^ \/]/ && !/\(/ && /;/ {
    sub(/ *(=[^;]*|\{\})?;.*$/, "")
    n = split($0, parole, /[ \t]+/)
    print parole[n]
  }' store/scenario.h | sort)

attesi=$(tr ' \n' '\n\n' <<<"$previsti" | grep -v '^$' | sort)
if [[ "$trovati" != "$attesi" ]]; then
  echo "store/scenario.h holds other fields than the store's own:"
  diff <(echo "$attesi") <(echo "$trovati") | sed -n 's/^> /  not the store'"'"'s: /p; s/^< /  missing: /p'
  exit 1
fi
echo "the store holds its $(wc -l <<<"$trovati") fields and nothing else"
