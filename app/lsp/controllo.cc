#include "app/lsp/controllo.h"

#include <algorithm>

#include "app/lsp/diagnostiche.h"
#include "app/lsp/documenti.h"
#include "app/servizi/diagnostica.h"
#include "app/servizi/nomi_scenario.h"
#include "scripts/copioni.h"
#include "store/windows1252.h"

namespace compattatore::lsp {
namespace {

// A route of the longest length with nothing on it: every position a train
// script can hold lies on it, so only what needs no route is checked.
const char* const percorso_sostitutivo = "[generale]\r\nlunghezza percorso, 1000000\r\n";

std::string nome_o(const std::optional<std::string>& nome, const char* altrimenti) {
  return nome ? *nome : altrimenti;
}

// Both scripts of `c` checked as `check` checks them; with `con_treno`
// false, the line script alone, the train script missing.
controllo_copioni verifica_copioni(controllo_copioni c, bool con_treno,
                                   lettura_ricordata& memoria) {
  const copione l{c.linea.nome, c.linea.testo};
  const copione t{c.treno.nome,
                  con_treno ? std::optional<std::string>(c.treno.testo) : std::nullopt};
  const copioni_autore copioni = prepara_copioni(l, t, codifica_copione::utf8);
  for (copione_editor* e : {&c.linea, &c.treno}) {
    bool rifiutato = false;
    for (const segnalazione& a : copioni.errori) rifiutato = rifiutato || a.file == e->nome;
    // A refused script is read as it was written, a byte a column.
    e->conto = rifiutato ? colonne_lettore::byte_utf8 : colonne_lettore::caratteri;
    e->senza_segno_ordine = !rifiutato;
  }

  const nomi_dai_file nomi = nomi_dai_copioni(c.linea.nome, c.treno.nome);
  // The stand-in route has no curve: no track plan to draw for it.
  const std::int32_t j = c.linea_sostitutiva ? 0 : 1;
  c.esito = verifica(
      nome_o(nomi.nome_linea, nome_linea_incorporato),
      nome_o(nomi.numero_treno, numero_treno_incorporato), copioni,
      [&](scenario& s, const copione& a, const copione& b) { return memoria.leggi(s, j, a, b); },
      massimo_rifiuti_editor);
  return c;
}

}  // namespace

const copione_editor* controllo_copioni::copione_di(const std::string& nome) const {
  if (nome == linea.nome) return &linea;
  if (nome == treno.nome) return &treno;
  return nullptr;
}

copione_editor copione_da_editor(const std::string& uri, const std::string& nome,
                                 const std::string& testo) {
  // A file read from the disk in Windows-1252 is placed as the editor
  // would show it, in UTF-8.
  return {uri, nome, utf8_valido(testo) ? testo : da_windows1252(testo)};
}

controllo_copioni controlla_linea(const copione_editor& linea, lettura_ricordata& memoria) {
  controllo_copioni c;
  c.linea = linea;
  c.treno = {"", "(no train script)", "", colonne_lettore::caratteri, false};
  return verifica_copioni(std::move(c), false, memoria);
}

namespace {

// Why the line script's reading stopped before the train script's, when
// it did: a note of the readings names the line script as where they ended.
std::optional<std::string> linea_interrotta(const controllo_copioni& c) {
  const auto nomina_linea = [&](const std::string& nota) {
    return nota.starts_with(c.linea.nome + ":") ||
           nota.find(" " + c.linea.nome + " line ") != std::string::npos;
  };
  if (std::none_of(c.esito.non_letti.begin(), c.esito.non_letti.end(), nomina_linea))
    return std::nullopt;
  // The refusal that stopped it is the last of the line script's.
  for (auto s = c.esito.rifiuti.rbegin(); s != c.esito.rifiuti.rend(); ++s)
    if (s->luogo.file == c.linea.nome || s->luogo.file.empty())
      return "is refused" +
             (s->luogo.riga > 0 ? " at line " + std::to_string(s->luogo.riga) : std::string()) +
             ": " + in_utf8(c.linea, messaggio_stato(*s));
  return "is refused";
}

controllo_copioni su_percorso_sostitutivo(const copione_editor& treno, std::string problema,
                                          lettura_ricordata& memoria) {
  controllo_copioni c;
  c.treno = treno;
  c.linea_sostitutiva = true;
  c.problema_linea = std::move(problema);
  c.linea = {"", nome_o(nome_linea_accanto(treno.nome), "(no line script)"), percorso_sostitutivo};
  return verifica_copioni(std::move(c), true, memoria);
}

}  // namespace

controllo_copioni controlla_treno(const linea_trovata& linea, const copione_editor& treno,
                                  lettura_ricordata& memoria) {
  if (!linea.copione) return su_percorso_sostitutivo(treno, linea.problema, memoria);
  controllo_copioni c;
  c.treno = treno;
  c.linea = *linea.copione;
  c = verifica_copioni(std::move(c), true, memoria);
  const std::optional<std::string> interrotta = linea_interrotta(c);
  if (!interrotta) return c;
  return su_percorso_sostitutivo(treno, *interrotta, memoria);
}

}  // namespace compattatore::lsp
