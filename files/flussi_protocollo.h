#pragma once
// Standard input and output for a protocol that counts the bytes of its
// messages: as bytes, with no line end changed under it as Windows does to
// its text streams; and a reader that goes away is told as a failed write,
// not as a signal that ends the program.

namespace compattatore {

void prepara_flussi_protocollo();

}  // namespace compattatore
