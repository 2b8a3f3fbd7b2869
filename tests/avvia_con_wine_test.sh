#!/usr/bin/env bash
# The launcher of the Windows test processes, with a stand-in for Wine that
# fails, hangs or runs as each case asks: a launch is tried again only when
# the process never started, and every retry is logged.
set -u
lanciatore="$(dirname "$0")/../cmake/avvia_con_wine.sh"
lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT

# The stand-in: its first argument is a list of what each launch does, one
# word a launch: "manca" (Wine fails before the program), "appeso" (hangs
# before the program), "N" (the program starts and ends with status N).
cat >"$lavoro/finto_wine" <<'FINTO'
#!/usr/bin/env bash
contatore="$(dirname "$0")/lanci"
n=$(($(cat "$contatore" 2>/dev/null || echo 0) + 1))
echo "$n" >"$contatore"
azione=$(cut -d, -f"$n" <<<"$1")
segnale=${COMPATTATORE_SEGNALE_AVVIO#Z:}
segnale=${segnale//\\//}
case "$azione" in
manca) exit 53 ;;
appeso) exec sleep 30 ;;
*) : >"$segnale"; exit "$azione" ;;
esac
FINTO
chmod +x "$lavoro/finto_wine"

falliti=0
caso() {
  local nome=$1 azioni=$2 stato_atteso=$3 lanci_attesi=$4 righe_attese=$5
  rm -f "$lavoro/lanci" "$lavoro/registro"
  COMPATTATORE_ATTESA_AVVIO=1 COMPATTATORE_REGISTRO_RIAVVII="$lavoro/registro" \
    "$lanciatore" "$lavoro/finto_wine" "$azioni" 2>/dev/null
  local stato=$? lanci righe
  lanci=$(cat "$lavoro/lanci")
  righe=$(cat "$lavoro/registro" 2>/dev/null | wc -l)
  if [ "$stato" != "$stato_atteso" ] || [ "$lanci" != "$lanci_attesi" ] || [ "$righe" != "$righe_attese" ]; then
    echo "FAIL $nome: status $stato (expected $stato_atteso), launches $lanci ($lanci_attesi), log lines $righe ($righe_attese)"
    cat "$lavoro/registro" 2>/dev/null
    falliti=$((falliti + 1))
  else
    echo "ok   $nome"
  fi
}

caso "runs once and passes" 0 0 1 0
caso "a failing test is not run again" 3,0 3 1 0
caso "a launch Wine failed is tried again" manca,0 0 2 1
caso "a launch that hangs before starting is tried again" appeso,0 0 2 1
caso "a test failing after a retried launch keeps its status" manca,4 4 2 1
caso "three failed launches give up" manca,manca,manca,0 1 3 3
grep -q "no retry left" "$lavoro/registro" || { echo "FAIL: the last failure is not logged as such"; falliti=$((falliti + 1)); }
[ "$falliti" -eq 0 ]
