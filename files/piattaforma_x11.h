#pragma once
// The program on an X11 desktop: the wait window with its label, the notice
// as a small modal dialog with an OK button. Reports of the outcome still go
// to standard error, where a user who started the program from a terminal
// reads them.

#include <X11/Xft/Xft.h>
#include <X11/Xlib.h>

#include <iosfwd>
#include <memory>

#include "files/piattaforma.h"

namespace compattatore {

class piattaforma_x11 : public piattaforma {
 public:
  // The platform on the display named by the environment, or nothing when no
  // display can be opened. argv0 is the path the program was started with.
  static std::unique_ptr<piattaforma_x11> apri(const std::filesystem::path& argv0);
  ~piattaforma_x11() override;
  piattaforma_x11(const piattaforma_x11&) = delete;
  piattaforma_x11& operator=(const piattaforma_x11&) = delete;

  // The window's client area is 280 by 179 pixels, the label at 64, 64 and
  // 177 by 53 pixels in a bold sans-serif of 24 points (32 pixels).
  void mostra_attesa(const std::string& etichetta) override;
  // Returns when OK is clicked or Enter or Escape is pressed.
  void mostra_messaggio(const std::string& testo) override;
  void segnala(const std::string& riga) override;
  std::filesystem::path cartella_programma() const override;

 protected:
  void chiudi(int stato_uscita) override;

 private:
  piattaforma_x11(Display* schermo, std::filesystem::path argv0);

  // A top-level window with the program's title, centred on the screen.
  Window crea_finestra(int larghezza, int altezza, unsigned long sfondo);
  // Waits until the window is on screen, at most a few seconds.
  void attendi_esposizione(Window w);

  Display* schermo_;
  std::filesystem::path argv0_;
  Window finestra_ = 0;
};

}  // namespace compattatore
