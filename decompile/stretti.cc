#include "decompile/stretti.h"

#include "decompile/lavoro.h"

namespace compattatore {

std::vector<passo_stretto> passi_stretto(const std::vector<cella>& celle,
                                         std::uint8_t cella::*campo) {
  const std::int64_t m = static_cast<std::int64_t>(celle.size()) - 1;
  auto valore = [&](std::int64_t i) { return celle[static_cast<std::size_t>(i)].*campo; };
  if (m < 0) return {};
  std::vector<passo_stretto> passi{{0, valore(0)}};
  if (m < 3) return passi;
  for (std::int64_t i = 1; i <= m - 3; ++i)
    if (valore(i) != valore(i - 1)) passi.push_back({posizione_cella(i), valore(i)});
  // The tail writes cell M - 2 only when the fill already stands there; each
  // row after that with a cell above 0 writes one more cell.
  int coda = 0;
  for (int k = 3; k >= 1 && coda == 0; --k)
    if (valore(m - 3 + k) != 0) coda = k;
  if (coda >= 1) passi.push_back({posizione_cella(m - 2), valore(m - 2)});
  for (int k = 2; k <= coda; ++k) passi.push_back({posizione_cella(1), valore(m - 3 + k)});
  return passi;
}

}  // namespace compattatore
