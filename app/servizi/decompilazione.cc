#include "app/servizi/decompilazione.h"

#include <filesystem>

#include "app/servizi/compattazione.h"
#include "app/servizi/diagnostica.h"
#include "app/servizi/verifica.h"
#include "compact/decodifica.h"
#include "files/nomi_file.h"

namespace compattatore {
namespace {

std::string nome(const std::filesystem::path& p) {
  return p.filename().string();
}

// The data files the scripts compile to, compared with the given ones.
void confronta(const file_scenario& f, const scenario& s, esito_decompilazione& e) {
  // Only files that were given are compared, and an exact byte match skips `confronta_file`. A
  // file whose layout comparison counts zero differing fields is also left out, so `differenze`
  // holds only files with counted differences.
  for (const descrizione_file_dati& d : file_dati_scenario()) {
    const std::optional<std::string>& dato = f.di(d.tipo);
    if (!dato) continue;
    const std::string dagli_script = d.codifica(s);
    if (dagli_script == *dato) continue;
    differenze_file differenze = confronta_file(*d.disposizione, *dato, dagli_script);
    if (differenze.numero > 0)
      e.differenze.push_back(
          {nome(d.percorso("", f.nome_linea, f.numero_treno)), std::move(differenze)});
  }
}

}  // namespace

std::optional<std::string>& file_scenario::di(tipo_file_dati tipo) {
  // `at` throws `std::out_of_range` for an index past the vector, which is sized to
  // `file_dati_scenario()`.
  return byte.at(indice_file_dati(tipo));
}

const std::optional<std::string>& file_scenario::di(tipo_file_dati tipo) const {
  return byte.at(indice_file_dati(tipo));
}

esito_decompilazione decompila_scenario(const file_scenario& f) {
  // Each file present is decoded into its part of the store, in the order of
  // the list, so that the first file off its layout is the one told.
  scenario letto;
  for (const descrizione_file_dati& d : file_dati_scenario())
    if (const std::optional<std::string>& byte = f.di(d.tipo)) {
      try {
        d.decodifica(*byte, letto);
      } catch (const errore_decodifica& e) {
        // Rethrown with the file's bare name so the caller can tell which file failed; decoding
        // stops at the first failing file.
        throw e.nel_file(nome(d.percorso("", f.nome_linea, f.numero_treno)));
      }
    }
  const bool con_tracciato = f.di(tipo_file_dati::tracciato).has_value();
  dati_decompilazione dati{f.nome_linea, f.numero_treno, std::move(letto.percorso), letto.voci,
                           con_tracciato ? &letto.profilo : nullptr};

  esito_decompilazione e;
  e.copioni = decompila(dati);
  e.file_linea = nome(file_script_linea("", f.nome_linea));
  e.file_treno = nome(file_script_treno("", f.nome_linea, f.numero_treno));
  e.letti = prepara_copioni({e.file_linea, e.copioni.linea, ""},
                            {e.file_treno, e.copioni.treno, ""}, codifica_copione::indovina);
  // A script that compile would refuse whole is compiled no further.
  if (!e.letti.errori.empty()) {
    // Only the first refusal is told, and `rifiuti` stays empty.
    e.senza_dati = diagnostica(e.letti.errori.front(), "error", e.letti.vista);
    return e;
  }
  scenario s;
  s.nome_linea = f.nome_linea;
  s.numero_treno = f.numero_treno;
  const esito_compattazione esito =
      compatta(s, con_tracciato ? 1 : 0, e.letti.linea, e.letti.treno);
  for (const stato_registrato& stato : esito.stati.stati())
    e.rifiuti.push_back(diagnostica(stato, e.file_treno, e.letti.vista));
  if (esito.fatale)
    e.senza_dati = testo_errore_fatale(*esito.fatale);
  else if (!esito.dati_pronti)
    e.senza_dati = "the scripts give no route cells";
  else
    confronta(f, s, e);
  return e;
}

std::string testo_differenze(const esito_decompilazione& e) {
  // With no data, or with an identical result, the refused rows are omitted. `testo_campi_diversi`
  // then gives the refusal line or an empty string.
  if (!e.senza_dati.empty() || e.identico()) return testo_campi_diversi(e);
  std::string testo;
  for (const std::string& r : e.rifiuti) testo += r + "\n";
  return testo + testo_campi_diversi(e);
}

std::string testo_campi_diversi(const esito_decompilazione& e) {
  if (!e.senza_dati.empty()) return "the scripts compile to no data file: " + e.senza_dati + "\n";
  std::string testo;
  for (const differenze_nel_file& d : e.differenze) {
    for (const differenza_dati& x : d.differenze.prime)
      testo += d.file + ": byte " + std::to_string(x.byte) + ": " + x.dove + ": the file holds " +
               x.nel_file + ", the scripts give " + x.ottenuto + "\n";
    // Fields beyond those listed in `prime` are summarised as a count: for example, `numero` 12
    // with 5 listed gives "7 more fields differ".
    if (d.differenze.numero > d.differenze.prime.size())
      testo += d.file + ": " + std::to_string(d.differenze.numero - d.differenze.prime.size()) +
               " more fields differ\n";
  }
  return testo;
}

std::string note_decompilazione(const esito_decompilazione& e) {
  std::string testo;
  for (const mancanza& m : e.copioni.mancanze) testo += "note: not recovered: " + m.frase + "\n";
  return testo;
}

std::string verdetto_decompilazione(const esito_decompilazione& e) {
  if (e.identico()) return "round trip: the scripts compile to the same bytes as the data files\n";
  return testo_differenze(e) +
         "compattatore-cli: the scripts do not compile to the same data files\n";
}

}  // namespace compattatore
