#include "decompile/decompila.h"

#include "compact/codice_gara.h"
#include "decompile/lavoro.h"
#include "decompile/oggetti_treno.h"
#include "store/arrotonda.h"
#include "store/scenario.h"
#include "store/windows1252.h"

namespace compattatore {
namespace {

// The stamp is the compaction's, not a script's: it comes off before the
// cells and rows are read back, and must be the one the names give.
void togli_timbro(lavoro_decompilazione& l) {
  // A scenario holding only the two names gives the stamp the compaction would have written: the
  // weighted code for row 85 and the short code for cell 1.
  scenario nomi;
  nomi.voci[voce_linea].testo = l.dati.nome_linea;
  nomi.voci[voce_treno].testo = l.dati.numero_treno;
  const std::int32_t pesato = codice_gara_st(nomi);
  const std::int16_t semplice = codice_gara_og(nomi);
  voce& linea = l.voci[voce_linea];
  if (linea.testo != l.dati.nome_linea || l.voci[voce_treno].testo != l.dati.numero_treno)
    l.manca(tipo_mancanza::timbro, "item rows 85 and 86 name the line \"" + linea.testo +
                                       "\" and the train \"" + l.voci[voce_treno].testo + "\"");
  if (linea.intero1 != marcatore_voci || linea.valore_d != pesato)
    l.manca(tipo_mancanza::timbro, "item row 85 does not carry the stamp of line " +
                                       l.dati.nome_linea + " and train " + l.dati.numero_treno);
  // Zeroed even when the stamp did not match, so the sections read zero here rather than stamp
  // values.
  linea.intero1 = 0;
  linea.valore_d = 0;
  // A route with fewer than two cells has no cell 1 to carry the short code.
  if (l.celle.size() < 2) return;
  if (l.celle[1].valore1 != marcatore_percorso || l.celle[1].valore2 != semplice)
    l.manca(tipo_mancanza::timbro, "route cell 1 does not carry the stamp of line " +
                                       l.dati.nome_linea + " and train " + l.dati.numero_treno);
  l.celle[1].valore1 = 0;
  l.celle[1].valore2 = 0;
}

// The track length is row 84's; it must size the route as the files have it.
void controlla_lunghezza(lavoro_decompilazione& l) {
  const auto celle = static_cast<std::int64_t>(l.celle.size());
  // The track length must lie between 1 and lunghezza_massima, and the route's last cell must be
  // cell size - 1.
  if (l.lunghezza < 1 || l.lunghezza > lunghezza_massima ||
      fine_percorso_di(l.lunghezza) != celle - 1)
    l.manca(tipo_mancanza::dimensioni, "the track length " + std::to_string(l.lunghezza) +
                                           " of item row 84 does not give " +
                                           std::to_string(celle) + " route cells");
  // The track plan is checked only when a track-plan file was given.
  const std::int64_t metri = fine_profilo_di(l.lunghezza) + 1;
  if (l.dati.profilo && std::int64_t{l.dati.profilo->metri()} != metri)
    l.manca(tipo_mancanza::dimensioni,
            "the track plan has " + std::to_string(l.dati.profilo->metri()) +
                " metres where the track length gives " + std::to_string(metri));
}

// The stations, with the signals some of them must follow, under
// "[stazioni]"; slowdowns and abatements; the remaining signals.
std::vector<sezione_copione> oggetti_treno(lavoro_decompilazione& l) {
  std::vector<oggetto_con_preavvisi> oggetti = stazioni(l);
  const std::size_t numero_stazioni = oggetti.size();
  for (oggetto_con_preavvisi& s : segnali(l)) oggetti.push_back(std::move(s));
  // The order holds indexes into oggetti; those below numero_stazioni are stations.
  const std::vector<std::size_t> ordine = ordina_preavvisi(l, oggetti, numero_stazioni);

  sezione_copione sezione_stazioni{"[stazioni]", "", {}};
  sezione_copione sezione_segnali{"[segnali]", "", {}};
  std::size_t stazioni_scritte = 0;
  std::optional<riga_copione> ultima;
  // Rows stay in [stazioni] until the last station in the order is written; later signals go to
  // [segnali]. With 2 stations and the order 0, 2, 1, 3: signal 2 comes before station 1 and goes
  // to [stazioni], while signal 3 goes to [segnali].
  for (std::size_t i : ordine) {
    if (i < numero_stazioni) ++stazioni_scritte;
    // The final station is counted, then held back for a [stazioni] section of its own after
    // [codici], because it ends the reading of the train script.
    if (l.stazione_finale && i + 1 == numero_stazioni) {
      ultima = oggetti[i].riga;
      continue;
    }
    (stazioni_scritte < numero_stazioni || i < numero_stazioni ? sezione_stazioni : sezione_segnali)
        .righe.push_back(oggetti[i].riga);
  }
  sezione_copione sezione_rallentamenti{"[rallentamenti]", "", rallentamenti(l)};
  for (riga_copione& r : abbattimenti(l)) sezione_rallentamenti.righe.push_back(std::move(r));
  std::vector<sezione_copione> sezioni{
      sezione_stazioni, sezione_rallentamenti, sezione_segnali, {"[codici]", "", {}}};
  if (ultima) sezioni.push_back({"[stazioni]", "", {*ultima}});
  return sezioni;
}

// Texts go out in UTF-8, which the compile reads back into the code page,
// unless one of them holds a byte that the code page leaves undefined.
std::string codifica(const std::string& testo) {
  // Any undefined byte leaves the text as raw code-page bytes.
  for (unsigned char c : testo)
    if (byte_indefinito(c)) return testo;
  return da_windows1252(testo);
}

std::vector<std::string> preambolo(const lavoro_decompilazione& l, const std::string& di_che) {
  std::vector<std::string> righe{di_che + " decompiled from the data files of line " +
                                 l.dati.nome_linea + " and train " + l.dati.numero_treno};
  if (!l.dati.profilo) righe.push_back("compile it with --no-track-plan: no track plan was given");
  for (const mancanza& m : l.mancanze) righe.push_back("not recovered: " + m.frase);
  return righe;
}

}  // namespace

lavoro_decompilazione::lavoro_decompilazione(const dati_decompilazione& d)
    : dati(d), celle(d.percorso), voci(d.voci) {
  // The track length is read from valore_b of the totals row. No cell carries a mountain marker
  // until sezione_montagne sets segno_montagna.
  lunghezza = voci[voce_totali].valore_b;
  segno_montagna.assign(celle.size(), false);
}

copioni_decompilati decompila(const dati_decompilazione& dati) {
  lavoro_decompilazione l(dati);
  // The stamp must come off before any section reads row 85 or cell 1.
  togli_timbro(l);
  controlla_lunghezza(l);
  // A braced list runs its builders left to right, so sezione_montagne fills segno_montagna before
  // the train sections read it for abatements.
  const std::vector<sezione_copione> linea{sezione_generale(l), sezione_curve(l),
                                           sezione_pendenze(l), sezione_montagne(l),
                                           sezione_cartelli(l), sezione_indicazioni(l)};
  std::vector<sezione_copione> treno{sezione_generale_treno(l), sezione_aderenze(l),
                                     sezione_velocita(l)};
  for (sezione_copione& s : oggetti_treno(l)) treno.push_back(std::move(s));
  // preambolo runs after every section, so it lists the notes from all of them.
  return {codifica(impagina(preambolo(l, "line script"), linea)),
          codifica(impagina(preambolo(l, "train script"), treno)), l.mancanze};
}

}  // namespace compattatore
