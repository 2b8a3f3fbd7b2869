#pragma once
// What each command of the authoring tool does, once its command line is
// understood: each reads its files, writes what it makes, tells the author on
// `uscita` and `errori` and returns the exit status. A usage fault is thrown
// as errore_uso, a file that cannot be read or written as errore_file, a data
// file off its layout as errore_decodifica.

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

#include "app/servizi/copioni_autore.h"
#include "scripts/copioni.h"

namespace compattatore {

// The scripts a command reads and the names of the scenario they make.
struct copioni_comando {
  std::string linea, treno;
  std::string nome_linea = nome_linea_incorporato;
  std::string numero_treno = numero_treno_incorporato;
  std::string codifica;  // "utf-8", "windows-1252", or empty to tell from the text

  // Both scripts read, in the reader's code page, with their warnings.
  copioni_autore leggi() const;
};

// The scenario's two names as the author gave them on the command line; each
// command finds a name not given in its own way.
struct nomi_dati {
  std::optional<std::string> nome_linea, numero_treno;
};

// The names of `dati`; those not given are taken from the scripts' file names
// where those follow the program's own naming, else the built-in ones. The
// note says what was taken, empty when nothing was.
std::string risolvi_nomi(copioni_comando& o, const nomi_dati& dati);

// `compile`. With `severo`, a warning counts as a fault: nothing is written
// unless the scripts are free of both.
int compila(const copioni_comando& o, const std::filesystem::path& uscita_dati,
            bool senza_tracciato, bool severo, std::ostream& uscita, std::ostream& errori);
// `check`.
int controlla(const copioni_comando& o, bool severo, std::ostream& errori);
// `report` of two scripts.
int disegna(const copioni_comando& o, const std::filesystem::path& pagina, std::ostream& uscita,
            std::ostream& errori);
// `decompile`: writes the scripts of a folder's data files and tells whether
// they compile to the same bytes.
int decompila_cartella(const std::string& dati, const std::string& nome, const std::string& numero,
                       const std::filesystem::path& cartella, bool forza, std::ostream& uscita,
                       std::ostream& errori);
// `report --data`: the page of a folder's data files, drawn through their
// decompiled scripts.
int disegna_dati(const std::string& dati, const std::string& nome, const std::string& numero,
                 const std::filesystem::path& pagina, std::ostream& uscita, std::ostream& errori);
// `dump`.
int scarica_file(const std::string& file, const std::string& forma, std::ostream& uscita);
// `scripts`: the built-in scripts, or the example named `esempio` when it is
// not empty, under the file names of a scenario (the names given, else the
// built-in ones or the example's own); an author's edited scripts are never
// overwritten unless asked.
int scrivi_copioni(const std::filesystem::path& cartella, const std::string& esempio,
                   const nomi_dati& nomi, bool sovrascrivi, std::ostream& uscita);
// `explain` alone: every row kind, section and status, one a line.
int elenca_parole(std::ostream& uscita);
// `explain WORD`: a row keyword, section or status told whole; another word
// found in the descriptions of the language; 1 when none speaks of it.
int spiega_parola(const std::string& parola, std::ostream& uscita, std::ostream& errori);

}  // namespace compattatore
