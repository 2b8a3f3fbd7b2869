#pragma once
// Resource numbers shared by the executables' resource scripts and the code
// that loads them; read by the resource compiler too, so only macros.

// The program's icon (rilascio/compattatore.ico), in the title bar of the
// wait window and in the file's icon.
#define ICONA_PROGRAMMA 1
