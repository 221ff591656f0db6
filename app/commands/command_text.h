// Command texts and data files of the command editor: cleaning a command,
// reading one value out of a program, and finding and reading a data file
// named with or without its folder.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The text without carriage returns, line feeds, tabs and blanks.
std::string EnleveBlancs(std::string_view text);
// Each comment, from "#" to its line break included (or to the end), removed;
// a "#" inside a quoted text counts as well.
std::string EnleveCommentaires(std::string_view text);
// The value of keyword in the last paragraph named paragraph that begins
// before position (from 1); "" when the keyword is not inside that paragraph.
std::string ValeurCommande(std::string_view keyword, std::string_view paragraph, int32_t position,
                           std::string_view text);
// The data file that the problem paragraph of the program names, without
// apostrophes; "" when the first file keyword is not inside that paragraph.
std::string FichierDonneesTexte(std::string_view text);
// The file name that a quoted text of the program holds.
std::string NomCite(std::string_view valeur);

// The path of a data file: the name itself when it holds a folder, else the
// examples folder "GUIDE" of the working folder, else the data folder; a name without
// extension is sought with ".DAT", then ".dat". "" when none is found; a found
// file makes its folder the data folder.
std::string CheminFichierDonnees(std::string_view name);

// A data file read line by line: the first non-empty line, the text of the
// non-empty lines joined with CR LF, and what the reading saw.
struct LectureDonnees {
  bool lu = false;          // the file could be opened and read
  int erreur = 0;           // else the run-time error of the reading (75 for a device ...)
  std::string premiereLigne;
  std::string texte;
  bool tabulations = false;  // some line holds a tab
  bool controle = false;     // the first line holds a code below 9
};
LectureDonnees LitLignesDonnees(const std::string& path);
