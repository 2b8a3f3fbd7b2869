#!/usr/bin/env bash
# `compattatore-cli studio` as a user starts it: it prints its address, the
# page is served there, a termination request ends it with status 0; without
# a display the browser is not opened, which is a note and not an error;
# without a page it stops with status 2.
#
#   tests/studio_comando_test.sh COMPATTATORE_CLI
set -uo pipefail
cli=$1
t=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$t"' EXIT
mkdir -p "$t/scenario" "$t/pagina"
printf '<!doctype html><title>studio di prova</title>\n' >"$t/pagina/index.html"
fail() {
  echo "FAIL: $*"
  echo "-- standard output:"; cat "$t/uscita" 2>/dev/null
  echo "-- standard error:"; cat "$t/errori" 2>/dev/null
  exit 1
}

# Starts the studio with the given options; sets pid and porta once the
# address line is out.
avvia() {
  "$cli" studio "$t/scenario" --page "$t/pagina" "$@" >"$t/uscita" 2>"$t/errori" &
  pid=$!
  for _ in $(seq 100); do
    [ -s "$t/uscita" ] && break
    kill -0 "$pid" 2>/dev/null || fail "studio ended before printing its address"
    sleep 0.1
  done
  riga=$(head -n 1 "$t/uscita")
  [[ $riga =~ ^studio:\ http://127\.0\.0\.1:([0-9]+)/$ ]] || fail "address line: '$riga'"
  porta=${BASH_REMATCH[1]}
}

# Ends the studio as a service manager would; it must end with status 0.
termina() {
  kill -TERM "$pid"
  wait "$pid"
  stato=$?
  pid=
  [ "$stato" -eq 0 ] || fail "studio ended with status $stato after SIGTERM, expected 0"
}

avvia --no-browser
exec 3<>"/dev/tcp/127.0.0.1/$porta" || fail "cannot connect to port $porta"
printf 'GET / HTTP/1.1\r\nHost: 127.0.0.1:%s\r\nConnection: close\r\n\r\n' "$porta" >&3
risposta=$(timeout 10 cat <&3)
exec 3<&-
grep -q '^HTTP/1.1 200' <<<"$risposta" || fail "GET / did not answer 200: $risposta"
grep -q 'studio di prova' <<<"$risposta" || fail "GET / did not serve index.html: $risposta"
termina
[ ! -s "$t/errori" ] || fail "studio --no-browser wrote on standard error"

# Without a display the address is still printed, with a note.
env -u DISPLAY -u WAYLAND_DISPLAY "$cli" studio "$t/scenario" --page "$t/pagina" >"$t/uscita" 2>"$t/errori" &
pid=$!
for _ in $(seq 100); do [ -s "$t/uscita" ] && break; sleep 0.1; done
grep -qE '^studio: http://127\.0\.0\.1:[0-9]+/$' "$t/uscita" || fail "no address without a display"
sleep 0.2
grep -q 'browser was not opened' "$t/errori" || fail "no note that the browser was not opened"
termina

# No page: status 2, and what to do about it.
COMPATTATORE_STUDIO= "$cli" studio "$t/scenario" --page "$t/vuota" >"$t/uscita" 2>"$t/errori"
stato=$?
[ "$stato" -eq 2 ] || fail "studio without a page ended with status $stato, expected 2"
grep -q -- '--page' "$t/errori" || fail "studio without a page does not say how to give one"
[ ! -s "$t/uscita" ] || fail "studio without a page printed an address"
echo "studio printed its address, served its page, ended with status 0 on request; 2 without a page"
