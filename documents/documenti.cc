/*
 * Gives the rows of the notes document, here an empty table.
 */
#include "documents/documenti.h"

namespace compattatore {

tabella_righe righe_note() {
  return tabella_righe({});
}

}  // namespace compattatore
