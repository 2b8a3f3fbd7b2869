#pragma once
// The program as a Windows desktop program: the wait window Form1 with its
// label, notices in message boxes, and the process ending with the status.

#include <windows.h>

#include <memory>

#include "files/piattaforma.h"

namespace compattatore {

struct disegno_etichetta;

class piattaforma_win32 : public piattaforma {
 public:
  // argv0 serves only where Windows cannot tell the program's own path.
  explicit piattaforma_win32(std::filesystem::path argv0);
  ~piattaforma_win32() override;

  // The window's client area is 280 by 179 pixels, the label at 64, 64 and
  // 177 by 53 pixels, in "MS Sans Serif" 24 points bold.
  void mostra_attesa(const std::string& etichetta) override;
  // A message box with OK alone and no icon, under the program's title.
  void mostra_messaggio(const std::string& testo) override;
  // Nobody reads a GUI program's standard error: the line goes to a message
  // box too, marked as an error.
  void segnala(const std::string& riga) override;
  std::filesystem::path cartella_programma() const override;

 protected:
  void chiudi(int stato_uscita) override;

 private:
  std::filesystem::path argv0_;
  HWND finestra_ = nullptr;
  HFONT carattere_ = nullptr;
  std::unique_ptr<disegno_etichetta> etichetta_;
};

}  // namespace compattatore
