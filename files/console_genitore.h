#pragma once
// Standard output and error of a desktop program started from a console.

namespace compattatore {

// A Windows desktop program gets no console of its own, so what it prints
// is lost; this takes the console of the program that started it for the
// streams that lead nowhere, and leaves streams sent to a file or a pipe as
// they are. Elsewhere the streams are already the terminal's: nothing to do.
void usa_console_genitore();

}  // namespace compattatore
