#include "app/lsp/modifiche.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "reader/righe_testo.h"

namespace compattatore::lsp {
namespace {

// Whole lines of the text, each with its line end; only the last piece may
// end without one. A CR LF is never cut in two.
struct pezzo {
  std::string testo;
  std::size_t fini = 0;  // line ends it holds
};

std::vector<pezzo> in_pezzi(std::string_view testo, std::size_t misura) {
  std::vector<pezzo> pezzi;
  pezzo p;
  for (std::size_t at = 0; at < testo.size();) {
    const std::size_t fine = byte_fine_riga(testo, at);
    const std::size_t passo = fine > 0 ? fine : 1;
    p.testo.append(testo.substr(at, passo));
    at += passo;
    if (fine == 0) continue;
    ++p.fini;
    if (p.testo.size() >= misura) pezzi.push_back(std::exchange(p, {}));
  }
  if (!p.testo.empty() || pezzi.empty()) pezzi.push_back(std::move(p));
  return pezzi;
}

// A place of the text: its piece, and the byte in that piece.
struct punto {
  std::size_t pezzo = 0, byte = 0;
};

class testo_a_pezzi {
 public:
  testo_a_pezzi(std::string_view testo, std::size_t misura)
      : misura_(misura), pezzi_(in_pezzi(testo, misura)) {
    for (const pezzo& p : pezzi_) fini_ += p.fini;
  }

  void applica(const modifica& m) {
    if (!m.dove) {
      *this = testo_a_pezzi(m.testo, misura_);
      return;
    }
    punto da = dove(m.dove->inizio), a = dove(m.dove->fine);
    if (std::make_pair(a.pezzo, a.byte) < std::make_pair(da.pezzo, da.byte)) std::swap(da, a);
    // The pieces around the edit are cut again together with it, so that a
    // line end the edit makes or joins across a cut (a CR before, an LF
    // after) is counted as the whole text counts it.
    const std::size_t primo = da.pezzo > 0 ? da.pezzo - 1 : 0;
    const std::size_t ultimo = std::min(a.pezzo + 1, pezzi_.size() - 1);
    std::string unito;
    std::size_t inizio = 0, fine = 0;
    for (std::size_t k = primo; k <= ultimo; ++k) {
      if (k == da.pezzo) inizio = unito.size() + da.byte;
      if (k == a.pezzo) fine = unito.size() + a.byte;
      unito += pezzi_[k].testo;
      fini_ -= pezzi_[k].fini;
    }
    unito.replace(inizio, fine - inizio, m.testo);
    // An empty piece would stand between a CR and an LF that meet.
    std::vector<pezzo> nuovi = unito.empty() && pezzi_.size() > ultimo - primo + 1
                                   ? std::vector<pezzo>{}
                                   : in_pezzi(unito, misura_);
    for (const pezzo& p : nuovi) fini_ += p.fini;
    const auto dal = pezzi_.begin() + static_cast<std::ptrdiff_t>(primo);
    pezzi_.erase(dal, pezzi_.begin() + static_cast<std::ptrdiff_t>(ultimo + 1));
    pezzi_.insert(pezzi_.begin() + static_cast<std::ptrdiff_t>(primo),
                  std::make_move_iterator(nuovi.begin()), std::make_move_iterator(nuovi.end()));
  }

  std::string tutto() const {
    std::size_t misura = 0;
    for (const pezzo& p : pezzi_) misura += p.testo.size();
    std::string testo;
    testo.reserve(misura);
    for (const pezzo& p : pezzi_) testo += p.testo;
    return testo;
  }

 private:
  punto fine_testo() const { return {pezzi_.size() - 1, pezzi_.back().testo.size()}; }

  // Where an editor's place falls, clamped as righe_documento::offset clamps it.
  punto dove(posizione p) const {
    if (p.riga < 0) return {0, 0};
    std::size_t resto = static_cast<std::size_t>(p.riga);
    // The text has one line more than line ends.
    if (resto > fini_) return fine_testo();
    std::size_t k = 0;
    while (k + 1 < pezzi_.size() && resto >= pezzi_[k].fini) resto -= pezzi_[k++].fini;
    const std::string_view t = pezzi_[k].testo;
    std::size_t at = 0;
    for (; resto > 0; --resto) {
      while (byte_fine_riga(t, at) == 0) ++at;
      at += byte_fine_riga(t, at);
    }
    std::size_t fine = at;
    while (fine < t.size() && byte_fine_riga(t, fine) == 0) ++fine;
    return {k, at + byte_di_unita(t.substr(at, fine - at), p.carattere)};
  }

  std::size_t misura_;
  std::vector<pezzo> pezzi_;
  std::size_t fini_ = 0;
};

}  // namespace

void applica(std::string& testo, const modifica& m) {
  if (!m.dove) {
    testo = m.testo;
    return;
  }
  const righe_documento righe(testo);
  std::size_t inizio = righe.offset(m.dove->inizio);
  std::size_t fine = righe.offset(m.dove->fine);
  if (fine < inizio) std::swap(inizio, fine);
  testo.replace(inizio, fine - inizio, m.testo);
}

void applica_tutte(std::string& testo, const std::vector<modifica>& modifiche,
                   std::size_t misura_pezzo) {
  if (modifiche.size() == 1) {
    applica(testo, modifiche.front());
    return;
  }
  testo_a_pezzi pezzi(testo, std::max<std::size_t>(misura_pezzo, 1));
  for (const modifica& m : modifiche) pezzi.applica(m);
  testo = pezzi.tutto();
}

}  // namespace compattatore::lsp
