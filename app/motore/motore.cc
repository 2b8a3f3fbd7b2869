// The library's entry for a page in a browser, built into WebAssembly
// (cmake/wasm.cmake). A thin shell of plain C functions: the page hands over
// bytes it placed in the module's memory and reads bytes back from there,
// so that a script in Windows-1252 and the data files pass untouched, with
// no binding layer re-encoding them as JavaScript strings. All the work is
// the library's; what a call gives back is kept until the next call of the
// same kind.

#include <emscripten/emscripten.h>

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>

#include "app/lsp/server.h"
#include "app/servizi/compilazione.h"
#include "app/servizi/uscita.h"

namespace {

using namespace compattatore;

esito_compilazione ultima_compilazione;
std::string ultime_risposte;

copione copione_di(const char* byte, std::size_t lunghezza, const char* nome) {
  return {nome, std::string(byte, lunghezza)};
}

// The page has no disk: a train script's line script is the one it opened.
lettura_limitata nessun_file_salvato(const std::filesystem::path&, std::size_t) {
  return {};
}

lsp::server_lsp& server() {
  static lsp::server_lsp s({}, nessun_file_salvato);
  return s;
}

}  // namespace

extern "C" {

// Compiles a line script and a train script, each given as its bytes and
// its file name (which names the scenario, as `compile` takes it). The exit
// status `compile` would end with; the data files and the diagnostics are
// then read with the functions below.
EMSCRIPTEN_KEEPALIVE int motore_compila(const char* linea, std::size_t lunghezza_linea,
                                        const char* nome_linea, const char* treno,
                                        std::size_t lunghezza_treno, const char* nome_treno) {
  try {
    richiesta_compilazione r;
    r.linea = copione_di(linea, lunghezza_linea, nome_linea);
    r.treno = copione_di(treno, lunghezza_treno, nome_treno);
    ultima_compilazione = compila_in_memoria(r);
  } catch (const std::exception& e) {
    // A fault of the program: told, as the executables' last resort tells it.
    ultima_compilazione = {uscita_errore, {}, std::string("compattatore: ") + e.what() + "\n", ""};
  }
  return ultima_compilazione.uscita;
}

EMSCRIPTEN_KEEPALIVE int motore_numero_file() {
  return static_cast<int>(ultima_compilazione.file.size());
}
EMSCRIPTEN_KEEPALIVE const char* motore_nome_file(int i) {
  return ultima_compilazione.file.at(i).nome.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* motore_byte_file(int i) {
  return ultima_compilazione.file.at(i).byte.data();
}
EMSCRIPTEN_KEEPALIVE std::size_t motore_lunghezza_file(int i) {
  return ultima_compilazione.file.at(i).byte.size();
}
// UTF-8, ended by a NUL.
EMSCRIPTEN_KEEPALIVE const char* motore_diagnostiche() {
  return ultima_compilazione.diagnostiche.c_str();
}

// The names taken from the script names, as `compile` tells them; UTF-8,
// ended by a NUL.
EMSCRIPTEN_KEEPALIVE const char* motore_nota_nomi() {
  return ultima_compilazione.nota_nomi.c_str();
}

// One JSON-RPC message from the editor, unframed; the messages to send back
// as a JSON array, ended by a NUL.
EMSCRIPTEN_KEEPALIVE const char* motore_lsp_ricevi(const char* messaggio, std::size_t lunghezza) {
  std::string risposte = "[";
  for (const nlohmann::json& m : server().ricevi(std::string_view(messaggio, lunghezza)))
    risposte += (risposte.size() > 1 ? "," : "") + server().da_inviare(m);
  ultime_risposte = risposte + "]";
  return ultime_risposte.c_str();
}

}  // extern "C"
