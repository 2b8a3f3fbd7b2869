/*
 * Drives the windowed program's single run. Form_Load sets the built-in scenario names, shows the
 * wait window and holds back interruptions. It then writes the scripts and crew documents,
 * compacts, and ends the process with the status that concludi_corsa returns. All file work goes
 * through nei_file, which turns an errore_file into a notice and an error exit; a fatal compaction
 * notice ends the run through errore instead. The run's folder is chosen once, at construction,
 * and every file name is built from it, the line name and the train number.
 */
#include "app/programma/form1.h"

#include "app/programma/rapporto.h"
#include "app/servizi/compattazione.h"
#include "app/servizi/uscita.h"
#include "documents/documenti.h"
#include "files/cartella_di_lavoro.h"
#include "files/file_sicuro.h"
#include "files/nomi_file.h"
#include "scripts/copioni.h"

namespace compattatore {

namespace {

// An empty path stands for a current folder that cannot be read, so the non-throwing overload
// gives cartella_di_lavoro a value in every case.
std::filesystem::path cartella_corrente() {
  std::error_code ec;
  std::filesystem::path corrente = std::filesystem::current_path(ec);
  return ec ? std::filesystem::path() : corrente;
}

}  // namespace

Form1::Form1(piattaforma& p)
    : piattaforma_(p),
      cartella_(cartella_di_lavoro(luogo_lavoro_della_build(), p.cartella_programma(),
                                   cartella_corrente(), rifiuta_file)) {}

void Form1::Form_Load() {
  dati.nome_linea = nome_linea_incorporato;
  dati.numero_treno = numero_treno_incorporato;
  piattaforma_.mostra_attesa("Attendere");
  rinvio_.emplace();
  // The check for taken names comes before dati_linea and dati_treno, so a file already standing
  // under a script's name stops the run before either script is written.
  nei_file([&] {
    riprendi_cartella(cartella_);
    copioni_non_presenti();
    dati_linea();
    dati_treno();
    dati_note();
    dati_rallentamenti();
    dati_scheda();
  });
  // Any non-zero value asks for the track plan as well as the other data files.
  memorizza_percorso(1);
  // Interruptions stop being held back once the compaction has finished; only the report and the
  // exit follow.
  rinvio_.reset();
  piattaforma_.termina(concludi_corsa(dati, compattazione_, piattaforma_));
}

void Form1::copioni_non_presenti() const {
  // The line script's name is checked first, then the train script's; the first name found taken
  // is the one the error names.
  for (const auto& file : {file_script_linea(cartella_, dati.nome_linea),
                           file_script_treno(cartella_, dati.nome_linea, dati.numero_treno)})
    if (nome_occupato(file))
      throw errore_file(file, "write",
                        "a file of this name was there before the run, and the program writes "
                        "its scripts only where none is; move it away and run again");
}

void Form1::memorizza_percorso(std::int32_t j) {
  nei_file([&] { compattazione_ = compatta_nella_cartella(dati, j, cartella_); });
  // The stamp's notice ends the run before any data file is written.
  if (compattazione_.fatale) errore(std::to_string(static_cast<int>(*compattazione_.fatale)));
}

template <typename Lavoro>
void Form1::nei_file(Lavoro lavoro) {
  bool fatto = false;
  try {
    lavoro();
    fatto = true;
  } catch (const errore_file& e) {
    piattaforma_.segnala(e.what());
  }
  // A file that cannot be written ends the run, told with its reason.
  if (!fatto) piattaforma_.termina(uscita_errore);
}

void Form1::errore(const std::string& a) {
  // The scripts are gone and no data file is touched: nothing is left to
  // finish while the notice waits.
  rinvio_.reset();
  piattaforma_.mostra_messaggio(" Errore n. " + a);
  piattaforma_.termina(uscita_rifiuto);
}

void Form1::dati_linea() {
  sostituisci_file(file_script_linea(cartella_, dati.nome_linea), righe_linea().testo());
}

void Form1::dati_treno() {
  sostituisci_file(file_script_treno(cartella_, dati.nome_linea, dati.numero_treno),
                   righe_treno().testo());
}

void Form1::dati_note() {
  sostituisci_file(file_note(cartella_, dati.nome_linea, dati.numero_treno), righe_note().testo());
}

void Form1::dati_rallentamenti() {
  sostituisci_file(file_rallentamenti(cartella_, dati.nome_linea, dati.numero_treno),
                   righe_rallentamenti().testo());
}

void Form1::dati_scheda() {
  sostituisci_file(file_scheda_treno(cartella_, dati.nome_linea, dati.numero_treno),
                   righe_scheda_treno().testo());
}

}  // namespace compattatore
