#include "files/piattaforma_win32.h"

#include <cstdlib>

#include "files/cartella_programma.h"
#include "files/motivo_win32.h"
#include "files/risorse_win32.h"

namespace compattatore {

// What the window paints: the label, drawn by the form itself as a plain
// label without a window of its own, so that painting the form once puts it
// on screen.
struct disegno_etichetta {
  std::wstring testo;
  HFONT carattere = nullptr;
};

namespace {

constexpr wchar_t classe_finestra[] = L"compattatore.Form1";
constexpr wchar_t titolo[] = L"compattatore";

// The form's size and the label's place, in pixels at 96 dots per inch.
constexpr int larghezza_area = 280, altezza_area = 179;
constexpr int etichetta_x = 64, etichetta_y = 64;
constexpr int etichetta_larghezza = 177, etichetta_altezza = 53;
constexpr int punti_etichetta = 24;

LRESULT CALLBACK procedura(HWND h, UINT messaggio, WPARAM w, LPARAM l) {
  if (messaggio == WM_PAINT) {
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(h, &ps);
    if (auto* d =
            reinterpret_cast<const disegno_etichetta*>(::GetWindowLongPtrW(h, GWLP_USERDATA))) {
      RECT posto{etichetta_x, etichetta_y, etichetta_x + etichetta_larghezza,
                 etichetta_y + etichetta_altezza};
      HGDIOBJ prima = d->carattere ? ::SelectObject(dc, d->carattere) : nullptr;
      ::SetBkMode(dc, TRANSPARENT);
      ::SetTextColor(dc, ::GetSysColor(COLOR_BTNTEXT));
      ::DrawTextW(dc, d->testo.c_str(), static_cast<int>(d->testo.size()), &posto,
                  DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX);
      if (prima) ::SelectObject(dc, prima);
    }
    ::EndPaint(h, &ps);
    return 0;
  }
  // The run ends the program by itself; closing the window (its greyed
  // close button, Alt+F4) does nothing.
  if (messaggio == WM_CLOSE) return 0;
  // Nothing else reacts: the default handling is all the window needs.
  return ::DefWindowProcW(h, messaggio, w, l);
}

}  // namespace

piattaforma_win32::piattaforma_win32(std::filesystem::path argv0) : argv0_(std::move(argv0)) {}

piattaforma_win32::~piattaforma_win32() {
  if (finestra_) ::DestroyWindow(finestra_);
  if (carattere_) ::DeleteObject(carattere_);
}

void piattaforma_win32::mostra_attesa(const std::string& etichetta) {
  HINSTANCE istanza = ::GetModuleHandleW(nullptr);
  WNDCLASSEXW classe{};
  classe.cbSize = sizeof classe;
  // No close in the window menu, and the close button greyed.
  classe.style = CS_NOCLOSE;
  classe.lpfnWndProc = procedura;
  classe.hInstance = istanza;
  // The program's icon at each size it is drawn for; none in an executable
  // without it (the tests), where the system's own stands in.
  classe.hIcon = static_cast<HICON>(
      ::LoadImageW(istanza, MAKEINTRESOURCEW(ICONA_PROGRAMMA), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE));
  classe.hIconSm = static_cast<HICON>(::LoadImageW(istanza, MAKEINTRESOURCEW(ICONA_PROGRAMMA),
                                                   IMAGE_ICON, ::GetSystemMetrics(SM_CXSMICON),
                                                   ::GetSystemMetrics(SM_CYSMICON), 0));
  classe.hCursor = ::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_WAIT));
  classe.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  classe.lpszClassName = classe_finestra;
  ::RegisterClassExW(&classe);

  // A caption with the program's icon and a frame, nothing to click: the
  // window menu carries the icon (the caption shows none without it), but
  // no close; no menu bar, no sizing border.
  const DWORD stile = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
  RECT area{0, 0, larghezza_area, altezza_area};
  ::AdjustWindowRect(&area, stile, FALSE);
  const int larghezza = area.right - area.left, altezza = area.bottom - area.top;
  // Centred on the primary screen.
  const int x = (::GetSystemMetrics(SM_CXSCREEN) - larghezza) / 2;
  const int y = (::GetSystemMetrics(SM_CYSCREEN) - altezza) / 2;
  finestra_ = ::CreateWindowExW(0, classe_finestra, titolo, stile, x, y, larghezza, altezza,
                                nullptr, nullptr, istanza, nullptr);
  if (!finestra_) return;  // without a window the work still runs

  HDC schermo = ::GetDC(nullptr);
  const int altezza_carattere =
      -::MulDiv(punti_etichetta, ::GetDeviceCaps(schermo, LOGPIXELSY), 72);
  ::ReleaseDC(nullptr, schermo);
  carattere_ = ::CreateFontW(altezza_carattere, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             DEFAULT_PITCH | FF_SWISS, L"MS Sans Serif");
  etichetta_ =
      std::make_unique<disegno_etichetta>(disegno_etichetta{in_wide(etichetta), carattere_});
  ::SetWindowLongPtrW(finestra_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(etichetta_.get()));

  ::ShowWindow(finestra_, SW_SHOWNORMAL);
  ::UpdateWindow(finestra_);
}

void piattaforma_win32::mostra_messaggio(const std::string& testo) {
  ::MessageBoxW(finestra_, in_wide(testo).c_str(), titolo, MB_OK);
}

namespace {

// A message box breaks lines only between words, and a path is one long
// word: the action, the file, the reason and what it left each go on a line
// of their own, so that the box is sized to the longest of them.
std::string a_capo(const std::string& riga) {
  std::string testo;
  for (const char* azione :
       {"cannot replace ", "cannot write ", "cannot read ", "cannot delete "}) {
    if (riga.starts_with(azione)) {
      testo = std::string(azione, std::string_view(azione).size() - 1) + "\n";
      break;
    }
  }
  for (std::size_t i = testo.size(); i < riga.size(); ++i) {
    const bool fine_parte =
        (riga[i] == ':' || riga[i] == ';') && i + 1 < riga.size() && riga[i + 1] == ' ';
    testo += riga[i];
    if (fine_parte) {
      testo += '\n';
      ++i;
    }
  }
  return testo;
}

}  // namespace

void piattaforma_win32::segnala(const std::string& riga) {
  ::MessageBoxW(finestra_, in_wide(a_capo(riga)).c_str(), titolo, MB_OK | MB_ICONERROR);
}

std::filesystem::path piattaforma_win32::cartella_programma() const {
  return compattatore::cartella_programma(argv0_);
}

void piattaforma_win32::chiudi(int stato_uscita) {
  std::exit(stato_uscita);
}

}  // namespace compattatore
