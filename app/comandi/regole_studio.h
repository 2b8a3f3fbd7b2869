#pragma once
// The rules of the studio's service, apart from any socket or disk: which
// of a folder's scripts the page opens, what name it may save under, when a
// save would overwrite another's edit, which requests are the page's own,
// and which file of the page a request path names.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace compattatore {

// The two scripts of a scenario, as the paths /api/copione/linea and
// /api/copione/treno name them.
enum class tipo_copione { linea, treno };

std::optional<tipo_copione> tipo_copione_di(std::string_view parola);

// What is wrong with `nome` as the file name of a script of its kind
// (NAME_linea.txt, NAME_NUMBER-.txt), with no folder, no hidden name and
// nothing that leads out of the folder; nothing for a sound name.
std::optional<std::string> difetto_nome_copione(tipo_copione tipo, const std::string& nome);

// The scripts the page opens among a folder's file names: one line script
// and one train script of its scenario. Where a kind is not told apart (two
// line scripts, or two train scripts of the line), none of that kind is
// picked and the note says why.
struct scelta_copioni {
  std::optional<std::string> linea, treno;
  std::string nota;
};
scelta_copioni scegli_copioni(std::vector<std::string> nomi);

// The version of a script's bytes: the same bytes, the same version; any
// edit, another one. Not a secret, only a mark of what was opened.
std::string versione_di(std::string_view byte);

// What stands under a script's name when the page saves it.
enum class sul_disco { nulla, file, collegamento, altro };

// How a save is asked for: at the version the page opened, or as a script
// the page did not open.
struct richiesta_scrittura {
  std::optional<std::string> versione;
  bool nuovo = false;
};

// A save refused: the HTTP status and the one line the page shows.
struct rifiuto_studio {
  int stato;
  std::string motivo;
};

// Whether the save of `nome` may go ahead, given what the disk holds under
// that name and, for a regular file, its version now.
std::optional<rifiuto_studio> decidi_scrittura(const std::string& nome, const richiesta_scrittura& r,
                                        sul_disco presente,
                                        const std::optional<std::string>& versione_presente);

// Whether a request's Host header names this server as the page reached it
// (127.0.0.1 or localhost, with its port): a page of another site that a
// name of its own leads here carries its own name instead.
bool host_ammesso(std::string_view host, int porta);

// The page's file that a request path names, relative to the page folder
// ("index.html" for "/"); nothing for a path with a "..", a "." or an empty
// segment, a backslash, a colon or a control byte.
std::optional<std::string> file_della_pagina(std::string_view percorso);

// The Content-Type of one of the page's files, by its extension.
std::string tipo_contenuto(std::string_view nome_file);

}  // namespace compattatore
