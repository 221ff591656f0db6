// What the help pages of the command language say about each command beyond
// its help line: the form the engine's reader accepts, what the values mean,
// an example for a command that the GUIDE programs do not use, and the
// messages of the engine's log that concern it. French then English.
#pragma once

#include <string>
#include <vector>

struct Bilingue {
  const char* fr;
  const char* en;
};

struct TexteCommande {
  int paragraphe;           // list index 0 to 6
  int motCle;               // number in MotsCles
  const char* courtFr;      // the shortest form the French engine accepts
  const char* courtEn;      // the English engine's
  Bilingue forme;           // the form, beyond the help line
  Bilingue sens;            // what the values mean
  Bilingue exemple;         // a line for a command the GUIDE programs lack; empty otherwise
  std::vector<Bilingue> messages;  // as the engine writes them
};

// The texts of every listed command, by paragraph and keyword.
const std::vector<TexteCommande>& TextesCommandes();

struct TexteParagraphe {
  Bilingue forme;
  std::vector<Bilingue> messages;
};
// The paragraph's form and the messages its reader writes, in list order.
const std::vector<TexteParagraphe>& TextesParagraphes();

// The messages that every command reader may write, and the language rules.
const std::vector<Bilingue>& MessagesCommuns();
const std::vector<Bilingue>& ReglesCommunes();

// Where the engine's listing shows what a command's example line produces:
// from the first line that holds `debut` after the start of the example's
// problem, `lignes` lines (page headings left out); or, when the line writes
// nothing of its own in that program, `sans` says why.
struct SortieExemple {
  int paragraphe;
  int motCle;
  Bilingue debut;
  int lignes;
  Bilingue sans;
};
const std::vector<SortieExemple>& SortiesExemples();

// The whole program, and the data file it reads, that run a line written for
// its page (no GUIDE program uses the command). The data file is written
// beside the program, unless the GUIDE folder has it (contenu null).
struct ProgrammeEcrit {
  int paragraphe;
  int motCle;
  Bilingue programme;
  const char* donnees;
  const char* contenu;
};
const std::vector<ProgrammeEcrit>& ProgrammesEcrits();
