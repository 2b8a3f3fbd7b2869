#!/usr/bin/env bash
# Runs a test program of the Windows build under Wine:
#   avvia_con_wine.sh WINE PROGRAM.exe [ARGUMENTS...]
# On a busy machine Wine now and then fails to start a process at all, or
# leaves it waiting before any of its code runs. Such a launch, and only such
# a launch, is tried again, at most twice, and each retry is told on standard
# error and appended to the file COMPATTATORE_REGISTRO_RIAVVII names, if any.
# The proof that a process never started: the test program creates the file
# named by COMPATTATORE_SEGNALE_AVVIO before anything else it does; a process
# that created it is never run again, whatever its outcome.
set -u
wine=$1
shift

attesa_avvio=${COMPATTATORE_ATTESA_AVVIO:-60}  # seconds a launch may take to start
segnale=$(mktemp "${TMPDIR:-/tmp}/avvio.XXXXXX")
trap 'rm -f "$segnale"' EXIT

racconta() {
  echo "avvia_con_wine: $*" >&2
  if [ -n "${COMPATTATORE_REGISTRO_RIAVVII:-}" ]; then
    echo "$(date -u +%FT%TZ) $*" >>"$COMPATTATORE_REGISTRO_RIAVVII"
  fi
}

for tentativo in 1 2 3; do
  rm -f "$segnale"
  # Wine maps the Unix root to drive Z:.
  COMPATTATORE_SEGNALE_AVVIO="Z:${segnale//\//\\}" "$wine" "$@" &
  processo=$!
  decimi=0
  while [ ! -e "$segnale" ] && kill -0 "$processo" 2>/dev/null &&
    [ "$decimi" -lt $((attesa_avvio * 10)) ]; do
    sleep 0.1
    decimi=$((decimi + 1))
  done
  if [ -e "$segnale" ]; then
    wait "$processo"
    exit $?
  fi
  if kill -0 "$processo" 2>/dev/null; then
    kill -KILL "$processo" 2>/dev/null
    wait "$processo" 2>/dev/null
    motivo="did not start within $attesa_avvio s"
  else
    wait "$processo"
    stato=$?
    # Started after all (the signal came as it ended), or ended well: its own outcome.
    if [ -e "$segnale" ] || [ "$stato" -eq 0 ]; then exit "$stato"; fi
    motivo="never started: Wine ended it with exit status $stato"
  fi
  if [ "$tentativo" -eq 3 ]; then
    racconta "$(basename "$1") $motivo; no retry left"
    exit 1
  fi
  racconta "$(basename "$1") $* $motivo; retry $tentativo of 2"
done
