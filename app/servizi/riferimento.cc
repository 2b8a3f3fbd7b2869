// The reference for authors, docs/scripts.md, written from the description
// of the language and the table of statuses; a test keeps the committed file
// equal to it.

#include "app/servizi/spiegazione.h"
#include "reader/sviste.h"
#include "store/stato.h"

namespace compattatore {
namespace {

// Written by hand, unlike the tables after it: nothing here is taken from the language
// description, so a change in how the reader works must be made in this text too. It ends with a
// newline and `necessario` starts with one, so a blank line comes before the next heading.
const char* const introduzione = R"(# The scenario scripts

A scenario is written as two text files: the **line script** (`NAME_linea.txt`: the track,
its curves and gradients, what stands beside it) and the **train script**
(`NAME_NUMBER-.txt`: the train, its timetable, the signals). [The tutorial](tutorial.md)
writes a small scenario from an empty folder, step by step; `compattatore-cli scripts
--example small --out FOLDER` writes its end result, every row with a comment, and
`compattatore-cli scripts --out FOLDER` the built-in pair. `compattatore-cli explain WORD`
tells any row kind, section or status of this page in the terminal, `compattatore-cli
explain` alone lists them, and any other word is looked up in their descriptions. This page
is written by the program from the same description of the language that its reader uses.

## How a script is read

- A script is a sequence of **fields**. A field ends at a comma or at the end of its line;
  blanks before it are skipped.
- A **number** is an optionally signed whole number. It also ends at a blank, so blanks
  alone may separate the numbers of a row (`orologio, 6 37 45`). An empty number field
  reads as 0. A value that does not fit its column stops the reading (status 25).
- A **text** (a station name, a sign's text) runs to the next comma or the end of the line,
  so it cannot hold a comma.
- Every row begins with its **keyword field**. The reader recognises a row by the keywords
  the field *contains*, anywhere in it: `numero vetture` is a coaches row because it
  contains `vetture`. A field that contains the keywords of two row kinds is read as both,
  one after the other. A field that matches no row kind is passed over, and so are the
  numbers after it.
- **Comments and disabled rows**: a keyword field that contains `-` is passed over, with the
  fields of its row. Numbers inside a row may be negative.
- Everything before the first field that contains `[generale]` is passed over.
- The last field of a script is never acted on: end a script with `[fine]`.
- Sections (`[curve]`, `[stazioni]`, ...) group the rows for people; the reader needs only
  `[generale]`, and, in the line script, the first header after it, which ends the general
  section.
- Scripts are Windows-1252 text, the code page of the simulator; a script in UTF-8 is
  converted, and a character Windows-1252 cannot hold is refused.
- Positions and lengths are whole metres from the origin of the line. The route is cut into
  cells of 50 m, from 0 to the track length + 7000 m: a 150 km line has 3141 cells. An
  object at a position goes into one cell; two objects may not share a cell.

`compattatore-cli check` reports every refused row at once, with warnings for what the
reader accepts but an author rarely means (a misspelt keyword, a row short of a column, a
value the store cannot hold as written, rows out of order).
)";

// The rows a scenario cannot do without, and how its timetable is written.
const char* const necessario = R"(
## What a scenario needs

Most rows may be left out: a line without `curva` rows runs straight, one without `pendenza`
rows is level, one without `progressiva chilometrica` rows has no kilometric reference. These
may not:

- **`[generale]` in the line script**, and in its general section **`lunghezza percorso`**.
  The track length sizes the route cells and the track plan: without `[generale]` nothing of
  the script is read (status 102), and without the track length there is no route (status 1).
- **`[generale]` in the train script.** Everything before it is passed over: a train script
  without it gives no row at all.
- **A `velocita` row and an `aderenza` row at position 0.** Each row gives the cells from its
  position on the value it names, up to the next row of its kind; the cells before the first
  row keep 0, a speed limit of 0 km/h and an adhesion of 0.
- **The stations of the run**, one `stazione` row each, in the order of the run: the first
  row is station 1, the next station 2, and so on. A train script without a station row gets
  a warning.
- **A last line that needs no action**, `[fine]`, in each script: the last field of a script
  is never acted on.

### The timetable

- A station's **time** (columns 14 to 16: hours, minutes, seconds) is its scheduled time. Its
  item row keeps it as seconds since midnight, and 0:00:00 stands for a station without a
  time: in the built-in run those are stations where the train does not stop.
- The **stop time** (column 13) is how long the train stops at the station, in seconds; 0
  where it does not stop. Only a station of a type below 25 gets a stop point on the route.
- The built-in run starts its clock (`orologio`) a little before the first station's time,
  begins at a station of type 8 with a stop time of 1 and ends at a station of type 4 with
  flag 4 set to 1, a time and a stop time of 0.
- Whether the simulator takes a station's time as the arrival or the departure, and how it
  ends the run, is its own meaning, not described here. The page of `compattatore-cli report`
  shows the time as the arrival and the time plus the stop time as the departure: that is
  how the page reads the two columns, not a rule of the data files.
)";

// Puts a backslash before each '|', so that a pipe inside a text does not end its Markdown table
// cell: "a|b" becomes "a\|b". Every other character is copied as it is.
std::string escapa(const std::string& t) {
  std::string r;
  for (char c : t) {
    if (c == '|') r += "\\";
    r += c;
  }
  return r;
}

// One table row per column of the row kind, numbered from 1 in the order the columns are read. The
// third column is "| 3 | ...", the numbering the prose uses for a station's time, columns 14 to
// 16.
std::string tabella_colonne(const tipo_riga& t) {
  std::string r = "| # | Column | Unit | Values | Meaning |\n|---|---|---|---|---|\n";
  for (std::size_t k = 0; k < t.colonne.size(); ++k) {
    const colonna& c = t.colonne[k];
    r += "| " + std::to_string(k + 1) + " | " + c.nome + " | " + c.unita + " | " +
         escapa(intervallo_colonna(c)) + " | " + escapa(c.significato) + " |\n";
  }
  return r;
}

// Lists the keywords the keyword field must contain, each in backticks, joined by " and " and
// tagged by whether its case matters. Two keys, the first without case, give "`A` (any case) and
// `B` (lower case)".
std::string parole(const tipo_riga& t) {
  std::string r;
  for (std::size_t k = 0; k < t.chiavi.size(); ++k)
    r += (k == 0 ? "" : " and ") + std::string("`") + t.chiavi[k].testo + "`" +
         (t.chiavi[k].senza_caso ? " (any case)" : " (lower case)");
  return r;
}

// Gives one part of the page per script: a heading with its name and file, a table of its
// sections, then a subsection for each row kind, in the order the language description lists them.
std::string sezione_copione(const lingua_copione& l) {
  std::string r = std::string("\n## The ") + l.nome + " (`" + l.file + "`)\n\n";
  r += "| Section | What it holds | Row kinds |\n|---|---|---|\n";
  for (const sezione& s : l.sezioni) {
    std::string tipi;
    // The first name gets no leading comma because `tipi` is still empty: {"curva", "pendenza"}
    // gives "`curva`, `pendenza`".
    for (const char* t : s.tipi) tipi += (tipi.empty() ? "`" : ", `") + std::string(t) + "`";
    r += std::string("| `") + s.intestazione + "` | " + s.descrizione + " | " + tipi + " |\n";
  }
  for (const tipo_riga& t : l.tipi) {
    // The subsection heading is the keyword in backticks, then the row kind's name. The whole
    // description follows, whereas the list `explain` prints shows only its first sentence.
    r += std::string("\n### `") + t.parola + "`: " + t.nome + "\n\n" + t.descrizione + "\n\n";
    r += "The keyword field must contain " + parole(t) + ".";
    // A row kind read in any phase other than these two gets no phase sentence.
    if (t.fase == fase_lettura::generale) r += " Read in the general section only.";
    if (t.fase == fase_lettura::elementi) r += " Read among the feature rows only.";
    if (t.solo_con_tracciato) r += " Read only when the track plan is built.";
    // Any order other than `libero` is told as increasing position.
    if (t.ordine != ordine_righe::libero)
      r += " Rows of this kind must come in increasing position.";
    // The example follows a blank line and is indented by four spaces, which Markdown shows as a
    // code block.
    r += "\n\n" + tabella_colonne(t) + "\nExample:\n\n    " + t.esempio + "\n\nStatuses: ";
    // The statuses a row kind can give are joined by commas and closed with a full stop: {25, 102}
    // gives "Statuses: 25, 102.".
    for (std::size_t k = 0; k < t.stati.size(); ++k)
      r += (k == 0 ? "" : ", ") + std::to_string(t.stati[k]);
    r += ".\n";
  }
  return r;
}

// One row per status, in the order `codici_stato` gives them. The sentence, cause and fix are
// escaped, since they are free text.
std::string tabella_stati() {
  std::string r =
      "\n## Statuses\n\nA refused row is told as `FILE:LINE:COLUMN: error: ... (status N)`.\n\n"
      "| Status | Sentence | Cause | How to fix it |\n|---|---|---|---|\n";
  for (int codice : codici_stato())
    r += "| " + std::to_string(codice) + " | " + escapa(significato_stato(codice)) + " | " +
         escapa(causa_stato(codice)) + " | " + escapa(rimedio_stato(codice)) + " |\n";
  return r;
}

// The rule for severities is stated once, above the table. Each slip then gets one row with its
// sentence and the name of its severity, in the order `sviste` gives them.
std::string tabella_sviste() {
  std::string r =
      "\n## Slips\n\nWhat the reader takes without a status is told as "
      "`FILE:LINE:COLUMN: SEVERITY: ...`, by one rule. An **error** is anything written that "
      "does not reach the data files as written: `check` and `compile` end with status 1, and "
      "`compile` still writes the data files, as it does for a refused row. A **warning** "
      "reaches them as written but is rarely meant: only `--strict` fails on it. A **note** "
      "only explains.\n\n| Slip | Severity |\n|---|---|\n";
  for (const descrizione_svista& d : sviste())
    r += "| " + escapa(d.frase) + " | " + nome_gravita(d.grado) + " |\n";
  return r;
}

// Which rows draw which panel of the page `report` makes, shown on the
// page of the tutorial's small scenario, so that an author can find a row
// in the drawing and the drawing in the rows.
struct pannello {
  // Each field is pasted into a table cell as it stands, with no escaping, so it may hold Markdown
  // such as backticks but no '|'.
  const char* nome;
  const char* mostra;
  const char* righe;
};

// The rows of the panel table, in the order shown. The keywords named here are written by hand,
// and nothing in this file checks them against the row kinds of the language description.
constexpr pannello pannelli[] = {
    {"Heading", "the line's length, the route's cells, the stations and signals counted, the "
                "coaches, the braked mass and the starting clock",
     "`lunghezza percorso`, `numero vetture`, `percentuale massa frenata`, `orologio`"},
    {"Stations", "each station with its name and times, filled when the train stops there, "
                 "and its area as a bar",
     "`stazione`"},
    {"Signals", "each signal with its stored codes; a sign as a grey square, its text on hover",
     "`segnale`, `cartello indicatore`"},
    {"Track plan", "the line seen from above with its kilometres; curves in colour, stations as "
                   "rings",
     "`curva`"},
    {"Profile", "the height the gradients build, and the mountain stretches behind it",
     "`pendenza`, `montagna`"},
    {"Speed", "the speed limit, the slowdowns with their warning boards, the abatement points "
              "and the speed-indicator boards",
     "`velocita`, `rallentamento`, `abbattimento`, `indicatori_vmax`"},
    {"Adhesion", "the adhesion along the line", "`aderenza`"},
    {"Not drawn", "values the page does not show",
     "`progressiva chilometrica uno`, `progressiva chilometrica due`, `progressiva chilometrica "
     "tre`, `sfondo uno`, `sfondo due`, `sfondo tre`, `ripetizione segnali 4 codici`, "
     "`sabbia`"},
};

// The image is named by a path relative to the page, so it must sit beside docs/scripts.md.
std::string tabella_pannelli() {
  std::string r =
      "\n## The rows on the page\n\n`compattatore-cli report` draws a scenario as a page. "
      "Here is the page of the tutorial's small scenario (`compattatore-cli scripts --example "
      "small`); each panel is drawn by the rows named beside it, and a mark's hover names the "
      "row's values.\n\n![The page of the small scenario](tutorial_rapporto.png)\n\n"
      "| Panel | What it shows | Rows that draw it |\n|---|---|---|\n";
  for (const pannello& p : pannelli)
    r += std::string("| ") + p.nome + " | " + p.mostra + " | " + p.righe + " |\n";
  return r;
}

}  // namespace

// The order of the parts is the order of the page. `necessario` is made a std::string because two
// `const char*` cannot be added; from there, each `+` appends to a string.
std::string riferimento_copioni() {
  return introduzione + std::string(necessario) + sezione_copione(lingua_linea()) +
         sezione_copione(lingua_treno()) + tabella_pannelli() + tabella_stati() +
         tabella_sviste();
}

}  // namespace compattatore
