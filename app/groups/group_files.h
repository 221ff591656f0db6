// The files of the group window's data panel, without widgets: the
// grouped-data file (the number of occasions, then each group's text between
// double quotes), the data file of one line per subject, and the Zadovud file
// that describes that data file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/express/express_file.h"

// The grouped-data file's text, CR LF line ends. The format has no escape for
// a double quote, so one inside a group text is written as a blank.
std::string TexteFichierDLM(int J, const std::vector<std::string>& textes);
// Written through a temporary file beside the target; false when it fails.
bool EcritFichierDLM(const std::string& path, int J, const std::vector<std::string>& textes);

struct LectureDLM {
  // 0 read; -1 refused (then J and the fields read so far may still apply).
  int status = -1;
  // From the first line: 1 to 8, or 0 when it names none (the count stays).
  int J = 0;
  // Up to eight fields, the groups' texts.
  std::vector<std::string> textes;
};
LectureDLM LitTexteDLM(std::string_view texte);
// The file read as Windows-1252 or UTF-8, CR LF or LF; -1 also when it cannot be read.
LectureDLM LitFichierDLM(const std::string& path);

// The subject lines of one group of the data file: the values read as in a
// group box, O to a subject, an incomplete last subject dropped. Columns: the
// subject number in 4, a blank, the group digit, two blanks, each value in 20;
// a number that does not fit is written whole after one blank.
std::string LignesDonneesGroupe(std::string_view texte, int groupe, int O);

// The 86 pairs of the Zadovud file describing a data file of G groups and O
// occasions at path; dateTitre is the date and time that ends the title.
void EcritDataExpress(SortieExpress& sortie, int G, int O, const std::string& path, const std::string& dateTitre);

// The panel's temporary copy of means window n, "!TEMPO" n ".DLM", and the
// example data file "!AppIncid.don", both in the working folder.
std::string FichierTemporaireGroupes(int n);
std::string FichierAppIncid();
// Writes the APPINCID data (replacing an earlier file); false when it fails.
bool EcritFichierAppIncid();

// The data file of the groups' texts at path (each existing file backed up
// first), then beside it, with the Zadovud extension, the Zadovud file that
// describes it. False when the data file cannot be written: the previous one
// then stays and no Zadovud file is made. The Zadovud file's own failure is silent.
bool EcritDonneesGroupes(const std::string& path, const std::vector<std::string>& textes, int O,
                         const std::string& dateTitre);
