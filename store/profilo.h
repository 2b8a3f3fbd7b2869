#pragma once
// The track plan: x and y of the track centre for every metre of the line, as
// tagged values. At the length limit the plan holds two million values and is
// most of what the program writes, so it is held in the very form the
// track-plan file gives a double: for each element its type code (u16) and
// its value, ten bytes in little endian, every x value first, then every y
// value. Drawn once, the long runs of doubles go to the file as they stand.
//
// Which elements hold what is kept beside them as runs of one type; an
// element outside every run is empty, whatever its bytes, so that a new plan
// needs no clearing and its memory is first touched when it is drawn.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "store/codifica_le.h"

namespace compattatore {

// Type numbers of the tagged values, as the track-plan file records them.
enum class tipo_valore : std::uint8_t { vuoto = 0, intero16 = 2, doppio = 5 };

struct valore_profilo {
  tipo_valore tipo = tipo_valore::vuoto;
  double valore = 0.0;  // an intero16 is held exactly as a double
};

inline constexpr int coordinata_x = 0;
inline constexpr int coordinata_y = 1;

// Metres da to a of one coordinate, all of one type.
struct tratto_profilo {
  std::int32_t da;
  std::int32_t a;
  tipo_valore tipo;
};

class profilo_tracciato {
 public:
  // The bytes of an element in memory, as the file holds a double.
  static constexpr std::size_t byte_elemento = 10;

  profilo_tracciato() = default;
  // A plan moved away leaves no metres behind.
  profilo_tracciato(profilo_tracciato&& altro) noexcept;
  profilo_tracciato& operator=(profilo_tracciato&& altro) noexcept;

  // Metres 0 to ultimo_metro, every element empty. The memory of an earlier
  // plan is used again when it is large enough.
  void crea(std::int32_t ultimo_metro);
  // No metres; svuota keeps the memory for the next plan, libera gives it back.
  void svuota();
  void libera();
  bool allocato() const { return metri_ > 0; }
  std::int32_t metri() const { return metri_; }  // ultimo_metro + 1

  // Throw guasto_programma for an element outside the plan.
  // A copy: the plan is changed only through imposta and disegna.
  const valore_profilo at(std::int32_t metro, int coordinata) const;
  void imposta(std::int32_t metro, int coordinata, valore_profilo v);
  void imposta_intero(std::int32_t metro, int coordinata, std::int16_t v);
  void imposta_doppio(std::int32_t metro, int coordinata, double v);
  double x(std::int32_t metro) const { return at(metro, coordinata_x).valore; }
  double y(std::int32_t metro) const { return at(metro, coordinata_y).valore; }

  // Metres da to a of both coordinates become doubles, one metre after
  // another: punto() gives the pair {x, y} of each, metre da first. Throws
  // guasto_programma, drawing nothing, unless both ends are in the plan.
  template <typename Punto>
  void disegna(std::int32_t da, std::int32_t a, Punto punto);

  // The elements of a coordinate that are not empty, as runs of one type in
  // metre order; two runs side by side differ in type.
  std::vector<tratto_profilo> tratti(int coordinata) const;
  // Metres da to a of a coordinate as the file holds them, byte_elemento
  // bytes each. Throws guasto_programma unless all are doubles.
  std::string_view byte_doppi(int coordinata, std::int32_t da, std::int32_t a) const;

 private:
  struct tratto {
    std::int32_t a;
    tipo_valore tipo;
  };
  // First metre of each run -> its last metre and type.
  using tratti_coordinata = std::map<std::int32_t, tratto>;

  std::size_t indice(std::int32_t metro, int coordinata) const;
  char* elemento(std::size_t i) { return memoria_.get() + i * byte_elemento; }
  const char* elemento(std::size_t i) const { return memoria_.get() + i * byte_elemento; }
  // Metres da to a of a coordinate are of type `tipo` from now on.
  void segna(int coordinata, std::int32_t da, std::int32_t a, tipo_valore tipo);
  // The run holding the metre, or the end.
  tratti_coordinata::const_iterator tratto_di(int coordinata, std::int32_t metro) const;

  struct libera_memoria {
    void operator()(void* p) const { std::free(p); }
  };
  std::unique_ptr<char[], libera_memoria> memoria_;
  std::size_t capienza_ = 0;  // elements the memory holds
  tratti_coordinata tratti_[2];
  std::int32_t metri_ = 0;
};

template <typename Punto>
void profilo_tracciato::disegna(std::int32_t da, std::int32_t a, Punto punto) {
  if (da > a) return;
  char* x = elemento(indice(da, coordinata_x));
  char* y = elemento(indice(da, coordinata_y));
  indice(a, coordinata_x);
  constexpr auto doppio = static_cast<std::uint16_t>(tipo_valore::doppio);
  for (std::int32_t j = da; j <= a; ++j, x += byte_elemento, y += byte_elemento) {
    const std::pair<double, double> p = punto();
    metti_doppio(metti_u16(x, doppio), p.first);
    metti_doppio(metti_u16(y, doppio), p.second);
  }
  segna(coordinata_x, da, a, tipo_valore::doppio);
  segna(coordinata_y, da, a, tipo_valore::doppio);
}

}  // namespace compattatore
