#include "app/servizi/ricerca_spiegazioni.h"

#include <algorithm>
#include <optional>

#include "app/servizi/confronto_parole.h"
#include "app/servizi/riga_tagliata.h"
#include "reader/lingua.h"
#include "reader/sviste.h"
#include "store/stato.h"

namespace compattatore {
namespace {

// A phrase of a description, after the lead the list shows it with
// ("column ", "fix: "), whose words are not sought.
struct frase {
  std::string avvio, testo;
};

// The sentences of a text, each with its full stop.
std::vector<std::string> periodi(std::string_view testo) {
  std::vector<std::string> r;
  while (!testo.empty()) {
    const std::size_t fine = testo.find(". ");
    if (fine == std::string_view::npos) {
      r.emplace_back(testo);
      break;
    }
    r.emplace_back(testo.substr(0, fine + 1));
    testo.remove_prefix(fine + 2);
  }
  return r;
}

void aggiungi(std::vector<frase>& frasi, const std::string& avvio, const std::string& testa,
              std::string_view testo) {
  for (const std::string& p : periodi(testo)) frasi.push_back({avvio, testa + p});
}

// A row kind speaks through its name and description, and through each
// column's name, unit and meaning; each phrase keeps the name it belongs to,
// so that the list shows which column speaks.
std::vector<frase> frasi_tipo(const tipo_riga& t) {
  std::vector<frase> frasi;
  aggiungi(frasi, "", std::string(t.nome) + ": ", t.descrizione);
  for (const colonna& c : t.colonne) aggiungi(frasi, "column ", c.titolo() + ": ", c.significato);
  return frasi;
}

std::vector<frase> frasi_stato(int codice) {
  std::vector<frase> frasi;
  aggiungi(frasi, "", "", significato_stato(codice));
  aggiungi(frasi, "cause: ", "", causa_stato(codice));
  aggiungi(frasi, "fix: ", "", rimedio_stato(codice));
  return frasi;
}

// Where the first word sought stands in `testo` when every word sought is
// there.
std::optional<std::size_t> trova(const std::vector<parola_testo>& cercate, std::string_view testo) {
  const std::vector<parola_testo> scritte = parole_di(testo);
  std::optional<std::size_t> prima;
  for (const parola_testo& c : cercate) {
    const auto s = std::find_if(scritte.begin(), scritte.end(), [&](const parola_testo& s) {
      return risponde(c.parola, s.parola);
    });
    if (s == scritte.end()) return std::nullopt;
    if (!prima) prima = s->inizio;
  }
  return prima;
}

class ricerca {
 public:
  explicit ricerca(std::string_view testo) : cercate_(parole_di(testo)) {}

  // The first of `frasi` that speaks of the words sought, under its name.
  void in(const std::string& voce, const std::string& nome, const std::vector<frase>& frasi) {
    if (cercate_.empty()) return;
    for (const frase& f : frasi)
      if (const std::optional<std::size_t> dove = trova(cercate_, f.testo)) {
        spiegazione_trovata t{voce, nome, f.avvio + f.testo, f.avvio.size() + *dove};
        if (std::none_of(trovate.begin(), trovate.end(), [&](const spiegazione_trovata& g) {
              return g.voce == t.voce && g.frase == t.frase;
            }))
          trovate.push_back(std::move(t));
        return;
      }
  }

  std::vector<spiegazione_trovata> trovate;

 private:
  std::vector<parola_testo> cercate_;
};

}  // namespace

std::vector<spiegazione_trovata> cerca_spiegazioni(std::string_view testo) {
  const lingua_copione* const lingue[] = {&lingua_linea(), &lingua_treno()};
  ricerca r(testo);
  for (const lingua_copione* l : lingue)
    for (const tipo_riga& t : l->tipi) r.in(t.parola, t.parola, frasi_tipo(t));
  for (const lingua_copione* l : lingue)
    for (const sezione& s : l->sezioni) {
      std::vector<frase> frasi;
      aggiungi(frasi, "", "", s.descrizione);
      r.in(s.intestazione, s.intestazione, frasi);
    }
  for (int codice : codici_stato())
    r.in(std::to_string(codice), "status " + std::to_string(codice), frasi_stato(codice));
  // A slip has no word of its own to explain it by: it is listed, as explain
  // alone lists it, under the severity it is told with.
  for (const descrizione_svista& d : sviste()) {
    std::vector<frase> frasi;
    aggiungi(frasi, "", "", d.frase);
    r.in(d.frase, std::string("slip: ") + nome_gravita(d.grado), frasi);
  }
  return std::move(r.trovate);
}

std::string righe_trovate(const std::vector<spiegazione_trovata>& trovate) {
  std::size_t larghezza_nome = 0;
  for (const spiegazione_trovata& t : trovate)
    larghezza_nome = std::max(larghezza_nome, t.nome.size());
  const std::size_t resta =
      larghezza_riga > larghezza_nome + 24 ? larghezza_riga - larghezza_nome - 4 : 20;
  std::string testo;
  for (const spiegazione_trovata& t : trovate)
    testo += "  " + a_larghezza(t.nome, larghezza_nome) + "  " +
             riga_tagliata(t.frase, resta, t.dove) + "\n";
  return testo;
}

}  // namespace compattatore
