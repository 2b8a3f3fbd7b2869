// How `check` tells what it found: every diagnostic in the order of the
// scripts, so that the row that caused a fault is read before the faults it
// caused, then a summary.

#include "app/servizi/testo_verifica.h"

#include <algorithm>
#include <map>

#include "app/servizi/diagnostica.h"
#include "store/stato.h"

namespace compattatore {
namespace {

std::string conteggio(std::size_t quanti, const char* cosa) {
  return std::to_string(quanti) + " " + cosa + (quanti == 1 ? "" : "s");
}

// One diagnostic with its place, for putting them in order.
struct voce_testo {
  int file = 0;  // -1 the scripts together, 0 the line script, 1 the train script, 2 anything else
  int riga = 0;
  int colonna = 0;
  std::string testo;
};

class testo_ordinato {
 public:
  testo_ordinato(const esito_verifica& esito, std::string file_treno)
      : esito_(esito), file_treno_(std::move(file_treno)) {}

  std::string componi() {
    // Scripts the wrong way round are told before anything else.
    if (esito_.scambio)
      voci_.push_back({-1, 0, 0, diagnostica(*esito_.scambio, "error", esito_.vista)});
    for (const segnalazione& a : esito_.errori_codifica)
      aggiungi(a.file, a.riga, a.colonna, diagnostica(a, "error", esito_.vista));
    aggiungi_rifiuti();
    for (const segnalazione& a : esito_.avvisi)
      aggiungi(a.file, a.riga, a.colonna, diagnostica(a, nome_gravita(a.grado), esito_.vista));
    std::stable_sort(voci_.begin(), voci_.end(), [](const voce_testo& a, const voce_testo& b) {
      return std::tie(a.file, a.riga, a.colonna) < std::tie(b.file, b.riga, b.colonna);
    });
    std::string t;
    for (const voce_testo& v : voci_) t += v.testo + "\n";
    for (const std::string& nota : esito_.non_letti) t += nota + "\n";
    if (esito_.fatale) t += file_treno_ + ": error: " + testo_errore_fatale(*esito_.fatale) + "\n";
    return t;
  }

 private:
  int ordine_file(const std::string& file) const {
    if (!file.empty() && file == esito_.file_linea) return 0;
    if (file.empty() || file == esito_.file_treno || file == file_treno_) return 1;
    return 2;
  }

  void aggiungi(const std::string& file, int riga, int colonna, std::string testo) {
    voci_.push_back({ordine_file(file), riga, colonna, std::move(testo)});
  }

  // Each refused row, with a note where a row that ended too soon is its
  // cause; rows beyond the route are told once a script, at the first, with
  // how many there are and the track length that made the route short.
  void aggiungi_rifiuti() {
    const auto oltre = esito_.oltre_il_percorso();
    for (const stato_registrato& s : esito_.rifiuti) {
      const auto fuori = oltre.find(s.luogo.file);
      const bool in_serie =
          s.codice == stato_fuori_percorso && fuori != oltre.end() && fuori->second.size() > 1;
      if (in_serie && fuori->second.front() != &s) continue;
      std::string testo = diagnostica(s, file_treno_, esito_.vista);
      if (in_serie) testo += "\n" + nota_oltre(fuori->second);
      testo += nota_riga_corta(s.luogo);
      aggiungi(s.luogo.file, s.luogo.riga, s.luogo.colonna, std::move(testo));
    }
  }

  std::string nota_oltre(const std::vector<const stato_registrato*>& serie) const {
    const std::string righe = "lines " + std::to_string(serie.front()->luogo.riga) + " to " +
                              std::to_string(serie.back()->luogo.riga);
    if (!esito_.lunghezza_percorso)
      return serie.front()->luogo.file + ": note: " + std::to_string(serie.size()) +
             " rows lie beyond the route (" + righe + "); only the first is shown";
    const lunghezza_percorso_letta& l = *esito_.lunghezza_percorso;
    return l.file + ":" + std::to_string(l.riga) + ":" +
           std::to_string(esito_.vista.colonna(l.file, l.riga, l.colonna)) +
           ": note: " + std::to_string(serie.size()) + " rows of " + serie.front()->luogo.file +
           " lie beyond the route of " + std::to_string(l.metri) + " m set here (" + righe +
           "); only the first is shown";
  }

  std::string nota_riga_corta(const luogo_stato& luogo) const {
    const riga_corta* c = esito_.riga_corta_di(luogo);
    if (!c) return "";
    return "\n" + c->file + ":" + std::to_string(c->riga) + ":1: note: the row at line " +
           std::to_string(c->riga) +
           " ends before its last column, so the reader took this line's fields for its "
           "remaining columns";
  }

  const esito_verifica& esito_;
  std::string file_treno_;
  std::vector<voce_testo> voci_;
};

}  // namespace

std::string testo_diagnostiche(const esito_verifica& esito, const std::string& file_treno) {
  return testo_ordinato(esito, file_treno).componi();
}

std::string testo_verifica(const esito_verifica& esito, const std::string& file_treno) {
  std::string t = testo_diagnostiche(esito, file_treno);
  if (esito.pulito(true)) return t;

  std::map<int, std::size_t> per_stato;
  for (const stato_registrato& stato : esito.rifiuti) ++per_stato[stato.codice];
  t += "check: " + conteggio(static_cast<std::size_t>(esito.numero_errori()), "error");
  if (esito.numero_avvisi() != 0) t += ", " + conteggio(esito.numero_avvisi(), "warning");
  t += "\n";
  if (!esito.errori_codifica.empty())
    t += "  encoding: " + std::to_string(esito.errori_codifica.size()) +
         " (a script saved as UTF-16, or a character that Windows-1252 cannot hold)\n";
  if (const std::size_t sviste = esito.numero_di(gravita::errore))
    t += "  not as written: " + std::to_string(sviste) +
         " (rows passed over, or values the data files keep otherwise)\n";
  for (const auto& [codice, quanti] : per_stato)
    t += "  status " + std::to_string(codice) + ": " + std::to_string(quanti) + " (" +
         significato_stato(codice) + ")\n";
  if (esito.stato_compattatore)
    t += "  " + stato_del_compattatore(*esito.stato_compattatore) + "\n";
  return t;
}

}  // namespace compattatore
