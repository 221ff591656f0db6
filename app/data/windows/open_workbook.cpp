/*
 * Holds the workbook open for import, its path and its connection text as globals that the import
 * code shares, and finds sheets in it by exact name.
 */
#include "app/data/windows/open_workbook.h"

#include "app/mainwindow/options.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/support/text_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;
using tarvo::data::Workbook;
using tarvo::data::WorkbookSheet;

SeamsImport ServicesImport;
std::unique_ptr<Workbook> BaseOuverte;
std::string NomBase;
std::string ConnexionBase;

bool EstFenetreExpress(const tk::Form& form) { return UpperCase(form.Name()) == "FEXPRESS"; }

std::string EnleveConnexion(const std::string& text) {
  const size_t arrow = text.find("->");
  if (arrow == std::string::npos) return text;
  // In "x -> y" the arrow is at 2, so 1 character is kept: "x". An arrow at 0 gives an empty text,
  // since 0 - 1 would wrap round in size_t.
  return text.substr(0, arrow == 0 ? 0 : arrow - 1);
}

void FermeBase() {
  NomBase.clear();
  BaseOuverte.reset();
}

void AfficheErreurBase(const std::string& description) {
  tk::SetMousePointer(tk::vbDefault);
  const std::string lead = Langue == 0 ? "L'erreur suivante s'est produite:" : "The following error occurred:";
  tk::MsgBox(lead + SautLigne + SautLigne + description + SautLigne, tk::vbOKOnly, TitreApplication());
}

// The result points into BaseOuverte and dangles after FermeBase.
const WorkbookSheet* TableBase(const std::string& name) {
  if (!BaseOuverte) return nullptr;
  for (const WorkbookSheet& sheet : BaseOuverte->sheets)
    if (sheet.name == name) return &sheet;
  return nullptr;
}
