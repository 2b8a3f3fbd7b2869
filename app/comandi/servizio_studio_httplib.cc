// The studio's server on cpp-httplib: the page's files at "/", the folder's
// scripts under "/api/".

#include <httplib.h>

#include <chrono>
#include <ostream>
#include <thread>

#include "app/comandi/cartella_studio.h"
#include "app/comandi/pagina_studio.h"
#include "app/comandi/regole_studio.h"
#include "app/comandi/servizio_studio.h"
#include "app/servizi/uscita.h"
#include "files/apri_browser.h"
#include "files/attesa_fine.h"
#include "files/cartella_programma.h"
#include "files/file_sicuro.h"
#include "files/lettura_limitata.h"

namespace compattatore {
namespace {

// The header every request of the page to /api/ carries. A page of another
// site cannot add it without asking the server first (a preflight), and
// this server grants no such request: it sends no CORS header at all.
constexpr const char* intestazione_pagina = "X-Compattatore-Studio";

// The most bytes of one of the page's own files.
constexpr std::size_t limite_file_pagina = std::size_t{64} << 20;

// Every refusal and every failed answer goes out through here, so the page always gets a one-line
// plain-text reason, ending in a newline, together with the status.
void rispondi_testo(httplib::Response& res, int stato, const std::string& motivo) {
  res.status = stato;
  res.set_content(motivo + "\n", "text/plain; charset=utf-8");
}

// A result whose stato is not 200 is sent as plain text, whatever `tipo` asks for. A success
// carries its body as `tipo` and, when the folder gave one, its version in X-Versione, the same
// header salva reads on a save.
void rispondi(httplib::Response& res, const risposta_studio& r, const char* tipo) {
  if (r.stato != 200) return rispondi_testo(res, r.stato, r.corpo);
  res.status = 200;
  if (!r.versione.empty()) res.set_header("X-Versione", r.versione);
  res.set_content(r.corpo, tipo);
}

// The capture is group 1 of the /api/copione/(linea|treno) routes, which are the only callers. The
// result of tipo_copione_di is dereferenced without a check, so any route that uses this must
// capture only those two words.
tipo_copione tipo_di(const httplib::Request& req) { return *tipo_copione_di(req.matches[1].str()); }

}  // namespace

// Holds the server and what its handlers use: the scripts' folder, the page's folder, and the
// port, which stays -1 until the constructor binds. filtra compares each request's Host with that
// port.
struct server_studio::stato {
  httplib::Server server;
  cartella_studio cartella;
  std::filesystem::path pagina;
  int porta = -1;

  stato(const std::filesystem::path& c, const std::filesystem::path& p) : cartella(c), pagina(p) {}

  // The Host of every request, and the page's header on the API: else 403.
  httplib::Server::HandlerResponse filtra(const httplib::Request& req, httplib::Response& res) {
    // Checked first on every path, the page's own files included, so a request naming any other
    // host gets 403 before a route runs.
    if (!host_ammesso(req.get_header_value("Host"), porta)) {
      rispondi_testo(res, 403, "this server answers only to 127.0.0.1 and localhost");
      return httplib::Server::HandlerResponse::Handled;
    }
    // Only /api/ needs the page's header. Plain page files are served to any request whose Host
    // passes.
    if (req.path.starts_with("/api/") && req.get_header_value(intestazione_pagina) != "1") {
      rispondi_testo(res, 403, std::string("a request to the API carries ") +
                                   intestazione_pagina + ": 1");
      return httplib::Server::HandlerResponse::Handled;
    }
    // Unhandled lets httplib go on to the routes registered in instrada.
    return httplib::Server::HandlerResponse::Unhandled;
  }

  void salva(const httplib::Request& req, httplib::Response& res) {
    richiesta_scrittura r;
    if (req.has_header("X-Versione")) r.versione = req.get_header_value("X-Versione");
    // X-Nuovo counts only as the exact text 1. The script's name and body go to cartella.scrivi as
    // sent, and its result decides the status.
    r.nuovo = req.get_header_value("X-Nuovo") == "1";
    rispondi(res, cartella.scrivi(tipo_di(req), req.get_header_value("X-Nome"), r, req.body),
             "text/plain; charset=utf-8");
  }

  void file_della_pagina(const httplib::Request& req, httplib::Response& res) const {
    // The free function of the same name maps the URL path to one of the page's files or to
    // nothing. The member shadows it, hence the qualified call.
    const std::optional<std::string> file = compattatore::file_della_pagina(req.path);
    if (!file) return rispondi_testo(res, 404, "no such file");
    // Read with a cap of 64 MiB; a file that cannot be read within it is answered 404, like an
    // unknown path.
    lettura_limitata l = leggi_limitato(pagina / *file, limite_file_pagina);
    if (!l.letto()) return rispondi_testo(res, 404, "no such file");
    // no-cache makes the browser revalidate on each load, so changes to the page's folder on disk
    // are picked up.
    res.set_header("Cache-Control", "no-cache");
    res.set_content(std::move(l.contenuto), tipo_contenuto(*file));
  }

  void instrada() {
    // Bodies over limite_copione are refused by the library with 413 before salva runs; the error
    // handler below words that refusal.
    server.set_payload_max_length(limite_copione);
    server.set_pre_routing_handler(
        [this](const httplib::Request& req, httplib::Response& res) { return filtra(req, res); });
    server.Get("/api/cartella", [this](const httplib::Request&, httplib::Response& res) {
      rispondi(res, cartella.descrivi(), "application/json");
    });
    server.Get("/api/copione/(linea|treno)",
               [this](const httplib::Request& req, httplib::Response& res) {
                 rispondi(res, cartella.leggi(tipo_di(req)), "application/octet-stream");
               });
    server.Put("/api/copione/(linea|treno)",
               [this](const httplib::Request& req, httplib::Response& res) { salva(req, res); });
    // Routes are tried in the order registered. This catch-all for unknown /api/ GETs sits after
    // the script route and before the .* route, so a mistyped API path is not looked up as a page
    // file.
    server.Get("/api/.*", [](const httplib::Request&, httplib::Response& res) {
      rispondi_testo(res, 404, "no such request");
    });
    server.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
      file_della_pagina(req, res);
    });
    // A status the library sets by itself (a body over the limit, a method
    // not served) still comes with a line the page can show.
    server.set_error_handler([](const httplib::Request&, httplib::Response& res) {
      // A body already set means a handler wrote its own reason; only statuses the library made
      // are filled in.
      if (!res.body.empty()) return;
      rispondi_testo(res, res.status,
                     res.status == 413 ? "the script is larger than the " +
                                             std::to_string(limite_copione) +
                                             " bytes a script may hold"
                                       : "the request was refused (HTTP " +
                                             std::to_string(res.status) + ")");
    });
  }
};

server_studio::server_studio(const std::filesystem::path& cartella,
                             const std::filesystem::path& pagina)
    : stato_(std::make_unique<stato>(cartella, pagina)) {
  // Routes are installed before binding. bind_to_any_port lets the system pick the port and
  // returns a negative number on failure, which becomes an errore_file thrown from the
  // constructor.
  stato_->instrada();
  stato_->porta = stato_->server.bind_to_any_port("127.0.0.1");
  if (stato_->porta < 0)
    throw errore_file("127.0.0.1", "listen on", "no port on this address could be had");
}

server_studio::~server_studio() = default;

int server_studio::porta() const { return stato_->porta; }

// Blocks the calling thread until ferma is called; servi_studio runs it on a thread of its own.
void server_studio::servi() { stato_->server.listen_after_bind(); }

void server_studio::ferma() { stato_->server.stop(); }

int servi_studio(const opzioni_studio& o, std::ostream& uscita, std::ostream& errori) {
  std::error_code ec;
  // The folder is resolved to an absolute path before the server gets it. A path that does not
  // exist, or is not a directory, throws errore_file instead of returning a status.
  const std::filesystem::path cartella = std::filesystem::canonical(o.cartella, ec);
  if (ec || !std::filesystem::is_directory(cartella))
    throw errore_file(o.cartella, "serve", ec ? ec.message() : "it is not a folder");
  const std::vector<std::filesystem::path> candidati =
      candidati_pagina(o.pagina, std::getenv(variabile_pagina_studio), cartella_programma(""));
  const std::optional<std::filesystem::path> pagina = trova_pagina(candidati);
  if (!pagina) {
    errori << "compattatore-cli: the studio's page (its index.html) is in none of:";
    for (const std::filesystem::path& c : candidati) errori << ' ' << c.string();
    errori << "\ncompattatore-cli: give --page FOLDER, or set " << variabile_pagina_studio
           << " to the folder of index.html\n";
    return uscita_errore;
  }
  // Before the server's threads start, so that they leave Ctrl-C to it.
  attesa_fine fine;
  server_studio server(cartella, *pagina);
  // The server runs on its own thread, so this one can print the address and then wait for the end
  // request.
  std::thread servizio([&server] { server.servi(); });
  const std::string indirizzo = "http://127.0.0.1:" + std::to_string(server.porta()) + "/";
  // endl flushes, so the address reaches a reader of a pipe before the long wait.
  uscita << "studio: " << indirizzo << std::endl;
  if (!o.senza_browser)
    if (const std::optional<std::string> motivo = apri_nel_browser(indirizzo))
      errori << "compattatore-cli: note: the browser was not opened (" << *motivo
             << "); open " << indirizzo << " in one\n";
  // Polls every 250 ms until attesa_fine reports a termination request. ferma then unblocks servi,
  // and join must come before `servizio` is destroyed, or the program terminates.
  while (!fine.attendi(std::chrono::milliseconds(250))) {
  }
  server.ferma();
  servizio.join();
  return uscita_riuscita;
}

}  // namespace compattatore
