#pragma once
// A fault of the program itself: a store used outside its bounds, a file
// asked of a store it cannot hold. A script never causes one, since the
// reader refuses what the store cannot take before it stores it; so it is
// never turned into a status. The tests and the sanitizers see it, and the
// executables' last-resort handler reports it.

#include <stdexcept>

namespace compattatore {

class guasto_programma : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace compattatore
