// The library's entry for a page in a browser, built into WebAssembly
// (cmake/wasm.cmake). A thin shell of plain C functions: the page hands over
// bytes it placed in the module's memory and reads bytes back from there,
// so that a script in Windows-1252 and the data files pass untouched, with
// no binding layer re-encoding them as JavaScript strings. All the work is
// the library's; what a call gives back is kept until the next call of the
// same kind. The page runs the module in a worker that a fault would end:
// no exception leaves a function here.

#include <emscripten/emscripten.h>

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "app/lsp/server.h"
#include "app/servizi/compilazione.h"
#include "app/servizi/copioni_incorporati.h"
#include "app/servizi/decompilazione_in_memoria.h"
#include "app/servizi/disegno_copioni.h"
#include "app/servizi/uscita.h"
#include "report/modifiche_markup.h"
#include "report/pagina.h"

namespace {

using namespace compattatore;

// The files of the last compile, built-in scripts or decompile (whichever
// came last), what it told and the names it took.
esito_compilazione ultimo_esito;
std::string ultime_risposte;
std::string ultimo_disegno, disegno_prima;
std::string ultime_modifiche;
// The line script the page draws is read again only when it changed: at one
// keystroke after another in the train script, its reading, track plan and
// curves stay.
memoria_disegno memoria_del_disegno;
file_dati_ricevuti file_da_decompilare;

copione copione_di(const char* byte, std::size_t lunghezza, const char* nome) {
  return {nome, std::string(byte, lunghezza)};
}

// A fault of the program, told as the executables' last resort tells it.
std::string guasto(const std::exception* e) {
  return std::string("compattatore: ") + (e ? e->what() : "an exception of no known kind") + "\n";
}

// The page has no disk: a train script's line script is the one it opened.
lettura_limitata nessun_file_salvato(const std::filesystem::path&, std::size_t) {
  return {};
}

lsp::server_lsp& server() {
  static lsp::server_lsp s({}, nessun_file_salvato);
  return s;
}

// A drawing that failed, told in its place.
std::string paragrafo_guasto(std::string_view perche) {
  std::string t = "<p class=\"fault\">The drawing failed, a fault of the program: ";
  for (char c : perche)
    t += c == '<' ? std::string("&lt;") : c == '&' ? "&amp;" : std::string(1, c);
  return t + "</p>\n";
}

const file_compilato* file_numero(int i) {
  if (i < 0 || static_cast<std::size_t>(i) >= ultimo_esito.file.size()) return nullptr;
  return &ultimo_esito.file[static_cast<std::size_t>(i)];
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
    ultimo_esito = compila_in_memoria(r);
  } catch (const std::exception& e) {
    ultimo_esito = {uscita_errore, {}, guasto(&e), ""};
  } catch (...) {
    ultimo_esito = {uscita_errore, {}, guasto(nullptr), ""};
  }
  return ultimo_esito.uscita;
}

// The scripts the program carries, as `scripts` writes them: 0 the built-in
// scenario's, 1 the small example's (`scripts --example small`). They become
// the files (0 the line script, 1 the train script); their count, 0 for
// another number.
EMSCRIPTEN_KEEPALIVE int motore_copioni_incorporati(int quale) {
  ultimo_esito = {};
  if (quale != static_cast<int>(copioni_di::scenario) &&
      quale != static_cast<int>(copioni_di::esempio_piccolo))
    return 0;
  try {
    const copioni_scritti c = copioni_incorporati(static_cast<copioni_di>(quale));
    ultimo_esito.file = {c.linea, c.treno};
  } catch (const std::exception& e) {
    ultimo_esito.diagnostiche = guasto(&e);
  }
  return static_cast<int>(ultimo_esito.file.size());
}

// The files of the last compile, built-in scripts or decompile; an index out
// of range gives a null name and no bytes.
EMSCRIPTEN_KEEPALIVE int motore_numero_file() {
  return static_cast<int>(ultimo_esito.file.size());
}
EMSCRIPTEN_KEEPALIVE const char* motore_nome_file(int i) {
  const file_compilato* f = file_numero(i);
  return f ? f->nome.c_str() : nullptr;
}
EMSCRIPTEN_KEEPALIVE const char* motore_byte_file(int i) {
  const file_compilato* f = file_numero(i);
  return f ? f->byte.data() : nullptr;
}
EMSCRIPTEN_KEEPALIVE std::size_t motore_lunghezza_file(int i) {
  const file_compilato* f = file_numero(i);
  return f ? f->byte.size() : 0;
}
// What the last compile, decompile or refused data file told; UTF-8, ended
// by a NUL.
EMSCRIPTEN_KEEPALIVE const char* motore_diagnostiche() {
  return ultimo_esito.diagnostiche.c_str();
}

// The names taken from the script names, as `compile` tells them; UTF-8,
// ended by a NUL.
EMSCRIPTEN_KEEPALIVE const char* motore_nota_nomi() {
  return ultimo_esito.nota_nomi.c_str();
}

// A decompile: the data files given one by one, then the round trip.
EMSCRIPTEN_KEEPALIVE void motore_decompila_inizia() {
  file_da_decompilare = {};
}

// One data file by its file name ("Linea_7.sim"): 0 when taken; 2 when the
// name is no data file's or names another scenario than the files given,
// told by motore_diagnostiche().
EMSCRIPTEN_KEEPALIVE int motore_decompila_aggiungi(const char* nome, const char* byte,
                                                   std::size_t lunghezza) {
  // The files of the last call stay; what is told is this file's.
  ultimo_esito.diagnostiche.clear();
  try {
    if (const auto errore = file_da_decompilare.aggiungi(nome, std::string(byte, lunghezza))) {
      ultimo_esito.diagnostiche = *errore;
      return 2;
    }
    return 0;
  } catch (const std::exception& e) {
    ultimo_esito.diagnostiche = guasto(&e);
  } catch (...) {
    ultimo_esito.diagnostiche = guasto(nullptr);
  }
  return 2;
}

// 0 when the scripts read back compile to the same bytes, 1 when they do
// not or a file every scenario has is missing, 2 when a file does not
// decode. What `decompile` tells is in motore_diagnostiche(); on 0 and 1 the
// scripts are the files (0 the line script, 1 the train script).
EMSCRIPTEN_KEEPALIVE int motore_decompila() {
  ultimo_esito = {};
  try {
    decompilazione_data d = file_da_decompilare.decompila();
    ultimo_esito.diagnostiche = std::move(d.testo);
    ultimo_esito.file = std::move(d.copioni);
    return static_cast<int>(d.esito);
  } catch (const std::exception& e) {
    ultimo_esito.diagnostiche = guasto(&e);
  } catch (...) {
    ultimo_esito.diagnostiche = guasto(nullptr);
  }
  return static_cast<int>(esito_andata_ritorno::illeggibile);
}

// The style of the drawing, for the page to take once; UTF-8, ended by a NUL.
EMSCRIPTEN_KEEPALIVE const char* motore_stile_disegno() {
  static const std::string stile = stile_rapporto();
  return stile.c_str();
}

// The drawing `report` makes of two scripts, named as their files: what its
// page holds in <body>, with the diagnostics, each element drawn from a row
// carrying data-copione and data-riga. UTF-8, ended by a NUL.
EMSCRIPTEN_KEEPALIVE const char* motore_disegno(const char* linea, std::size_t lunghezza_linea,
                                                const char* nome_linea, const char* treno,
                                                std::size_t lunghezza_treno,
                                                const char* nome_treno) {
  disegno_prima = std::move(ultimo_disegno);
  try {
    ultimo_disegno = disegno_copioni(copione_di(linea, lunghezza_linea, nome_linea),
                                     copione_di(treno, lunghezza_treno, nome_treno),
                                     memoria_del_disegno);
  } catch (const std::exception& e) {
    ultimo_disegno = paragrafo_guasto(e.what());
  } catch (...) {
    ultimo_disegno = paragrafo_guasto("an exception of no known kind");
  }
  return ultimo_disegno.c_str();
}

// The last drawing again, for a page that could not make the changes.
EMSCRIPTEN_KEEPALIVE const char* motore_ultimo_disegno() {
  return ultimo_disegno.c_str();
}

// What changed from the drawing before the last to the last, as changes to
// the elements a page shows (report/modifiche_markup.h), in JSON; "null"
// when they cannot be told, and the page takes the whole.
EMSCRIPTEN_KEEPALIVE const char* motore_modifiche_disegno() {
  try {
    const auto m = modifiche_markup(disegno_prima, ultimo_disegno);
    ultime_modifiche = m ? modifiche_in_json(*m) : "null";
  } catch (...) {
    ultime_modifiche = "null";
  }
  return ultime_modifiche.c_str();
}

// One JSON-RPC message from the editor, unframed; the messages to send back
// as a JSON array, ended by a NUL. The server answers a request that faulted
// with an error and goes on.
EMSCRIPTEN_KEEPALIVE const char* motore_lsp_ricevi(const char* messaggio, std::size_t lunghezza) {
  try {
    std::string risposte = "[";
    for (const nlohmann::json& m : server().ricevi(std::string_view(messaggio, lunghezza)))
      risposte += (risposte.size() > 1 ? "," : "") + server().da_inviare(m);
    ultime_risposte = risposte + "]";
  } catch (...) {
    // Past the server's own guard (the message could not even be looked
    // at): the editor is told in a log message, as a notification's fault.
    ultime_risposte =
        "[{\"jsonrpc\":\"2.0\",\"method\":\"window/logMessage\",\"params\":{\"type\":1,"
        "\"message\":\"compattatore: a message could not be served\"}}]";
  }
  return ultime_risposte.c_str();
}

}  // extern "C"
