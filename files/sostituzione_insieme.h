#pragma once
// The all-or-none replacement of a set of files, the same on every system,
// made so that the end of the process at any point leaves a folder that the
// next run makes whole again:
//   1. every content goes to a temporary file beside its target; a folder
//      or a symbolic link under a target's name stops the set first;
//   2. a journal naming the planned moves is put in place in one step;
//   3. target by target, the largest last, the earlier file is kept under a
//      second name and the new one moved over the target;
//   4. the kept files are removed, and then the journal.
// A run killed before step 2 leaves only temporary files, which the next
// run removes. One killed after it leaves a journal: the next run finishes
// its moves, or, where a move cannot be made, puts every earlier file back.
// A failure within a run is undone the same way. All of it happens under
// the folder's lock, with requests to end the process held back until the
// folder is whole again. Each system brings the steps it takes in its own
// way.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "files/file_sicuro.h"
#include "files/giornale_insieme.h"
#include "files/interruzioni.h"
#include "files/lucchetto_cartella.h"
#include "files/nomi_temporanei.h"

namespace compattatore {

// What stands under a name of the folder.
enum class occupante { nessuno, file, cartella, collegamento };

// Counts a step of a replacement for the tests' observer
// (osserva_passi); does nothing otherwise.
void passo_compiuto();
// Whether this move of a new file is the one a test made fail
// (simula_spostamento_fallito).
bool spostamento_fallito_simulato();

// The reason given for a symbolic link under a target's name.
inline std::string motivo_collegamento() {
  return "is a symbolic link, and no output replaces one";
}

// `Passi` gives, as static members:
//   temporaneo                 a fresh new file beside a target, built from
//                              the target; riempi(produci) (throws
//                              errore_file), nome(), scritti(), and
//                              dimentica() once its name is another's care
//   al_posto(file)             what stands under the name
//   motivo_cartella()          the reason given for a folder in the way
//   motivo_guasto()            the reason given for a simulated failure
//   sposta(da, a)              moves a file over another; the system's
//                              reason on failure
//   tieni(file, vecchio)       keeps the earlier file under the second name
//                              `vecchio`; the system's reason on failure
//   elimina(file)              removes the name, where it exists
namespace insieme {

template <typename Passi>
bool esiste(const std::filesystem::path& file) {
  return Passi::al_posto(file) != occupante::nessuno;
}

// A folder or a symbolic link under the target's name: the reason it is
// not replaced.
template <typename Passi>
std::optional<std::string> motivo_rifiuto(const std::filesystem::path& file) {
  switch (Passi::al_posto(file)) {
    case occupante::cartella:
      return Passi::motivo_cartella();
    case occupante::collegamento:
      return motivo_collegamento();
    default:
      return std::nullopt;
  }
}

// Makes the moves not yet made; the target and the system's reason of the
// first that cannot be made.
template <typename Passi>
std::optional<std::pair<std::filesystem::path, std::string>> porta_a_termine(
    const std::vector<mossa>& mosse) {
  for (const mossa& m : mosse) {
    if (!esiste<Passi>(m.nuovo)) continue;  // moved already
    if (!m.vecchio.empty() && esiste<Passi>(m.file) && !esiste<Passi>(m.vecchio)) {
      if (const auto motivo = Passi::tieni(m.file, m.vecchio)) return {{m.file, *motivo}};
      passo_compiuto();
    }
    if (spostamento_fallito_simulato()) return {{m.file, Passi::motivo_guasto()}};
    if (const auto motivo = Passi::sposta(m.nuovo, m.file)) return {{m.file, *motivo}};
    passo_compiuto();
  }
  return std::nullopt;
}

// Every target as it was before the journal: new files not yet moved are
// removed, kept files put back, targets that did not exist removed again.
template <typename Passi>
void rimetti_precedenti(const std::vector<mossa>& mosse) {
  for (auto m = mosse.rbegin(); m != mosse.rend(); ++m) {
    const bool spostato = !esiste<Passi>(m->nuovo);
    if (!spostato) Passi::elimina(m->nuovo);
    if (!m->vecchio.empty()) {
      // Moving a second name over the first leaves both where they name one
      // file: the target is the earlier file then, and the second name goes.
      if (esiste<Passi>(m->vecchio) && !Passi::sposta(m->vecchio, m->file))
        Passi::elimina(m->vecchio);
    } else if (spostato) {
      Passi::elimina(m->file);
    }
  }
}

// The set is whole: the kept files go, and the journal last.
template <typename Passi>
void concludi(const std::vector<mossa>& mosse, const std::filesystem::path& giornale) {
  for (const mossa& m : mosse) {
    if (m.vecchio.empty() || !esiste<Passi>(m.vecchio)) continue;
    Passi::elimina(m.vecchio);
    passo_compiuto();
  }
  Passi::elimina(giornale);
  passo_compiuto();
}

// Temporary files no journal names: a new file goes; a kept file goes back
// to its target when that is missing, and goes otherwise.
template <typename Passi>
void rimuovi_temporanei(const std::filesystem::path& cartella) {
  std::vector<std::pair<std::filesystem::path, temporaneo_riconosciuto>> trovati;
  std::error_code ec;
  for (auto voce = std::filesystem::directory_iterator(cartella, ec);
       !ec && voce != std::filesystem::directory_iterator(); voce.increment(ec))
    if (auto t = riconosci_temporaneo(voce->path().filename()))
      trovati.emplace_back(voce->path(), *t);
  for (const auto& [nome, t] : trovati) {
    const std::filesystem::path file = cartella / t.file;
    if (t.tipo == tipo_temporaneo::vecchio && !esiste<Passi>(file) && !Passi::sposta(nome, file))
      continue;
    Passi::elimina(nome);
  }
}

// Whether the folder holds a journal, a temporary file of a replacement,
// or the lock file of a run killed while it held the lock.
inline bool resti_presenti(const std::filesystem::path& cartella) {
  std::error_code ec;
  for (const auto& file : {file_giornale(cartella), file_lucchetto(cartella)})
    if (std::filesystem::exists(std::filesystem::symlink_status(file, ec))) return true;
  for (auto voce = std::filesystem::directory_iterator(cartella, ec);
       !ec && voce != std::filesystem::directory_iterator(); voce.increment(ec))
    if (riconosci_temporaneo(voce->path().filename())) return true;
  return false;
}

// With the folder's lock held: a journal's replacement finished or undone,
// and the temporary files of killed runs removed.
template <typename Passi>
void riprendi(const std::filesystem::path& cartella) {
  const std::filesystem::path giornale = file_giornale(cartella);
  if (const std::optional<std::string> testo = leggi_file(giornale)) {
    const std::optional<std::vector<mossa>> mosse = leggi_giornale(*testo, cartella);
    if (!mosse)
      throw errore_file(giornale, "finish the replacement named in",
                        "it is no journal this program wrote whole");
    if (porta_a_termine<Passi>(*mosse)) {
      rimetti_precedenti<Passi>(*mosse);
      Passi::elimina(giornale);
    } else {
      concludi<Passi>(*mosse, giornale);
    }
  }
  rimuovi_temporanei<Passi>(cartella);
}

// The journal put in place under its name in one move.
template <typename Passi>
void metti_giornale(const std::filesystem::path& giornale, const std::vector<mossa>& mosse) {
  const std::string testo = testo_giornale(mosse);
  if (leggi_giornale(testo, cartella_di(giornale)).value_or(std::vector<mossa>()).size() !=
      mosse.size())
    throw errore_file(mosse.front().file, "replace",
                      "a name of the set holds a tab or a line break");
  typename Passi::temporaneo nuovo(giornale);
  nuovo.riempi([&](const scrivi_pezzo& scrivi) { scrivi(testo); });
  if (const auto motivo = Passi::sposta(nuovo.nome(), giornale))
    throw errore_file(giornale, "write", *motivo);
  nuovo.dimentica();
}

}  // namespace insieme

// A folder's leftovers of killed runs dealt with, under its lock; nothing
// is done, and no lock taken, in a folder without any.
template <typename Passi>
void riprendi_cartella_con(const std::filesystem::path& cartella) {
  if (!insieme::resti_presenti(cartella)) return;
  interruzioni_rinviate rinvio;
  lucchetto_cartella lucchetto(cartella, file_giornale(cartella));
  insieme::riprendi<Passi>(cartella);
}

// All of a set's targets lie in one folder.
template <typename Passi>
void sostituisci_tutti(const std::vector<contenuto_file>& contenuti, const std::string& insieme) {
  if (contenuti.empty()) return;
  auto nessuno_cambiato = [&](const errore_file& e) {
    return errore_file(e.file(), e.azione(), e.motivo() + "; no " + insieme + " was changed");
  };
  const std::filesystem::path cartella = cartella_di(contenuti.front().file);
  const std::filesystem::path giornale = file_giornale(cartella);
  interruzioni_rinviate rinvio;
  std::optional<lucchetto_cartella> lucchetto;
  std::vector<std::unique_ptr<typename Passi::temporaneo>> nuovi;
  try {
    lucchetto.emplace(cartella, contenuti.front().file);
    insieme::riprendi<Passi>(cartella);
    for (const contenuto_file& c : contenuti)
      if (const auto motivo = insieme::motivo_rifiuto<Passi>(c.file))
        throw errore_file(c.file, "replace", *motivo);
    for (const contenuto_file& c : contenuti) {
      nuovi.push_back(std::make_unique<typename Passi::temporaneo>(c.file));
      nuovi.back()->riempi(c.produci);
    }
  } catch (const errore_file& e) {
    throw nessuno_cambiato(e);
  }
  // The largest file goes last: until then the earlier set is whole but for
  // the small files, and a file that takes long to move takes no other with it.
  std::vector<std::size_t> ordine(contenuti.size());
  std::iota(ordine.begin(), ordine.end(), std::size_t{0});
  std::stable_sort(ordine.begin(), ordine.end(), [&](std::size_t a, std::size_t b) {
    return nuovi[a]->scritti() < nuovi[b]->scritti();
  });
  std::vector<mossa> mosse;
  for (std::size_t i : ordine) {
    const std::filesystem::path& file = contenuti[i].file;
    mosse.push_back({nuovi[i]->nome(), file,
                     insieme::esiste<Passi>(file)
                         ? nome_temporaneo(file, tipo_temporaneo::vecchio, sei_caratteri_casuali())
                         : std::filesystem::path()});
  }
  passo_compiuto();
  try {
    insieme::metti_giornale<Passi>(giornale, mosse);
  } catch (const errore_file& e) {
    throw nessuno_cambiato(e);
  }
  // From here the journal names the new files: it is for the moves, or their
  // undoing, to remove them.
  for (auto& nuovo : nuovi) nuovo->dimentica();
  passo_compiuto();
  if (const auto guasto = insieme::porta_a_termine<Passi>(mosse)) {
    insieme::rimetti_precedenti<Passi>(mosse);
    Passi::elimina(giornale);
    throw nessuno_cambiato(errore_file(guasto->first, "replace", guasto->second));
  }
  insieme::concludi<Passi>(mosse, giornale);
}

// One file replaced whole, under the same lock and with the same leftovers
// dealt with first.
template <typename Passi>
void sostituisci_uno(const std::filesystem::path& file, std::string_view contenuto) {
  const std::filesystem::path cartella = cartella_di(file);
  interruzioni_rinviate rinvio;
  lucchetto_cartella lucchetto(cartella, file);
  insieme::riprendi<Passi>(cartella);
  if (const auto motivo = insieme::motivo_rifiuto<Passi>(file))
    throw errore_file(file, "write", *motivo);
  typename Passi::temporaneo nuovo(file);
  nuovo.riempi([&](const scrivi_pezzo& scrivi) { scrivi(contenuto); });
  passo_compiuto();
  if (const auto motivo = Passi::sposta(nuovo.nome(), file))
    throw errore_file(file, "write", *motivo);
  nuovo.dimentica();
  passo_compiuto();
}

}  // namespace compattatore
