#pragma once
// A value's bits taken as another type of the same size, as std::bit_cast
// takes them. The WebAssembly build's standard library does not have
// std::bit_cast yet; there the same bits are copied with memcpy, which the
// compiler turns into the same plain move.

#include <bit>
#include <cstring>
#include <type_traits>

namespace compattatore {

template <class A, class Da>
inline A copia_bit(const Da& valore) {
  static_assert(sizeof(A) == sizeof(Da) && std::is_trivially_copyable_v<A> &&
                std::is_trivially_copyable_v<Da>);
#if defined(__cpp_lib_bit_cast)
  return std::bit_cast<A>(valore);
#else
  A copia;
  std::memcpy(&copia, &valore, sizeof(A));
  return copia;
#endif
}

}  // namespace compattatore
