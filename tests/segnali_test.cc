// Signals, slowdowns and abatements: the cells they claim and refuse.

#include <gtest/gtest.h>

#include "tests/lettura_copioni.h"

namespace compattatore {
namespace {

// Reads a default line script together with a train script of the given rows, plus optional extra
// line elements, and keeps only the scenario. Each test then compares codice_errore,
// posizione_errore, and the cells between two indices as descrivi_celle prints them. The cases
// cover the cells a signal, slowdown or abatement row claims and the markers it puts before them.
// They also cover which earlier occupant gives way or blocks it, and the status and position a
// refused or out-of-route row leaves. The last test follows a line-script status that stops the
// train script's reading at its first signal.
scenario leggi_treno(const std::string& righe_treno, const std::string& elementi = "") {
  return leggi_copioni(copione_linea(elementi), copione_treno(righe_treno)).s;
}

TEST(Segnali, BuiltInWorkedExamples) {
  struct caso {
    const char* riga;
    int da, a;
    const char* celle;
  } casi[] = {
      {"segnale,     850,   2, 4, 1,  0, 0,    0,  0,0,0, 0", 0, 30,
       "10:p64 12:p63 14:p62 16:p61 18:t1,40,10,0,6"},
      {"segnale,    3300,   1, 4, 1,  0, 0,    0,  0,0,0, 0", 55, 70,
       "59:p34 61:p33 63:p32 65:p31 67:t1,40,10,0,3"},
      {"segnale,   38100,   2, 3, 1,  0, 0,    0,  0,0,0, 240", 763, 763, "763:t1,30,10,0,6,240"},
      {"segnale,   66850,   2, 4, 1,  0, 0,    2,  2,1,0, 0", 1325, 1340,
       "1330:p84 1332:p83 1334:p82 1336:p81 1338:t1,42,11,0,8"},
      {"segnale,   24000,   1, 4, 1,  1, 0,    0,  0,0,0, 0", 481, 481, "481:t1,40,10,10,3"},
  };
  // Each row gets its own CRLF line end and a fresh scenario; in these cases the signal's cell is
  // position / 50 + 1, so 850 m lands in 18, with four markers on the even cells 10 to 16 before
  // it.
  for (const caso& c : casi) {
    scenario s = leggi_treno(std::string(c.riga) + "\r\n");
    EXPECT_EQ(s.codice_errore, 0) << c.riga;
    EXPECT_EQ(descrivi_celle(s, c.da, c.a), c.celle) << c.riga;
  }
}

TEST(Segnali, TimeValue) {
  struct caso {
    int sx, tempo, atteso;
  } casi[] = {{2, 50, 101},  {2, 1, 101},  {2, 100, 101}, {2, 0, 0},
              {2, 101, 101}, {2, 300, 44}, {1, 240, 0},   {0, 50, 0}};
  // Every row puts the signal at 5000 m, in cell 101, and varies only the second field and the
  // time; in these cases only a second field of 2 gives a non-zero value, and a time of 0 gives 0
  // even then.
  for (const caso& c : casi) {
    scenario s = leggi_treno("segnale, 5000, " + std::to_string(c.sx) + ", 4,1,0,0,0,0,0,0, " +
                             std::to_string(c.tempo) + "\r\n");
    EXPECT_EQ(s.cella_in(101).tempo_segnale, c.atteso) << c.sx << " " << c.tempo;
  }
}

TEST(Segnali, CellRules) {
  // A mountain marker gives way to a signal.
  scenario s =
      leggi_treno("segnale, 1100, 2, 4,1,0,0,0,0,0,0,0\r\n", "montagna, 1000, 1500, 12\r\n");
  EXPECT_EQ(s.codice_errore, 0);
  // The mountain from 1000 to 1500 m covers cell 23; the signal takes that cell, yet tipo_montagna
  // still reads 2 there.
  EXPECT_EQ(s.cella_in(23).tipo_cella, tipo_oggetto::segnale);
  EXPECT_EQ(s.cella_in(23).tipo_montagna, 2);
  // A signal 200 m beyond another writes its markers over the other's cell.
  s = leggi_treno("segnale, 5000, 2, 4,1,0,0,0,0,0,0,0\r\nsegnale, 5200, 1, 4,1,0,0,0,0,0,0,0\r\n");
  EXPECT_EQ(descrivi_celle(s, 93, 105),
            "93:p64 95:p63 97:p34 99:p33 101:t1,40,10,0,6/p32 103:p31 105:t1,40,10,0,3");
  // Markers before the first cell are left out.
  s = leggi_treno("segnale, 100, 2, 4,1,0,0,0,0,0,0,0\r\n");
  EXPECT_EQ(s.codice_errore, 0);
  // A signal at 100 m sits in cell 3; its markers would go on -5, -3, -1 and 1, so only p61 in
  // cell 1 remains and no status is raised.
  EXPECT_EQ(descrivi_celle(s, 0, 5), "1:p61 3:t1,40,10,0,6");
}

TEST(Segnali, SignalStatuses) {
  auto caso = [](const char* nome, const std::string& righe_treno, int stato, int posizione) {
    return caso_stato{nome, copione_linea(), copione_treno(righe_treno), stato, posizione, ""};
  };
  // Every case uses the default line script; 5000 and 5010 m both fall in cell 101, and the
  // out-of-route rows report the position they were given, -200 included.
  verifica_stati({
      caso("second signal in a cell",
           "segnale, 5000, 2, 4,1,0,0,0,0,0,0,0\r\nsegnale, 5010, 2, 4,1,0,0,0,0,0,0,0\r\n", 16,
           5010),
      caso("beyond the route", "segnale, 98901, 2, 4,1,0,0,0,0,0,0,0\r\n", 15, 98901),
      caso("before the route", "segnale, -200, 2, 4,1,0,0,0,0,0,0,0\r\n", 15, -200),
  });
}

TEST(Rallentamenti, WorkedExampleAndEdges) {
  struct caso {
    const char* riga;
    int da, a;
    const char* celle;
  } casi[] = {
      {"rallentamento, 20000, 30, 500, 1, 1, 0", 370, 415,
       "373:t5,4,0,0,0 374:t5,3,0,0,0 375:t5,2,0,0,0 376:t5,1,0,0,0 377:t4,30,0,0,0 "
       "401:t3,30,0,1,0 411:t2,30,0,1,0"},
      {"rallentamento, 20000, 30, 500, 1, 1, 7", 370, 415,
       "373:t5,4,4,0,0 374:t5,3,3,0,0 375:t5,2,2,0,0 376:t5,1,1,0,0 377:t4,30,7,0,0 "
       "401:t3,30,7,1,0 411:t2,30,7,1,0"},
      {"rallentamento, 1500, 60, 500, 0, 1, 0", 0, 45, "31:t3,60,0,0,0 41:t2,60,0,0,0"},
      {"rallentamento, 1550, 60, 500, 0, 1, 0", 0, 45,
       "4:t5,4,0,0,0 5:t5,3,0,0,0 6:t5,2,0,0,0 7:t5,1,0,0,0 8:t4,60,0,0,0 "
       "32:t3,60,0,0,0 42:t2,60,0,0,0"},
      {"rallentamento, 5000, 40, 20, 1, 0, 0", 95, 105, "101:t3,40,0,1,0"},
  };
  // At 20000 m with a length of 500 the slowdown spans cells 401 to 411, with a warning in 377 and
  // counted-down markers in 373 to 376; a last field of 7 shows up in each of those cells, and
  // among cells 0 to 45 the row at 1500 m gets no warning or markers, while the row at 1550 m gets
  // both.
  for (const caso& c : casi) {
    scenario s = leggi_treno(std::string(c.riga) + "\r\n");
    EXPECT_EQ(s.codice_errore, 0) << c.riga;
    EXPECT_EQ(descrivi_celle(s, c.da, c.a), c.celle) << c.riga;
  }
}

TEST(Rallentamenti, Statuses) {
  // This signal takes cell 101 with markers on 93 to 99, and each slowdown below is placed so that
  // one of its cells collides with them.
  const std::string segnale_in_101 = "segnale, 5000, 2, 4,1,0,0,0,0,0,0,0\r\n";
  struct caso {
    const char* nome;
    std::string righe_treno;
    int stato;
    int posizione;
    const char* celle;  // cells 70 to 115
  } casi[] = {
      {"warning cell taken", segnale_in_101 + "rallentamento, 6200, 60, 500, 0, 0, 0\r\n", 17, 6200,
       "93:p64 95:p63 97:p62 99:p61 101:t1,40,10,0,6"},
      {"start cell taken", segnale_in_101 + "rallentamento, 5000, 60, 500, 0, 0, 0\r\n", 18, 5000,
       "93:p64 95:p63 97:p62 99:p61 101:t1,40,10,0,6"},
      {"end cell taken", segnale_in_101 + "rallentamento, 4500, 60, 500, 0, 0, 0\r\n", 19, 4500,
       "93:p64 95:p63 97:p62 99:p61 101:t1,40,10,0,6"},
      // Warning in cell 100, markers wanted in 99 to 96, a signal in 98:
      // the end, start and warning cells stay.
      {"marker cells taken",
       "segnale, 4850, 2, 4,1,0,0,0,0,0,0,0\r\nrallentamento, 6150, 60, 500, 0, 1, 0\r\n", 20, 6150,
       "90:p64 92:p63 94:p62 96:p61 98:t1,40,10,0,6 100:t4,60,0,0,0 124:t3,60,0,0,0"},
      {"end beyond the route", "rallentamento, 98800, 60, 500, 0, 0, 0\r\n", 15, 98800, ""},
  };
  // A refused slowdown must leave the signal's cells unchanged and no leftover files; for status
  // 15 the cells are not compared.
  for (const caso& c : casi) {
    lettura_prova esito = leggi_copioni(copione_linea(), copione_treno(c.righe_treno));
    EXPECT_EQ(esito.s.codice_errore, c.stato) << c.nome;
    EXPECT_EQ(esito.s.posizione_errore, c.posizione) << c.nome;
    EXPECT_EQ(esito.file_rimasti, "") << c.nome;
    if (c.stato != 15) {
      EXPECT_EQ(descrivi_celle(esito.s, 70, 124), c.celle) << c.nome;
    }
  }
}

TEST(Rallentamenti, HalvesToEvenPutTheFirstMarkerOnTheWarning) {
  // At 1575 m the first marker would fall in cell 8, where the warning already is, so status 20
  // follows at the slowdown's own position.
  scenario s = leggi_treno("rallentamento, 1575, 60, 500, 0, 1, 0\r\n");
  EXPECT_EQ(s.codice_errore, 20);
  EXPECT_EQ(s.posizione_errore, 1575);
  EXPECT_EQ(s.cella_in(8).tipo_cella, tipo_oggetto::avviso_rallentamento);
}

TEST(Abbattimenti, CellsAndStatuses) {
  // The abatements at 1000, 2000 and 3000 m take cells 20, 40 and 60; the values 0 and -5 both
  // read back as 0, and the signal at 1000 m, read after them, still takes its own cell 21.
  scenario s = leggi_treno(
      "abbattimento, 1000, 70000\r\nabbattimento, 2000, 0\r\n"
      "abbattimento, 3000, -5\r\nsegnale, 1000, 1, 4,1,0,0,0,0,0,0,0\r\n");
  EXPECT_EQ(s.codice_errore, 0);
  EXPECT_EQ(descrivi_celle(s, 20, 60),
            "20:t12,4464,0,0,0 21:t1,40,10,0,3 40:t13,0,0,0,0 60:t13,0,0,0,0");
  // A signal at 950 m lands in cell 20, where an abatement at 1000 m goes, so the abatement is
  // refused with status 7 at its own position; one before the route gives 15.
  s = leggi_treno("segnale, 950, 1, 4,1,0,0,0,0,0,0,0\r\nabbattimento, 1000, 80\r\n");
  EXPECT_EQ(s.codice_errore, 7);
  EXPECT_EQ(s.posizione_errore, 1000);
  s = leggi_treno("abbattimento, -100, 80\r\n");
  EXPECT_EQ(s.codice_errore, 15);
}

TEST(Segnali, LineStatusEndsTheTrainScriptAtTheFirstSignal) {
  std::string treno =
      "numero vetture, 4\r\nsegnale, 5000, 2, 4,1,0,0,0,0,0,0,0\r\n"
      "sabbia, 9\r\n";
  // The slope row at 98901 m in the line script lies past the last allowed position and leaves
  // status 15; the train script is then read up to and including its first signal row.
  lettura_prova esito =
      leggi_copioni(copione_linea("pendenza, 98901, 1\r\n"), copione_treno(treno));
  EXPECT_EQ(esito.s.codice_errore, 15);
  EXPECT_EQ(esito.s.posizione_errore, 5000);
  // The row before the signal keeps its value, while the row after it and the fill that would
  // follow reading both stay at zero.
  EXPECT_EQ(esito.s.voci[84].valore_c, 4);
  EXPECT_EQ(esito.s.cella_in(101).tipo_cella, tipo_oggetto::segnale) << "the row is still stored";
  EXPECT_EQ(esito.s.voci[86].intero1, 0) << "reading ended at the signal";
  EXPECT_EQ(esito.s.cella_in(500).velocita_limite, 0) << "no tail fill";
  EXPECT_EQ(esito.file_rimasti, "");
  // The line's status keeps its own row and position; the signal where it
  // ended the reading is a record of its own, as codice_errore and
  // posizione_errore now hold it.
  ASSERT_EQ(esito.stati.stati().size(), 2u);
  const stato_registrato& linea = esito.stati.stati()[0];
  EXPECT_EQ(linea.luogo.file, "Linea_linea.txt") << "the status keeps its own row";
  EXPECT_EQ(linea.luogo.riga, 4);
  EXPECT_EQ(linea.posizione, 98901);
  EXPECT_EQ(linea.luogo.dettaglio,
            "on this line of 92000 m, whose route cells end at 99000 m, this row may stand at "
            "most at 98900 m");
  const stato_registrato& fermata = esito.stati.stati()[1];
  EXPECT_EQ(fermata.codice, 15);
  EXPECT_EQ(fermata.posizione, 5000);
  EXPECT_EQ(fermata.luogo.file, "Linea_7-.txt");
  EXPECT_EQ(fermata.luogo.riga, 3);
  EXPECT_EQ(fermata.luogo.dettaglio,
            "not this row's fault: Linea_linea.txt line 4 left status 15, which ends the reading "
            "of Linea_7-.txt at this row, once stored; the rows after it are not read");
}

}  // namespace
}  // namespace compattatore
