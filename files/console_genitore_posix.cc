/*
 * On POSIX systems the streams already reach the terminal.
 */
#include "files/console_genitore.h"

namespace compattatore {

void usa_console_genitore() {}

}  // namespace compattatore
