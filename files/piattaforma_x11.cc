/*
 * Shows the program under X11: a fixed-size grey form centred on the screen, painted once with its
 * label, and modal notices with an OK button that run their own event loop until closed. Every
 * window goes through crea_finestra, which names it and pins its size. A pennello gathers the Xft
 * font, surface and colours one drawing needs and frees them when it leaves scope. The wait window
 * takes no events once painted; a notice is transient for it when it exists. Reports go to
 * standard error.
 */
#include "files/piattaforma_x11.h"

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
#include "files/testo_utf8.h"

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
  // Valid UTF-8 is drawn as UTF-8; any other bytes are drawn one per glyph, as the program's
  // single-byte texts are.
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
  // The advance width, where the next text would begin, is what centring and sizing use.
  return misura.xOff;
}

// Colours, a font and a drawing surface for one window, freed together.
class pennello {
 public:
  // The font or the surface may fail to open; pronto tells the callers whether drawing can go on.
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
  // Takes 8-bit channels: times 257 maps 0x7a to 0x7a7a and 255 to 0xFFFF, at full opacity.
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
  // Indexed by the enum below; a window sets only the colours it draws with.
  XftColor colori_[4]{};
};

enum { nero, sfondo, bordo, pulsante };

unsigned long pixel_grigio(Display* s, unsigned short livello) {
  XColor c{};
  // The same 8-bit to 16-bit scaling: 240 becomes 61680 on each channel.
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
  // Without a display the caller falls back to the terminal.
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
  // Centred on the default screen; the same place goes into the size hints below.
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
  // Minimum and maximum equal to the size, so the window manager offers no resizing.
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
  // A window manager that never exposes the window must not hold the run up for more than five
  // seconds.
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  XEvent evento;
  for (;;) {
    // Events already read from the connection would not wake poll, so the queue is drained first.
    while (XPending(schermo_) > 0) {
      XNextEvent(schermo_, &evento);
      if (evento.type == Expose && evento.xexpose.window == w) return;
    }
    const auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(
        limite - std::chrono::steady_clock::now());
    if (resta.count() <= 0) return;
    // Sleeps on the connection's socket until data comes or the time left runs out.
    pollfd attesa{ConnectionNumber(schermo_), POLLIN, 0};
    ::poll(&attesa, 1, static_cast<int>(resta.count()));
  }
}

void piattaforma_x11::mostra_attesa(const std::string& etichetta) {
  finestra_ = crea_finestra(larghezza_area, altezza_area, pixel_grigio(schermo_, grigio_sfondo));
  // Exposure is selected before mapping so that the first Expose cannot be missed.
  XSelectInput(schermo_, finestra_, ExposureMask);
  XMapWindow(schermo_, finestra_);
  attendi_esposizione(finestra_);
  // Painted once, now; the window takes no event afterwards.
  XSelectInput(schermo_, finestra_, NoEventMask);
  pennello p(schermo_, finestra_, carattere_etichetta);
  if (p.pronto()) {
    p.aggiungi_colore(nero, 0, 0, 0);
    XRectangle posto{etichetta_x, etichetta_y, etichetta_larghezza, etichetta_altezza};
    // Clips to the label's box, so a long text is cut at its edge rather than drawn over the form.
    XftDrawSetClipRectangles(p.disegno(), 0, 0, &posto, 1);
    disegna_testo(p.disegno(), p.colore(nero), p.font(), etichetta_x,
                  etichetta_y + p.font()->ascent, etichetta);
  }
  // Waits until the server has drawn everything, since the run that follows does not repaint.
  XSync(schermo_, False);
}

namespace {

// Where the notice's text and its OK button stand.
struct forma_avviso {
  static constexpr int margine = 24, larghezza_ok = 80, altezza_ok = 26;
  int larghezza, altezza, ok_x, ok_y;

  bool su_ok(int x, int y) const {
    return x >= ok_x && x < ok_x + larghezza_ok && y >= ok_y && y < ok_y + altezza_ok;
  }
};

forma_avviso misura_avviso(Display* schermo, const std::string& testo) {
  constexpr int m = forma_avviso::margine;
  pennello misura(schermo, DefaultRootWindow(schermo), carattere_avviso);
  // Without a font the notice is still sized, with a 16-pixel line and a 200-pixel text.
  const int riga = misura.font() ? misura.font()->ascent + misura.font()->descent : 16;
  const int larghezza_riga = misura.font() ? larghezza_testo(schermo, misura.font(), testo) : 200;
  // At least room for two OK buttons: 2*24 + 160 = 208; a text 300 pixels wide gives 348.
  const int larghezza = std::max(larghezza_riga + 2 * m, 2 * m + 2 * forma_avviso::larghezza_ok);
  // Margin, one line, margin, the button and half a margin: with a 16-pixel line, 24+16+24+26+12 =
  // 102.
  const int altezza = m + riga + m + forma_avviso::altezza_ok + m / 2;
  // OK centred across and half a margin above the bottom: for 348 by 102, at 134 and 64.
  return {larghezza, altezza, (larghezza - forma_avviso::larghezza_ok) / 2,
          altezza - m / 2 - forma_avviso::altezza_ok};
}

// A modal dialog that takes the keyboard, closed also from the window frame;
// returns the message the frame's close sends.
Atom rendi_dialogo(Display* schermo, Window w, Window madre) {
  // Without a wait window the notice has no parent and stands alone.
  if (madre) XSetTransientForHint(schermo, w, madre);
  auto atomo = [&](const char* nome) { return XInternAtom(schermo, nome, False); };
  Atom tipo = atomo("_NET_WM_WINDOW_TYPE_DIALOG");
  XChangeProperty(schermo, w, atomo("_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(&tipo), 1);
  Atom stato = atomo("_NET_WM_STATE_MODAL");
  XChangeProperty(schermo, w, atomo("_NET_WM_STATE"), XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(&stato), 1);
  // The frame's close then arrives as a ClientMessage instead of destroying the window.
  Atom chiusura = atomo("WM_DELETE_WINDOW");
  XSetWMProtocols(schermo, w, &chiusura, 1);
  XWMHints* suggerimenti = XAllocWMHints();
  // Asks the window manager to give the notice keyboard focus.
  suggerimenti->flags = InputHint;
  suggerimenti->input = True;
  XSetWMHints(schermo, w, suggerimenti);
  XFree(suggerimenti);
  return chiusura;
}

void disegna_avviso(Display* schermo, pennello& p, const forma_avviso& f,
                    const std::string& testo) {
  // Without a font or surface the notice stays an empty grey box that the keys and frame can still
  // close.
  if (!p.pronto()) return;
  XftDrawRect(p.disegno(), p.colore(bordo), f.ok_x, f.ok_y, forma_avviso::larghezza_ok,
              forma_avviso::altezza_ok);
  XftDrawRect(p.disegno(), p.colore(pulsante), f.ok_x + 1, f.ok_y + 1,
              forma_avviso::larghezza_ok - 2, forma_avviso::altezza_ok - 2);
  disegna_testo(p.disegno(), p.colore(nero), p.font(), forma_avviso::margine,
                forma_avviso::margine + p.font()->ascent, testo);
  const std::string ok = "OK";
  disegna_testo(p.disegno(), p.colore(nero), p.font(),
                f.ok_x + (forma_avviso::larghezza_ok - larghezza_testo(schermo, p.font(), ok)) / 2,
                f.ok_y + (forma_avviso::altezza_ok + p.font()->ascent - p.font()->descent) / 2, ok);
  XFlush(schermo);
}

// Whether an event closes the notice: Enter, Escape or space, a click
// released on OK, or the frame's close. `premuto` follows a press on OK.
bool chiude_avviso(Display* schermo, Window w, const XEvent& e, const forma_avviso& f,
                   Atom chiusura, bool& premuto) {
  switch (e.type) {
    case MapNotify:
      // The keys reach the notice without a click first.
      XSetInputFocus(schermo, w, RevertToParent, CurrentTime);
      return false;
    case KeyPress: {
      XKeyEvent tasto_premuto = e.xkey;
      // Index 0 reads the unshifted key, so Shift held with Enter or space still closes.
      const KeySym tasto = XLookupKeysym(&tasto_premuto, 0);
      return tasto == XK_Return || tasto == XK_KP_Enter || tasto == XK_Escape || tasto == XK_space;
    }
    case ButtonPress:
      // Only the first button pressed over OK arms the release; any other press disarms it.
      premuto = e.xbutton.button == Button1 && f.su_ok(e.xbutton.x, e.xbutton.y);
      return false;
    case ButtonRelease: {
      // Closes only when both the press and the release fall on OK, so dragging off the button
      // cancels.
      const bool chiude = premuto && f.su_ok(e.xbutton.x, e.xbutton.y);
      premuto = false;
      return chiude;
    }
    case ClientMessage:
      return static_cast<Atom>(e.xclient.data.l[0]) == chiusura;
    default:
      return false;
  }
}

}  // namespace

void piattaforma_x11::mostra_messaggio(const std::string& testo) {
  const forma_avviso forma = misura_avviso(schermo_, testo);
  Window w = crea_finestra(forma.larghezza, forma.altezza, pixel_grigio(schermo_, grigio_sfondo));
  const Atom chiusura = rendi_dialogo(schermo_, w, finestra_);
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
    bool premuto = false;
    for (bool aperto = true; aperto;) {
      XEvent e;
      XNextEvent(schermo_, &e);
      // Events of other windows, the wait window among them, are read and dropped here.
      if (e.xany.window != w) continue;
      // Paints only on the last Expose of a series, once for all the damaged parts.
      if (e.type == Expose && e.xexpose.count == 0) disegna_avviso(schermo_, p, forma, testo);
      aperto = !chiude_avviso(schermo_, w, e, forma, chiusura, premuto);
    }
  }
  XDestroyWindow(schermo_, w);
  XSync(schermo_, False);
}

void piattaforma_x11::segnala(const std::string& riga) {
  // Unlike the Win32 platform, reports stay on standard error and show no window.
  std::cerr << riga << '\n' << std::flush;
}

std::filesystem::path piattaforma_x11::cartella_programma() const {
  return compattatore::cartella_programma(argv0_);
}

void piattaforma_x11::chiudi(int stato_uscita) {
  // The display is closed here and the pointer cleared, so the destructor's check will not close
  // it again.
  XCloseDisplay(schermo_);
  schermo_ = nullptr;
  std::exit(stato_uscita);
}

}  // namespace compattatore
