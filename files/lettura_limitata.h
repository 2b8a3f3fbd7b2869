#pragma once
// Reading a file whose name comes from outside (an editor, a folder the
// author points at) without trusting what stands under that name: only a
// regular file, after following links, and never more than a limit fit for
// its kind, however large the system says it is or however long it keeps
// growing while it is read. A FIFO is opened without waiting for a writer,
// so it cannot hold the reader up. What was refused says why, in words the
// caller can show.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace compattatore {

// The most bytes of a script read from the disk: far above any scenario an
// author writes, far below what would exhaust the memory.
inline constexpr std::size_t limite_copione = std::size_t{64} << 20;

enum class come_letto {
  letto,
  assente,        // no such file
  cartella,       // a folder stands under the name
  non_regolare,   // a FIFO, a device or a socket
  troppo_grande,  // more bytes than the limit
  illeggibile,    // the system refused to open or read it
};

struct lettura_limitata {
  come_letto esito = come_letto::assente;
  std::string contenuto;  // the whole file, when read
  std::size_t limite = 0;
  std::string motivo_sistema;  // the system's words, when illeggibile

  bool letto() const { return esito == come_letto::letto; }
};

// The whole content of `file` when it is a regular file of at most `limite`
// bytes; otherwise why not. Never throws for what stands under the name.
lettura_limitata leggi_limitato(const std::filesystem::path& file, std::size_t limite);

// Why a file was not read, as the end of a sentence: "it is a folder",
// "it is larger than the 67108864 bytes read", ... Empty for a file read.
std::string motivo_lettura(const lettura_limitata& l);

// The whole content of a file a command reads, within `limite`: nothing
// when no file stands under the name, errore_file (files/file_sicuro.h)
// naming the file and why when anything else keeps it from being read.
std::optional<std::string> leggi_entro(const std::filesystem::path& file, std::size_t limite);
// The same for a file that must be there: its absence is an errore_file too.
std::string leggi_richiesto_entro(const std::filesystem::path& file, std::size_t limite);

}  // namespace compattatore
