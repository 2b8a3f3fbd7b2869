// The line script beside a train script, read from the disk when the
// editor does not hold it: only a regular file, never more than the server
// checks, and whatever stands there instead is named as what it is. A line
// script the train script cannot be read over (unreadable, refused so that
// the reading stops in it) still lets the train script's own errors show.

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <string>
#include <vector>

#include "files/file_sicuro.h"
#include "tests/cartella_temporanea.h"
#include "tests/sessione_lsp.h"

namespace compattatore::lsp {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A station off the 50 m grid (status 8), a fault of the train script alone.
const std::string treno =
    "[generale]\r\nstazione, 1825, 12, 300, 0,0,0, 1,1,0,4,1,1, 60, 7,5,0, BORGO\r\n"
    "velocita, 0, 100\r\naderenza, 0, 100\r\n";
const std::string linea_buona = "[generale]\r\nlunghezza percorso, 500000\r\n[fine]\r\n";
const std::string fuori_percorso = "positions are not checked against a route";

struct caso {
  std::string cosa;
  std::string prima;  // what the note about the line script begins with
  std::string poi;    // and what follows
};

// The train script's diagnostics with what `prepara` put beside it as L_linea.txt.
json diagnostiche_con(const std::function<void(const fs::path&)>& prepara,
                      limiti_server limiti = {}) {
  cartella_temporanea cartella;
  prepara(cartella.percorso() / "L_linea.txt");
  sessione_lsp s(limiti);
  const std::string uri = uri_di((cartella.percorso() / "L_7-.txt").string());
  s.apri(uri, treno);
  return s.diagnostiche(uri);
}

void scrivi(const fs::path& file, const std::string& testo) {
  sostituisci_file(file, testo);
}

TEST(LineaAccantoLsp, WhatStandsBesideInsteadOfALineScriptIsNamed) {
  limiti_server limiti;
  limiti.documento = 1000;
  const std::string prima = "the line script L_linea.txt beside this file cannot be read: ";
  struct con_file {
    caso c;
    std::function<void(const fs::path&)> prepara;
  };
  std::vector<con_file> casi = {
      {{"nothing there", "no line script L_linea.txt beside this file: ", fuori_percorso},
       [](const fs::path&) {}},
      {{"a folder", prima, "it is a folder; " + fuori_percorso},
       [](const fs::path& f) { fs::create_directory(f); }},
      {{"a file over the limit", prima, "it is larger than the 1000 bytes read; " + fuori_percorso},
       [](const fs::path& f) { scrivi(f, linea_buona + std::string(1000, '\n')); }},
  };
#ifndef _WIN32
  const std::string speciale = "it is not a regular file (a FIFO, a device or a socket); ";
  casi.push_back({{"a FIFO nobody writes", prima, speciale + fuori_percorso},
                  [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }});
  casi.push_back({{"a link to a device that never ends", prima, speciale + fuori_percorso},
                  [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }});
  if (fs::exists("/proc/self/pagemap"))
    casi.push_back({{"a link to a file that says 0 bytes and never ends", prima,
                     "it is larger than the 1000 bytes read; " + fuori_percorso},
                    [](const fs::path& f) { fs::create_symlink("/proc/self/pagemap", f); }});
  if (::geteuid() != 0)
    casi.push_back({{"a file the user may not read", prima,
                     "it cannot be opened (Permission denied); " + fuori_percorso},
                    [](const fs::path& f) {
                      scrivi(f, linea_buona);
                      fs::permissions(f, fs::perms::none);
                    }});
#endif
  for (const con_file& k : casi) {
    SCOPED_TRACE(k.c.cosa);
    const json d = diagnostiche_con(k.prepara, limiti);
    ASSERT_EQ(d.size(), 2u) << d;
    EXPECT_EQ(d[0]["message"], k.c.prima + k.c.poi);
    EXPECT_EQ(d[0]["severity"], 3);
    // The train script's own fault is told all the same.
    EXPECT_EQ(d[1]["code"], 8) << d[1];
  }
}

TEST(LineaAccantoLsp, ARefusedLineScriptThatStopsTheReadingLetsTheTrainScriptsErrorsShow) {
  struct {
    const char* cosa;
    std::string linea;
    std::string nota;  // what the note says after the line script's name
  } casi[] = {
      {"no general section", "lunghezza percorso, 500000\r\n",
       "the line script L_linea.txt beside this file is refused: "},
      {"more refused rows than the editor is told",
       [] {
         std::string t = linea_buona.substr(0, linea_buona.size() - 8) + "[curve]\r\n";
         for (int n = 0; n < 150; ++n)
           t += "curvad7, " + std::to_string(1000 + n * 100) + ", 650\r\n";
         return t;
       }(),
       "the line script L_linea.txt beside this file is refused at line "},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.cosa);
    const json d = diagnostiche_con([&](const fs::path& f) { scrivi(f, c.linea); });
    ASSERT_EQ(d.size(), 2u) << d;
    const std::string nota = d[0]["message"];
    EXPECT_TRUE(nota.starts_with(c.nota)) << nota;
    EXPECT_TRUE(nota.ends_with("; " + fuori_percorso)) << nota;
    EXPECT_EQ(d[1]["code"], 8) << d[1];
  }
}

TEST(LineaAccantoLsp, AGoodLineScriptBesideIsStillTheRoute) {
  const json d = diagnostiche_con([](const fs::path& f) { scrivi(f, linea_buona); });
  ASSERT_EQ(d.size(), 1u) << d;
  EXPECT_EQ(d[0]["code"], 8);
}

}  // namespace
}  // namespace compattatore::lsp
