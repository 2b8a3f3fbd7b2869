/*
 * Walks two versions of a data file along one layout, a cursor for each, and reports where they
 * differ. numero_record first walks each version whole, so bytes that break the layout throw
 * before anything is compared. confronta_file then takes each field from both cursors in step and
 * compares raw bytes. Only a differing field is put into words by in_parole.
 */
#include "app/servizi/confronto_dati.h"

#include <algorithm>
#include <sstream>

#include "compact/decodifica.h"
#include "reader/testo_mostrabile.h"
#include "store/copia_bit.h"

namespace compattatore {
namespace {

// A cursor that takes a file's fields whole, as its layout sizes them: the
// bytes of a field are compared as they stand, so that two values differ
// exactly when their bytes do, and only a differing field is put into words.
class cursore_campi {
 public:
  explicit cursore_campi(std::string_view byte) : byte_(byte) {}

  std::size_t posizione() const { return at_; }
  bool finito() const { return at_ == byte_.size(); }

  // The size starts at the fixed head c.byte. A text's head holds the length that follows it, and
  // an element's head holds a type code whose value size is added. The field returned keeps its
  // head, so in_parole skips c.byte bytes to reach the value.
  std::string_view prendi(const campo_file& c) {
    std::size_t n = c.byte;
    if (c.forma == forma_campo::testo) {
      n += static_cast<std::size_t>(intero(guarda(c.byte, c), false));
    } else if (c.forma == forma_campo::elemento) {
      const auto codice = static_cast<std::uint16_t>(intero(guarda(c.byte, c), false));
      const valore_elemento* v = valore_di_codice(codice);
      if (!v) throw errore_decodifica(at_, std::string("a known type code for ") + c.nome);
      n += v->byte;
    }
    const std::string_view campo = guarda(n, c);
    // The cursor moves only once the whole field fits, so a throw reports the offset where the
    // field began.
    at_ += n;
    return campo;
  }

  // A number of up to eight bytes, least significant first.
  static std::int64_t intero(std::string_view b, bool con_segno) {
    std::uint64_t u = 0;
    for (std::size_t k = b.size(); k-- > 0;) u = u << 8 | static_cast<unsigned char>(b[k]);
    // Sign extension for a short signed number: bytes FE FF give u = 0xFFFE, whose top bit is set,
    // so the bits above 16 are filled and the result is -2.
    if (con_segno && !b.empty() && b.size() < 8 && (u >> (8 * b.size() - 1)) != 0)
      u |= ~std::uint64_t{0} << (8 * b.size());
    return static_cast<std::int64_t>(u);
  }

 private:
  std::string_view guarda(std::size_t n, const campo_file& c) const {
    if (byte_.size() - at_ < n)
      throw errore_decodifica(at_, std::to_string(n) + " bytes of " + c.nome);
    return byte_.substr(at_, n);
  }

  std::string_view byte_;
  std::size_t at_ = 0;
};

// A field's value as the round trip tells it.
std::string in_parole(const campo_file& c, std::string_view b) {
  switch (c.forma) {
    case forma_campo::numero:
      return std::to_string(cursore_campi::intero(b, c.con_segno));
    case forma_campo::testo:
      return "\"" + testo_mostrabile(b.substr(c.byte)) + "\"";
    case forma_campo::elemento: {
      const auto codice =
          static_cast<std::uint16_t>(cursore_campi::intero(b.substr(0, c.byte), false));
      // The code was already taken by prendi, which throws for any code valore_di_codice does not
      // know.
      const valore_elemento& v = *valore_di_codice(codice);
      const std::string_view valore = b.substr(c.byte);
      switch (v.tipo) {
        case tipo_valore::vuoto:
          return v.etichetta;
        case tipo_valore::intero16:
          return std::string(v.etichetta) + " " +
                 std::to_string(cursore_campi::intero(valore, true));
        case tipo_valore::doppio: {
          std::ostringstream testo;
          // With 17 significant digits, two doubles whose bits differ also print differently.
          testo.precision(17);
          testo << v.etichetta << " "
                << copia_bit<double>(
                       static_cast<std::uint64_t>(cursore_campi::intero(valore, false)));
          return testo.str();
        }
      }
    }
  }
  return "";
}

// How many records the bytes hold.
std::size_t numero_record(const disposizione_file& d, std::string_view byte) {
  cursore_campi c(byte);
  std::size_t campi = 0;
  // Fields are taken cycling through the layout. A walk that ends inside a record counts only
  // whole ones: 7 fields of a 3-field layout give 2.
  for (; !c.finito(); ++campi) c.prendi(d.campi[campi % d.campi.size()]);
  return campi / d.campi.size();
}

std::string nome_campo(const disposizione_file& d, std::size_t record, const campo_file& c) {
  return std::string(d.record) + " " + std::to_string(record) + ", " + c.nome;
}

}  // namespace

differenze_file confronta_file(const disposizione_file& d, std::string_view file,
                               std::string_view altro) {
  const std::size_t nel_file = numero_record(d, file), nell_altro = numero_record(d, altro);
  const std::size_t comuni = std::min(nel_file, nell_altro);
  differenze_file differenze;
  cursore_campi a(file), b(altro);
  auto confronta_campo = [&](std::size_t record, const campo_file& c) {
    // The offset is taken before the field, and from the first version only.
    const std::size_t byte = a.posizione();
    const std::string_view da = a.prendi(c), db = b.prendi(c);
    if (da != db)
      differenze.aggiungi({byte, nome_campo(d, record, c), in_parole(c, da), in_parole(c, db)});
  };
  if (d.per_colonne) {
    // Each column is walked to its end in both versions, the next one
    // starting right after it.
    for (const campo_file& c : d.campi) {
      for (std::size_t r = 0; r < comuni; ++r) confronta_campo(r, c);
      for (std::size_t r = comuni; r < nel_file; ++r) {
        const std::size_t byte = a.posizione();
        differenze.aggiungi({byte, nome_campo(d, r, c), in_parole(c, a.prendi(c)), "nothing"});
      }
      // Records only the other version holds are skipped, not told, so that b starts the next
      // column at its first record.
      for (std::size_t r = comuni; r < nell_altro; ++r) b.prendi(c);
    }
  } else {
    // Here records past the common ones are not walked; only the count below tells them.
    for (std::size_t r = 0; r < comuni; ++r)
      for (const campo_file& c : d.campi) confronta_campo(r, c);
  }
  if (nel_file != nell_altro)
    differenze.aggiungi(
        {a.posizione(), d.conteggio, std::to_string(nel_file), std::to_string(nell_altro)});
  return differenze;
}

}  // namespace compattatore
