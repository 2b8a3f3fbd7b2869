#pragma once
// Exit statuses of both executables.

namespace compattatore {

inline constexpr int uscita_riuscita = 0;
// A script row was refused, or the stamp raised its fatal notice.
inline constexpr int uscita_rifiuto = 1;
// A file could not be read or written, or the command line was wrong.
inline constexpr int uscita_errore = 2;

}  // namespace compattatore
