#pragma once
// Readings of both scripts that keep what each line script gave: the store
// after the line script (without its track plan) and what the train reading
// takes over from it. A train script read again over the same line script
// then reads only itself, and the track plan is not drawn again. The
// statuses, the item table and the route cells come out as `compatta` gives
// them; the track plan of such a reading stays empty, since nothing of a
// train script's reading or of the completion looks at it; a drawing of the
// store may borrow it.

#include <cstddef>
#include <list>
#include <string>

#include "app/servizi/compattazione.h"
#include "reader/memorizza_dati.h"
#include "store/scenario.h"

namespace compattatore {

class lettura_ricordata {
 public:
  // At most `capienza` line scripts are kept, the least recently read
  // given up first. With `con_profilo`, the track plan each drew is kept
  // too, for a drawing of the stores read over it.
  explicit lettura_ricordata(std::size_t capienza = 8, bool con_profilo = false)
      : capienza_(capienza), con_profilo_(con_profilo) {}

  // One reading, as compatta(s, j, linea, treno) with the track plan drawn
  // for each line script read first.
  esito_compattazione leggi(scenario& s, std::int32_t j, const copione& linea,
                            const copione& treno);

  // The track plan of the line script the last reading was made over, as
  // `compatta` would have left it in the store: kept only with
  // `con_profilo`, else empty. A drawing swaps it into the store it draws
  // and gives it back.
  profilo_tracciato& profilo_ultima_lettura() {
    return ricordi_.empty() ? nessun_profilo_ : ricordi_.front().profilo;
  }

  // How many line scripts were read rather than taken as kept, for tests
  // and the benchmark.
  std::size_t letture_linea() const { return letture_linea_; }

 private:
  struct ricordo {
    std::string nome_linea, numero_treno, file;
    std::optional<std::string> testo;
    std::string guasto;
    std::int32_t j = 0;
    scenario_senza_profilo dopo;  // the store as the line script left it
    registro_stati stati;         // and the statuses it recorded
    esito_linea letta;
    profilo_tracciato profilo;    // empty unless plans are kept
  };

  const ricordo& linea_letta(const scenario& s, std::int32_t j, const copione& linea);

  std::size_t capienza_;
  bool con_profilo_;
  std::list<ricordo> ricordi_;  // the most recent first
  std::size_t letture_linea_ = 0;
  profilo_tracciato nessun_profilo_;
};

}  // namespace compattatore
