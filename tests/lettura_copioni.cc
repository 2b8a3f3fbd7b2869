/*
 * Builds small line and train scripts as CR LF text and reads them through memorizza_dati under
 * the fixed names of line "Linea" and train "7". Each reading returns the filled scenario, the
 * status log and the script a run would leave behind. copione_linea and copione_treno wrap rows in
 * the "[generale]" … "[fine]" frame, and copione_treno_percorribile first adds default rows to a
 * train script. verifica_stati runs a table of fixtures through leggi_copioni and checks each one.
 */
#include "tests/lettura_copioni.h"

#include <gtest/gtest.h>

#include "reader/memorizza_dati.h"

namespace compattatore {

std::string righe(std::initializer_list<const char*> testo) {
  std::string tutto;
  // Every line, the last one too, gets its own CR LF, so an empty list gives an empty script.
  for (const char* riga : testo) tutto += std::string(riga) + "\r\n";
  return tutto;
}

std::string copione_linea(const std::string& elementi, std::int32_t lunghezza,
                          const std::string& generale) {
  return "[generale]\r\nlunghezza percorso,    " + std::to_string(lunghezza) + "\r\n" + generale +
         "[curve]\r\n" + elementi + "[fine]\r\n";
}

std::string copione_treno(const std::string& righe_treno) {
  return "[generale]\r\n" + righe_treno + "[fine]\r\n";
}

std::string copione_treno_percorribile(const std::string& righe_treno) {
  std::string righe = righe_treno;
  // A plain substring search over all the rows, so any row that mentions "velocita", even a dash
  // comment, leaves out the default speed row.
  if (righe.find("velocita") == std::string::npos) righe += "velocita, 0, 100\r\n";
  if (righe.find("aderenza") == std::string::npos) righe += "aderenza, 0, 100\r\n";
  return copione_treno(righe);
}

lettura_prova leggi_copioni(const std::optional<std::string>& linea,
                            const std::optional<std::string>& treno, std::int32_t con_profilo) {
  lettura_prova esito;
  scenario& s = esito.s;
  s.nome_linea = "Linea";
  s.numero_treno = "7";
  s.con_profilo = con_profilo;
  const esito_lettura letto =
      memorizza_dati(s, esito.stati, {"Linea_linea.txt", linea, ""}, {"Linea_7-.txt", treno, ""});
  // The run deletes the line script always, the train script once the
  // reader has opened it.
  if (treno && !letto.treno_aperto) esito.file_rimasti = "Linea_7-.txt";
  return esito;
}

std::vector<lettura_prova> verifica_stati(const std::vector<caso_stato>& casi) {
  std::vector<lettura_prova> letture;
  for (const caso_stato& c : casi) {
    // Each fixture is read with the default con_profilo of 1.
    lettura_prova esito = leggi_copioni(c.linea, c.treno);
    EXPECT_EQ(esito.s.codice_errore, c.stato) << c.nome;
    EXPECT_EQ(esito.s.posizione_errore, c.posizione) << c.nome;
    EXPECT_EQ(esito.file_rimasti, c.rimasti) << c.nome;
    // Moved only after the checks, so a failed check still hands back the reading for the caller
    // to inspect.
    letture.push_back(std::move(esito));
  }
  return letture;
}

}  // namespace compattatore
