#include "app/servizi/disegno_copioni.h"

#include <optional>
#include <utility>

#include "app/servizi/copioni_autore.h"
#include "app/servizi/nomi_scenario.h"
#include "app/servizi/testo_verifica.h"
#include "app/servizi/verifica.h"
#include "report/pagina.h"
#include "report/righe_disegno.h"
#include "scripts/copioni.h"

namespace compattatore {

namespace {

// The track plan the memory kept, lent to the store a drawing draws (the
// readings over a kept line script leave it out) and given back after,
// whatever happens: twenty megabytes swapped, not copied.
class prestito_profilo {
 public:
  prestito_profilo(profilo_tracciato& a, profilo_tracciato& b) : a_(a), b_(b) {
    std::swap(a_, b_);
  }
  ~prestito_profilo() { std::swap(a_, b_); }
  prestito_profilo(const prestito_profilo&) = delete;
  prestito_profilo& operator=(const prestito_profilo&) = delete;

 private:
  profilo_tracciato& a_;
  profilo_tracciato& b_;
};

// The drawing of the last of the readings `leggi` makes; with `curve`, the
// plan's curves kept there, and with `letture` (the memory `leggi` reads
// through), the track plan it kept lent to the store drawn.
std::string disegno(const copione& linea, const copione& treno, const lettura_copioni& leggi,
                    curve_ricordate* curve = nullptr, lettura_ricordata* letture = nullptr) {
  // The names as `report` takes them when none is given.
  const nomi_dai_file nomi = nomi_dai_copioni(linea.nome, treno.nome);
  const copioni_autore copioni = prepara_copioni(linea, treno, codifica_copione::indovina);
  esito_verifica esito =
      verifica(nomi.nome_linea.value_or(nome_linea_incorporato),
               nomi.numero_treno.value_or(numero_treno_incorporato), copioni, leggi);
  // The rows are looked for in the scripts the reader read: a conversion
  // from UTF-8 keeps every line where it was.
  const righe_disegno righe(copioni.linea.testo.value_or(""), copioni.treno.testo.value_or(""));
  const std::string diagnostiche = testo_verifica(esito, treno.nome);
  // The store drawn is the last reading's, made over the memory's latest
  // line script.
  std::optional<prestito_profilo> prestito;
  if (letture) prestito.emplace(esito.finale.profilo, letture->profilo_ultima_lettura());
  return corpo_rapporto(esito.finale, esito.esito_finale.stazioni, diagnostiche,
                        !esito.pulito(false), &righe, curve);
}

}  // namespace

std::string disegno_copioni(const copione& linea, const copione& treno) {
  return disegno(linea, treno, [](scenario& s, const copione& l, const copione& t) {
    return compatta(s, 1, l, t);
  });
}

std::string disegno_copioni(const copione& linea, const copione& treno,
                            memoria_disegno& memoria) {
  const auto leggi = [&memoria](scenario& s, const copione& l, const copione& t) {
    esito_compattazione letto = memoria.letture_.leggi(s, 1, l, t);
    // Another line script read, another plan: its curves are measured anew.
    if (memoria.letture_.letture_linea() != memoria.letture_curve_) {
      memoria.curve_.dimentica();
      memoria.letture_curve_ = memoria.letture_.letture_linea();
    }
    return letto;
  };
  return disegno(linea, treno, leggi, &memoria.curve_, &memoria.letture_);
}

}  // namespace compattatore
