// Curves from the track plan: every metre of the plan was drawn from the two
// before it, either straight on or turned by the k of one curve class and
// side. Trying each in the reader's own arithmetic tells which one drew the
// metre, bit for bit; runs of one turn are the curve rows.

#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>

#include "decompile/lavoro.h"
#include "reader/classi_curva.h"
#include "store/codifica_le.h"
#include "store/passo_tracciato.h"
#include "store/scenario.h"

namespace compattatore {
namespace {

bool stessi_bit(double a, double b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// The turn that drew metre j: 0 for a straight step, +c for class c to the
// right, -c to the left; nothing when no step of the reader gives it.
std::optional<int> svolta(const punto_piano& p2, const punto_piano& p1, const punto_piano& p) {
  auto stesso = [&](const punto_piano& q) { return stessi_bit(p.x, q.x) && stessi_bit(p.y, q.y); };
  if (stesso(passo_dritto(p2, p1))) return 0;
  for (int c = 1; c <= numero_classi_curva; ++c) {
    for (int lato : {1, -1}) {
      const double k = lato > 0 ? classi_curva[c - 1].k : classi_curva[c - 1].k * -1.0;
      if (stesso(passo_curva(p2, p1, k))) return lato * c;
    }
  }
  return std::nullopt;
}

bool inizio_previsto(const profilo_tracciato& p) {
  auto intero = [&](std::int32_t m, int c, double v) {
    const valore_profilo e = p.at(m, c);
    return e.tipo == tipo_valore::intero16 && e.valore == v;
  };
  return p.metri() >= 2 && intero(0, coordinata_x, 0) && intero(0, coordinata_y, 0) &&
         intero(1, coordinata_x, 0) && intero(1, coordinata_y, 1);
}

// The last metre of the doubles that follow metres 0 and 1 in both coordinates.
std::int32_t ultimo_disegnato(const profilo_tracciato& p) {
  std::int32_t ultimo = 1;
  for (int c : {coordinata_x, coordinata_y}) {
    std::int32_t fine = 1;
    for (const tratto_profilo& t : p.tratti(c))
      if (t.tipo == tipo_valore::doppio && t.da == 2) fine = t.a;
    ultimo = c == coordinata_x ? fine : std::min(ultimo, fine);
  }
  return ultimo;
}

riga_copione riga_svolta(int svolta, std::int64_t primo, std::int64_t ultimo) {
  const int classe = svolta < 0 ? -svolta : svolta;
  return riga_di(tipo_di(riga_curva), {{"start", primo - 1}, {"length", ultimo - primo + 1}},
                 parola_curva(svolta < 0, classe));
}

}  // namespace

sezione_copione sezione_curve(lavoro_decompilazione& l) {
  sezione_copione sezione{"[curve]", "", {}};
  const profilo_tracciato* p = l.dati.profilo;
  if (p == nullptr) {
    sezione.nota = "no track plan file: the curves are not in the data files";
    return sezione;
  }
  if (!inizio_previsto(*p)) {
    l.manca(tipo_mancanza::tracciato,
            "the track plan does not start at (0; 0) and (0; 1) as 16-bit integers");
    return sezione;
  }
  const std::int32_t ultimo = ultimo_disegnato(*p);
  if (ultimo < 2) {
    l.manca(tipo_mancanza::tracciato, "the track plan has no drawn metre after metre 1");
    return sezione;
  }
  // The reader draws the plan on up to two metres before its end.
  const std::int64_t fine_rettifilo = fine_profilo_di(l.lunghezza) - 2;
  if (ultimo < fine_rettifilo)
    l.manca(tipo_mancanza::tracciato,
            "the track plan is drawn only up to metre " + std::to_string(ultimo));

  // The doubles straight from the plan's bytes: a long line has millions.
  const std::string_view xs = p->byte_doppi(coordinata_x, 2, ultimo);
  const std::string_view ys = p->byte_doppi(coordinata_y, 2, ultimo);
  auto punto_a = [&](std::int32_t j) {
    const std::size_t i = static_cast<std::size_t>(j - 2) * profilo_tracciato::byte_elemento + 2;
    return punto_piano{prendi_doppio(xs.data() + i), prendi_doppio(ys.data() + i)};
  };
  punto_piano p2{p->x(0), p->y(0)}, p1{p->x(1), p->y(1)};
  int corrente = 0;
  std::int64_t inizio = 0;
  bool segnalato = false;
  for (std::int32_t j = 2; j <= ultimo + 1; ++j) {
    std::optional<int> s = 0;
    punto_piano pj{0, 0};
    if (j <= ultimo) {
      pj = punto_a(j);
      s = svolta(p2, p1, pj);
      if (!s) {
        if (!segnalato)
          l.manca(tipo_mancanza::tracciato,
                  "metre " + std::to_string(j) +
                      " of the track plan is no step of a straight or of a curve class");
        segnalato = true;
        s = 0;
      }
    }
    // The metres past the straight run-out can only come from a curve.
    if (j > fine_rettifilo && j <= ultimo && *s == 0 && !segnalato) {
      l.manca(tipo_mancanza::tracciato,
              "metre " + std::to_string(j) + " of the track plan lies past the straight run-out");
      segnalato = true;
    }
    if (j > ultimo || *s != corrente) {
      if (corrente != 0) sezione.righe.push_back(riga_svolta(corrente, inizio, j - 1));
      corrente = j > ultimo ? 0 : *s;
      inizio = j;
    }
    p2 = p1;
    p1 = pj;
  }
  return sezione;
}

}  // namespace compattatore
