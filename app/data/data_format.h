// The system's data format: free-format text, one subject's values over one or
// more lines. The field splitter of a line, the reading of a text as subjects
// of N fields, and the reading and writing of data files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What the splitter asks its caller to show: nothing, the box "erreur dans les
// données..." (no free marker character), or message 888 (an unclosed quote).
enum class AvisDecoupage { Aucun, ErreurDonnees, ApostrophesNonEquilibrees };
inline constexpr const char* TexteErreurDonnees = "erreur dans les données...";
inline constexpr int16_t MessageApostrophes = 888;

// Splits one line into fields stored in TypesObjets from position CDebut (0
// counts as 1; position k is element k - 1). Chaine is replaced by its trimmed
// form with every run of blanks, commas, tabs and line ends made one blank.
// Nombre becomes the last position stored. Erreur is written only on failure:
// 1 for a blank line (nothing else changes), -1 with an avis to show (also
// past position 32767, the fields before it kept). Linear in the line's length.
void Chaine_Objets(std::string& Chaine, int16_t CDebut, int16_t& Nombre, int16_t& Erreur,
                   std::vector<std::string>& TypesObjets, AvisDecoupage& avis);

// Subjects of n fields: each starts on a new line and takes as many lines as it
// needs; fields beyond n on its last line are dropped, an incomplete last subject
// too. A line the splitter refuses adds nothing; its avis is kept in order (a
// subject that would pass 32767 fields refuses its further lines the same way).
struct SujetsLus {
  std::vector<std::vector<std::string>> sujets;
  std::vector<AvisDecoupage> avis;
};
SujetsLus LitSujets(std::string_view texte, int n);

// A data file's text as UTF-8 with CR LF line ends; the file may be Windows-1252
// or UTF-8, with CR LF or LF. Raises the runtime's file errors (53, 75 ...).
std::string LitTexteDonnees(const std::string& path);

// True when every character of the text has a Windows-1252 byte.
bool EncodableWindows1252(std::string_view utf8);

// Writes the text as Windows-1252 with CR LF line ends, through a temporary file
// beside the target that then replaces it, so a failed write leaves the old file.
// False, with nothing written, when a character has no Windows-1252 byte;
// a file that cannot be written raises error 75 (76 for a missing folder).
bool EcritTexteDonnees(const std::string& path, std::string_view text);

// The text with CR LF line ends (lone LF made CR LF).
std::string FinsDeLigneCrLf(std::string_view text);
