/*
 * Holds the track plan in one malloc'd block of ten-byte elements, every x element first and every
 * y after, with a map of runs per coordinate beside it that alone says what each element holds.
 * crea sizes the block and sets the metres. imposta and disegna write the bytes and then call
 * segna to bring the runs up to date. at, tratti and byte_doppi read through indice, which checks
 * bounds, and tratto_di, which finds the run of a metre. A view from byte_doppi points into the
 * block, so it lasts only until crea replaces the block, libera frees it or a move takes it.
 */
#include "store/profilo.h"

#include <new>
#include <stdexcept>

#include "store/guasto_programma.h"

namespace compattatore {

profilo_tracciato::profilo_tracciato(profilo_tracciato&& altro) noexcept {
  *this = std::move(altro);
}

profilo_tracciato& profilo_tracciato::operator=(profilo_tracciato&& altro) noexcept {
  // Without this check, moving a plan onto itself would clear its own runs and zero its metres
  // after taking them.
  if (this == &altro) return *this;
  memoria_ = std::move(altro.memoria_);
  capienza_ = std::exchange(altro.capienza_, 0);
  for (int c : {coordinata_x, coordinata_y}) {
    tratti_[c] = std::move(altro.tratti_[c]);
    // Clearing after the move, with capienza_ and metri_ exchanged for 0, leaves the source with
    // no runs and no metres, whatever a moved-from map would hold.
    altro.tratti_[c].clear();
  }
  metri_ = std::exchange(altro.metri_, 0);
  return *this;
}

void profilo_tracciato::crea(std::int32_t ultimo_metro) {
  if (ultimo_metro < 0) throw guasto_programma("track plan with a negative last metre");
  // Dropping the old runs first means every element of the new plan is empty, whether or not the
  // block is kept.
  svuota();
  // Every element starts empty by the runs alone: memory used before needs
  // no clearing, and fresh memory is not touched until it is drawn.
  const std::size_t elementi = 2 * (static_cast<std::size_t>(ultimo_metro) + 1);
  // The block is kept when it already holds enough elements: a 10-metre plan after a 100-metre one
  // reuses it. For ultimo_metro 1007000 a new block holds 2014002 elements, 20140020 bytes. The
  // old block is freed before malloc is called, so the two are never held together. If malloc
  // fails, the plan is left with no memory and no metres.
  if (elementi > capienza_) {
    libera();
    memoria_.reset(static_cast<char*>(std::malloc(elementi * byte_elemento)));
    if (!memoria_) throw std::bad_alloc();
    capienza_ = elementi;
  }
  metri_ = ultimo_metro + 1;
}

void profilo_tracciato::svuota() {
  for (tratti_coordinata& t : tratti_) t.clear();
  metri_ = 0;
}

void profilo_tracciato::libera() {
  svuota();
  memoria_.reset();
  capienza_ = 0;
}

// With metri_ 10, y of metre 3 is element 1*10+3 = 13, at byte 130. On a plan with no metres every
// metre is outside, so every call throws.
std::size_t profilo_tracciato::indice(std::int32_t metro, int coordinata) const {
  if (metro < 0 || metro >= metri_ || (coordinata != coordinata_x && coordinata != coordinata_y))
    throw guasto_programma("track plan element outside the plan");
  return static_cast<std::size_t>(coordinata) * static_cast<std::size_t>(metri_) +
         static_cast<std::size_t>(metro);
}

profilo_tracciato::tratti_coordinata::const_iterator profilo_tracciato::tratto_di(
    int coordinata, std::int32_t metro) const {
  const tratti_coordinata& t = tratti_[coordinata];
  // upper_bound gives the first run starting after the metre, so the run before it is the last one
  // starting at or before the metre. With runs 0–9 and 20–29, metre 15 finds run 0–9, which ends
  // at 9 < 15, so the result is the end.
  auto dopo = t.upper_bound(metro);
  if (dopo == t.begin()) return t.end();
  auto it = std::prev(dopo);
  return it->second.a >= metro ? it : t.end();
}

const valore_profilo profilo_tracciato::at(std::int32_t metro, int coordinata) const {
  const std::size_t i = indice(metro, coordinata);
  auto it = tratto_di(coordinata, metro);
  if (it == tratti_[coordinata].end()) return {};
  // The type comes from the run and not from the stored code, because an empty element's bytes may
  // be left from an earlier plan. The value starts 2 bytes in, after the u16 code. An empty
  // element gives vuoto with 0.0.
  return {it->second.tipo, prendi_doppio(elemento(i) + 2)};
}

void profilo_tracciato::imposta(std::int32_t metro, int coordinata, valore_profilo v) {
  char* e = elemento(indice(metro, coordinata));
  // The bytes are written first and the runs changed after. An imposta of vuoto writes its bytes
  // but leaves the element outside every run.
  metti_doppio(metti_u16(e, static_cast<std::uint16_t>(v.tipo)), v.valore);
  segna(coordinata, metro, metro, v.tipo);
}

void profilo_tracciato::imposta_intero(std::int32_t metro, int coordinata, std::int16_t v) {
  imposta(metro, coordinata, {tipo_valore::intero16, static_cast<double>(v)});
}

void profilo_tracciato::imposta_doppio(std::int32_t metro, int coordinata, double v) {
  imposta(metro, coordinata, {tipo_valore::doppio, v});
}

void profilo_tracciato::segna(int coordinata, std::int32_t da, std::int32_t a, tipo_valore tipo) {
  tratti_coordinata& t = tratti_[coordinata];
  // A plan is drawn from its start on: most runs go on the last one.
  if (!t.empty() && std::prev(t.end())->second.a < da) {
    tratto& ultimo = std::prev(t.end())->second;
    if (tipo == tipo_valore::vuoto) return;
    if (ultimo.a == da - 1 && ultimo.tipo == tipo)
      ultimo.a = a;
    else
      t.emplace_hint(t.end(), da, tratto{a, tipo});
    return;
  }
  // The runs overlapping metres da to a keep only their parts outside them.
  auto it = t.upper_bound(da);
  // Runs never overlap, so only the run just before upper_bound(da) can also cover da.
  if (it != t.begin() && std::prev(it)->second.a >= da) --it;
  while (it != t.end() && it->first <= a) {
    const std::int32_t inizio = it->first;
    const tratto r = it->second;
    it = t.erase(it);
    // With run 0–99 doppio and 10–19 being marked intero16, the run is erased and re-added as 0–9
    // and 20–99. Once a run reaches past a, no later run can start at or before a, so the loop
    // stops.
    if (inizio < da) t.emplace(inizio, tratto{da - 1, r.tipo});
    if (r.a > a) {
      t.emplace(a + 1, tratto{r.a, r.tipo});
      break;
    }
  }
  if (tipo == tipo_valore::vuoto) return;
  // Then the new run, joined to a neighbour of its type that touches it.
  std::int32_t inizio = da, fine = a;
  // A same-type run starting at a+1, or one ending at da-1, is merged into the new run. This keeps
  // two runs side by side always of different types, as tratti promises.
  if (auto dopo = t.find(a + 1); dopo != t.end() && dopo->second.tipo == tipo) {
    fine = dopo->second.a;
    t.erase(dopo);
  }
  if (auto prima = t.lower_bound(da); prima != t.begin()) {
    --prima;
    if (prima->second.a == da - 1 && prima->second.tipo == tipo) {
      inizio = prima->first;
      t.erase(prima);
    }
  }
  t.emplace(inizio, tratto{fine, tipo});
}

std::vector<tratto_profilo> profilo_tracciato::tratti(int coordinata) const {
  // This is called only for its check: a bad coordinate throws, and so does any coordinate on a
  // plan with no metres, since metre 0 is then outside.
  indice(0, coordinata);
  std::vector<tratto_profilo> tutti;
  tutti.reserve(tratti_[coordinata].size());
  for (const auto& [da, r] : tratti_[coordinata]) tutti.push_back({da, r.a, r.tipo});
  return tutti;
}

std::string_view profilo_tracciato::byte_doppi(int coordinata, std::int32_t da,
                                               std::int32_t a) const {
  const std::size_t i = indice(da, coordinata);
  indice(a, coordinata);
  auto it = tratto_di(coordinata, da);
  // A single run covering da to a proves that every element between them is a double. Asking for
  // metres 0 to 99 gives 1000 bytes.
  if (da > a || it == tratti_[coordinata].end() || it->second.tipo != tipo_valore::doppio ||
      it->second.a < a)
    throw guasto_programma("track plan bytes asked of elements that are not all doubles");
  return {elemento(i), static_cast<std::size_t>(a - da + 1) * byte_elemento};
}

}  // namespace compattatore
