#pragma once
// The frame of each message between the editor and the server: header
// lines ("Content-Length: N", any others passed over), an empty line, then
// N bytes of JSON.

#include <cstddef>
#include <istream>
#include <string>

namespace compattatore::lsp {

enum class esito_cornice {
  messaggio,      // a whole message in `corpo`
  troppo_grande,  // longer than the limit: its bytes were read and dropped
  guasta,         // a header that cannot be read: nothing after it can be trusted
  fine,           // the input ended (a message cut short ends it too)
};

struct cornice_letta {
  esito_cornice esito = esito_cornice::fine;
  std::string corpo;
  std::size_t lunghezza = 0;  // the length the header gave
  std::string motivo;         // why a header is broken
};

// The next message, at most `massimo` bytes; a longer one is passed over
// without being held in memory.
cornice_letta leggi_cornice(std::istream& ingresso, std::size_t massimo);

// A message in its frame.
std::string incornicia(const std::string& corpo);

}  // namespace compattatore::lsp
