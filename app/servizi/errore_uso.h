#pragma once
// A command line the authoring tool cannot act on: an unknown option value,
// a name that may not become a file name, a choice left to the author. Told
// with a hint to --help; exit status 2.

#include <stdexcept>

namespace compattatore {

class errore_uso : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace compattatore
