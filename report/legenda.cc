/*
 * Builds the legend section as one HTML string, each entry a small inline SVG mark followed by its
 * caption. The marks repeat the drawing's own shapes and colours at a fixed 16 by 12 pixel size.
 * voce wraps a mark and its caption in a span, glifo supplies the svg box around the shapes, and
 * linea gives the plain horizontal stroke that most line entries share. legenda_pagina joins the
 * entries in a fixed order and closes the section with a note on how the heights are found.
 */
#include "report/legenda.h"

namespace compattatore {
namespace {

// A mark 16 by 12 pixels, in the drawing's own colours.
std::string glifo(const std::string& forme) {
  // aria-hidden keeps the mark out of what assistive tools read out, since the caption beside it
  // already says what it stands for.
  return "<svg class=\"key\" width=\"16\" height=\"12\" viewBox=\"0 0 16 12\" "
         "aria-hidden=\"true\">" +
         forme + "</svg>";
}

std::string voce(const char* segni, const std::string& forme, const char* testo) {
  // segni may hold several space-separated class names, as the profile, speed and slowdown entries
  // do, so one entry can explain more than one kind of mark.
  return std::string("<span data-mark=\"") + segni + "\">" + glifo(forme) + testo + "</span>";
}

// A stroke across the whole box at mid height, from x 1 to 15. Colour and width are pasted in as
// given, so they must already be valid attribute text.
std::string linea(const char* colore, const char* spessore) {
  return std::string("<path d=\"M1 6H15\" fill=\"none\" stroke=\"") + colore +
         "\" stroke-width=\"" + spessore + "\"/>";
}

}  // namespace

std::string legenda_pagina() {
  std::string t = "<section class=\"legend\">";
  // The entries follow the panels from top to bottom: stations, signals and signs, plan and
  // curves, profile, speed, and adhesion.
  t += voce("station",
            "<circle cx=\"4\" cy=\"5\" r=\"3\" fill=\"#2a4a73\" stroke=\"#2a4a73\"/>"
            "<circle cx=\"12\" cy=\"5\" r=\"3\" fill=\"#fff\" stroke=\"#2a4a73\"/>"
            "<rect x=\"0\" y=\"10\" width=\"16\" height=\"2\" fill=\"#9fb7d4\"/>",
            "station (filled: stops, hollow: passes; bar: station area)");
  t += voce("signal",
            "<path d=\"M8 12V5\" stroke=\"#333\"/><path d=\"M4 5h8l-4 -5z\" fill=\"#c9302c\"/>",
            "signal (stored codes)");
  t += voce("sign", "<rect x=\"5\" y=\"4\" width=\"6\" height=\"6\" fill=\"#8a94a0\"/>",
            "sign (its text on hover)");
  t += voce("plan", linea("#2a4a73", "2"), "track plan seen from above, km ticks");
  t += voce("plan-station",
            "<circle cx=\"8\" cy=\"6\" r=\"3\" fill=\"#fff\" stroke=\"#c9302c\" "
            "stroke-width=\"1.5\"/>",
            "station on the track plan");
  t += voce("curves", linea("#11a0b8", "3.5"), "curve (side, class and stretch on hover)");
  t += voce("mountain", "<rect x=\"0\" y=\"0\" width=\"16\" height=\"12\" fill=\"#efe7d6\"/>",
            "mountain stretch");
  t += voce("profile profile-fill gradients",
            "<path d=\"M0 12V8L16 3V12Z\" fill=\"#d9c8a3\"/>"
            "<path d=\"M0 8L16 3\" fill=\"none\" stroke=\"#6b4f1d\" stroke-width=\"1.5\"/>",
            "height profile (gradient and stretch on hover)");
  t += voce("speed limits", linea("#1f7a3a", "2"), "speed limit (km/h and stretch on hover)");
  t += voce("slowdown warning",
            "<rect x=\"0\" y=\"4\" width=\"8\" height=\"8\" fill=\"#f0a030\" opacity=\"0.35\"/>"
            "<path d=\"M8 8h8l-4 -8z\" fill=\"#f0a030\"/>",
            "slowdown / warning board");
  t += voce("board", "<rect x=\"5\" y=\"1\" width=\"6\" height=\"9\" fill=\"#2a6fb0\"/>",
            "speed-indicator board (speeds in km/h on hover)");
  t += voce("abatement",
            "<path d=\"M4 0v10\" stroke=\"#c9302c\"/><circle cx=\"11\" cy=\"6\" r=\"2.5\" "
            "fill=\"#c9302c\"/>",
            "abatement (dot: at its speed)");
  t += voce("adhesion", linea("#7a3fa0", "1.5"), "adhesion");
  t += voce("line-end", "<path d=\"M8 0V12\" stroke=\"#8a94a0\" stroke-dasharray=\"4 3\"/>",
            "end of the line");
  // The closing note comes after the last entry and ends the section opened at the top.
  return t +
         "<br>Heights are integrated from the gradients read as per mille. Hover a marker or a "
         "line for its values.</section>\n";
}

}  // namespace compattatore
