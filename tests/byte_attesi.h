#pragma once
// The bytes a test expects, built one at a time with shifts: an oracle for
// the encoders that shares no code with them.

#include <bit>
#include <cstdint>
#include <string>

namespace compattatore {

inline void aggiungi_u8(std::string& uscita, std::uint8_t valore) {
  uscita.push_back(static_cast<char>(valore));
}
inline void aggiungi_u16(std::string& uscita, std::uint16_t valore) {
  aggiungi_u8(uscita, static_cast<std::uint8_t>(valore));
  aggiungi_u8(uscita, static_cast<std::uint8_t>(valore >> 8));
}
inline void aggiungi_u32(std::string& uscita, std::uint32_t valore) {
  aggiungi_u16(uscita, static_cast<std::uint16_t>(valore));
  aggiungi_u16(uscita, static_cast<std::uint16_t>(valore >> 16));
}
inline void aggiungi_i16(std::string& uscita, std::int16_t valore) {
  aggiungi_u16(uscita, static_cast<std::uint16_t>(valore));
}
inline void aggiungi_i32(std::string& uscita, std::int32_t valore) {
  aggiungi_u32(uscita, static_cast<std::uint32_t>(valore));
}
inline void aggiungi_doppio(std::string& uscita, double valore) {
  const auto bit = std::bit_cast<std::uint64_t>(valore);
  aggiungi_u32(uscita, static_cast<std::uint32_t>(bit));
  aggiungi_u32(uscita, static_cast<std::uint32_t>(bit >> 32));
}

}  // namespace compattatore
