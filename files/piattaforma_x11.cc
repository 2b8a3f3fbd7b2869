#include "files/piattaforma_x11.h"

#include "files/testo_utf8.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string_view>

#include "files/cartella_programma.h"

namespace compattatore {
namespace {

constexpr char titolo[] = "compattatore";

// The form's size and the label's place, in pixels.
constexpr int larghezza_area = 280, altezza_area = 179;
constexpr int etichetta_x = 64, etichetta_y = 64;
constexpr int etichetta_larghezza = 177, etichetta_altezza = 53;

// 24 points at 96 dots per inch, the resolution the form's sizes are
// reckoned at. Liberation Sans keeps the metrics of the usual Windows
// sans-serif; any sans-serif serves where it is missing.
constexpr char carattere_etichetta[] = "Liberation Sans,Arial,sans-serif:bold:pixelsize=32";
constexpr char carattere_avviso[] = "Liberation Sans,Arial,sans-serif:pixelsize=13";

// The program's texts are Windows-1252 bytes, messages about files UTF-8:
// each is drawn as what it is.
void disegna_testo(XftDraw* d, const XftColor* colore, XftFont* f, int x, int y,
                   const std::string& testo) {
  if (utf8_valido(testo))
    XftDrawStringUtf8(d, colore, f, x, y, reinterpret_cast<const FcChar8*>(testo.data()),
                      static_cast<int>(testo.size()));
  else
    XftDrawString8(d, colore, f, x, y, reinterpret_cast<const FcChar8*>(testo.data()),
                   static_cast<int>(testo.size()));
}

int larghezza_testo(Display* s, XftFont* f, const std::string& testo) {
  XGlyphInfo misura;
  if (utf8_valido(testo))
    XftTextExtentsUtf8(s, f, reinterpret_cast<const FcChar8*>(testo.data()),
                       static_cast<int>(testo.size()), &misura);
  else
    XftTextExtents8(s, f, reinterpret_cast<const FcChar8*>(testo.data()),
                    static_cast<int>(testo.size()), &misura);
  return misura.xOff;
}

// Colours, a font and a drawing surface for one window, freed together.
class pennello {
 public:
  pennello(Display* s, Window w, const char* carattere) : s_(s) {
    const int n = DefaultScreen(s);
    visuale_ = DefaultVisual(s, n);
    mappa_ = DefaultColormap(s, n);
    font_ = XftFontOpenName(s, n, carattere);
    disegno_ = XftDrawCreate(s, w, visuale_, mappa_);
  }
  ~pennello() {
    for (XftColor& c : colori_) XftColorFree(s_, visuale_, mappa_, &c);
    if (disegno_) XftDrawDestroy(disegno_);
    if (font_) XftFontClose(s_, font_);
  }
  pennello(const pennello&) = delete;
  pennello& operator=(const pennello&) = delete;

  bool pronto() const { return font_ && disegno_; }
  XftFont* font() const { return font_; }
  XftDraw* disegno() const { return disegno_; }
  const XftColor* colore(int indice) const { return &colori_[indice]; }
  void aggiungi_colore(int indice, unsigned short r, unsigned short g, unsigned short b) {
    XRenderColor c{static_cast<unsigned short>(r * 257), static_cast<unsigned short>(g * 257),
                   static_cast<unsigned short>(b * 257), 0xFFFF};
    XftColorAllocValue(s_, visuale_, mappa_, &c, &colori_[indice]);
  }

 private:
  Display* s_;
  Visual* visuale_;
  Colormap mappa_;
  XftFont* font_ = nullptr;
  XftDraw* disegno_ = nullptr;
  XftColor colori_[4]{};
};

enum { nero, sfondo, bordo, pulsante };

unsigned long pixel_grigio(Display* s, unsigned short livello) {
  XColor c{};
  c.red = c.green = c.blue = static_cast<unsigned short>(livello * 257);
  c.flags = DoRed | DoGreen | DoBlue;
  XAllocColor(s, DefaultColormap(s, DefaultScreen(s)), &c);
  return c.pixel;
}

// The background of windows, as the usual desktop draws its dialogs.
constexpr unsigned short grigio_sfondo = 240;

}  // namespace

std::unique_ptr<piattaforma_x11> piattaforma_x11::apri(const std::filesystem::path& argv0) {
  Display* schermo = XOpenDisplay(nullptr);
  if (schermo == nullptr) return nullptr;
  return std::unique_ptr<piattaforma_x11>(new piattaforma_x11(schermo, argv0));
}

piattaforma_x11::piattaforma_x11(Display* schermo, std::filesystem::path argv0)
    : schermo_(schermo), argv0_(std::move(argv0)) {}

piattaforma_x11::~piattaforma_x11() {
  if (schermo_) XCloseDisplay(schermo_);
}

Window piattaforma_x11::crea_finestra(int larghezza, int altezza, unsigned long colore) {
  const int n = DefaultScreen(schermo_);
  const int x = (DisplayWidth(schermo_, n) - larghezza) / 2;
  const int y = (DisplayHeight(schermo_, n) - altezza) / 2;
  Window w =
      XCreateSimpleWindow(schermo_, RootWindow(schermo_, n), x, y, static_cast<unsigned>(larghezza),
                          static_cast<unsigned>(altezza), 0, BlackPixel(schermo_, n), colore);
  XStoreName(schermo_, w, titolo);
  const Atom nome_utf8 = XInternAtom(schermo_, "_NET_WM_NAME", False);
  XChangeProperty(schermo_, w, nome_utf8, XInternAtom(schermo_, "UTF8_STRING", False), 8,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(titolo),
                  static_cast<int>(sizeof titolo - 1));
  XClassHint classe{const_cast<char*>(titolo), const_cast<char*>(titolo)};
  XSetClassHint(schermo_, w, &classe);
  // A fixed size at a place of the program's choosing.
  XSizeHints* misure = XAllocSizeHints();
  misure->flags = PPosition | PSize | PMinSize | PMaxSize;
  misure->x = x;
  misure->y = y;
  misure->width = misure->min_width = misure->max_width = larghezza;
  misure->height = misure->min_height = misure->max_height = altezza;
  XSetWMNormalHints(schermo_, w, misure);
  XFree(misure);
  return w;
}

void piattaforma_x11::attendi_esposizione(Window w) {
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  XEvent evento;
  for (;;) {
    while (XPending(schermo_) > 0) {
      XNextEvent(schermo_, &evento);
      if (evento.type == Expose && evento.xexpose.window == w) return;
    }
    const auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(
        limite - std::chrono::steady_clock::now());
    if (resta.count() <= 0) return;
    pollfd attesa{ConnectionNumber(schermo_), POLLIN, 0};
    ::poll(&attesa, 1, static_cast<int>(resta.count()));
  }
}

void piattaforma_x11::mostra_attesa(const std::string& etichetta) {
  finestra_ = crea_finestra(larghezza_area, altezza_area, pixel_grigio(schermo_, grigio_sfondo));
  XSelectInput(schermo_, finestra_, ExposureMask);
  XMapWindow(schermo_, finestra_);
  attendi_esposizione(finestra_);
  // Painted once, now; the window takes no event afterwards.
  XSelectInput(schermo_, finestra_, NoEventMask);
  pennello p(schermo_, finestra_, carattere_etichetta);
  if (p.pronto()) {
    p.aggiungi_colore(nero, 0, 0, 0);
    XRectangle posto{etichetta_x, etichetta_y, etichetta_larghezza, etichetta_altezza};
    XftDrawSetClipRectangles(p.disegno(), 0, 0, &posto, 1);
    disegna_testo(p.disegno(), p.colore(nero), p.font(), etichetta_x,
                  etichetta_y + p.font()->ascent, etichetta);
  }
  XSync(schermo_, False);
}

void piattaforma_x11::mostra_avviso(const std::string& testo) {
  constexpr int margine = 24, larghezza_ok = 80, altezza_ok = 26;
  pennello misura(schermo_, DefaultRootWindow(schermo_), carattere_avviso);
  const int riga = misura.font() ? misura.font()->ascent + misura.font()->descent : 16;
  const int larghezza_riga = misura.font() ? larghezza_testo(schermo_, misura.font(), testo) : 200;
  const int larghezza = std::max(larghezza_riga + 2 * margine, 2 * margine + 2 * larghezza_ok);
  const int altezza = margine + riga + margine + altezza_ok + margine / 2;
  const int ok_x = (larghezza - larghezza_ok) / 2, ok_y = altezza - margine / 2 - altezza_ok;

  Window w = crea_finestra(larghezza, altezza, pixel_grigio(schermo_, grigio_sfondo));
  if (finestra_) XSetTransientForHint(schermo_, w, finestra_);
  auto atomo = [&](const char* nome) { return XInternAtom(schermo_, nome, False); };
  Atom tipo = atomo("_NET_WM_WINDOW_TYPE_DIALOG");
  XChangeProperty(schermo_, w, atomo("_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(&tipo), 1);
  Atom stato = atomo("_NET_WM_STATE_MODAL");
  XChangeProperty(schermo_, w, atomo("_NET_WM_STATE"), XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(&stato), 1);
  Atom chiusura = atomo("WM_DELETE_WINDOW");
  XSetWMProtocols(schermo_, w, &chiusura, 1);
  XWMHints* suggerimenti = XAllocWMHints();
  suggerimenti->flags = InputHint;
  suggerimenti->input = True;
  XSetWMHints(schermo_, w, suggerimenti);
  XFree(suggerimenti);
  XSelectInput(
      schermo_, w,
      ExposureMask | KeyPressMask | ButtonPressMask | ButtonReleaseMask | StructureNotifyMask);
  XMapRaised(schermo_, w);

  {
    // The drawing surface goes before the window it draws on.
    pennello p(schermo_, w, carattere_avviso);
    if (p.pronto()) {
      p.aggiungi_colore(nero, 0, 0, 0);
      p.aggiungi_colore(bordo, 0x7a, 0x7a, 0x7a);
      p.aggiungi_colore(pulsante, 0xe1, 0xe1, 0xe1);
    }
    auto disegna = [&] {
      if (!p.pronto()) return;
      XftDrawRect(p.disegno(), p.colore(bordo), ok_x, ok_y, larghezza_ok, altezza_ok);
      XftDrawRect(p.disegno(), p.colore(pulsante), ok_x + 1, ok_y + 1, larghezza_ok - 2,
                  altezza_ok - 2);
      disegna_testo(p.disegno(), p.colore(nero), p.font(), margine, margine + p.font()->ascent,
                    testo);
      const std::string ok = "OK";
      disegna_testo(p.disegno(), p.colore(nero), p.font(),
                    ok_x + (larghezza_ok - larghezza_testo(schermo_, p.font(), ok)) / 2,
                    ok_y + (altezza_ok + p.font()->ascent - p.font()->descent) / 2, ok);
      XFlush(schermo_);
    };
    auto su_ok = [&](int x, int y) {
      return x >= ok_x && x < ok_x + larghezza_ok && y >= ok_y && y < ok_y + altezza_ok;
    };

    bool premuto = false;
    for (bool aperto = true; aperto;) {
      XEvent e;
      XNextEvent(schermo_, &e);
      if (e.xany.window != w) continue;
      switch (e.type) {
        case Expose:
          if (e.xexpose.count == 0) disegna();
          break;
        case MapNotify:
          // The keys reach the notice without a click first.
          XSetInputFocus(schermo_, w, RevertToParent, CurrentTime);
          break;
        case KeyPress: {
          const KeySym tasto = XLookupKeysym(&e.xkey, 0);
          if (tasto == XK_Return || tasto == XK_KP_Enter || tasto == XK_Escape || tasto == XK_space)
            aperto = false;
          break;
        }
        case ButtonPress:
          premuto = e.xbutton.button == Button1 && su_ok(e.xbutton.x, e.xbutton.y);
          break;
        case ButtonRelease:
          if (premuto && su_ok(e.xbutton.x, e.xbutton.y)) aperto = false;
          premuto = false;
          break;
        case ClientMessage:
          if (static_cast<Atom>(e.xclient.data.l[0]) == chiusura) aperto = false;
          break;
        default:
          break;
      }
    }
  }
  XDestroyWindow(schermo_, w);
  XSync(schermo_, False);
}

void piattaforma_x11::segnala(const std::string& riga) {
  std::cerr << riga << '\n' << std::flush;
}

std::filesystem::path piattaforma_x11::cartella_programma() const {
  return compattatore::cartella_programma(argv0_);
}

void piattaforma_x11::chiudi(int stato_uscita) {
  XCloseDisplay(schermo_);
  schermo_ = nullptr;
  std::exit(stato_uscita);
}

}  // namespace compattatore
