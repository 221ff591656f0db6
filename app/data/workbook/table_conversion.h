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
};

// The text of the data file (lines ended by CR LF), or nothing when every
// record would be skipped by the leading records. Without leading records, a
// first row of words without a number is the row of field names, left out.
std::optional<std::string> ConvertitTable(const WorkbookSheet& table, OptionsConversion& options);

}  // namespace tarvo::data
