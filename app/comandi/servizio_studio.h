#pragma once
// `studio`: the page that edits a scenario in the browser, served from this
// machine alone (127.0.0.1) together with the scripts of one folder, which
// it reads and saves for the page. Built where an HTTP library is at hand
// (cpp-httplib on Linux); elsewhere the command says that the page opens
// from its index.html directly.

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>

namespace compattatore {

struct opzioni_studio {
  std::string cartella = ".";
  std::string pagina;  // the page's folder; empty to look in the usual places
  bool senza_browser = false;
};

// Serves until the process is asked to end (Ctrl-C, a termination request);
// prints the address first. The exit status: 0 when it ended so, 2 when the
// page or the folder is not found or no port can be had.
int servi_studio(const opzioni_studio& o, std::ostream& uscita, std::ostream& errori);

// The server itself, on a port of the system's choosing on 127.0.0.1: made,
// it listens already; servi() answers until ferma() is called from another
// thread.
class server_studio {
 public:
  server_studio(const std::filesystem::path& cartella, const std::filesystem::path& pagina);
  ~server_studio();
  server_studio(const server_studio&) = delete;
  server_studio& operator=(const server_studio&) = delete;

  int porta() const;
  void servi();
  void ferma();

  struct stato;

 private:
  std::unique_ptr<stato> stato_;
};

}  // namespace compattatore
