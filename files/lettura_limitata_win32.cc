#include <windows.h>


#include "files/lettura_limitata.h"
#include "files/motivo_win32.h"

namespace compattatore {
namespace {

lettura_limitata rifiuto(come_letto esito, std::size_t limite, DWORD codice = 0) {
  lettura_limitata l;
  l.esito = esito;
  l.limite = limite;
  if (codice != 0) l.motivo_sistema = motivo_win32(codice);
  return l;
}

struct chiudi_handle {
  HANDLE h;
  ~chiudi_handle() { ::CloseHandle(h); }
};

}  // namespace

lettura_limitata leggi_limitato(const std::filesystem::path& file, std::size_t limite) {
  const DWORD attributi = ::GetFileAttributesW(file.c_str());
  if (attributi == INVALID_FILE_ATTRIBUTES) {
    const DWORD codice = ::GetLastError();
    if (codice == ERROR_FILE_NOT_FOUND || codice == ERROR_PATH_NOT_FOUND)
      return rifiuto(come_letto::assente, limite);
    return rifiuto(come_letto::illeggibile, limite, codice);
  }
  if ((attributi & FILE_ATTRIBUTE_DIRECTORY) != 0) return rifiuto(come_letto::cartella, limite);
  // A pipe's name opens at once or fails (busy); it is refused below for what it is.
  const HANDLE h = ::CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return rifiuto(come_letto::illeggibile, limite, ::GetLastError());
  const chiudi_handle chiusura{h};
  if (::GetFileType(h) != FILE_TYPE_DISK) return rifiuto(come_letto::non_regolare, limite);
  LARGE_INTEGER dimensione;
  if (::GetFileSizeEx(h, &dimensione) && dimensione.QuadPart > 0 &&
      static_cast<unsigned long long>(dimensione.QuadPart) > limite)
    return rifiuto(come_letto::troppo_grande, limite);

  // The size told is no promise: one byte past the limit is enough to know
  // the file is too large.
  lettura_limitata l = rifiuto(come_letto::letto, limite);
  // At most one piece past the limit is held.
  char pezzo[1 << 16];
  while (l.contenuto.size() <= limite) {
    DWORD letti = 0;
    if (!::ReadFile(h, pezzo, sizeof pezzo, &letti, nullptr))
      return rifiuto(come_letto::illeggibile, limite, ::GetLastError());
    if (letti == 0) return l;
    l.contenuto.append(pezzo, letti);
  }
  return rifiuto(come_letto::troppo_grande, limite);
}

}  // namespace compattatore
