#pragma once
// The scenario as one self-contained HTML page, for an author to see what
// the simulator will load: the track plan, the height profile, the speed
// limits and adhesion, the stations and signals on one kilometre axis, and
// the timetable. Inline SVG and CSS only: no script, nothing fetched.
//
// The page draws from the store alone. Lines are thinned to about two
// points per pixel so that a route of a million metres still opens at once;
// markers (stations, signals, boards, slowdowns, abatements) are never
// thinned.

#include <cstdint>
#include <string>

#include "report/curve_piano.h"
#include "report/righe_disegno.h"
#include "store/scenario.h"

namespace compattatore {

// `stazioni` is the number of station rows the reader accepted, in item rows
// 1 upward. `diagnostiche` is shown at the top when not empty (the text of
// `check`, already UTF-8); `con_errori` tells whether it holds errors or only
// warnings. The store's texts are Windows-1252; the page is UTF-8.
std::string pagina_rapporto(const scenario& s, std::int32_t stazioni,
                            const std::string& diagnostiche, bool con_errori = true);

// The page in its two parts, for a page of its own that shows the drawing
// again at every edit of the scripts and takes the style once: the CSS, and
// what the page holds between <body> and </body>. With `righe`, each element
// drawn from a script row carries data-copione="linea" or "treno" and
// data-riga (the row's 0-based line), so that a click on it can lead to the
// row; the page of `report` has none. With `curve`, the plan's curves are
// taken from there when it holds those of this plan (report/curve_piano.h).
std::string stile_rapporto();
std::string corpo_rapporto(const scenario& s, std::int32_t stazioni,
                           const std::string& diagnostiche, bool con_errori = true,
                           const righe_disegno* righe = nullptr,
                           curve_ricordate* curve = nullptr);

}  // namespace compattatore
