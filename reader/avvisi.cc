#include "reader/avvisi.h"

#include <map>

#include "reader/lessico.h"
#include "reader/lettore_campi.h"
#include "reader/lingua.h"
#include "reader/parola_vicina.h"
#include "reader/parole_chiave.h"
#include "reader/ricerca_generale.h"
#include "reader/righe_testo.h"
#include "reader/testo_mostrabile.h"
#include "store/arrotonda.h"
#include "store/collocazione.h"
#include "store/scenario.h"

namespace compattatore {
namespace {

// The first field of a line, up to its first comma, without the blanks
// around it.
struct primo_campo {
  std::string_view testo;
  std::size_t inizio = 0;  // byte offset in the line
};
primo_campo primo_campo_di(std::string_view riga) {
  const campo_lessicale campo = leggi_campo(riga, 0, false);
  return {campo.in(riga), campo.inizio};
}

// The numbers of a row carried on from the line before, as they stand at
// the head of a line: a sign, then digits and blanks.
bool numeri_portati(std::string_view t) {
  if (!t.empty() && (t.front() == '-' || t.front() == '+')) t.remove_prefix(1);
  if (t.empty()) return false;
  for (char c : t)
    if (!cifra(c) && !spazio(c)) return false;
  return true;
}

// The line (counted from 0) where the reader opens the general section.
std::optional<std::size_t> riga_generale(std::string_view testo) {
  const std::optional<campo_generale> apertura = trova_generale(testo);
  if (!apertura) return std::nullopt;
  return static_cast<std::size_t>(apertura->luogo.riga - 1);
}

bool intestazione(std::string_view campo) {
  return campo.starts_with('[') && contiene(campo, "]");
}

// A piece of the script quoted in a warning: control bytes escaped and a
// long piece cut, so that a script from anyone can neither act on the
// terminal nor flood it.
std::string virgolette(std::string_view t) {
  return "\"" + testo_mostrabile(t) + "\"";
}

// How the store keeps a value, told to the author whose value it changed.
std::string regola(const colonna& c) {
  switch (c.conserva) {
    case conservazione::esatta:
      return "";
    case conservazione::basso_8:
      return "the store keeps its low 8 bits, so only 0 to 255 are held as written";
    case conservazione::basso_16:
      return "the store keeps its low 16 bits, so only -32768 to 32767 are held as written";
    case conservazione::pendenza:
      return "each cell keeps the gradient plus 100 in one byte, so only -100 to 155 are held "
             "as written";
    case conservazione::quinto:
      return "each cell keeps a fifth of the speed, rounded, so only multiples of 5 are held "
             "as written";
    case conservazione::tempo_segnale:
      return "the cell raises 1 to 100 to 101 and keeps the low 8 bits";
    case conservazione::tipo_montagna:
      return "the cell keeps the type (less 10 above 10) in one byte";
  }
  return "";
}

// Looks at one script, line by line, as the reader would read each line if
// it stood alone.
class esame {
 public:
  esame(const copione& c, const lingua_copione& lingua, const lingua_copione& altra, bool e_linea,
        analisi_copioni& esito)
      : c_(c), lingua_(lingua), altra_(altra), linea_(e_linea), esito_(esito) {}

  void esegui() {
    righe_ = dividi_righe(*c_.testo);
    const std::optional<std::size_t> generale = riga_generale(*c_.testo);
    fase_ = linea_ ? fase_lettura::generale : fase_lettura::treno;
    for (std::size_t n = 0; n < righe_.size(); ++n) {
      riga_ = static_cast<int>(n) + 1;
      testo_riga_ = righe_[n].testo;
      if (!generale || n < *generale)
        avvisa_preambolo();
      else if (n > *generale)
        esamina_riga();
    }
  }

 private:
  void aggiungi(svista tipo, std::size_t inizio, std::size_t lunghezza, std::string messaggio,
                std::string sostituzione = "") {
    segnalazione a =
        nuova_svista(tipo, c_.nome, riga_, static_cast<int>(inizio) + 1, std::string(testo_riga_),
                     std::move(messaggio), static_cast<int>(lunghezza));
    a.sostituzione = std::move(sostituzione);
    esito_.avvisi.push_back(std::move(a));
  }

  // Rows before "[generale]" are passed over by the reader.
  void avvisa_preambolo() {
    const primo_campo campo = primo_campo_di(testo_riga_);
    if (intestazione(campo.testo)) {
      // A misspelt "[generale]" leaves the whole script unread; one spelt
      // right is here only as the script's last field, where it opens nothing.
      if (!contiene_senza_caso(campo.testo, "[generale]") &&
          parola_vicina(campo.testo, {"[generale]"}))
        aggiungi(svista::generale_storpiato, campo.inizio, campo.testo.size(),
                 virgolette(campo.testo) +
                     " is not \"[generale]\": the reader looks for \"[generale]\" before any "
                     "row (did you mean \"[generale]\"?)",
                 "[generale]");
      return;
    }
    if (campo.testo.empty() || campo_disattivato(campo.testo)) return;
    const auto tipi = lingua_.corrispondenti(campo.testo);
    if (tipi.empty()) return;
    aggiungi(svista::riga_prima_generale, campo.inizio, campo.testo.size(),
             "this " + std::string(tipi.front()->nome) +
                 " row comes before \"[generale]\": the reader passes it over");
  }

  void esamina_riga() {
    const primo_campo campo = primo_campo_di(testo_riga_);
    // Blank lines, comments and disabled rows ("-" in the keyword field),
    // and the numbers of a row carried on from the line before.
    if (campo.testo.empty() || campo_disattivato(campo.testo) || numeri_portati(campo.testo))
      return;
    if (intestazione(campo.testo)) return esamina_intestazione(campo);
    const auto tipi = lingua_.corrispondenti(campo.testo, true, fase_);
    if (tipi.empty()) return avvisa_sconosciuta(campo);
    if (contiene(campo.testo, "\t")) {
      aggiungi(svista::tabulazione_chiave, campo.inizio, campo.testo.size(),
               "the keyword field holds a tab: fields are separated by commas, so " +
                   virgolette(campo.testo.substr(0, campo.testo.find('\t'))) +
                   " and what follows it on the line are one field, and the row's columns "
                   "are taken from the next line");
      return;
    }
    if (tipi.size() > 1)
      aggiungi(svista::chiavi_multiple, campo.inizio, campo.testo.size(),
               "the keyword field holds the keywords of " + std::to_string(tipi.size()) +
                   " row kinds (" + elenco_tipi(tipi) +
                   "): the reader reads a row of each, one after the other");
    for (const tipo_riga* t : tipi)
      if (std::string_view(t->parola) == "curva") avvisa_lato_curva(campo);
    esamina_colonne(campo, tipi);
  }

  std::string elenco_tipi(const std::vector<const tipo_riga*>& tipi) const {
    std::string t;
    for (const tipo_riga* tipo : tipi) t += (t.empty() ? "" : " and ") + virgolette(tipo->parola);
    return t;
  }

  void esamina_intestazione(const primo_campo& campo) {
    if (linea_) fase_ = fase_lettura::elementi;
    if (lingua_.sezione_di(campo.testo)) return;
    std::vector<std::string> nomi;
    for (const sezione& s : lingua_.sezioni) nomi.push_back(s.intestazione);
    const std::optional<std::string> vicina = parola_vicina(campo.testo, nomi);
    std::string messaggio = virgolette(campo.testo) + " is not a section of the " + lingua_.nome +
                            "; the reader passes it over";
    if (vicina) messaggio += " (did you mean " + virgolette(*vicina) + "?)";
    aggiungi(svista::sezione_sconosciuta, campo.inizio, campo.testo.size(), messaggio,
             vicina.value_or(""));
  }

  void avvisa_sconosciuta(const primo_campo& campo) {
    const auto altrove = lingua_.corrispondenti(campo.testo);
    if (!altrove.empty()) {
      const bool generale = altrove.front()->fase == fase_lettura::generale;
      aggiungi(svista::riga_fuori_fase, campo.inizio, campo.testo.size(),
               "a " + std::string(altrove.front()->nome) + " row " +
                   (generale ? "after the first section header is passed over: the general "
                               "rows come before it"
                             : "in the general section is passed over: the feature rows come "
                               "after the first section header"));
      return;
    }
    if (!altra_.corrispondenti(campo.testo).empty()) {
      aggiungi(svista::riga_altro_copione, campo.inizio, campo.testo.size(),
               "a " + std::string(altra_.corrispondenti(campo.testo).front()->nome) +
                   " row belongs in the " + altra_.nome + "; the " + lingua_.nome +
                   " passes it over");
      return;
    }
    const std::optional<std::string> vicina = parola_suggerita(campo.testo);
    std::string messaggio = virgolette(campo.testo) + " matches no row kind of the " +
                            lingua_.nome + ": the reader passes the row over";
    if (vicina) messaggio += " (did you mean " + virgolette(*vicina) + "?)";
    aggiungi(svista::parola_sconosciuta, campo.inizio, campo.testo.size(), messaggio,
             vicina.value_or(""));
  }

  // The known word an unknown keyword field was meant as: a row kind that
  // needs two keywords and got one, or the nearest keyword or section.
  std::optional<std::string> parola_suggerita(std::string_view campo) const {
    for (const tipo_riga* t : lingua_.tipi_di(fase_))
      if (t->chiavi.size() > 1)
        for (const chiave& k : t->chiavi)
          if (contiene_senza_caso(campo, k.testo)) return t->parola;
    std::vector<std::string> candidate;
    std::vector<std::string> sostituti;
    for (const tipo_riga* t : lingua_.tipi_di(fase_)) {
      candidate.push_back(t->parola);
      sostituti.push_back(t->parola);
      for (const chiave& k : t->chiavi) {
        candidate.push_back(k.testo);
        sostituti.push_back(t->parola);
      }
    }
    for (const sezione& s : lingua_.sezioni) {
      const std::string nome(s.intestazione);
      candidate.push_back(nome.substr(1, nome.size() - 2));
      sostituti.push_back(nome);
    }
    const std::optional<std::string> vicina = parola_vicina(campo, candidate);
    if (!vicina) return std::nullopt;
    for (std::size_t k = 0; k < candidate.size(); ++k)
      if (candidate[k] == *vicina) return sostituti[k];
    return std::nullopt;
  }

  // "curvas4": any "s" makes the curve a left-hand one, anything else a
  // right-hand one; a side letter that is neither is a slip.
  void avvisa_lato_curva(const primo_campo& campo) {
    std::size_t at = 0;
    while (at + 5 <= campo.testo.size() && !contiene_senza_caso(campo.testo.substr(at, 5), "curva"))
      ++at;
    const std::size_t lato = at + 5;
    const char lettera = lato < campo.testo.size() ? campo.testo[lato] : '\0';
    if (lettera == 's' || lettera == 'S' || lettera == 'd' || lettera == 'D') return;
    const bool sinistra = contiene_senza_caso(campo.testo, "s");
    const std::string letta =
        sinistra ? "a left-hand curve (the field holds an \"s\")" : "a right-hand curve";
    std::string messaggio =
        (lettera == '\0' || (lettera >= '0' && lettera <= '9'))
            ? "the curve has no side letter, \"s\" or \"d\", after \"curva\": it is read as " +
                  letta
            : "the curve's side letter " + virgolette(std::string(1, lettera)) +
                  " is neither \"s\" nor \"d\": it is read as " + letta;
    aggiungi(svista::lato_curva, campo.inizio, campo.testo.size(), messaggio);
  }

  // A number column as read from the line.
  struct letto {
    const tipo_riga* tipo;
    const colonna* c;
    std::int64_t valore;
    luogo_campo luogo;
  };

  // The row's columns read as the reader reads them, from this line alone.
  void esamina_colonne(const primo_campo& campo, const std::vector<const tipo_riga*>& tipi) {
    lettore_campi campi(std::string(testo_riga_) + "\n");
    std::vector<letto> valori;
    std::vector<const colonna*> mancanti;
    const colonna* in_lettura = nullptr;
    try {
      campi.leggi_testo();
      for (const tipo_riga* t : tipi)
        for (const colonna& col : t->colonne) {
          if (campi.fine()) {
            mancanti.push_back(&col);
            continue;
          }
          in_lettura = &col;
          const std::int64_t v = leggi(campi, col);
          if (col.tipo != tipo_colonna::testo) valori.push_back({t, &col, v, campi.luogo()});
        }
    } catch (const errore_lettura& e) {
      // The reader itself refuses a field that does not read; when the line
      // is short of a column, the note says why the field is where it is.
      if (e.difetto() == difetto_campo::non_intero && in_lettura && e.campo())
        spiega_colonna_mancante(tipi, *in_lettura, e);
      return;
    }
    if (!mancanti.empty()) return avvisa_corta(campo, tipi, mancanti);
    if (!campi.fine()) avvisa_resto(campi, tipi);
    for (const letto& l : valori) avvisa_valore(*l.c, l.valore, l.luogo);
    for (const tipo_riga* t : tipi) {
      std::vector<letto> suoi;
      for (const letto& l : valori)
        if (l.tipo == t) suoi.push_back(l);
      avvisa_orario(suoi);
      avvisa_ordine(*t, suoi);
      avvisa_oltre_fine(*t, suoi);
      const std::string_view parola = t->parola;
      if (parola == "montagna" && suoi.size() >= 2) avvisa_montagna(suoi[0], suoi[1]);
      if (parola == "stazione") avvisa_stazione(suoi);
    }
  }

  static std::int64_t leggi(lettore_campi& campi, const colonna& col) {
    switch (col.tipo) {
      case tipo_colonna::intero32:
        return campi.leggi_int32();
      case tipo_colonna::intero16:
        return campi.leggi_int16();
      case tipo_colonna::intero8:
        return campi.leggi_uint8();
      case tipo_colonna::testo:
        campi.leggi_testo();
        return 0;
    }
    return 0;
  }

  void spiega_colonna_mancante(const std::vector<const tipo_riga*>& tipi, const colonna& col,
                               const errore_lettura& e) {
    std::size_t totale = 0;
    for (const tipo_riga* t : tipi) totale += t->colonne.size();
    lettore_campi campi(std::string(testo_riga_) + "\n");
    std::size_t colonne_scritte = 0;
    for (campi.leggi_testo(); !campi.fine(); campi.leggi_testo()) ++colonne_scritte;
    if (colonne_scritte >= totale) return;
    const std::size_t mancano = totale - colonne_scritte;
    aggiungi(svista::colonna_mancante, static_cast<std::size_t>(e.campo()->colonna - 1),
             e.letto().size(),
             "the row ends after " + std::to_string(colonne_scritte) + " of its " +
                 std::to_string(totale) + " columns: " +
                 (mancano == 1 ? "a column is" : std::to_string(mancano) + " columns are") +
                 " missing before " + virgolette(testo_mostrabile(e.letto())) +
                 ", which the reader takes for the column " + virgolette(col.titolo()));
  }

  void avvisa_corta(const primo_campo& campo, const std::vector<const tipo_riga*>& tipi,
                    const std::vector<const colonna*>& mancanti) {
    std::size_t totale = 0;
    for (const tipo_riga* t : tipi) totale += t->colonne.size();
    std::string nomi;
    for (std::size_t k = 0; k < mancanti.size() && k < 3; ++k)
      nomi += (k == 0                     ? ""
               : k + 1 == mancanti.size() ? " and "
                                          : ", ") +
              virgolette(mancanti[k]->titolo());
    if (mancanti.size() > 3) nomi += " and " + std::to_string(mancanti.size() - 3) + " more";
    aggiungi(svista::riga_corta, campo.inizio, campo.testo.size(),
             "the row ends after " + std::to_string(totale - mancanti.size()) + " of its " +
                 std::to_string(totale) + " columns: the reader takes " + nomi +
                 " from the next line" + (mancanti.size() == 1 ? "" : "s"));
    esito_.corte.push_back({c_.nome, riga_, riga_fino_a(tipi)});
  }

  // The line where the reader, reading on from this row, finds its last
  // column or the field it cannot read.
  int riga_fino_a(const std::vector<const tipo_riga*>& tipi) const {
    const std::size_t inizio = righe_[static_cast<std::size_t>(riga_ - 1)].inizio;
    lettore_campi campi(testo_prestato{std::string_view(*c_.testo).substr(inizio)});
    try {
      campi.leggi_testo();
      for (const tipo_riga* t : tipi)
        for (const colonna& col : t->colonne) leggi(campi, col);
    } catch (const errore_lettura&) {
    }
    return riga_ + campi.luogo().riga - 1;
  }

  void avvisa_resto(lettore_campi& campi, const std::vector<const tipo_riga*>& tipi) {
    std::string resto;
    luogo_campo primo{};
    // Each field left is read by the reader as a further keyword field.
    while (!campi.fine()) {
      const std::string f = campi.leggi_testo();
      if (f.empty()) continue;
      if (resto.empty()) primo = campi.luogo();
      resto += (resto.empty() ? "" : ", ") + f;
    }
    if (resto.empty()) return;
    const bool con_nome = tipi.back()->colonne.back().tipo == tipo_colonna::testo;
    aggiungi(svista::testo_in_piu, static_cast<std::size_t>(primo.colonna - 1), resto.size(),
             "text left over after the last field of the row: " + virgolette(resto) +
                 " is read as further fields" +
                 (con_nome ? " (a comma inside a name cuts it)" : ""));
  }

  void avvisa_valore(const colonna& col, std::int64_t valore, const luogo_campo& luogo) {
    const std::size_t inizio = static_cast<std::size_t>(luogo.colonna - 1);
    const std::size_t lunghezza = std::to_string(valore).size();
    if (const std::optional<std::int64_t> tenuto = conservato_altrimenti(col, valore)) {
      const std::string unita = *col.unita ? std::string(" ") + col.unita : "";
      std::string riletto;
      if (col.conserva == conservazione::pendenza)
        riletto = " (a gradient of " + std::to_string(*tenuto - 100) + ")";
      else if (col.conserva == conservazione::quinto)
        riletto = " (" + std::to_string(*tenuto * 5) + unita + ")";
      aggiungi(svista::valore_altrimenti, inizio, lunghezza,
               std::string(col.nome) + " " + std::to_string(valore) + unita + " is stored as " +
                   std::to_string(*tenuto) + riletto + ": " + regola(col));
      return;
    }
    // Positions and lengths outside the route are refused by the reader.
    if (col.conserva != conservazione::esatta || std::string_view(col.unita) == "m") return;
    if (std::string_view(col.unita) == "h" || std::string_view(col.unita) == "min" ||
        (std::string_view(col.unita) == "s" && std::string_view(col.nome) == "seconds"))
      return;  // a time is told whole, by avvisa_orario
    if (valore < col.minimo || valore > col.massimo)
      aggiungi(svista::valore_fuori_intervallo, inizio, lunghezza,
               std::string(col.nome) + " " + std::to_string(valore) + " lies outside " +
                   std::to_string(col.minimo) + " to " + std::to_string(col.massimo) + ": " +
                   col.significato);
  }

  // A time of day given as hours, minutes and seconds, told whole when a
  // part lies outside the day: a station keeps the seconds since midnight.
  void avvisa_orario(const std::vector<letto>& valori) {
    for (std::size_t k = 0; k + 2 < valori.size(); ++k) {
      if (std::string_view(valori[k].c->unita) != "h") continue;
      const std::int64_t ore = valori[k].valore, minuti = valori[k + 1].valore,
                         secondi = valori[k + 2].valore;
      if (ore >= 0 && ore <= 23 && minuti >= 0 && minuti <= 59 && secondi >= 0 && secondi <= 59)
        continue;
      auto due = [](std::int64_t v) { return (v < 10 && v >= 0 ? "0" : "") + std::to_string(v); };
      std::string messaggio = "the time " + std::to_string(ore) + ":" + due(minuti) + ":" +
                              due(secondi) + " lies outside 0:00:00 to 23:59:59";
      if (std::string_view(valori[k].tipo->parola) == "stazione") {
        const std::int64_t totale = (ore * 60 + minuti) * 60 + secondi;
        const std::int64_t giorno = ((totale % 86400) + 86400) % 86400;
        messaggio += ": it is kept as " + std::to_string(totale) + " s, which reads as " +
                     std::to_string(totale / 3600) + ":" + due((giorno / 60) % 60) + ":" +
                     due(giorno % 60);
      }
      aggiungi(svista::orario_fuori_giorno, static_cast<std::size_t>(valori[k].luogo.colonna - 1),
               std::to_string(ore).size(), messaggio);
    }
  }

  // Rows of a kind that must come in order: each compared with the one
  // before it of the same kind.
  void avvisa_ordine(const tipo_riga& t, const std::vector<letto>& valori) {
    if (t.ordine == ordine_righe::libero || valori.size() < 2) return;
    const std::int64_t p = valori[0].valore;
    const std::size_t inizio = static_cast<std::size_t>(valori[0].luogo.colonna - 1);
    const std::size_t lunghezza = std::to_string(p).size();
    if (t.ordine == ordine_righe::dietro_il_disegno)
      return avvisa_curva(p, valori[1].valore, inizio, lunghezza);
    const bool per_cella = std::string_view(t.parola) != "stazione";
    const std::int64_t chiave = per_cella ? arrotonda(static_cast<double>(p) / metri_per_cella) : p;
    auto prima = precedenti_.find(&t);
    if (prima != precedenti_.end() && chiave <= prima->second.chiave) {
      // Further along, yet in the same 50 m cell: the rows do not rise from cell to cell.
      const bool stessa_cella = per_cella && p > prima->second.posizione;
      aggiungi(per_cella ? svista::ordine_tratti : svista::ordine_stazioni, inizio, lunghezza,
               std::string("this ") + t.nome + " row at " + std::to_string(p) + " m " +
                   (stessa_cella ? "falls in the same 50 m cell as" : "does not come after") +
                   " the previous one (line " + std::to_string(prima->second.riga) + ", " +
                   std::to_string(prima->second.posizione) + " m): " +
                   (per_cella ? "each row closes the stretch the previous one opened, so " +
                                    stretto_perso(prima->second, chiave)
                              : "stations must come in the order of the run"));
    }
    precedenti_[&t] = {riga_, p, chiave, valori.size() > 1 ? valori[1].valore : 0,
                       valori.size() > 1 ? valori[1].c->unita : ""};
  }

  // The track plan only grows: a curve behind its end is cut or draws nothing.
  void avvisa_curva(std::int64_t inizio_curva, std::int64_t lunghezza_curva, std::size_t inizio,
                    std::size_t lunghezza) {
    const std::int64_t fine = inizio_curva + lunghezza_curva;
    const std::int64_t disegnato = metro_successivo_ - 1;
    if (fine <= disegnato)
      aggiungi(svista::curva_senza_disegno, inizio, lunghezza,
               "this curve draws nothing: the track plan already reaches " +
                   std::to_string(disegnato) + " m");
    else if (inizio_curva < disegnato)
      aggiungi(svista::curva_tagliata, inizio, lunghezza,
               "this curve begins at " + std::to_string(inizio_curva) +
                   " m, behind the end of the track plan drawn so far at " +
                   std::to_string(disegnato) + " m: its first " +
                   std::to_string(disegnato - inizio_curva) + " m are cut");
    metro_successivo_ = std::max(metro_successivo_, fine + 1);
  }

  // An object placed beyond the line's end stands in the run-out the route
  // keeps after it: the reader takes it, an author rarely means it.
  void avvisa_oltre_fine(const tipo_riga& t, const std::vector<letto>& valori) {
    if (!esito_.lunghezza_percorso || valori.empty() || !colloca_oggetto(t)) return;
    const letto& p = valori.front();
    const std::int64_t fine = esito_.lunghezza_percorso->metri;
    if (std::string_view(p.c->unita) != "m" || p.valore <= fine || p.valore > fine + coda_percorso)
      return;
    aggiungi(svista::oltre_fine_linea, static_cast<std::size_t>(p.luogo.colonna - 1),
             std::to_string(p.valore).size(),
             std::string("this ") + t.nome + " at " + std::to_string(p.valore) +
                 " m lies beyond the line's end at " + std::to_string(fine) +
                 " m, in the run-out the route keeps after it");
  }

  // A row kind that puts an object on the route: a cell's object, a
  // mountain's markers or a station.
  static bool colloca_oggetto(const tipo_riga& t) {
    for (const colonna& c : t.colonne)
      for (const destinazione& d : c.dove)
        if (std::string_view(d.campo) == "tipo_cella" || std::string_view(d.ruolo) == "station")
          return true;
    return false;
  }

  // The reader marks the cells from the start's to the one before the
  // end's: an end less than a cell beyond the start marks none.
  void avvisa_montagna(const letto& inizio, const letto& fine) {
    if (cella_posizione(inizio.valore) <= ultima_cella_fino_a(fine.valore)) return;
    aggiungi(svista::montagna_senza_celle, static_cast<std::size_t>(fine.luogo.colonna - 1),
             std::to_string(fine.valore).size(),
             "this mountain from " + std::to_string(inizio.valore) + " m to " +
                 std::to_string(fine.valore) +
                 " m marks no cell: its end must lie at least 50 m beyond its start");
  }

  // Columns of a station the data files clear: the area extension on the
  // first station and on types 5 to 8, flag 5 on the first station and on
  // one shorter than 600 m.
  void avvisa_stazione(const std::vector<letto>& valori) {
    ++stazioni_;
    if (valori.size() < 6) return;
    const std::int64_t tipo = valori[1].valore, lunghezza = valori[2].valore;
    const bool prima = stazioni_ == 1;
    const letto& bandiera = valori[4];
    const letto& estensione = valori[5];
    if (bandiera.valore != 0 && (prima || lunghezza < 600))
      azzerata(bandiera, prima ? "the first station keeps none"
                               : "a station shorter than 600 m keeps none (this one is " +
                                     std::to_string(lunghezza) + " m)");
    if (estensione.valore != 0 && (prima || (tipo >= 5 && tipo <= 8)))
      azzerata(estensione, prima ? "the first station keeps none"
                                 : "stations of types 5 to 8 keep none (this one is type " +
                                       std::to_string(tipo) + ")");
  }

  void azzerata(const letto& l, const std::string& perche) {
    aggiungi(
        svista::opzione_stazione_azzerata, static_cast<std::size_t>(l.luogo.colonna - 1),
        std::to_string(l.valore).size(),
        std::string(l.c->nome) + " " + std::to_string(l.valore) + " is stored as 0: " + perche);
  }

  struct precedente {
    int riga;
    std::int64_t posizione, chiave;
    std::int64_t valore;  // the value its stretch is filled with
    const char* unita;
  };

  // What the data files hold of the stretch a row out of order closes: the
  // fill, already past this row's cell, writes the earlier row's value into
  // the one cell it stands at, and goes on with this row's value; a row in
  // cell 0 fills nothing.
  static std::string stretto_perso(const precedente& prima, std::int64_t cella) {
    return "the value of line " + std::to_string(prima.riga) + " (" +
           std::to_string(prima.valore) + (*prima.unita ? std::string(" ") + prima.unita : "") +
           (cella > 0 ? ") reaches one cell only, and this row's value follows from the next "
                        "cell on"
                      : ") reaches no cell, and this row's value follows where it would have "
                        "begun");
  }

  const copione& c_;
  const lingua_copione& lingua_;
  const lingua_copione& altra_;
  bool linea_;
  analisi_copioni& esito_;
  std::vector<riga_testo> righe_;
  int riga_ = 0;
  std::string_view testo_riga_;
  fase_lettura fase_ = fase_lettura::generale;
  std::map<const tipo_riga*, precedente> precedenti_;
  std::int64_t metro_successivo_ = 2;
  int stazioni_ = 0;  // station rows looked at so far
};

// The track-length row the reader takes: the last of the general section.
std::optional<lunghezza_percorso_letta> trova_lunghezza(const copione& linea) {
  std::optional<lunghezza_percorso_letta> trovata;
  const tipo_riga& tipo = *lingua_linea().tipo("lunghezza percorso");
  const std::optional<std::size_t> generale = riga_generale(*linea.testo);
  if (!generale) return trovata;
  const std::vector<riga_testo> righe = dividi_righe(*linea.testo);
  for (std::size_t n = *generale + 1; n < righe.size(); ++n) {
    const primo_campo campo = primo_campo_di(righe[n].testo);
    if (intestazione(campo.testo)) break;
    if (campo_disattivato(campo.testo) || !tipo.corrisponde(campo.testo)) continue;
    lettore_campi campi(std::string(righe[n].testo) + "\n");
    try {
      campi.leggi_testo();
      const std::int32_t metri = campi.leggi_int32();
      trovata = lunghezza_percorso_letta{linea.nome, static_cast<int>(n) + 1, campi.luogo().colonna,
                                         metri};
    } catch (const errore_lettura&) {
    }
  }
  return trovata;
}

// Whether a script holds a row the reader would read as `tipo`, in any of
// its lines after "[generale]".
bool ha_riga(const copione& c, const tipo_riga& tipo) {
  const std::optional<std::size_t> generale = riga_generale(*c.testo);
  if (!generale) return false;
  const std::vector<riga_testo> righe = dividi_righe(*c.testo);
  for (std::size_t n = *generale + 1; n < righe.size(); ++n) {
    const primo_campo campo = primo_campo_di(righe[n].testo);
    if (!campo_disattivato(campo.testo) && tipo.corrisponde(campo.testo)) return true;
  }
  return false;
}

// The line script given as the train script and the other way round: the
// one given as the line holds station rows and no track length the reader
// takes, the one given as the train holds a track length.
std::optional<segnalazione> scambio_copioni(
    const copione& linea, const copione& treno,
    const std::optional<lunghezza_percorso_letta>& lunghezza_linea) {
  if (!linea.testo || !treno.testo || lunghezza_linea ||
      !ha_riga(linea, *lingua_treno().tipo("stazione")) || !trova_lunghezza(treno))
    return std::nullopt;
  return nuova_svista(svista::copioni_scambiati, linea.nome, 0, 0, "",
                      "the scripts are given the wrong way round: " + linea.nome +
                          " holds the rows of a train script (stations) and " + treno.nome +
                          " those of a line script (the track length); give each as the other "
                          "(swap --line and --train)");
}

// A train script without "[generale]": told at a header that looks like a
// misspelt one, with the word meant, or else for the script as a whole.
segnalazione generale_mancante(const copione& treno) {
  const std::string perche = "none of the train script's rows is read";
  const std::vector<riga_testo> righe = dividi_righe(*treno.testo);
  for (std::size_t n = 0; n < righe.size(); ++n) {
    const primo_campo campo = primo_campo_di(righe[n].testo);
    // "[generale]" itself, as the script's last field, opens no row.
    if (!intestazione(campo.testo) || contiene_senza_caso(campo.testo, "[generale]") ||
        !parola_vicina(campo.testo, {"[generale]"}))
      continue;
    segnalazione a = nuova_svista(svista::generale_mancante, treno.nome, static_cast<int>(n) + 1,
                                  static_cast<int>(campo.inizio) + 1, std::string(righe[n].testo),
                                  virgolette(campo.testo) + " is not \"[generale]\": " + perche +
                                      " (did you mean \"[generale]\"?)",
                                  static_cast<int>(campo.testo.size()));
    a.sostituzione = "[generale]";
    return a;
  }
  return nuova_svista(svista::generale_mancante, treno.nome, 0, 0, "",
                      "the train script has no \"[generale]\" field: none of its rows is read");
}

// The train script as a whole: without "[generale]" none of its rows is
// read, and without a station it may be the line script. True when it is
// worth looking at row by row.
bool avvisi_treno_intero(const copione& treno, std::vector<segnalazione>& avvisi) {
  const bool generale = riga_generale(*treno.testo).has_value();
  bool stazione = false, lunghezza = false, velocita = false, aderenza = false;
  const tipo_riga& tipo_lunghezza = *lingua_linea().tipo("lunghezza percorso");
  const tipo_riga& tipo_velocita = *lingua_treno().tipo("velocita");
  const tipo_riga& tipo_aderenza = *lingua_treno().tipo("aderenza");
  for (const riga_testo& riga : dividi_righe(*treno.testo)) {
    const primo_campo campo = primo_campo_di(riga.testo);
    if (campo_disattivato(campo.testo)) continue;
    stazione = stazione || contiene_senza_caso(campo.testo, "stazione");
    lunghezza = lunghezza || tipo_lunghezza.corrisponde(campo.testo);
    velocita = velocita || tipo_velocita.corrisponde(campo.testo);
    aderenza = aderenza || tipo_aderenza.corrisponde(campo.testo);
  }
  if (!generale) avvisi.push_back(generale_mancante(treno));
  if (!stazione)
    avvisi.push_back(nuova_svista(svista::treno_senza_stazioni, treno.nome, 0, 0, "",
                                  "the train script has no station row (is it the line script?)"));
  // Without these rows every route cell keeps 0: a line with no speed
  // allowed, or on which the wheels find no grip.
  if (generale && stazione && !velocita)
    avvisi.push_back(nuova_svista(svista::treno_senza_velocita, treno.nome, 0, 0, "",
                                  "the train script has no speed limit row (\"velocita\"): every "
                                  "route cell keeps a speed limit of 0 km/h"));
  if (generale && stazione && !aderenza)
    avvisi.push_back(nuova_svista(svista::treno_senza_aderenza, treno.nome, 0, 0, "",
                                  "the train script has no adhesion row (\"aderenza\"): every "
                                  "route cell keeps an adhesion of 0 %"));
  return generale && (stazione || !lunghezza);
}

}  // namespace

analisi_copioni analizza_copioni(const copione& linea, const copione& treno) {
  analisi_copioni esito;
  // Found first: the swap is told by it, and the rows of both scripts are
  // measured against it.
  if (linea.testo) esito.lunghezza_percorso = trova_lunghezza(linea);
  if ((esito.scambio = scambio_copioni(linea, treno, esito.lunghezza_percorso))) return esito;
  if (linea.testo) esame(linea, lingua_linea(), lingua_treno(), true, esito).esegui();
  if (treno.testo) {
    // A train script without "[generale]", or that is a line script, is
    // told as a whole rather than row by row.
    if (avvisi_treno_intero(treno, esito.avvisi))
      esame(treno, lingua_treno(), lingua_linea(), false, esito).esegui();
  }
  return esito;
}

std::vector<segnalazione> avvisi_copioni(const copione& linea, const copione& treno) {
  return analizza_copioni(linea, treno).avvisi;
}

}  // namespace compattatore
