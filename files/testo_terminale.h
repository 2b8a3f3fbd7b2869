#pragma once
// Text for the author's terminal. The authoring tool tells what it found in
// UTF-8, the author's characters as written; a terminal shows text in its
// own encoding.

#include <string>
#include <string_view>

namespace compattatore {

enum class flusso_standard { uscita, errori };

// UTF-8 text as `flusso` shows it. On Windows, when the stream is a
// console, in the console's output code page, a character that code page
// cannot show becoming "?"; when it goes to a file or a pipe, UTF-8 as it
// is. Elsewhere terminals read UTF-8: as it is.
std::string per_terminale(std::string_view utf8, flusso_standard flusso);

}  // namespace compattatore
