#include "tests/banco/scenario_ripetuto.h"

#include <cstdlib>
#include <string_view>
#include <vector>

#include "scripts/copioni.h"
#include "tests/righe_scritte.h"

namespace compattatore::banco {
namespace {

std::vector<std::string> campi_di(const std::string& riga) {
  std::vector<std::string> campi;
  std::size_t inizio = 0;
  for (;;) {
    const std::size_t virgola = riga.find(',', inizio);
    campi.push_back(riga.substr(inizio, virgola - inizio));
    if (virgola == std::string::npos) return campi;
    inizio = virgola + 1;
  }
}

// The row with its first `quanti` fields after the keyword moved on by `scarto` metres.
std::string spostata(const std::string& riga, int quanti, std::int32_t scarto) {
  std::vector<std::string> campi = campi_di(riga);
  std::string uscita = campi[0];
  for (std::size_t i = 1; i < campi.size(); ++i) {
    uscita += ",";
    if (static_cast<int>(i) <= quanti)
      uscita += "  " + std::to_string(std::atol(campi[i].c_str()) + scarto);
    else
      uscita += campi[i];
  }
  return uscita;
}

bool inizia(const std::string& riga, std::string_view parola) {
  return riga.compare(0, parola.size(), parola) == 0;
}

// How many leading position fields a feature row has; -1 for a row that is
// not a feature row (headers, general rows).
int posizioni(const std::string& riga) {
  if (inizia(riga, "montagna")) return 2;
  for (std::string_view parola : {"curva", "pendenza", "indicatori_vmax", "cartello", "aderenza",
                                  "velocita", "segnale", "rallentamento", "abbattimento"})
    if (inizia(riga, parola)) return 1;
  return -1;
}

// The general section as it is, the feature rows of the body `copie` times.
std::string ripeti(const std::vector<std::string>& righe, int copie, std::int32_t lunghezza,
                   int& contate) {
  std::string testo;
  auto aggiungi = [&](const std::string& riga) { testo += riga + "\r\n"; };
  std::size_t i = 1;
  aggiungi(righe[0]);  // "[generale]"
  for (; i < righe.size() && righe[i].front() != '['; ++i) {
    if (inizia(righe[i], "lunghezza percorso"))
      aggiungi("lunghezza percorso,    " + std::to_string(lunghezza));
    else
      aggiungi(righe[i]);
  }
  // Section by section, so that every copy's rows follow the previous copy's
  // in order of position, as the reader wants them.
  while (i < righe.size() && righe[i] != "[fine]") {
    aggiungi(righe[i++]);  // the section header
    const std::size_t inizio = i;
    while (i < righe.size() && righe[i].front() != '[') ++i;
    for (int c = 0; c < copie; ++c) {
      for (std::size_t r = inizio; r < i; ++r) {
        const std::string& riga = righe[r];
        const int quante = posizioni(riga);
        if (inizia(riga, "stazione")) {
          if (c > 0) continue;
          aggiungi(riga);
        } else if (quante < 0) {
          if (c > 0) continue;
          aggiungi(riga);
        } else {
          aggiungi(spostata(riga, quante, c * passo_copie));
        }
        ++contate;
      }
    }
  }
  aggiungi("[fine]");
  return testo;
}

}  // namespace

copioni_ripetuti scenario_ripetuto(int copie, std::int32_t lunghezza) {
  copioni_ripetuti esito;
  esito.linea = ripeti(righe_scritte(righe_linea()), copie, lunghezza, esito.righe);
  esito.treno = ripeti(righe_scritte(righe_treno()), copie, lunghezza, esito.righe);
  return esito;
}

copioni_ripetuti scenario_massimo() {
  return scenario_ripetuto(10, 1000000);
}

}  // namespace compattatore::banco
