// The train's speed limits and adhesion along the line, from the cells.

#include "decompile/lavoro.h"
#include "decompile/stretti.h"

namespace compattatore {

sezione_copione sezione_aderenze(lavoro_decompilazione& l) {
  sezione_copione s{"[aderenze]", "", {}};
  for (const passo_stretto& p : passi_stretto(l.celle, &cella::aderenza))
    s.righe.push_back(
        riga_di(tipo_di(riga_aderenza), {{"position", p.posizione}, {"adhesion", p.valore}}));
  return s;
}

sezione_copione sezione_velocita(lavoro_decompilazione& l) {
  sezione_copione s{"[vel_limite]", "", {}};
  // A cell keeps the speed divided by 5.
  for (const passo_stretto& p : passi_stretto(l.celle, &cella::velocita_limite))
    s.righe.push_back(riga_di(tipo_di(riga_velocita),
                              {{"position", p.posizione}, {"speed", 5 * std::int64_t{p.valore}}}));
  return s;
}

}  // namespace compattatore
