#pragma once
// Little-endian writers for the data files. Every number goes out least
// significant byte first whatever the machine's own order, since the files are
// a byte contract with the simulator and not a memory image. The track plan is
// held in memory in its file form, so the store uses them too.

#include <cstdint>
#include <cstring>

#include "store/copia_bit.h"

namespace compattatore {

// Each writes into memory the caller has sized and returns the position
// after the field, so that the encoders fill whole buffers at once.
inline char* metti_u8(char* p, std::uint8_t valore) {
  *p = static_cast<char>(valore);
  return p + 1;
}

inline char* metti_u16(char* p, std::uint16_t valore) {
  p[0] = static_cast<char>(valore);
  p[1] = static_cast<char>(valore >> 8);
  return p + 2;
}

inline char* metti_u32(char* p, std::uint32_t valore) {
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(p, &valore, 4);
    return p + 4;
  } else {
    return metti_u16(metti_u16(p, static_cast<std::uint16_t>(valore)),
                     static_cast<std::uint16_t>(valore >> 16));
  }
}

inline char* metti_u64(char* p, std::uint64_t valore) {
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(p, &valore, 8);
    return p + 8;
  } else {
    return metti_u32(metti_u32(p, static_cast<std::uint32_t>(valore)),
                     static_cast<std::uint32_t>(valore >> 32));
  }
}

inline char* metti_i16(char* p, std::int16_t valore) {
  return metti_u16(p, static_cast<std::uint16_t>(valore));
}

inline char* metti_i32(char* p, std::int32_t valore) {
  return metti_u32(p, static_cast<std::uint32_t>(valore));
}

inline char* metti_doppio(char* p, double valore) {
  return metti_u64(p, copia_bit<std::uint64_t>(valore));
}

// And back, for the plan held in its file form and for the decoders.
inline std::uint16_t prendi_u16(const char* p) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(p[0]) |
                                    static_cast<unsigned char>(p[1]) << 8);
}

inline std::uint32_t prendi_u32(const char* p) {
  return prendi_u16(p) | static_cast<std::uint32_t>(prendi_u16(p + 2)) << 16;
}

inline std::uint64_t prendi_u64(const char* p) {
  return prendi_u32(p) | static_cast<std::uint64_t>(prendi_u32(p + 4)) << 32;
}

inline double prendi_doppio(const char* p) {
  return copia_bit<double>(prendi_u64(p));
}

}  // namespace compattatore
