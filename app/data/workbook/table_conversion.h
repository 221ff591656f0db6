// The conversion of one workbook table into the data format: every record a
// subject line, every field an object, each object right-aligned in one width
// over all records. Without widgets; the import window gives it its options.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/data/workbook/workbook.h"

namespace tarvo::data {

struct OptionsConversion {
  bool supprimeLignes = false;  // CaseEntete
  double nombreLignes = 0;      // LitNombre of NombreEntier
  bool choixObjets = false;     // CaseChoixObjets
  // One tick per object while choixObjets; none ticked counts as all, and
  // they are all ticked on return.
  std::vector<bool> objetsCoches;
  bool supprimeNonNumeriques = true;  // CaseObjetsNonNum
  // Past this size the converted text is refused (WorkbookError).
  int64_t texteMaximal = int64_t{256} << 20;
};

// The text of the data file (lines ended by CR LF), or nothing when every
// record would be skipped by the leading records. Without leading records, a
// first row of words without a number is the row of field names, left out.
// In time and memory it costs the cells that exist and the lines it writes;
// progress as for the readers.
std::optional<std::string> ConvertitTable(const WorkbookSheet& table, OptionsConversion& options,
                                          const WorkbookProgress& progress = {});

// An object that the conversion leaves out for holding text: its first word
// below the rows of names, and the record that holds it.
struct ObjetTexte {
  int16_t objet = 0;  // field index, from 0
  int32_t enregistrement = 0;
  std::string texte;
};
// Those objects, in order, for a conversion with these options: none unless
// supprimeNonNumeriques, and only among the objects it converts.
std::vector<ObjetTexte> ObjetsTextes(const WorkbookSheet& table, const OptionsConversion& options);

}  // namespace tarvo::data
