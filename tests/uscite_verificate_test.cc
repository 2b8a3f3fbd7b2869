// A command whose output cannot be written ends with status 2 and says so
// on the stream that still works, whatever status the command itself gave.

#include "app/comandi/uscite_verificate.h"

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>

#include "app/comandi/riga_comando.h"
#include "app/servizi/uscita.h"

namespace compattatore {
namespace {

// A stream buffer that takes `posto` bytes and refuses the rest, as a full
// disk does.
class buffer_pieno : public std::streambuf {
 public:
  explicit buffer_pieno(std::size_t posto) : posto_(posto) {}
  std::string preso;

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    if (preso.size() >= posto_) return traits_type::eof();
    preso += traits_type::to_char_type(c);
    return c;
  }

 private:
  std::size_t posto_;
};

TEST(UsciteVerificate, OutputThatCannotBeWrittenIsAnError) {
  struct caso {
    const char* nome;
    const char* parola;  // explained; an unknown one is told on standard error
    std::size_t posto_uscita, posto_errori;
    int stato;
    const char* detto;
  };
  const caso casi[] = {
      {"standard output full", "stazione", 10, 1000, uscita_errore,
       "cannot write to standard output"},
      {"standard error full", "stazzione", 100000, 0, uscita_errore,
       "cannot write to standard error"},
      {"both take everything", "stazione", 100000, 1000, uscita_riuscita, ""},
  };
  for (const caso& c : casi) {
    buffer_pieno b_uscita(c.posto_uscita), b_errori(c.posto_errori);
    std::ostream uscita(&b_uscita), errori(&b_errori);
    const int stato = esegui_riga_comando({"explain", c.parola}, uscita, errori);
    EXPECT_EQ(stato, c.stato) << c.nome;
    const std::string detto = b_errori.preso + b_uscita.preso;
    if (*c.detto)
      EXPECT_NE(detto.find(c.detto), std::string::npos) << c.nome << ": " << detto;
    else
      EXPECT_EQ(detto.find("cannot write"), std::string::npos) << c.nome;
  }
}

// A refusal keeps its own status when its words reach the author.
TEST(UsciteVerificate, AStatusIsKeptWhenEverythingWasWritten) {
  std::ostringstream uscita, errori;
  EXPECT_EQ(con_uscite_verificate(uscita_rifiuto, uscita, errori), uscita_rifiuto);
  uscita.setstate(std::ios::badbit);
  EXPECT_EQ(con_uscite_verificate(uscita_rifiuto, uscita, errori), uscita_errore);
  EXPECT_NE(errori.str().find("cannot write to standard output"), std::string::npos);
}

}  // namespace
}  // namespace compattatore
