#!/usr/bin/env bash
# The language server when the editor closes the pipe it reads the answers
# from: the answer it then writes fails, and the server ends with status 1
# rather than being killed by SIGPIPE (status 141). The editor's side waits
# before it sends, so that the reader is gone by then.
set -uo pipefail
cli=$1
corpo='{"jsonrpc":"2.0","id":1,"method":"initialize","params":{}}'
messaggio="Content-Length: ${#corpo}"$'\r\n\r\n'"$corpo"
{ sleep 0.5; printf '%s' "$messaggio" "$messaggio"; } | "$cli" lsp | true
stati=("${PIPESTATUS[@]}")
if [ "${stati[1]}" -ne 1 ]; then
  echo "the server ended with status ${stati[1]}, expected 1"
  exit 1
fi
echo "the server ended with status 1"
