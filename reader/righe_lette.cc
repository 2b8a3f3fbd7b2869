#include "reader/righe_lette.h"

#include <string>

#include "reader/lettore_campi.h"
#include "reader/parole_chiave.h"
#include "reader/ricerca_generale.h"

namespace compattatore {
namespace {

// The reader's own loops over the keyword fields (reader/memorizza_dati.cc
// and contesto_lettura::passa_disattivati), with the row handlers' reading
// of their columns in place of the handlers.
class cammino {
 public:
  cammino(std::string_view testo, const lingua_copione& lingua, bool con_tracciato)
      : campi_(testo_prestato{testo}), lingua_(lingua), con_tracciato_(con_tracciato) {}

  void esegui() {
    if (!cerca_generale(campi_, [&]() -> const std::string& { return leggi_parola(); })) return;
    esito_.generale = letto();
    fase_lettura fase = fase_lettura::treno;
    if (!lingua_.tipi_di(fase_lettura::generale).empty()) {
      generale();
      fase = fase_lettura::elementi;
    }
    while (!campi_.fine() && candidata()) prova(fase);
  }

  copione_letto esito_;

 private:
  // Up to the first field that holds "[" and "]"; the script's last field
  // is not acted on, though one taken in place of a disabled one is.
  void generale() {
    while (!campi_.fine()) {
      leggi_parola();
      if (campi_.fine()) break;
      for (int n = 0; n < 10 && campo_disattivato(parola_); ++n) leggi_parola();
      prova(fase_lettura::generale);
      if (chiude_sezione(parola_)) break;
    }
  }

  // The next keyword field, past at most two that hold "-"; false when the
  // script ended with the field just read.
  bool candidata() {
    leggi_parola();
    if (campi_.fine()) return false;
    for (int n = 0; n < 2 && campo_disattivato(parola_); ++n) {
      leggi_parola();
      if (campi_.fine()) return false;
    }
    return true;
  }

  void prova(fase_lettura fase) {
    esito_.righe.push_back({letto(), lingua_.corrispondenti(parola_, con_tracciato_, fase), {}});
    riga_letta& riga = esito_.righe.back();
    for (const tipo_riga* tipo : riga.tipi)
      for (const colonna& c : tipo->colonne) {
        campi_.leggi_campo(c.tipo != tipo_colonna::testo);
        riga.colonne.push_back(letto());
      }
  }

  const std::string& leggi_parola() {
    parola_ = campi_.leggi_testo();
    return parola_;
  }

  campo_letto letto() const {
    const campo_lessicale& c = campi_.ultimo();
    return {campi_.luogo().riga - 1, c.inizio, c.fine, c.virgola};
  }

  lettore_campi campi_;
  const lingua_copione& lingua_;
  bool con_tracciato_;
  std::string parola_;
};

}  // namespace

copione_letto righe_lette(std::string_view testo, const lingua_copione& lingua,
                          bool con_tracciato) {
  cammino c(testo, lingua, con_tracciato);
  try {
    c.esegui();
  } catch (const errore_lettura&) {
    // The script ends inside a row: the rows read up to there stand.
  }
  return std::move(c.esito_);
}

}  // namespace compattatore
