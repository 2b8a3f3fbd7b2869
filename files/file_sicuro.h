#pragma once
// Replacing files whole. Each content goes to a temporary file beside its
// target, which is closed and then moved over it: a reader of the folder
// sees either the earlier file or the complete new one, and a failure leaves
// the earlier file as it was. A set of files that belong together is
// replaced all or none, even by a run killed halfway: the next run that
// replaces a file in the folder, or calls riprendi_cartella, finishes or
// undoes it first (files/sostituzione_insieme.h). No output replaces a
// folder or a symbolic link.

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace compattatore {

// A file could not be written, read or deleted; what() names the file and
// the system's reason.
class errore_file : public std::runtime_error {
 public:
  errore_file(const std::filesystem::path& file, const std::string& azione,
              const std::string& motivo);
  const std::filesystem::path& file() const { return file_; }
  const std::string& azione() const { return azione_; }
  const std::string& motivo() const { return motivo_; }

 private:
  std::filesystem::path file_;
  std::string azione_, motivo_;
};

// Takes the bytes of a file, piece by piece, in order.
using scrivi_pezzo = std::function<void(std::string_view pezzo)>;

// One file of a set: its target and what produces its content.
struct contenuto_file {
  std::filesystem::path file;
  std::function<void(const scrivi_pezzo&)> produci;
};

// Writes every content to a temporary file beside its target (all targets
// lie in one folder); only when all are complete are the targets replaced. If any step fails, every
// target holds its earlier content again (or is absent as before), no temporary file is left, and
// errore_file names the failing file, the system's reason and that none of the set was changed;
// `insieme` names the set in that message ("data file").
void sostituisci_insieme(const std::vector<contenuto_file>& contenuti, const std::string& insieme);

// One file replaced whole. Throws errore_file; the temporary file is gone and
// the target untouched.
void sostituisci_file(const std::filesystem::path& file, std::string_view contenuto);

// What a run killed while replacing files in the folder left there is dealt
// with: its set finished, or put back as it was, and its temporary files
// removed. Nothing is done in a folder without such leftovers. Throws
// errore_file when the folder's lock or a journal cannot be had.
void riprendi_cartella(const std::filesystem::path& cartella);

// Whether anything stands under the name: a file, a folder, or a symbolic
// link even where it leads nowhere.
bool nome_occupato(const std::filesystem::path& file);

// The whole content of a file, or nothing when no such file exists. Throws
// errore_file when it cannot be read, with the system's reason, or when
// what stands under its name is not a regular file (a folder, a FIFO, a
// device).
std::optional<std::string> leggi_file(const std::filesystem::path& file);

// The whole content of a file that must be there: its absence is an
// errore_file too ("no such file").
inline std::string leggi_file_richiesto(const std::filesystem::path& file) {
  std::optional<std::string> contenuto = leggi_file(file);
  if (!contenuto) throw errore_file(file, "read", "no such file");
  return std::move(*contenuto);
}

// Whether files can be replaced in the folder by this process: creates
// there, and removes at once, the temporary file every replacement starts
// with. Asked of the system itself, since permissions, access lists,
// read-only mounts and the administrator's rights all have their say.
bool cartella_scrivibile(const std::filesystem::path& cartella);

// Deletes the file where it exists. Throws errore_file when it cannot.
void elimina_se_esiste(const std::filesystem::path& file);

// For tests: the n-th data write from now on fails as on a full disk (n
// counts from 1); 0 turns the failure off.
void simula_disco_pieno(int n);
// For tests: the n-th move of a new file of a set over its target from now on
// fails (n counts from 1); 0 turns the failure off.
void simula_spostamento_fallito(int n);
// For tests: `osserva` is told the number of each step of a replacement,
// counting from 1 from now on: a file's or a set's new files written, then
// every change of a name in the folder (the journal put in place, an earlier
// file kept, a new file moved over its target, a kept file or the journal
// removed). A test ends the process there to see what the next run finds.
// An empty function turns it off.
void osserva_passi(std::function<void(int passo)> osserva);

}  // namespace compattatore
