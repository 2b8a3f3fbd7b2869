#pragma once
// A command's output is part of its result: text lost on a full disk or a
// closed pipe is a failure, never a success.

#include <ostream>

namespace compattatore {

// `stato` when both streams took everything written to them; otherwise
// uscita_errore, with a message on whichever of them still works.
int con_uscite_verificate(int stato, std::ostream& uscita, std::ostream& errori);

}  // namespace compattatore
