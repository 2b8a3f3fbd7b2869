#pragma once
// The track plan: x and y of the track centre for every metre of the line, as
// tagged values. At the length limit the plan holds two million values, so it
// is kept as two flat arrays, metre index fastest, x values first: the values
// as doubles and their type codes one byte each, nine bytes an element where
// a tag beside each double would take sixteen.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>

namespace compattatore {

// Type numbers of the tagged values, as the track-plan file records them.
enum class tipo_valore : std::uint8_t { vuoto = 0, intero16 = 2, doppio = 5 };

struct valore_profilo {
  tipo_valore tipo = tipo_valore::vuoto;
  double valore = 0.0;  // an intero16 is held exactly as a double
};

inline constexpr int coordinata_x = 0;
inline constexpr int coordinata_y = 1;

class profilo_tracciato {
 public:
  // Metres 0 to ultimo_metro, every element empty.
  void crea(std::int32_t ultimo_metro);
  void libera();
  bool allocato() const { return metri_ > 0; }
  std::int32_t metri() const { return metri_; }  // ultimo_metro + 1

  // Throw std::out_of_range for an element outside the plan.
  // A copy: the plan is changed only through imposta and the runs below.
  const valore_profilo at(std::int32_t metro, int coordinata) const;
  void imposta(std::int32_t metro, int coordinata, valore_profilo v);
  void imposta_intero(std::int32_t metro, int coordinata, std::int16_t v);
  void imposta_doppio(std::int32_t metro, int coordinata, double v);
  double x(std::int32_t metro) const { return at(metro, coordinata_x).valore; }
  double y(std::int32_t metro) const { return at(metro, coordinata_y).valore; }

  // Whole runs, for the loops that draw and write the plan: the values and
  // type codes of one coordinate, metre 0 first. A value written here takes
  // its type with segna_doppi; the value of an empty element is not set and
  // must not be read.
  std::span<double> valori(int coordinata);
  std::span<const double> valori(int coordinata) const;
  std::span<const tipo_valore> tipi(int coordinata) const;
  // Metres da to a of both coordinates become doubles. Throws
  // std::out_of_range for a range outside the plan.
  void segna_doppi(std::int32_t da, std::int32_t a);

 private:
  std::size_t indice(std::int32_t metro, int coordinata) const;

  // The values are not cleared: every element starts empty (zeroed type
  // codes), and an empty element's value is never read, so a plan of the
  // length limit is touched once, when it is drawn.
  struct libera_memoria {
    void operator()(void* p) const { std::free(p); }
  };
  std::unique_ptr<double[], libera_memoria> valori_;
  std::unique_ptr<tipo_valore[], libera_memoria> tipi_;
  std::int32_t metri_ = 0;
};

}  // namespace compattatore
