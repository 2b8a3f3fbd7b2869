#pragma once
// The all-or-none replacement of a set of files, the same on every system:
// every content goes to a temporary file first; a folder under any target's
// name is found before a target is touched; then the targets are replaced
// one by one, the largest last, and on any failure the ones already replaced
// get their earlier content back. Each system brings the steps it takes in
// its own way.

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "files/file_sicuro.h"

namespace compattatore {

// `Passi` gives, as static members:
//   sostituzione                 one target being replaced (with a `file`)
//   prepara(file)                its new temporary file, still empty
//   riempi(s, produci)           writes the content; throws errore_file
//   scritti(s)                   the bytes written
//   cartella_al_posto(file)      a folder stands under the target's name
//   motivo_cartella()            the reason given for that folder
//   metti_al_posto(s, tenere)    moves the new file over the target, keeping
//                                the earlier one while `tenere`; the system's
//                                reason on failure, nothing on success
//   rimetti(s)                   puts the earlier file back
template <typename Passi>
void sostituisci_tutti(const std::vector<contenuto_file>& contenuti, const std::string& insieme) {
  auto nessuno_cambiato = [&](const errore_file& e) {
    return errore_file(e.file(), e.azione(), e.motivo() + "; no " + insieme + " was changed");
  };
  std::vector<typename Passi::sostituzione> set;
  try {
    for (const contenuto_file& c : contenuti) {
      set.push_back(Passi::prepara(c.file));
      Passi::riempi(set.back(), c.produci);
    }
  } catch (const errore_file& e) {
    throw nessuno_cambiato(e);
  }
  for (const auto& s : set)
    if (Passi::cartella_al_posto(s.file))
      throw nessuno_cambiato(errore_file(s.file, "replace", Passi::motivo_cartella()));
  // The largest file goes last: the files before it are kept until the set
  // is in place, the last one needs no keeping, and the largest is the one
  // whose earlier content is cheapest to let go in the same step.
  std::vector<std::size_t> ordine(set.size());
  std::iota(ordine.begin(), ordine.end(), std::size_t{0});
  std::stable_sort(ordine.begin(), ordine.end(), [&](std::size_t a, std::size_t b) {
    return Passi::scritti(set[a]) < Passi::scritti(set[b]);
  });
  for (std::size_t i = 0; i < ordine.size(); ++i) {
    const std::optional<std::string> motivo =
        Passi::metti_al_posto(set[ordine[i]], i + 1 < ordine.size());
    if (!motivo) continue;
    for (std::size_t j = i; j-- > 0;) Passi::rimetti(set[ordine[j]]);
    throw nessuno_cambiato(errore_file(set[ordine[i]].file, "replace", *motivo));
  }
}

}  // namespace compattatore
