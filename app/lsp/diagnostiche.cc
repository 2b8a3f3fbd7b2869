/*
 * Turns a check's outcome into the editor's Diagnostic array for one script. `diagnostiche`
 * returns an empty array for a name the check does not hold, and otherwise runs a
 * `diagnostiche_copione` once. It gathers encoding errors and refused rows into their own list,
 * sorts and caps it, and picks the first warnings in script order with the rest counted by
 * severity. It adds notes for unread text, a fatal error on the train script and a missing line
 * script, then sorts everything by start. Each cap ends with a note at the first row left out.
 * Reader places become editor ranges through `intervallo_di`, and related notes point into the
 * other script only when that script has a URI.
 */
#include "app/lsp/diagnostiche.h"

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

#include "app/lsp/documenti.h"
#include "app/lsp/limiti_risposte.h"
#include "app/servizi/diagnostica.h"
#include "reader/lessico.h"
#include "reader/lingua.h"
#include "reader/parole_chiave.h"
#include "store/stato.h"
#include "store/windows1252.h"

namespace compattatore::lsp {
namespace {

using nlohmann::json;

// The protocol's severities.
enum gravita_lsp { errore = 1, avvertimento = 2, informazione = 3 };

// A severity outside the three cases falls back to information.
gravita_lsp in_lsp(gravita g) {
  switch (g) {
    case gravita::errore:
      return errore;
    case gravita::avviso:
      return avvertimento;
    case gravita::nota:
      return informazione;
  }
  return informazione;
}

// Every diagnostic carries a range, which `in_ordine` relies on; the message is passed through
// `accorciato` first.
json diagnostica_lsp(const intervallo& dove, gravita_lsp g, const std::string& messaggio) {
  return {{"range", json_intervallo(dove)},
          {"severity", g},
          {"source", "compattatore"},
          {"message", accorciato(messaggio)}};
}

std::pair<int, int> inizio_di(const json& d) {
  const json& x = d["range"]["start"];
  return {x["line"].get<int>(), x["character"].get<int>()};
}

// In the order of the script, as check tells them: a cause before what it caused.
void in_ordine(json& elenco) {
  // Stable, so diagnostics starting at the same place keep the order they were added in.
  std::stable_sort(elenco.begin(), elenco.end(),
                   [](const json& a, const json& b) { return inizio_di(a) < inizio_di(b); });
}

// The first `massimo` warnings (or errors) of a script in its order; how
// many more there are in `oltre`.
std::vector<const segnalazione*> primi_di(const std::vector<segnalazione>& tutte,
                                          const std::string& file, std::size_t massimo,
                                          std::size_t& oltre) {
  // The result points into `tutte`, which must outlive it.
  std::vector<const segnalazione*> scelte;
  for (const segnalazione& a : tutte)
    if (a.file == file) scelte.push_back(&a);
  // For example, 250 of the file's warnings with `massimo` 100 gives `oltre` 150.
  oltre = scelte.size() > massimo ? scelte.size() - massimo : 0;
  // Only the ones told are put in order: the rest are counted.
  const auto prima = [](const segnalazione* a, const segnalazione* b) {
    return std::tie(a->riga, a->colonna) < std::tie(b->riga, b->colonna);
  };
  if (oltre > 0) {
    // After `nth_element` the first `massimo` positions hold the earliest rows and position
    // `massimo` holds the next one. The resize keeps exactly those, and since that next one is not
    // before any of the others, the stable sort leaves it last.
    std::nth_element(scelte.begin(), scelte.begin() + static_cast<std::ptrdiff_t>(massimo),
                     scelte.end(), prima);
    scelte.resize(massimo + 1);
  }
  std::stable_sort(scelte.begin(), scelte.end(), prima);
  return scelte;  // with the first one not told last, when there are more
}

// "800 more warnings", "2 more errors, 798 more warnings": the slips of a
// script left out, by severity, since a warning cap may hide errors too.
std::string per_gravita(const std::vector<segnalazione>& tutte, const std::string& file,
                        const std::vector<const segnalazione*>& mostrate) {
  // Counts each severity over all of the file's slips and takes away the shown ones. For example,
  // 900 slips of which 2 are errors, with 100 warnings shown, gives "2 more errors, 798 more
  // warnings". An "s" is added to the severity's name whenever the count is not 1.
  std::string detto;
  for (const gravita g : {gravita::errore, gravita::avviso, gravita::nota}) {
    const auto di_g = [g](const segnalazione& a) { return a.grado == g; };
    std::ptrdiff_t n = 0;
    for (const segnalazione& a : tutte) n += a.file == file && di_g(a);
    // The bool adds 0 or 1; `mostrate` already holds only this file's slips.
    for (const segnalazione* a : mostrate) n -= di_g(*a);
    if (n <= 0) continue;
    detto += (detto.empty() ? "" : ", ") + std::to_string(n) + " more " + nome_gravita(g) +
             (n == 1 ? "" : "s");
  }
  return detto;
}

// Holds references into the check and its script, so it must not outlive `c`. `componi` moves its
// list out, so it is run once.
class diagnostiche_copione {
 public:
  // `copione_di` is dereferenced without a test; `diagnostiche` makes sure the name is known
  // first.
  diagnostiche_copione(const controllo_copioni& c, const std::string& nome)
      : c_(c), e_(*c.copione_di(nome)), righe_(e_.testo), nome_(nome) {}

  json componi() {
    const esito_verifica& v = c_.esito;
    if (c_.linea_sostitutiva && nome_ == c_.treno.nome) senza_linea();
    std::size_t errori_oltre = 0, avvisi_oltre = 0;
    std::string avvisi_taciuti;
    // Encoding errors are capped here and then capped again together with the refusals below.
    // `errori_oltre` gathers both cuts.
    for (const segnalazione* a :
         primi_di(v.errori_codifica, nome_, massimo_errori_mostrati, errori_oltre))
      errori_.push_back(diagnostica_lsp(dove(*a), errore, in_utf8(e_, a->messaggio)));
    aggiungi_rifiuti();
    // Sorted before the cut below, so the errors kept are the first in the script.
    in_ordine(errori_);
    json primo_avviso_taciuto;
    std::vector<const segnalazione*> avvisi =
        primi_di(v.avvisi, nome_, massimo_avvisi_mostrati, avvisi_oltre);
    if (avvisi_oltre > 0) {
      // With warnings left out, the last pointer is the first warning not shown. Its range is kept
      // for the closing note, and it is dropped before the rest are counted.
      primo_avviso_taciuto = json_intervallo(dove(*avvisi.back()));
      avvisi.pop_back();
      avvisi_taciuti = per_gravita(v.avvisi, nome_, avvisi);
    }
    for (const segnalazione* a : avvisi) aggiungi_segnalazione(*a);
    // A note on unread text is this script's when it starts with "name:" or names "name line"
    // inside. It is placed on the whole first line.
    for (const std::string& nota : v.non_letti)
      if (nota.starts_with(nome_ + ":") || nota.find(" " + nome_ + " line ") != std::string::npos)
        aggiungi(diagnostica_lsp(intervallo_di(e_, righe_, 0, 1, 0), informazione, nota));
    // A fatal error is placed on the train script's first line, never on the line script's.
    if (v.fatale && e_.nome == c_.treno.nome)
      aggiungi(diagnostica_lsp(intervallo_di(e_, righe_, 0, 1, 0), errore,
                               testo_errore_fatale(*v.fatale)));
    json primo_errore_taciuto;
    // Only the refusals and encoding errors are cut here; warnings were already capped through
    // `primi_di`.
    if (errori_.size() > massimo_errori_mostrati) {
      errori_oltre += errori_.size() - massimo_errori_mostrati;
      primo_errore_taciuto = errori_[massimo_errori_mostrati]["range"];
      errori_.erase(errori_.begin() + massimo_errori_mostrati, errori_.end());
    }
    for (json& d : errori_) aggiungi(std::move(d));
    // Every entry is sorted together by start. Equal starts keep the order they were added in:
    // missing line note, warnings, unread notes, fatal error, then errors.
    in_ordine(elenco_);
    // What was left out is told last, at the first row left out.
    if (errori_oltre > 0)
      taciuti(std::to_string(errori_oltre) + " more errors", primo_errore_taciuto);
    if (avvisi_oltre > 0) taciuti(avvisi_taciuti, primo_avviso_taciuto);
    return std::move(elenco_);
  }

 private:
  void taciuti(const std::string& quanti, const json& dove) {
    json d = diagnostica_lsp({}, informazione,
                             quanti + " not shown, from here on; check tells them all");
    // The range given replaces the empty one, pointing at the first row left out.
    d["range"] = dove;
    aggiungi(std::move(d));
  }

  intervallo dove(const segnalazione& a) const {
    return intervallo_di(e_, righe_, a.riga, a.colonna, a.lunghezza);
  }

  void aggiungi(json d) { elenco_.push_back(std::move(d)); }

  // One of three messages: the name does not tell a line script, no line script is there, or the
  // line script there had the problem the check gives.
  void senza_linea() {
    const std::optional<std::string> linea = nome_linea_accanto(nome_);
    std::string messaggio;
    if (!linea)
      messaggio = "no line script beside this file (it is not named NAME_NUMBER-.txt): ";
    else if (c_.problema_linea.empty())
      messaggio = "no line script " + *linea + " beside this file: ";
    else
      messaggio = "the line script " + *linea + " beside this file " + c_.problema_linea + "; ";
    aggiungi(diagnostica_lsp(intervallo_di(e_, righe_, 0, 1, 0), informazione,
                             messaggio + "positions are not checked against a route"));
  }

  // A place of either script, for a related note; nothing for the stand-in route.
  void accanto(json& d, const std::string& file, int riga, int colonna, int lunghezza,
               const std::string& messaggio) const {
    const copione_editor* altro = c_.copione_di(file);
    if (!altro || altro->uri.empty()) return;
    d["relatedInformation"].push_back(
        {{"location",
          {{"uri", altro->uri},
           {"range", json_intervallo(intervallo_di(*altro, riga, colonna, lunghezza))}}},
         {"message", messaggio}});
  }

  bool del_copione(const stato_registrato& s) const {
    // A status with no file is taken as the train script's.
    return s.luogo.file == nome_ || (s.luogo.file.empty() && nome_ == c_.treno.nome);
  }

  // Each refused row; rows beyond the route told once, at the first, as
  // check tells them.
  void aggiungi_rifiuti() {
    const auto per_copione = c_.esito.oltre_il_percorso();
    const auto trovati = per_copione.find(nome_);
    const std::vector<const stato_registrato*> oltre =
        trovati == per_copione.end() ? std::vector<const stato_registrato*>{} : trovati->second;
    for (const stato_registrato& s : c_.esito.rifiuti) {
      if (!del_copione(s)) continue;
      const bool in_serie =
          oltre.size() > 1 && std::find(oltre.begin(), oltre.end(), &s) != oltre.end();
      if (in_serie && oltre.front() != &s) continue;
      std::string messaggio = in_utf8(e_, messaggio_stato(s));
      if (in_serie)
        messaggio += "; " + std::to_string(oltre.size()) + " rows lie beyond the route (lines " +
                     std::to_string(oltre.front()->luogo.riga) + " to " +
                     std::to_string(oltre.back()->luogo.riga) + "), only the first is shown";
      // Length 0 makes the range run from the status's column to the end of the field there.
      json d = diagnostica_lsp(intervallo_di(e_, righe_, s.luogo.riga, s.luogo.colonna, 0), errore,
                               messaggio);
      // The status number, so the editor can tell refusals apart.
      d["code"] = s.codice;
      if (in_serie) nota_lunghezza(d);
      nota_riga_corta(d, s.luogo);
      if (s.codice == stato_stazione_vicina) nota_stazione_prima(d, s.luogo.riga);
      errori_.push_back(std::move(d));
    }
  }

  void nota_lunghezza(json& d) const {
    const auto& l = c_.esito.lunghezza_percorso;
    if (!l) return;
    accanto(d, l->file, l->riga, l->colonna, 0,
            "the route of " + std::to_string(l->metri) + " m is set here");
  }

  void nota_riga_corta(json& d, const luogo_stato& luogo) const {
    if (const riga_corta* c = c_.esito.riga_corta_di(luogo))
      accanto(d, c->file, c->riga, 1, 0,
              "the row at line " + std::to_string(c->riga) +
                  " ends before its last column, so the reader took the fields of line " +
                  std::to_string(luogo.riga) + " for its remaining columns");
  }

  // The station row before a refused one: the nearest station row above it
  // that was not refused itself.
  void nota_stazione_prima(json& d, int riga) const {
    // Walks upward from the line above the refused one. `righe_` counts from 0 while the reader
    // counts from 1, hence `n - 1`.
    const tipo_riga* stazione = lingua_treno().tipo("stazione");
    for (int n = riga - 1; n >= 1; --n) {
      std::string_view testo = righe_.riga(n - 1);
      const campo_lessicale campo = leggi_campo(testo, 0, false);
      // A line with no field at all is passed over.
      if (campo.inizio == testo.size()) continue;
      const std::size_t inizio = campo.inizio;
      const std::string parola(campo.in(testo));
      // A comment or a disabled row is no station, whatever it names.
      if (campo_disattivato(parola) || !stazione->corrisponde(parola) || rifiutata(n)) continue;
      // `inizio` is a 0-based offset, so 1 is added to make it a reader column.
      accanto(d, e_.nome, n, static_cast<int>(inizio) + 1, 0,
              "the previous station, whose area must end 350 m before this one's begins");
      return;
    }
  }

  // A linear scan of every refusal for each line checked, so a refused station row is never taken
  // as the previous one.
  bool rifiutata(int riga) const {
    for (const stato_registrato& s : c_.esito.rifiuti)
      if (s.luogo.file == nome_ && s.luogo.riga == riga) return true;
    return false;
  }

  void aggiungi_segnalazione(const segnalazione& a) {
    json d = diagnostica_lsp(dove(a), in_lsp(a.grado), in_utf8(e_, a.messaggio));
    for (const nota& n : a.note) accanto(d, n.file, n.riga, n.colonna, 0, n.messaggio);
    aggiungi(std::move(d));
  }

  const controllo_copioni& c_;
  const copione_editor& e_;
  // Built from `e_.testo` once, so every range of this script reuses the same line count.
  const righe_documento righe_;  // the script's lines, counted once for all its diagnostics
  std::string nome_;
  json elenco_ = json::array();
  json errori_ = json::array();  // the refusals, kept apart to be counted and cut
};

}  // namespace

// Only when columns are counted in characters is the reader's text taken as Windows-1252 and
// converted; otherwise it is returned unchanged.
std::string in_utf8(const copione_editor& e, const std::string& testo) {
  return e.conto == colonne_lettore::caratteri ? da_windows1252(testo) : testo;
}

// Counts the script's lines again on each call; for many places of one script, the other overload
// avoids that.
intervallo intervallo_di(const copione_editor& e, int riga, int colonna, int lunghezza) {
  return intervallo_di(e, righe_documento(e.testo), riga, colonna, lunghezza);
}

intervallo intervallo_di(const copione_editor& e, const righe_documento& righe, int riga,
                         int colonna, int lunghezza) {
  const int n = std::max(riga, 1) - 1;
  const std::string_view testo = righe.riga(n);
  // The script as a whole: from the first line's start to its end, in UTF-16 units.
  if (riga < 1) return {{0, 0}, {0, unita_utf16(testo, testo.size())}};
  // A byte-order mark the reader did not see shifts columns on the first line alone.
  const bool segno = n == 0 && e.senza_segno_ordine;
  const std::size_t inizio = byte_di_colonna(testo, colonna, e.conto, segno);
  const std::size_t fine = lunghezza > 0
                               ? byte_di_colonna(testo, colonna + lunghezza, e.conto, segno)
                               : fine_testo(testo, inizio);
  // The editor's positions count lines from 0 and characters in UTF-16 units, so both ends are
  // converted from byte offsets.
  return {{n, unita_utf16(testo, inizio)}, {n, unita_utf16(testo, fine)}};
}

nlohmann::json json_posizione(const posizione& p) {
  return {{"line", p.riga}, {"character", p.carattere}};
}

nlohmann::json json_intervallo(const intervallo& i) {
  return {{"start", json_posizione(i.inizio)}, {"end", json_posizione(i.fine)}};
}

json diagnostiche(const controllo_copioni& c, const std::string& nome) {
  // An unknown name gives an empty array, which clears whatever the editor showed for it.
  if (!c.copione_di(nome)) return json::array();
  return diagnostiche_copione(c, nome).componi();
}

}  // namespace compattatore::lsp
