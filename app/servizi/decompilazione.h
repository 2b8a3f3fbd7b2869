#pragma once
// A scenario's data files read back into a line script and a train script,
// which are then compiled in memory, as `compile` would compile them, and
// compared with the files byte for byte. Bytes in, scripts and verdict out:
// `decompile` reads the files from a folder (app/comandi/decompilazione.h),
// a page in a browser is given them.

#include <optional>
#include <string>
#include <vector>

#include "app/servizi/confronto_dati.h"
#include "app/servizi/copioni_autore.h"
#include "compact/file_dati_scenario.h"
#include "decompile/decompila.h"

namespace compattatore {

// The data files of one scenario, as read: no track plan when its file is
// missing, as after `compile --no-track-plan`.
struct file_scenario {
  std::string nome_linea;
  std::string numero_treno;
  // Each data file's bytes, in the order of file_dati_scenario().
  std::vector<std::optional<std::string>> byte =
      std::vector<std::optional<std::string>>(file_dati_scenario().size());

  std::optional<std::string>& di(tipo_file_dati tipo);
  const std::optional<std::string>& di(tipo_file_dati tipo) const;
};

struct differenze_nel_file {
  std::string file;  // the file name, without folder
  differenze_file differenze;
};

struct esito_decompilazione {
  copioni_decompilati copioni;
  std::string file_linea, file_treno;  // the scripts' names, without folder
  // The scripts as `compile` reads them from an author's files, with their warnings.
  copioni_autore letti;
  // Why the scripts compile to no data file at all, when they do not.
  std::string senza_dati;
  std::vector<differenze_nel_file> differenze;  // only the files that differ
  // The rows of the scripts that the compile refused, as diagnostics.
  std::vector<std::string> rifiuti;

  bool identico() const { return senza_dati.empty() && differenze.empty(); }
};

// Decodes, decompiles, compiles the scripts again and compares. Throws
// errore_decodifica, naming the file, for a file that does not decode.
esito_decompilazione decompila_scenario(const file_scenario& f);

// What the round trip could not reproduce, one line per differing field
// ("FILE: byte N: cell 35, pendenza: the file holds 103, the scripts give
// 100"), after the rows the compile refused, which explain much of it; empty
// when the scripts give the same bytes.
std::string testo_differenze(const esito_decompilazione& e);
// The same without the refused rows, for a caller that tells them itself.
std::string testo_campi_diversi(const esito_decompilazione& e);

// What `decompile` tells beside the scripts it writes: the notes of what the
// scripts could not recover, then its verdict (the differences and the
// refusal, or the round trip's success), as one UTF-8 text.
std::string note_decompilazione(const esito_decompilazione& e);
std::string verdetto_decompilazione(const esito_decompilazione& e);

}  // namespace compattatore
