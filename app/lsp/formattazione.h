#pragma once
// Formatting: the columns of each run of rows of one kind aligned, numbers
// to the right, as the built-in scripts are laid out. Only blanks next to a
// comma or at the ends of a line change, and only on rows whose every
// field ends at a comma, whose numbers are whole numbers and that hold
// exactly their kind's columns: the reader takes every field of the script
// as it did, so a compile of the formatted script writes the same bytes.

#include <string>
#include <string_view>

#include "reader/lingua.h"

namespace compattatore::lsp {

std::string formatta(std::string_view testo, const lingua_copione& lingua);

}  // namespace compattatore::lsp
