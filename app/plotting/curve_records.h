// The curve-memory files: records of 52 lines in the write style, each one
// how the plot window presented a curve (caption, axis, size, labels, printed
// values, describing values, limit marks, added curve). Files are replaced
// whole, so a failed write never leaves a record cut short.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One printed-value row of the legend editor: its tick, printed text and value text.
struct LigneCourbe {
  int16_t Coche = 0;
  std::string Texte;
  std::string Valeur;
};

struct EnregistrementCourbe {
  int16_t Numero = 0;                        // line 1
  std::string Legende;
  std::string Code, Code2;                   // line 2: a Code beginning with "1" marks a discrete curve
  std::string CodeAjoutee, CodeAjoutee2;     // line 3
  std::string De, A, MaxiOrd;                // line 4: axis from, axis to, maximum ordinate
  std::string Hauteur, Largeur;              // line 5
  std::array<std::string, 6> Etiquettes;     // lines 6 to 11
  int16_t Zero = 0;                          // line 12
  std::array<LigneCourbe, 7> Lignes;         // rows 1 to 6: lines 13 to 18
  std::array<double, 17> Valeurs{};          // items 1 to 16: lines 19 to 34
  int16_t MarqueLimites = 0;                 // line 35
  int16_t Ajoutee = 0;                       // line 36
  int16_t MarqueSupplementaires = 0;
  std::array<double, 17> ValeursAjoutee{};   // items 1 to 16: lines 37 to 52
};

// The record's 52 lines, each ending with CR LF (UTF-8; the file holds them
// in Windows-1252). A line break inside a text becomes one blank, so that
// the record keeps its 52 lines.
std::string TexteEnregistrement(const EnregistrementCourbe& e);

// Writes to chemin the records of the file `source` (none when it is empty)
// followed by e (nothing more when null), through a new file renamed over
// chemin when complete. False when it could not: chemin is then unchanged.
bool EcritFichierCourbes(const std::string& chemin, const std::string& source, const EnregistrementCourbe* e);

// The records of a file as the curve list shows them.
struct CourbeListee {
  int64_t Position = 0;  // byte of the record's line 1, from 1
  std::string Legende;
};
// At most `maximum` records from the start of the file; raises the run-time
// error of a missing file or of a record that cannot be read.
std::vector<CourbeListee> ListeCourbes(const std::string& chemin, size_t maximum);
// The record at a byte position that ListeCourbes gave.
EnregistrementCourbe LitCourbe(const std::string& chemin, int64_t position);

// Character 150 of the code page: the dash before " 2 distributions" that
// ends the plot window's caption while a second curve is added.
extern const std::string TiretAjout;
// The caption without that ending: its characters before the dash, less the
// one just before it; unchanged without a dash or with one of its first two characters.
std::string LegendeSansAjout(const std::string& legende);
// The caption with a new number: the digits, then the caption from its first
// " -" on, or the whole caption after the digits when it has none.
std::string LegendeNumerotee(int numero, const std::string& legende);
