#pragma once
// A digest of bytes for tests that pin a long output without keeping it:
// FNV-1a, 64 bits, enough to tell any change of a file or a page apart.

#include <cstdint>
#include <string_view>

namespace compattatore {

inline std::uint64_t impronta(std::string_view byte) {
  std::uint64_t h = 0xcbf29ce484222325u;
  for (unsigned char b : byte) h = (h ^ b) * 0x100000001b3u;
  return h;
}

}  // namespace compattatore
