/*
 * Renders a scenario as an HTML report: a header of facts, an optional diagnostics block, one wide
 * SVG of stacked panels over a shared kilometre axis, the legend and a station timetable. disegno
 * holds the scenario and the horizontal scale derived from the route's length. Its constructor
 * fixes the plot width, the tick step and the station list; svg then lays out the panels from top
 * to bottom, frames the track plan before writing the svg's size, and appends every panel to one
 * growing string. corpo_rapporto reserves the drawing's estimated size before calling svg, and
 * pagina_rapporto wraps the body and the stylesheet into a whole document. Row attributes are
 * added only when a righe_disegno is given, and a curve_ricordate may carry the plan's curves from
 * one redraw to the next.
 */
#include "report/pagina.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <optional>
#include <vector>

#include "report/curve_piano.h"
#include "report/decimali.h"
#include "report/legenda.h"
#include "report/punti_piano.h"
#include "report/righe_disegno.h"
#include "report/tavola_indicatori.h"
#include "report/tratti_celle.h"
#include "store/collocazione.h"
#include "store/windows1252.h"

namespace compattatore {
namespace {

// Page geometry, in pixels.
constexpr double margine_sinistro = 86;
constexpr double margine_destro = 130;
// Horizontal scale before the minimum width applies: a 100 km route gives 1400 px of plot.
constexpr double pixel_per_km = 14;
// Routes shorter than about 71.4 km (1000 / 14) are stretched to this width, so their scale rises
// above 14 px per km.
constexpr double larghezza_minima = 1000;
constexpr double spazio_pannelli = 26;

constexpr double altezza_stazioni = 230;
constexpr double altezza_segnali = 140;
// Signal code labels close together take turns on two heights.
constexpr double spazio_etichette = 14;
// A label on the second level stands this many pixels above one on the first.
constexpr double salto_etichetta = 56;
// The plan's scale is reduced so that its spread across the chord fits in this many pixels. With
// the 24 px margin added later, the panel stays between 70 and 264 px tall.
constexpr double altezza_piano_massima = 240;
constexpr double altezza_piano_minima = 70;
constexpr double altezza_profilo = 150;
constexpr double altezza_velocita = 170;
constexpr double altezza_aderenza = 100;
constexpr double altezza_asse = 36;

// Escapes the characters that could end element text or a double-quoted attribute. The single
// quote is left as it is, so the result must go into element text or a double-quoted attribute, as
// it does at every use in this file.
std::string html(std::string_view t) {
  std::string r;
  // Reserving the input's size covers text with nothing to escape; each escape grows the string
  // further.
  r.reserve(t.size());
  for (char c : t) {
    switch (c) {
      case '&':
        r += "&amp;";
        break;
      case '<':
        r += "&lt;";
        break;
      case '>':
        r += "&gt;";
        break;
      case '"':
        r += "&quot;";
        break;
      default:
        r += c;
    }
  }
  return r;
}

// A store text (Windows-1252) as page text.
std::string testo_pagina(const std::string& t) {
  return html(da_windows1252(t));
}

// One decimal is finer than a pixel of any plot and keeps the page small.
std::string n1(double v) {
  return decimali(v, 1);
}

// A point of a path, its command and its two coordinates, appended where
// the path's text grows: a long line's paths hold tens of thousands.
void aggiungi_punto(std::string& t, char comando, double x, double y) {
  // The first number follows the command letter directly, which SVG path syntax allows, saving a
  // byte per point.
  t += comando;
  aggiungi_decimali(t, x, 1);
  t += ' ';
  aggiungi_decimali(t, y, 1);
}

std::string km(double metri) {
  // Metres to kilometres with three decimals, so single metres still show: 12345 gives "12.345".
  return decimali(metri / 1000.0, 3);
}

std::string orario(std::int64_t secondi) {
  // Hours are not wrapped at 24: 90000 s gives "25:00:00".
  char b[32];
  std::snprintf(b, sizeof b, "%02lld:%02lld:%02lld", static_cast<long long>(secondi / 3600),
                static_cast<long long>(secondi / 60 % 60), static_cast<long long>(secondi % 60));
  return b;
}

// Where a cell begins, as the rows of the stretch values give it.
double metro_cella(std::size_t cella) {
  return static_cast<double>(posizione_cella(static_cast<std::int64_t>(cella)));
}

// The same position as an integer in metres, for hover texts where no decimals are wanted.
std::string metri_di(std::size_t cella) {
  return std::to_string(posizione_cella(static_cast<std::int64_t>(cella)));
}

// Objects stand in the cell after their position's (abatements in their
// own): their place on the axis is where the row put them, to the nearest
// cell; one in cell 0 is drawn at the start of the line.
double metro_oggetto(std::size_t cella) {
  return cella == 0 ? 0.0
                    : static_cast<double>(posizione_oggetto(static_cast<std::int64_t>(cella)));
}

// A station as the page uses it: riga is its item index, shown in the timetable and in hovers, and
// v points into the scenario's items, which must outlive it.
struct stazione_pagina {
  int riga;
  const voce* v;
  // A positive byte2 is the stop in seconds; zero means the train passes without stopping.
  bool ferma() const { return v->byte2 > 0; }
  // A valore_d of 0 means the station has no time; its cells then show dashes or no time at all.
  bool ha_orario() const { return v->valore_d != 0; }
};

// The drawing and timetable of one scenario. It keeps references to the scenario, the rows and the
// curve cache, so each must outlive it. Every horizontal position comes from x(), which maps
// metres onto the plot between the two margins.
class disegno {
 public:
  disegno(const scenario& s, std::int32_t stazioni, const righe_disegno* righe,
          curve_ricordate* curve)
      : s_(s), righe_(righe), curve_(curve) {
    // The route ends where the cell after its last one would begin, so the last cell is drawn
    // whole.
    estensione_ = metro_cella(s.percorso.size());
    // A 200 km route gets 2800 px; a 30 km route gets the 1000 px minimum, 33.3 px per km.
    larghezza_ = std::max(larghezza_minima, estensione_ / 1000.0 * pixel_per_km);
    // The stretch values (speed, adhesion, gradient) end three cells before
    // the route: the tails of the reader leave the last three at 0.
    celle_attributi_ = s.percorso.size() > 3 ? s.percorso.size() - 3 : s.percorso.size();
    // Tick spacing: the smallest round step at least 60 pixels apart.
    for (double passo : {1.0, 2.0, 5.0, 10.0, 20.0, 50.0, 100.0, 200.0}) {
      // When no step reaches 60 px, the last one tried, 200 km, is kept. At 14 px per km the 1 and
      // 2 km steps give 14 and 28 px, so 5 km (70 px) is chosen; at the 30 km minimum-width scale,
      // 2 km (66.7 px) is chosen.
      passo_km_ = passo;
      if (passo * 1000 * scala() >= 60) break;
    }
    // Station items run from voce_prima_stazione up to the given count, and stop before
    // voce_primo_cartello however large that count is.
    for (int k = voce_prima_stazione; k <= stazioni && k < voce_primo_cartello; ++k)
      stazioni_.push_back({k, &s.voci[static_cast<std::size_t>(k)]});
  }

  // With the 86 px margin and 0.014 px per metre, metre 10000 lands at 226 px.
  double x(double metro) const { return margine_sinistro + metro * scala(); }
  double scala() const { return larghezza_ / estensione_; }
  double larghezza_totale() const { return margine_sinistro + larghezza_ + margine_destro; }
  // Points of a thinned line: about two per pixel of the plot.
  std::size_t passo_punti(std::size_t quanti) const {
    // A rounded-up division: 5000 points on a 1000 px plot, which allows 2000, give a step of 3
    // and keep 1667 points; the step is never below 1.
    const auto massimo = static_cast<std::size_t>(larghezza_ * 2);
    return std::max<std::size_t>(1, (quanti + massimo - 1) / massimo);
  }

  // The drawing, appended to `t` as it is written: at the length limit it
  // is over a megabyte, and the page beside the scripts redraws it at every
  // keystroke. The panels' places are found first, the plan's height among
  // them, for the drawing's size comes before its panels.
  void svg(std::string& t) {
    double y = 8;
    const double y_stazioni = y;
    y += altezza_stazioni + spazio_pannelli;
    const double y_segnali = y;
    y += altezza_segnali + spazio_pannelli;
    const double y_piano = y;
    piano_inquadrato piano;
    // The plan is framed before the svg tag is written: only after fitting its points is its
    // height known, and that height moves every panel below it and the drawing's total height.
    inquadra(piano, y_piano);
    y += piano.altezza + spazio_pannelli;
    const double y_profilo = y;
    y += altezza_profilo + spazio_pannelli;
    const double y_velocita = y;
    y += altezza_velocita + spazio_pannelli;
    const double y_aderenza = y;
    y += altezza_aderenza + 8;
    // The grid stops here, above the axis band, whose height is added after it.
    const double fine_pannelli = y;
    y += altezza_asse;

    t += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + n1(larghezza_totale()) +
         "\" height=\"" + n1(y) + "\" viewBox=\"0 0 " + n1(larghezza_totale()) + " " + n1(y) +
         "\" role=\"img\" aria-label=\"route diagram\">\n";
    // The grid comes first, so that every panel written later is painted over its lines.
    griglia(t, 0, fine_pannelli);
    pannello_stazioni(t, y_stazioni);
    pannello_segnali(t, y_segnali);
    pannello_piano(t, y_piano, piano);
    pannello_profilo(t, y_profilo);
    pannello_velocita(t, y_velocita);
    pannello_aderenza(t, y_aderenza);
    asse(t, fine_pannelli);
    t += "</svg>\n";
  }

  // One row per station, in the order the drawing uses. A passing train's departure repeats its
  // arrival, and a station without a time shows dashes in both columns.
  std::string tabella_orario() const {
    std::string t =
        "<table class=\"timetable\">\n<thead><tr><th>#</th><th>Station</th><th>km</th>"
        "<th>Type</th><th>Arrival</th><th>Departure</th><th>Stop</th><th>Area (m)</th></tr>"
        "</thead>\n<tbody>\n";
    for (const stazione_pagina& st : stazioni_) {
      const voce& v = *st.v;
      std::string arrivo = "&mdash;", partenza = "&mdash;";
      if (st.ha_orario()) {
        arrivo = orario(v.valore_d);
        // Departure is the arrival plus the stop, summed in 64 bits: 3600 with a 45 s stop gives
        // 01:00:00 and 01:00:45.
        partenza = st.ferma() ? orario(static_cast<std::int64_t>(v.valore_d) + v.byte2) : arrivo;
      }
      // The row's attributes are written into the tr tag itself; they are empty when no rows were
      // given.
      t += std::string("<tr") + (st.ferma() ? "" : " class=\"pass\"") + di_stazione(v) + "><td>" +
           std::to_string(st.riga) + "</td><td>" + testo_pagina(v.testo) + "</td><td>" +
           km(v.valore_c) + "</td><td>" + std::to_string(v.categoria) + "</td><td>" + arrivo +
           "</td><td>" + partenza + "</td><td>" +
           (st.ferma() ? std::to_string(v.byte2) + " s" : std::string("passes")) + "</td><td>" +
           std::to_string(v.valore_a) + " &ndash; " + std::to_string(v.valore_b) + "</td></tr>\n";
    }
    return t + "</tbody>\n</table>\n";
  }

  // Room for the whole page, taken at once: a text that grows by doubling
  // moves itself each time, a megabyte at the length limit. Its thinned
  // lines take about a hundred bytes per pixel of width; a cell's marker or
  // a station's takes less than the room given for it.
  std::size_t spazio_previsto() const {
    // A 2800 px drawing with 4000 cells and 30 stations reserves 358400 + 128000 + 30720 + 65536 =
    // 582656 bytes.
    return static_cast<std::size_t>(larghezza_) * 128 + s_.percorso.size() * 32 +
           stazioni_.size() * 1024 + 65536;
  }

  int numero_segnali() const {
    int n = 0;
    // A comparison that holds adds 1 and one that fails adds 0, so this counts the signal cells.
    for (const cella& c : s_.percorso) n += c.tipo_cella == tipo_oggetto::segnale;
    return n;
  }
  std::size_t numero_stazioni() const { return stazioni_.size(); }

 private:
  // The row an element is drawn from, as its attributes; none without the scripts.
  std::string di_cella(const char* parola, std::size_t cella) const {
    // parola names the kind of row that in_cella looks for in that cell; without rows the element
    // is drawn the same, only without attributes.
    return righe_ ? attributi_riga(righe_->in_cella(parola, static_cast<std::int64_t>(cella))) : "";
  }
  std::string di_stazione(const voce& v) const {
    // A station's row is found by its position in metres, valore_c, not by its cell.
    return righe_ ? attributi_riga(righe_->stazione(v.valore_c)) : "";
  }

  std::string titolo(double y, const char* testo, const char* unita = "") const {
    // The unit line goes 14 px below the title, and only when a unit is given.
    return "<text class=\"panel-title\" x=\"8\" y=\"" + n1(y + 12) + "\">" + testo + "</text>" +
           (*unita ? "<text class=\"unit\" x=\"8\" y=\"" + n1(y + 26) + "\">" + unita + "</text>"
                   : "") +
           "\n";
  }

  // The baseline a panel's marks stand on, the whole line long.
  std::string corsia(double base) const {
    return "<line class=\"lane\" x1=\"" + n1(x(0)) + "\" y1=\"" + n1(base) + "\" x2=\"" +
           n1(x(estensione_)) + "\" y2=\"" + n1(base) + "\"/>\n";
  }

  // Vertical lines at every tick, across all panels, and the line end.
  void griglia(std::string& t, double y0, double y1) const {
    t += "<g class=\"grid\">";
    // Ticks start at metre 0 and step by passo_km_, up to the last multiple within the route's end
    // plus half a metre.
    for (double m = 0; m <= estensione_ + 0.5; m += passo_km_ * 1000)
      t += "<line x1=\"" + n1(x(m)) + "\" y1=\"" + n1(y0) + "\" x2=\"" + n1(x(m)) + "\" y2=\"" +
           n1(y1) + "\"/>";
    t += "</g>\n";
    // valore_b of the totals item is the line's length in metres, shown in the header as the
    // line's km. Its marker is drawn only when the length falls strictly inside the plot.
    const double fine_linea = s_.voci[voce_totali].valore_b;
    if (fine_linea > 0 && fine_linea < estensione_)
      t += "<line class=\"line-end\" x1=\"" + n1(x(fine_linea)) + "\" y1=\"" + n1(y0) + "\" x2=\"" +
           n1(x(fine_linea)) + "\" y2=\"" + n1(y1) + "\"><title>end of the line, " +
           km(fine_linea) + " km</title></line>\n";
  }

  void asse(std::string& t, double y) const {
    t += "<g class=\"axis\"><line x1=\"" + n1(x(0)) + "\" y1=\"" + n1(y) + "\" x2=\"" +
         n1(x(estensione_)) + "\" y2=\"" + n1(y) + "\"/>";
    // Each tick is labelled in whole kilometres, by truncating m / 1000.
    for (double m = 0; m <= estensione_ + 0.5; m += passo_km_ * 1000)
      t += "<line x1=\"" + n1(x(m)) + "\" y1=\"" + n1(y) + "\" x2=\"" + n1(x(m)) + "\" y2=\"" +
           n1(y + 6) + "\"/><text x=\"" + n1(x(m)) + "\" y=\"" + n1(y + 20) +
           "\" text-anchor=\"middle\">" + std::to_string(static_cast<long long>(m / 1000)) +
           "</text>";
    t += "<text class=\"unit\" x=\"8\" y=\"" + n1(y + 20) + "\">km</text></g>\n";
  }

  void pannello_stazioni(std::string& t, double y) const {
    t += titolo(y, "Stations", "name, arr.");
    const double base = y + altezza_stazioni;
    t += corsia(base);
    for (const stazione_pagina& st : stazioni_) {
      const voce& v = *st.v;
      // The station's mark stands at its own metre, valore_c; its area bar spans valore_a to
      // valore_b.
      const double xp = x(v.valore_c);
      std::string suggerimento = testo_pagina(v.testo) + " (station " + std::to_string(st.riga) +
                                 ", type " + std::to_string(v.categoria) + ") at " +
                                 km(v.valore_c) + " km, area " + std::to_string(v.valore_a) +
                                 " to " + std::to_string(v.valore_b) + " m";
      std::string tempi;
      if (st.ha_orario())
        tempi = st.ferma() ? orario(v.valore_d) + "\u2013" +
                                 orario(static_cast<std::int64_t>(v.valore_d) + v.byte2)
                           : orario(v.valore_d);
      suggerimento += st.ferma() ? "; stops " + std::to_string(v.byte2) + " s" : "; passes";
      if (!tempi.empty()) suggerimento += ", " + tempi;
      t += "<g class=\"station" + std::string(st.ferma() ? " stop" : " pass") + "\"" +
           di_stazione(v) + "><title>" + suggerimento + "</title>";
      // The area bar is at least 1 px wide, so that an area shorter than a pixel, or one whose end
      // lies before its start, still shows.
      t += "<rect class=\"area\" x=\"" + n1(x(v.valore_a)) + "\" y=\"" + n1(base - 5) +
           "\" width=\"" + n1(std::max(1.0, x(v.valore_b) - x(v.valore_a))) + "\" height=\"5\"/>";
      t += "<line x1=\"" + n1(xp) + "\" y1=\"" + n1(base) + "\" x2=\"" + n1(xp) + "\" y2=\"" +
           n1(base - 16) + "\"/>";
      t += "<circle cx=\"" + n1(xp) + "\" cy=\"" + n1(base - 19) + "\" r=\"3.5\"/>";
      // The name rises at 60 degrees from its foot above the circle, so that names of stations
      // close together fan out instead of running into each other.
      t += "<text transform=\"translate(" + n1(xp + 2) + "," + n1(base - 26) +
           ") rotate(-60)\"><tspan class=\"name\">" + testo_pagina(v.testo) + "</tspan>";
      if (!tempi.empty()) t += "<tspan class=\"time\" dx=\"5\">" + tempi + "</tspan>";
      t += "</text></g>\n";
    }
  }

  void pannello_segnali(std::string& t, double y) const {
    t += titolo(y, "Signals", "codes");
    const double base = y + altezza_segnali;
    t += corsia(base);
    // The last label x on each of the two levels. Starting them far to the left gives the first
    // signals level 0.
    double ultima_x[2] = {-1e9, -1e9};
    for (std::size_t i = 0; i < s_.percorso.size(); ++i) {
      const cella& c = s_.percorso[i];
      const double xp = x(metro_oggetto(i));
      if (c.tipo_cella == tipo_oggetto::segnale) {
        // Level 0 when its last label is at least 14 px behind, else level 1 when that one is,
        // else whichever level was last used further left. Signals at 100, 105 and 110 px go to
        // levels 0, 1 and 0: the third is 10 and 5 px from the two labels, and level 0 was used
        // further left.
        const int livello = xp - ultima_x[0] >= spazio_etichette   ? 0
                            : xp - ultima_x[1] >= spazio_etichette ? 1
                            : ultima_x[0] <= ultima_x[1]           ? 0
                                                                   : 1;
        ultima_x[livello] = xp;
        const double etichetta = base - 24 - livello * salto_etichetta;
        // The last digit of the fourth code is split into a left side of lati / 3 and a right side
        // of lati % 3: a 7 gives 2 and 1.
        const int lati = c.valore4 % 10;
        const std::string codici = std::to_string(c.valore1) + " " + std::to_string(c.valore2) +
                                   " " + std::to_string(c.valore3) + " " +
                                   std::to_string(c.valore4);
        t += "<g class=\"signal\"" + di_cella("segnale", i) + "><title>signal in cell " +
             std::to_string(i) + " (about " + km(metro_oggetto(i)) + " km): codes " + codici +
             "; left side " + std::to_string(lati / 3) + ", right side " +
             std::to_string(lati % 3) +
             (c.tempo_segnale ? ", time " + std::to_string(c.tempo_segnale) : "") + "</title>";
        t += "<path d=\"M" + n1(xp) + " " + n1(base) + "V" + n1(base - 14) + "\"/>";
        t += "<path class=\"head\" d=\"M" + n1(xp - 4) + " " + n1(base - 14) + "h8l-4 -7z\"/>";
        // A lifted label is joined to its signal by a dashed leader line down to the signal's
        // head.
        if (livello > 0)
          t += "<path class=\"leader\" d=\"M" + n1(xp) + " " + n1(base - 22) + "V" +
               n1(etichetta + 2) + "\"/>";
        t += "<text transform=\"translate(" + n1(xp + 2) + "," + n1(etichetta) +
             ") rotate(-70)\">" + codici + "</text></g>\n";
      } else if (c.tipo_cella == tipo_oggetto::cartello) {
        // A sign's valore1 is the item row that holds its text; an index outside the items gives
        // an empty text.
        const auto riga = static_cast<std::size_t>(c.valore1);
        const std::string testo =
            riga < s_.voci.size() ? testo_pagina(s_.voci[riga].testo) : std::string();
        t += "<g class=\"sign\"" + di_cella("cartello indicatore", i) + "><title>sign \"" + testo +
             "\" at about " + km(metro_oggetto(i)) + " km</title><rect x=\"" + n1(xp - 3) +
             "\" y=\"" + n1(base - 8) + "\" width=\"6\" height=\"6\"/></g>\n";
      }
    }
  }

  // The plan turned so that the line from its first to its last point runs
  // left to right, the way the kilometre axis does; one scale for both
  // directions.
  struct vista_piano {
    // Refers to the points it was framed from, so those must stay in place while the view is used.
    const punti_piano& p;
    double co, si, umin = 0, sc = 1, centro = 0;
    // u runs along the chord from the first point to the last, and w runs across it, a quarter
    // turn to the left; py draws a larger w higher, since SVG's y grows downward.
    double u(std::int32_t m) const { return p.x(m) * co + p.y(m) * si; }
    double w(std::int32_t m) const { return -p.x(m) * si + p.y(m) * co; }
    double px(std::int32_t m) const { return margine_sinistro + (u(m) - umin) * sc; }
    double py(std::int32_t m) const { return centro - w(m) * sc; }
  };

  vista_piano inquadra_piano(const punti_piano& p, const std::vector<std::int32_t>& metri, double y,
                             double& altezza) const {
    const std::int32_t ultimo = metri.back();
    const double dx = p.x(ultimo) - p.x(0), dy = p.y(ultimo) - p.y(0);
    // When the first and last points coincide there is no chord, so the angle is taken as a
    // quarter turn.
    const double angolo = (dx == 0 && dy == 0) ? std::numbers::pi / 2 : std::atan2(dy, dx);
    vista_piano v{p, std::cos(angolo), std::sin(angolo)};
    // The bounds start at 0, so the origin of the plan's coordinates always lies inside them.
    double umin = 0, umax = 0, wmin = 0, wmax = 0;
    for (std::int32_t m : metri) {
      umin = std::min(umin, v.u(m));
      umax = std::max(umax, v.u(m));
      wmin = std::min(wmin, v.w(m));
      wmax = std::max(wmax, v.w(m));
    }
    // The plan never gets more pixels per metre than the kilometre axis, and its length along the
    // chord fits the plot width: a 1000 px plot over 50000 m of chord gives 0.02 px per metre.
    double sc = std::min(larghezza_ / std::max(1.0, umax - umin), scala());
    // A spread across the chord that would exceed 240 px shrinks the one scale used in both
    // directions, so the plan keeps its shape.
    if ((wmax - wmin) * sc > altezza_piano_massima) sc = altezza_piano_massima / (wmax - wmin);
    altezza = std::max(altezza_piano_minima, (wmax - wmin) * sc + 24);
    v.umin = umin;
    v.sc = sc;
    // Sets centro so that the middle of the spread, w = (wmax + wmin) / 2, lands at mid-height of
    // the panel.
    v.centro = y + altezza / 2 + (wmax + wmin) / 2 * sc;
    return v;
  }

  // A kilometre tick every passo_km_, across the track on its left.
  void tacche_piano(std::string& t, const vista_piano& v, std::int32_t ultimo) const {
    t += "<g class=\"plan-ticks\">";
    // Plan ticks stop at the last metre that has a point, which may come before the route's end.
    for (double m = 0; m <= ultimo; m += passo_km_ * 1000) {
      const auto mi = static_cast<std::int32_t>(m);
      // The track direction is taken from the points one metre before and one after, held within
      // the plan at its two ends.
      const std::int32_t avanti = std::min(ultimo, mi + 1), indietro = std::max(0, mi - 1);
      double tx = v.px(avanti) - v.px(indietro), ty = v.py(avanti) - v.py(indietro);
      const double l = std::hypot(tx, ty);
      // When both neighbours fall on the same pixel there is no direction, and that tick is
      // skipped.
      if (l == 0) continue;
      // The unit normal (ty, -tx); the tick runs 6 px along it, and its label sits 14 px out.
      const double nx = ty / l, ny = -tx / l;
      t += "<line x1=\"" + n1(v.px(mi)) + "\" y1=\"" + n1(v.py(mi)) + "\" x2=\"" +
           n1(v.px(mi) + nx * 6) + "\" y2=\"" + n1(v.py(mi) + ny * 6) + "\"/><text x=\"" +
           n1(v.px(mi) + nx * 14) + "\" y=\"" + n1(v.py(mi) + ny * 14 + 3) +
           "\" text-anchor=\"middle\">" + std::to_string(static_cast<long long>(m / 1000)) +
           "</text>";
    }
    t += "</g>\n";
  }

  // Each curve over the plan, thinned as the plan is, with its row's terms.
  void curve_sul_piano(std::string& t, const vista_piano& v, std::int32_t ultimo,
                       std::size_t passo) const {
    t += "<g class=\"curves\">";
    const auto salto = static_cast<std::int32_t>(passo);
    // Without a shared cache this local one lives only for this call, so the curves are found
    // afresh at every drawing.
    curve_ricordate proprie;  // kept for this drawing alone when no one keeps them
    for (const curva_piano& c : (curve_ ? *curve_ : proprie).di(v.p, ultimo)) {
      t += "<path";
      // A curve's row is looked up by the metre its curve is recorded at, c.da.
      if (righe_) t += attributi_riga(righe_->curva(c.da));
      t += " d=\"";
      aggiungi_punto(t, 'M', v.px(c.da), v.py(c.da));
      // Points in between are thinned by the plan's own step; the curve's first and last metres
      // are always drawn exactly.
      for (std::int32_t m = c.da + salto; m < c.a; m += salto)
        aggiungi_punto(t, 'L', v.px(m), v.py(m));
      aggiungi_punto(t, 'L', v.px(c.a), v.py(c.a));
      t += "\"><title>curve ";
      t += c.sinistra ? "left" : "right";
      t += ", class " + std::to_string(c.classe) + ", from " + std::to_string(c.da) + " to " +
           std::to_string(c.a) + " m</title></path>";
    }
    t += "</g>\n";
  }

  // The plan panel's points and frame, found before anything is drawn: its
  // height places the panels below it and sizes the drawing. Kept where it
  // was made: the frame reads the points it holds.
  struct piano_inquadrato {
    std::int32_t ultimo = -1;
    std::size_t passo = 1;
    std::vector<std::int32_t> metri;
    std::optional<punti_piano> punti;
    std::optional<vista_piano> vista;  // none when no plan was built
    double altezza = altezza_piano_minima;
  };

  void inquadra(piano_inquadrato& piano, double y) const {
    const profilo_tracciato& p = s_.profilo;
    std::int32_t ultimo = p.metri() - 1;
    while (ultimo >= 0 && p.at(ultimo, coordinata_x).tipo == tipo_valore::vuoto) --ultimo;
    // With no allocated profile, or fewer than two points, piano keeps no vista, and the plan
    // panel shows a note instead.
    if (!p.allocato() || ultimo < 1) return;
    const std::size_t passo = passo_punti(static_cast<std::size_t>(ultimo) + 1);
    for (std::int32_t m = 0; m <= ultimo; m += static_cast<std::int32_t>(passo))
      piano.metri.push_back(m);
    // The last metre is added when the step skips it, so the drawn plan always ends at its final
    // point.
    if (piano.metri.back() != ultimo) piano.metri.push_back(ultimo);
    piano.ultimo = ultimo;
    piano.passo = passo;
    piano.punti.emplace(p, ultimo);
    piano.vista.emplace(inquadra_piano(*piano.punti, piano.metri, y, piano.altezza));
  }

  void pannello_piano(std::string& t, double y, const piano_inquadrato& piano) const {
    if (!piano.vista) {
      t += titolo(y, "Track plan") + "<text class=\"note\" x=\"" + n1(x(0)) + "\" y=\"" +
           n1(y + 30) + "\">no track plan was built</text>\n";
      return;
    }
    const vista_piano& v = *piano.vista;
    const std::vector<std::int32_t>& metri = piano.metri;
    t += titolo(y, "Track plan", "top view");
    t += "<path class=\"plan\" d=\"";
    for (std::size_t k = 0; k < metri.size(); ++k)
      aggiungi_punto(t, k ? 'L' : 'M', v.px(metri[k]), v.py(metri[k]));
    t += "\"/>\n";
    curve_sul_piano(t, v, piano.ultimo, piano.passo);
    tacche_piano(t, v, piano.ultimo);
    for (const stazione_pagina& st : stazioni_) {
      const std::int32_t m = st.v->valore_c;
      // Stations before metre 0 or past the plan's last point have no point to stand on and are
      // left out.
      if (m < 0 || m > piano.ultimo) continue;
      t += "<circle class=\"plan-station\"" + di_stazione(*st.v) + " cx=\"" + n1(v.px(m)) +
           "\" cy=\"" + n1(v.py(m)) + "\" r=\"2.5\"><title>" + testo_pagina(st.v->testo) +
           "</title></circle>";
    }
    t += "\n";
  }

  void pannello_profilo(std::string& t, double y) const {
    t += titolo(y, "Profile", "height, m");
    // Heights at the cell boundaries, from each cell's gradient read as per
    // mille over its 50 metres.
    std::vector<double> altezze(celle_attributi_ + 1, 0.0);
    // Heights start at 0 at the route's start; a gradient byte of 112 is +12 per mille, so a 50 m
    // cell adds 0.6 m.
    for (std::size_t i = 0; i < celle_attributi_; ++i)
      altezze[i + 1] =
          altezze[i] + (static_cast<int>(s_.percorso[i].pendenza) - 100) * metri_per_cella / 1000.0;
    const auto [minimo, massimo] = std::minmax_element(altezze.begin(), altezze.end());
    double hmin = *minimo, hmax = *massimo;
    // A nearly flat profile still gets a 10 m range, so small bumps are not stretched over the
    // whole panel and the division in py never meets a zero range.
    if (hmax - hmin < 10) hmax = hmin + 10;
    const double alto = y + 8, basso = y + altezza_profilo;
    auto py = [&](double h) { return basso - (h - hmin) / (hmax - hmin) * (basso - alto); };

    // Mountain stretches under the profile.
    for (std::size_t i = 0; i < s_.percorso.size();) {
      const std::uint8_t tipo = s_.percorso[i].tipo_montagna;
      std::size_t j = i;
      while (j < s_.percorso.size() && s_.percorso[j].tipo_montagna == tipo) ++j;
      if (tipo != 0)
        t += "<rect class=\"mountain\"" + di_cella("montagna", i) + " x=\"" +
             n1(x(metro_cella(i))) + "\" y=\"" + n1(y) + "\" width=\"" +
             n1(static_cast<double>(j - i) * metri_per_cella * scala()) + "\" height=\"" +
             n1(altezza_profilo) + "\"><title>mountain stretch, type " + std::to_string(tipo) +
             ", " + km(metro_cella(i)) + " to " + km(metro_cella(j)) + " km</title></rect>\n";
      i = j;
    }

    const std::size_t passo = passo_punti(altezze.size());
    std::string linea;
    // Each point: its command, two numbers of a pixel plot and a space.
    linea.reserve((altezze.size() / passo + 2) * 24);
    std::size_t ultimo = 0;
    for (std::size_t i = 0; i < altezze.size(); i += passo) {
      aggiungi_punto(linea, i ? 'L' : 'M', x(metro_cella(i)), py(altezze[i]));
      ultimo = i;
    }
    // The line's last boundary is added when the thinning skipped it, so the profile reaches the
    // end of the stretch values.
    if (ultimo != altezze.size() - 1)
      aggiungi_punto(linea, 'L', x(metro_cella(altezze.size() - 1)), py(altezze.back()));
    const double fine = x(metro_cella(altezze.size() - 1));
    t += "<path class=\"profile-fill\" d=\"";
    t += linea;
    // The fill repeats the line, then drops to the panel's bottom at the end and runs back to the
    // start before closing.
    aggiungi_punto(t, 'L', fine, basso);
    aggiungi_punto(t, 'L', x(0), basso);
    t += "Z\"/>\n<path class=\"profile\" d=\"";
    t += linea;
    t += "\"/>\n";
    // A hover over each stretch of one gradient: its heights change along a
    // straight line, so its two ends draw it.
    t += "<g class=\"gradients\">";
    // Each stretch of equal gradient becomes one wide, invisible straight path that carries the
    // hover and its row's attributes.
    for (const tratto_celle& r : tratti_celle(s_.percorso, celle_attributi_, &cella::pendenza))
      t += "<path" + di_cella("pendenza", r.da) + " d=\"M" + n1(x(metro_cella(r.da))) + " " +
           n1(py(altezze[r.da])) + "L" + n1(x(metro_cella(r.a))) + " " + n1(py(altezze[r.a])) +
           "\"><title>gradient " + std::to_string(static_cast<int>(r.valore) - 100) +
           " \u2030 from " + metri_di(r.da) + " to " + metri_di(r.a) + " m</title></path>";
    t += "</g>\n";
    t += "<text class=\"scale\" x=\"" + n1(margine_sinistro - 4) + "\" y=\"" + n1(alto + 4) +
         "\" text-anchor=\"end\">" + n1(hmax) + "</text><text class=\"scale\" x=\"" +
         n1(margine_sinistro - 4) + "\" y=\"" + n1(basso) + "\" text-anchor=\"end\">" + n1(hmin) +
         "</text>\n";
  }

  // The vertical scale of a panel: 0 at `basso`, `massimo` at `alto`. A
  // value outside is drawn at the nearer edge, so that no mark leaves its
  // panel; its hover still tells the value.
  struct scala_verticale {
    double alto, basso, massimo;
    double py(double v) const {
      // massimo must be positive; the speed panel keeps it at least 20 and the adhesion panel at
      // least 100.
      return basso - std::clamp(v, 0.0, massimo) / massimo * (basso - alto);
    }
  };

  // A step line of one byte field over the cells that carry stretch values.
  void gradini(std::string& d, std::uint8_t cella::*campo, double fattore,
               const scala_verticale& sv, const char* classe) const {
    // With no stretch cells there is no line to draw.
    if (celle_attributi_ == 0) return;
    d += "<path class=\"";
    d += classe;
    d += "\" d=\"";
    aggiungi_punto(d, 'M', x(0), sv.py(s_.percorso[0].*campo * fattore));
    // Only changes add points: H moves to the cell where the value changes and V jumps to its new
    // height. Limit bytes of 16, 16, 20 draw 80 km/h until cell 2, then 100.
    for (std::size_t i = 1; i < celle_attributi_; ++i)
      if (s_.percorso[i].*campo != s_.percorso[i - 1].*campo) {
        d += 'H';
        aggiungi_decimali(d, x(metro_cella(i)), 1);
        d += 'V';
        aggiungi_decimali(d, sv.py(s_.percorso[i].*campo * fattore), 1);
      }
    // The final H carries the last value to the end of the stretch cells.
    d += 'H';
    aggiungi_decimali(d, x(metro_cella(celle_attributi_)), 1);
    d += "\"/>\n";
  }

  double massimo_campo(std::uint8_t cella::*campo, double fattore) const {
    double m = 0;
    for (std::size_t i = 0; i < celle_attributi_; ++i)
      m = std::max(m, s_.percorso[i].*campo * fattore);
    return m;
  }

  // Every speed the speed panel draws at its height: the limits, the
  // slowdowns and the abatements with a value, the completion's own at
  // 180 km/h above any usual limit.
  double velocita_massima() const {
    // Limits are kept in units of 5 km/h, so a byte of 24 is 120 km/h; slowdowns and abatements
    // hold plain km/h in valore1.
    double m = massimo_campo(&cella::velocita_limite, 5);
    for (const cella& c : s_.percorso)
      if (c.tipo_cella == tipo_oggetto::inizio_rallentamento ||
          c.tipo_cella == tipo_oggetto::abbattimento)
        m = std::max(m, static_cast<double>(c.valore1));
    return m;
  }

  // A hover over each stretch of one speed limit, along its step of the line.
  void suggerimenti_limiti(std::string& t, const scala_verticale& sv) const {
    t += "<g class=\"limits\">";
    for (const tratto_celle& r :
         tratti_celle(s_.percorso, celle_attributi_, &cella::velocita_limite)) {
      const double v = r.valore * 5.0;
      t += "<path" + di_cella("velocita", r.da) + " d=\"M" + n1(x(metro_cella(r.da))) + " " +
           n1(sv.py(v)) + "H" + n1(x(metro_cella(r.a))) + "\"><title>speed limit " +
           std::to_string(r.valore * 5) + " km/h from " + metri_di(r.da) + " to " + metri_di(r.a) +
           " m</title></path>";
    }
    t += "</g>\n";
  }

  // Slowdowns, from each start cell to the next end cell at their speed, and
  // their warning boards.
  void rallentamenti(std::string& t, double y, const scala_verticale& sv) const {
    constexpr std::size_t nessuno = static_cast<std::size_t>(-1);
    // The start of a slowdown whose end is not yet found. Each end pairs with the latest start
    // before it, a second start replaces the first, and an end with no open start is skipped.
    std::size_t inizio = nessuno;
    for (std::size_t i = 0; i < s_.percorso.size(); ++i) {
      const cella& c = s_.percorso[i];
      if (c.tipo_cella == tipo_oggetto::inizio_rallentamento) inizio = i;
      if (c.tipo_cella == tipo_oggetto::fine_rallentamento && inizio != nessuno) {
        const cella& ci = s_.percorso[inizio];
        const double a = x(metro_oggetto(inizio)), b = x(metro_oggetto(i));
        t += "<g class=\"slowdown\"" + di_cella("rallentamento", inizio) + "><title>slowdown at " +
             std::to_string(ci.valore1) + " km/h from about " + km(metro_oggetto(inizio)) + " to " +
             km(metro_oggetto(i)) + " km</title><rect x=\"" + n1(a) + "\" y=\"" +
             n1(sv.py(ci.valore1)) + "\" width=\"" + n1(std::max(2.0, b - a)) + "\" height=\"" +
             n1(sv.basso - sv.py(ci.valore1)) + "\"/><text x=\"" + n1(a) + "\" y=\"" +
             n1(sv.py(ci.valore1) - 3) + "\">" + std::to_string(ci.valore1) + "</text></g>\n";
        inizio = nessuno;
      }
      if (c.tipo_cella == tipo_oggetto::avviso_rallentamento) {
        const double xp = x(metro_oggetto(i));
        // The warning board stands a fixed distance before its slowdown's start.
        t += "<g class=\"warning\"" + di_cella("rallentamento", i + celle_avviso) +
             "><title>slowdown warning board at about " + km(metro_oggetto(i)) + " km, " +
             std::to_string(c.valore1) + " km/h</title><path d=\"M" + n1(xp - 4) + " " +
             n1(y + 14) + "h8l-4 -8z\"/></g>\n";
      }
    }
  }

  // Speed-indicator boards and abatements, on the top rows of the panel.
  void tavole_e_abbattimenti(std::string& t, double y, const scala_verticale& sv) const {
    for (std::size_t i = 0; i < s_.percorso.size(); ++i) {
      const cella& c = s_.percorso[i];
      if (c.tipo_cella == tipo_oggetto::indicatore_velocita) {
        const double xp = x(metro_oggetto(i));
        t += "<g class=\"board\"" + di_cella("indicatori_vmax", i) +
             "><title>speed-indicator board at about " + km(metro_oggetto(i)) +
             " km: " + testo_tavola(c) + "</title><rect x=\"" + n1(xp - 3) + "\" y=\"" + n1(y + 2) +
             "\" width=\"6\" height=\"9\"/></g>\n";
      } else if (c.tipo_cella == tipo_oggetto::abbattimento ||
                 c.tipo_cella == tipo_oggetto::abbattimento_senza_valore) {
        // Abatements stand in their own cell, at that cell's start, not at the place metro_oggetto
        // gives.
        const double m = metro_cella(i);
        const bool valore = c.tipo_cella == tipo_oggetto::abbattimento;
        t += "<g class=\"abatement\"" + di_cella("abbattimento", i) + "><title>abatement at " +
             km(m) + " km" +
             (valore ? ", " + std::to_string(c.valore1) + " km/h" : std::string(", no value")) +
             "</title><path d=\"M" + n1(x(m)) + " " + n1(y + 12) + "v10\"/>";
        // Only an abatement with a value gets a dot at its speed on the panel's scale.
        if (valore)
          t += "<circle cx=\"" + n1(x(m)) + "\" cy=\"" + n1(sv.py(c.valore1)) + "\" r=\"2.5\"/>";
        t += "</g>\n";
      }
    }
  }

  void pannello_velocita(std::string& t, double y) const {
    t += titolo(y, "Speed", "km/h");
    // Lines every 20 km/h, every 40 above 100; the top of the scale is one
    // of them, so that the marks drawn near it have a labelled line above.
    const double passo = std::max(20.0, velocita_massima()) > 100 ? 40 : 20;
    const double massimo = std::ceil(std::max(20.0, velocita_massima()) / passo) * passo;
    const scala_verticale sv{y + 34, y + altezza_velocita, massimo};
    for (double v = 0; v <= massimo; v += passo)
      t += "<line class=\"hgrid\" x1=\"" + n1(x(0)) + "\" y1=\"" + n1(sv.py(v)) + "\" x2=\"" +
           n1(x(estensione_)) + "\" y2=\"" + n1(sv.py(v)) + "\"/><text class=\"scale\" x=\"" +
           n1(margine_sinistro - 4) + "\" y=\"" + n1(sv.py(v) + 4) + "\" text-anchor=\"end\">" +
           std::to_string(static_cast<int>(v)) + "</text>";
    t += "\n";
    // Slowdown boxes are written before the limit line, so that the line is drawn over them.
    rallentamenti(t, y, sv);
    gradini(t, &cella::velocita_limite, 5, sv, "speed");
    suggerimenti_limiti(t, sv);
    tavole_e_abbattimenti(t, y, sv);
  }

  void pannello_aderenza(std::string& t, double y) const {
    t += titolo(y, "Adhesion", "%");
    const double alto = y + 30, basso = y + altezza_aderenza;
    // The adhesion scale runs to at least 100, higher only when a cell holds more.
    const double massimo = std::max(100.0, massimo_campo(&cella::aderenza, 1));
    t += "<line class=\"hgrid\" x1=\"" + n1(x(0)) + "\" y1=\"" + n1(alto) + "\" x2=\"" +
         n1(x(estensione_)) + "\" y2=\"" + n1(alto) + "\"/><text class=\"scale\" x=\"" +
         n1(margine_sinistro - 4) + "\" y=\"" + n1(alto + 4) + "\" text-anchor=\"end\">" +
         std::to_string(static_cast<int>(massimo)) + "</text><text class=\"scale\" x=\"" +
         n1(margine_sinistro - 4) + "\" y=\"" + n1(basso) + "\" text-anchor=\"end\">0</text>\n";
    gradini(t, &cella::aderenza, 1, {alto, basso, massimo}, "adhesion");
  }

  const scenario& s_;
  const righe_disegno* righe_;
  curve_ricordate* curve_;
  double estensione_ = 0;
  double larghezza_ = 0;
  double passo_km_ = 1;
  std::size_t celle_attributi_ = 0;
  std::vector<stazione_pagina> stazioni_;
};

// Its class names are the ones the drawing, the legend and the timetable write.
const char* const stile = R"(
body { font: 14px/1.4 system-ui, sans-serif; margin: 0; color: #1d2733; background: #f6f7f9; }
header, section { padding: 12px 24px; }
h1 { font-size: 20px; margin: 8px 0 4px; }
h2 { font-size: 16px; margin: 8px 0; }
.facts { color: #4a5868; margin: 0; }
.diagnostics { background: #fff1f0; border-top: 3px solid #c9302c; }
.diagnostics.warnings { background: #fff8e6; border-top-color: #d08a00; }
.diagnostics pre { white-space: pre-wrap; font-size: 12px; margin: 0; }
.chart { overflow-x: auto; background: #fff; border-top: 1px solid #dde2e8; border-bottom: 1px solid #dde2e8; }
svg { display: block; font-size: 11px; }
svg text { fill: #1d2733; }
.panel-title { font-weight: 600; font-size: 12px; }
.unit, .scale, .note { fill: #6b7785; font-size: 10px; }
.grid line { stroke: #eef1f4; }
.line-end { stroke: #8a94a0; stroke-dasharray: 4 3; }
.axis line, .lane { stroke: #8a94a0; }
.hgrid { stroke: #eef1f4; }
.station line { stroke: #2a4a73; }
.station circle { fill: #2a4a73; stroke: #2a4a73; }
.station.pass circle { fill: #fff; }
.station .area { fill: #9fb7d4; }
.station .name { font-weight: 600; }
.station .time { fill: #4a5868; font-size: 9.5px; }
.signal path { stroke: #333; fill: none; }
.signal .leader { stroke: #b8c0ca; stroke-dasharray: 2 2; }
.signal .head { fill: #c9302c; stroke: none; }
.signal text { font-size: 10px; fill: #4a5868; }
.sign rect { fill: #8a94a0; }
.plan { fill: none; stroke: #2a4a73; stroke-width: 2; }
.plan-ticks line { stroke: #2a4a73; }
.plan-ticks text { font-size: 10px; fill: #4a5868; }
.plan-station { fill: #fff; stroke: #c9302c; stroke-width: 1.5; }
.mountain { fill: #efe7d6; }
.profile { fill: none; stroke: #6b4f1d; stroke-width: 1.5; }
.profile-fill { fill: #d9c8a3; opacity: 0.6; }
.speed { fill: none; stroke: #1f7a3a; stroke-width: 2; }
.slowdown rect { fill: #f0a030; opacity: 0.35; }
.slowdown text { fill: #a05a00; font-size: 10px; }
.warning path { fill: #f0a030; }
.board rect { fill: #2a6fb0; }
.abatement path { stroke: #c9302c; }
.abatement circle { fill: #c9302c; }
.adhesion { fill: none; stroke: #7a3fa0; stroke-width: 1.5; }
.curves path { fill: none; stroke: #11a0b8; stroke-width: 3.5; stroke-linecap: round; }
.gradients path, .limits path { fill: none; stroke: transparent; stroke-width: 9; pointer-events: stroke; }
.legend { color: #4a5868; font-size: 12px; }
.legend span { margin-right: 14px; white-space: nowrap; line-height: 1.9; }
.legend .key { display: inline-block; margin-right: 4px; vertical-align: -1px; }
table.timetable { border-collapse: collapse; background: #fff; font-size: 13px; }
.timetable th, .timetable td { border: 1px solid #dde2e8; padding: 3px 8px; text-align: right; }
.timetable th { background: #eef1f4; }
.timetable td:nth-child(2) { text-align: left; font-weight: 600; }
.timetable tr.pass td { color: #6b7785; }
)";

// "Castoria Belvento &ndash; train 46183": the header's names, else the file names'.
std::string titolo_pagina(const scenario& s) {
  // An empty name in the header items falls back to the names given with the scenario, for the
  // line and for the train.
  const std::string nome =
      testo_pagina(s.voci[voce_linea].testo.empty() ? s.nome_linea : s.voci[voce_linea].testo);
  const std::string treno =
      testo_pagina(s.voci[voce_treno].testo.empty() ? s.numero_treno : s.voci[voce_treno].testo);
  return nome + " &ndash; train " + treno;
}

}  // namespace

std::string stile_rapporto() {
  return stile;
}

// The body without the document shell. With null rows the elements carry no row attributes, and
// with a null cache the plan's curves are found again at every call.
std::string corpo_rapporto(const scenario& s, std::int32_t stazioni,
                           const std::string& diagnostiche, bool con_errori,
                           const righe_disegno* righe, curve_ricordate* curve) {
  std::string t = "<header>\n<h1>" + titolo_pagina(s) + "</h1>\n";
  std::optional<disegno> d;
  // An unsized route builds no drawing; the page then holds only the header and any diagnostics.
  if (s.percorso_dimensionato()) {
    d.emplace(s, stazioni, righe, curve);
    const voce& totali = s.voci[voce_totali];
    const voce& intestazione = s.voci[voce_treno];
    t +=
        "<p class=\"facts\">Line " + km(totali.valore_b) + " km, route " +
        std::to_string(s.percorso.size()) + " cells of 50 m; " +
        std::to_string(d->numero_stazioni()) + " stations, " + std::to_string(d->numero_segnali()) +
        " signals; " + std::to_string(totali.valore_c) + " coaches, braked mass " +
        std::to_string(totali.valore_a) + "%; clock starts " +
        orario(intestazione.intero3 * 3600LL + intestazione.intero4 * 60LL + intestazione.intero5) +
        "</p>\n";
  } else {
    t += "<p class=\"facts\">The route was never sized (no track length was read): there is "
         "nothing to draw.</p>\n";
  }
  t += "</header>\n";
  // con_errori picks both the block's colouring, through the warnings class, and its heading.
  if (!diagnostiche.empty())
    t += std::string("<section class=\"diagnostics") + (con_errori ? "" : " warnings") +
         "\">\n<h2>" +
         (con_errori ? "The scripts have faults: the page shows what was read without the "
                       "refused rows"
                     : "Warnings") +
         "</h2>\n<pre>" + html(diagnostiche) + "</pre>\n</section>\n";
  if (!d) return t;
  // The whole drawing's room is reserved before svg starts appending to the page.
  t.reserve(t.size() + d->spazio_previsto());
  t += "<div class=\"chart\">\n";
  d->svg(t);
  t += "</div>\n";
  t += legenda_pagina();
  t += "<section>\n<h2>Timetable</h2>\n" + d->tabella_orario() + "</section>\n";
  return t;
}

std::string pagina_rapporto(const scenario& s, std::int32_t stazioni,
                            const std::string& diagnostiche, bool con_errori) {
  // The standalone document embeds the stylesheet; titolo_pagina serves as the tab title here and
  // as the heading in the body.
  return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
         titolo_pagina(s) + "</title>\n<style>" + stile_rapporto() + "</style>\n</head>\n<body>\n" +
         corpo_rapporto(s, stazioni, diagnostiche, con_errori) + "</body>\n</html>\n";
}

}  // namespace compattatore
