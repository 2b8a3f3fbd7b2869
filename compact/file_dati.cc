#include "compact/file_dati.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>

#include "store/codifica_le.h"
#include "store/guasto_programma.h"

namespace compattatore {
namespace {

// The track plan's elements: all x values for every metre, then all y values.

// Pieces this large reach the file as they are, without another copy (the
// writer gathers only smaller ones); a smaller file takes a buffer of its own
// size. The track plan's doubles need no buffer at all, so the others stay
// small beside the plan's memory.
constexpr std::size_t dimensione_pezzo = std::size_t{64} << 10;

// A buffer handed over whenever the next record might not fit.
class pezzi {
 public:
  pezzi(const scrivi_pezzo& emetti, std::size_t al_massimo)
      : emetti_(emetti),
        capienza_(std::clamp<std::size_t>(al_massimo, 64, dimensione_pezzo)),
        memoria_(new char[capienza_]),
        p_(memoria_.get()) {}
  // Room for `quanti` more bytes, handing the buffer over first if needed.
  char* posto(std::size_t quanti) {
    if (quanti > libero()) svuota();
    return p_;
  }
  std::size_t libero() const { return capienza_ - static_cast<std::size_t>(p_ - memoria_.get()); }
  void avanza(char* fine) { p_ = fine; }
  void svuota() {
    if (p_ != memoria_.get()) emetti_(std::string_view(memoria_.get(), p_ - memoria_.get()));
    p_ = memoria_.get();
  }

 private:
  const scrivi_pezzo& emetti_;
  std::size_t capienza_;
  std::unique_ptr<char[]> memoria_;
  char* p_;
};

// Field K of a record's layout. The layout is a constant: each field's
// width, member and kind are known here, so that a record is written as a
// run of plain stores, with no lookup per field.
template <const auto& disposizione, std::size_t K, typename Record>
char* metti_campo(char* p, const Record& r) {
  constexpr const auto& c = disposizione[K];
  if constexpr (c.file.forma == forma_campo::testo) {
    // A text already holds Windows-1252 bytes, the code page the simulator
    // reads; it goes out unchanged after its length.
    const std::string& testo = r.*c.testo;
    static_assert(c.file.byte == 2);
    return std::copy(testo.begin(), testo.end(),
                     metti_u16(p, static_cast<std::uint16_t>(testo.size())));
  } else {
    // A signed value goes out in two's complement, the same bytes as its
    // unsigned cast.
    const std::int64_t valore = c.leggi(r);
    static_assert(c.file.byte == 1 || c.file.byte == 2 || c.file.byte == 4);
    if constexpr (c.file.byte == 1)
      return metti_u8(p, static_cast<std::uint8_t>(valore));
    else if constexpr (c.file.byte == 2)
      return metti_u16(p, static_cast<std::uint16_t>(valore));
    else
      return metti_u32(p, static_cast<std::uint32_t>(valore));
  }
}

template <const auto& disposizione, typename Record, std::size_t... K>
char* metti_campi(char* p, const Record& r, std::index_sequence<K...>) {
  ((p = metti_campo<disposizione, K>(p, r)), ...);
  return p;
}

// One record, field by field as its layout lists them.
template <const auto& disposizione, typename Record>
char* metti_record(char* p, const Record& r) {
  return metti_campi<disposizione>(p, r, std::make_index_sequence<std::size(disposizione)>());
}

char* metti_elemento(char* p, tipo_valore tipo, double valore) {
  static_assert(byte_codice_elemento == 2 && byte_elemento_intero == 4);
  switch (tipo) {
    case tipo_valore::vuoto:
      return metti_u16(p, static_cast<std::uint16_t>(tipo));
    case tipo_valore::intero16:
      // A value that is not a whole 16-bit number would be silently changed
      // by the narrowing; the plan is refused instead.
      if (!(valore >= INT16_MIN && valore <= INT16_MAX) || std::trunc(valore) != valore)
        throw guasto_programma("track plan integer element outside 16 bits");
      return metti_i16(metti_u16(p, static_cast<std::uint16_t>(tipo)),
                       static_cast<std::int16_t>(valore));
    case tipo_valore::doppio:
      return metti_doppio(metti_u16(p, static_cast<std::uint16_t>(tipo)), valore);
  }
  throw guasto_programma("track plan element of an unknown type");
}

std::string raccogli(void (*produci)(const scenario&, const scrivi_pezzo&), const scenario& s) {
  std::string tutto;
  produci(s, [&](std::string_view pezzo) { tutto.append(pezzo); });
  return tutto;
}

}  // namespace

void produci_tracciato(const scenario& s, const scrivi_pezzo& emetti) {
  const profilo_tracciato& p = s.profilo;
  if (p.metri() == 0) return;
  static_assert(profilo_tracciato::byte_elemento == byte_elemento_doppio);
  // Runs of doubles, nearly all the plan, are in memory as the file holds
  // them and go out as they stand; the other elements are encoded here.
  pezzi uscita(emetti, dimensione_pezzo);
  auto vuoti = [&](std::int32_t quanti) {
    for (; quanti > 0; --quanti)
      uscita.avanza(metti_elemento(uscita.posto(byte_elemento_vuoto), tipo_valore::vuoto, 0.0));
  };
  for (int coordinata : {coordinata_x, coordinata_y}) {
    std::int32_t metro = 0;
    for (const tratto_profilo& t : p.tratti(coordinata)) {
      vuoti(t.da - metro);
      if (t.tipo == tipo_valore::doppio) {
        uscita.svuota();
        emetti(p.byte_doppi(coordinata, t.da, t.a));
      } else {
        for (std::int32_t m = t.da; m <= t.a; ++m) {
          const valore_profilo v = p.at(m, coordinata);
          uscita.avanza(metti_elemento(uscita.posto(byte_elemento_doppio), v.tipo, v.valore));
        }
      }
      metro = t.a + 1;
    }
    vuoti(p.metri() - metro);
  }
  uscita.svuota();
}

void produci_voci(const scenario& s, const scrivi_pezzo& emetti) {
  std::size_t al_massimo = 0;
  for (const voce& v : s.voci) al_massimo += byte_voce_senza_testo + v.testo.size();
  pezzi uscita(emetti, al_massimo);
  for (const voce& v : s.voci) {
    // The reader never stores a longer text: one would shift every later field.
    if (v.testo.size() > testo_massimo) throw guasto_programma("item text longer than 32767 bytes");
    uscita.avanza(
        metti_record<disposizione_voce>(uscita.posto(byte_voce_senza_testo + v.testo.size()), v));
  }
  uscita.svuota();
}

void produci_percorso(const scenario& s, const scrivi_pezzo& emetti) {
  pezzi uscita(emetti, s.percorso.size() * byte_cella);
  for (const cella& c : s.percorso) {
    uscita.avanza(metti_record<disposizione_cella>(uscita.posto(byte_cella), c));
  }
  uscita.svuota();
}

std::string codifica_tracciato(const scenario& s) {
  return raccogli(produci_tracciato, s);
}

std::string codifica_voci(const scenario& s) {
  return raccogli(produci_voci, s);
}

std::string codifica_percorso(const scenario& s) {
  return raccogli(produci_percorso, s);
}

}  // namespace compattatore
