// The field reader on any bytes: the first byte picks how the fields are
// read (two bits a field: text, 32-bit, 16-bit or 8-bit number), the rest is
// the script. Every read either returns a field or raises the reader's own
// read error, always moving on; nothing else may happen.

#include <cstddef>
#include <cstdint>
#include <string>

#include "reader/lettore_campi.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t quanti) {
  using namespace compattatore;
  if (quanti == 0) return 0;
  const std::uint8_t scelte = dati[0];
  const std::string testo(reinterpret_cast<const char*>(dati) + 1, quanti - 1);
  lettore_campi lettore(testo);
  std::size_t campi = 0;
  while (!lettore.fine()) {
    // Every field takes at least one byte: more fields than bytes is a
    // reader that stopped moving.
    if (++campi > testo.size()) __builtin_trap();
    try {
      switch ((scelte >> ((campi % 4) * 2)) & 3) {
        case 0: {
          const std::string campo = lettore.leggi_testo();
          if (campo.size() > testo.size()) __builtin_trap();
          break;
        }
        case 1:
          lettore.leggi_int32();
          break;
        case 2:
          lettore.leggi_int16();
          break;
        default:
          lettore.leggi_uint8();
          break;
      }
    } catch (const errore_lettura&) {
    }
    if (lettore.luogo().riga < 1 || lettore.luogo().colonna < 1) __builtin_trap();
  }
  // Past the end only the read error may come.
  try {
    lettore.leggi_testo();
    __builtin_trap();
  } catch (const errore_lettura&) {
  }
  if (lettore.testo_riga(lettore.luogo().riga).size() > testo.size()) __builtin_trap();
  return 0;
}
