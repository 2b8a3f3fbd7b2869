// Shows what a person sees of the program, for screenshots: "attesa" shows
// the wait window and keeps it on screen for the given seconds; "messaggio"
// raises the fatal notice as the program does and ends with its status.
// Nothing is written.

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "app/programma/form1.h"
#include "files/piattaforma_predefinita.h"

int main(int argc, char** argv) {
  const std::string modo = argc > 1 ? argv[1] : "";
  auto piattaforma = compattatore::crea_piattaforma(argc > 0 ? argv[0] : "");
  if (modo == "attesa") {
    piattaforma->mostra_attesa("Attendere");
    const int secondi = argc > 2 ? std::atoi(argv[2]) : 5;
    std::this_thread::sleep_for(std::chrono::seconds(secondi));
    piattaforma->termina(0);
  }
  if (modo == "messaggio") {
    compattatore::Form1 form(*piattaforma);
    form.errore("1250");
  }
  piattaforma->segnala("usage: prova_finestre attesa [SECONDS] | messaggio");
  piattaforma->termina(2);
}
