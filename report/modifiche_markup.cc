#include "report/modifiche_markup.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>

namespace compattatore {
namespace {

// Below this many bytes an element that changed is made anew rather than
// changed inside.
constexpr std::size_t grande = 4096;
// At most this many pieces come or go among one element's children before
// they are taken as one stretch: beyond it, the drawing changed throughout.
constexpr int massimo_passi = 200;

constexpr std::array<std::string_view, 13> vuoti_html = {
    "area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "source", "track",
    "wbr"};

// A piece of markup: text, or an element with its children.
struct pezzo {
  std::size_t da = 0, a = 0;
  bool elemento = false;
  std::size_t aperta = 0;   // the end of the start tag
  std::size_t chiusa = 0;   // the start of the end tag
  bool discendibile = false;  // its children are the page's nodes one for one
  std::vector<pezzo> figli;
};

pezzo testo_tra(std::size_t da, std::size_t a) {
  pezzo p;
  p.da = da;
  p.a = a;
  return p;
}

// An element whose start tag runs from `da` to `aperta`, ended there until
// its end tag is found.
pezzo elemento_tra(std::size_t da, std::size_t aperta) {
  pezzo p = testo_tra(da, aperta);
  p.elemento = true;
  p.aperta = p.chiusa = aperta;
  return p;
}

bool lettera(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool di_nome(char c) {
  return lettera(c) || (c >= '0' && c <= '9') || c == '-' || c == ':' || c == '_';
}
// The end of the tag name that starts at `i`.
std::size_t fine_nome(std::string_view t, std::size_t i) {
  while (i < t.size() && di_nome(t[i])) ++i;
  return i;
}

std::string minuscolo(std::string_view s) {
  std::string m(s);
  for (char& c : m)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return m;
}

// The end of the tag opened at `i` (one past its '>'), quotes respected.
std::optional<std::size_t> fine_tag(std::string_view t, std::size_t i) {
  char virgolette = 0;
  for (; i < t.size(); ++i) {
    const char c = t[i];
    if (virgolette) {
      if (c == virgolette) virgolette = 0;
    } else if (c == '"' || c == '\'') {
      virgolette = c;
    } else if (c == '>') {
      return i + 1;
    }
  }
  return std::nullopt;
}

struct aperto {
  pezzo p;
  std::string nome;
  bool svg = false;  // its children are SVG's
};

// The pieces of `t`, nested; nothing for markup this scan does not follow
// (comments, scripts, tags left open or closed out of turn).
std::optional<pezzo> albero(std::string_view t) {
  std::vector<aperto> pila(1);
  pila[0].p.elemento = true;
  pila[0].p.discendibile = true;
  pila[0].p.a = t.size();
  std::size_t ultimo = 0;
  while (ultimo < t.size()) {
    const std::size_t i = t.find('<', ultimo);
    const std::size_t fine_testo = i == std::string_view::npos ? t.size() : i;
    if (fine_testo > ultimo) pila.back().p.figli.push_back(testo_tra(ultimo, fine_testo));
    if (i == std::string_view::npos) break;
    const std::optional<std::size_t> fine = fine_tag(t, i + 1);
    if (!fine || i + 1 >= t.size()) return std::nullopt;
    if (t[i + 1] == '/') {
      const std::size_t nome = i + 2;
      const std::size_t k = fine_nome(t, nome);
      if (pila.size() == 1 || minuscolo(t.substr(nome, k - nome)) != pila.back().nome)
        return std::nullopt;
      aperto chiuso = std::move(pila.back());
      pila.pop_back();
      chiuso.p.chiusa = i;
      chiuso.p.a = *fine;
      pila.back().p.figli.push_back(std::move(chiuso.p));
      ultimo = *fine;
      continue;
    }
    if (!lettera(t[i + 1])) return std::nullopt;
    const std::size_t k = fine_nome(t, i + 1);
    const std::string nome = minuscolo(t.substr(i + 1, k - i - 1));
    const bool in_svg = pila.back().svg;
    if (!in_svg && (nome == "script" || nome == "style")) return std::nullopt;
    pezzo el = elemento_tra(i, *fine);
    const bool chiuso = t[*fine - 2] == '/' ||
                        (!in_svg && std::find(vuoti_html.begin(), vuoti_html.end(), nome) !=
                                        vuoti_html.end());
    ultimo = *fine;
    if (chiuso) {
      pila.back().p.figli.push_back(std::move(el));
      continue;
    }
    // A <pre> or <textarea> drops the line end its text starts with: made
    // anew as a whole, never changed inside.
    el.discendibile = nome != "pre" && nome != "textarea" && nome != "listing";
    pila.push_back({std::move(el), nome, (in_svg || nome == "svg") && nome != "foreignobject"});
  }
  if (pila.size() != 1) return std::nullopt;
  return std::move(pila[0].p);
}

std::string_view testo(std::string_view t, const pezzo& p) { return t.substr(p.da, p.a - p.da); }

// Its start tag, or '#' for text: two pieces of one start tag are taken as
// one element, changed or not.
std::string_view chiave(std::string_view t, const pezzo& p) {
  return p.elemento ? t.substr(p.da, p.aperta - p.da) : std::string_view("#");
}

struct tratto {
  std::size_t va, vb, na, nb;  // old pieces [va, vb) went, new ones [na, nb) came
};

using diagonali = std::vector<std::ptrdiff_t>;  // the furthest x on each diagonal k

constexpr std::ptrdiff_t centro = massimo_passi + 1;  // where diagonal 0 lies

// Whether step `d` reaches diagonal `k` from k + 1 (a piece came) rather
// than from k - 1 (a piece went).
bool da_sopra(const diagonali& x_di, std::ptrdiff_t k, std::ptrdiff_t d) {
  return k == -d || (k != d && x_di[centro + k - 1] < x_di[centro + k + 1]);
}

// The runs of pieces that went (`via`) and came (`venuti`), the pieces
// between them paired in order.
std::vector<tratto> tratti_da(const std::vector<bool>& via, const std::vector<bool>& venuti) {
  std::vector<tratto> t;
  for (std::size_t i = 0, j = 0; i < via.size() || j < venuti.size();) {
    if (i < via.size() && j < venuti.size() && !via[i] && !venuti[j]) {
      ++i, ++j;
      continue;
    }
    tratto s{i, i, j, j};
    while (i < via.size() && via[i]) s.vb = ++i;
    while (j < venuti.size() && venuti[j]) s.nb = ++j;
    t.push_back(s);
  }
  return t;
}

// Back from the end (x, y) of a search of `d` steps over lists of `nv` and
// `nn` pieces, whose diagonals before each step `storia` holds: the
// stretches of that edit. A step off either list would be a fault of the
// search: it throws rather than mark outside them.
std::vector<tratto> ripercorri(const std::vector<diagonali>& storia, std::ptrdiff_t d,
                               std::ptrdiff_t x, std::ptrdiff_t y, std::size_t nv,
                               std::size_t nn) {
  std::vector<bool> via(nv), venuti(nn);
  for (; d > 0; --d) {
    const diagonali& prima = storia[static_cast<std::size_t>(d)];
    const std::ptrdiff_t k = x - y;
    const bool sopra = da_sopra(prima, k, d);
    const std::ptrdiff_t k_prima = sopra ? k + 1 : k - 1;
    x = prima[centro + k_prima];
    y = x - k_prima;
    if (sopra)
      venuti.at(static_cast<std::size_t>(y)) = true;
    else
      via.at(static_cast<std::size_t>(x)) = true;
  }
  return tratti_da(via, venuti);
}

// The stretches where list `n` differs from `v`, the pieces outside them
// paired in order: the shortest edit (Myers' greedy search) when it takes
// at most massimo_passi insertions and deletions, else the one stretch
// between the equal ends.
std::vector<tratto> tratti(const std::vector<std::string_view>& v,
                           const std::vector<std::string_view>& n) {
  const auto nv = static_cast<std::ptrdiff_t>(v.size()), nn = static_cast<std::ptrdiff_t>(n.size());
  diagonali x_di(2 * massimo_passi + 3, 0);
  std::vector<diagonali> storia;
  for (std::ptrdiff_t d = 0; d <= massimo_passi; ++d) {
    storia.push_back(x_di);
    for (std::ptrdiff_t k = -d; k <= d; k += 2) {
      std::ptrdiff_t x = da_sopra(x_di, k, d) ? x_di[centro + k + 1] : x_di[centro + k - 1] + 1;
      std::ptrdiff_t y = x - k;
      while (x < nv && y < nn && v[x] == n[y]) ++x, ++y;
      x_di[centro + k] = x;
      if (x >= nv && y >= nn) return ripercorri(storia, d, x, y, v.size(), n.size());
    }
  }
  std::size_t inizio = 0, fine = 0;
  while (inizio < v.size() && inizio < n.size() && v[inizio] == n[inizio]) ++inizio;
  while (fine < v.size() - inizio && fine < n.size() - inizio &&
         v[v.size() - 1 - fine] == n[n.size() - 1 - fine])
    ++fine;
  return {{inizio, v.size() - fine, inizio, n.size() - fine}};
}

class confronto {
 public:
  confronto(std::string_view v, std::string_view n) : v_(v), n_(n) {}

  // The changes among the children of `vecchio` (at `percorso_`) to bring
  // them to those of `nuovo`, in the markup's order.
  void figli(const pezzo& vecchio, const pezzo& nuovo) {
    std::vector<std::string_view> cv, cn;
    for (const pezzo& p : vecchio.figli) cv.push_back(chiave(v_, p));
    for (const pezzo& p : nuovo.figli) cn.push_back(chiave(n_, p));
    std::size_t i = 0, j = 0;
    const auto coppie = [&](std::size_t fino) {
      for (; i < fino; ++i, ++j) coppia(vecchio, i, nuovo.figli[j]);
    };
    for (const tratto& t : tratti(cv, cn)) {
      if (t.va == t.vb && t.na == t.nb) continue;
      coppie(t.va);
      cambia(vecchio, t.va, t.vb, nuovo, t.na, t.nb);
      i = t.vb;
      j = t.nb;
    }
    coppie(vecchio.figli.size());
  }

  std::vector<modifica_markup> modifiche;

 private:
  void coppia(const pezzo& padre, std::size_t i, const pezzo& n) {
    const pezzo& v = padre.figli[i];
    if (testo(v_, v) == testo(n_, n)) return;
    if (v.elemento && n.elemento && v.discendibile && n.a - n.da > grande &&
        chiave(v_, v) == chiave(n_, n)) {
      percorso_.push_back(i);
      figli(v, n);
      percorso_.pop_back();
      return;
    }
    modifiche.push_back({percorso_, padre.figli.size(), i, i + 1, 1, std::string(testo(n_, n))});
  }

  void cambia(const pezzo& padre, std::size_t va, std::size_t vb, const pezzo& nuovo,
              std::size_t na, std::size_t nb) {
    const std::string markup =
        nb > na ? std::string(n_.substr(nuovo.figli[na].da, nuovo.figli[nb - 1].a -
                                                                  nuovo.figli[na].da))
                : std::string();
    modifiche.push_back({percorso_, padre.figli.size(), va, vb, nb - na, markup});
  }

  std::string_view v_, n_;
  std::vector<std::size_t> percorso_;
};

}  // namespace

std::optional<std::vector<modifica_markup>> modifiche_markup(std::string_view vecchio,
                                                             std::string_view nuovo) {
  const std::optional<pezzo> v = albero(vecchio), n = albero(nuovo);
  if (!v || !n) return std::nullopt;
  confronto c(vecchio, nuovo);
  c.figli(*v, *n);
  // The last first; each element's count of children as the changes after
  // it in the markup, made before it, leave it.
  std::vector<modifica_markup> m(std::make_move_iterator(c.modifiche.rbegin()),
                                 std::make_move_iterator(c.modifiche.rend()));
  std::map<std::vector<std::size_t>, std::ptrdiff_t> cambiati;
  for (modifica_markup& x : m) {
    std::ptrdiff_t& d = cambiati[x.percorso];
    x.figli = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(x.figli) + d);
    d += static_cast<std::ptrdiff_t>(x.nuovi) - static_cast<std::ptrdiff_t>(x.a - x.da);
  }
  return m;
}

std::string modifiche_in_json(const std::vector<modifica_markup>& modifiche) {
  nlohmann::json j = nlohmann::json::array();
  for (const modifica_markup& m : modifiche)
    j.push_back({{"p", m.percorso}, {"f", m.figli}, {"da", m.da}, {"a", m.a}, {"n", m.nuovi},
                 {"m", m.markup}});
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace compattatore
