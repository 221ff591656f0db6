/*
 * Reads a workbook into memory and opens the import window on it. The reading fills BaseOuverte,
 * from which the list of sheets is then built, so it must come first. BaseOuverte, NomBase and
 * ConnexionBase are shared with other code and are all cleared when an exception ends the import.
 */
#include "app/data/windows/database_access.h"

#include "app/data/windows/import_window.h"
#include "app/mainwindow/options.h"
#include "app/mainwindow/recent_files.h"
#include "app/mainwindow/window_model.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/platform/toolkit/lists.h"
#include "app/plotting/sample_plot/computation_progress.h"
#include "app/support/windows/file_choice.h"
#include "app/support/windows/numbered_messages.h"

namespace tk = tarvo::tk;

// The tables of BaseOuverte into the list, its first entry selected.
static void RemplitListeTables(tarvo::tk::ListBox& list, int16_t kind);
using tarvo::data::Workbook;
using tarvo::data::WorkbookSheet;

void ImporteBaseDonnees(tk::Form& Feuille, int16_t kind, std::string& file) {
  // A Zadovud window's import opens no data window, so it is never refused.
  if (!EstFenetreExpress(Feuille) && ChercheNumeroLibre("D") > MaxFenetresDonnees) {
    AfficheMessageFichier(999, 21, std::to_string(MaxFenetresDonnees), "'Données'");
    return;
  }
  try {
    if (kind == 3) ConnexionBase = "Excel 5.0;";
    if (file.empty()) {
      const std::string chosen = ChoisitFichier("", "", 14, "I", "D" + std::to_string(kind));
      if (chosen.empty()) return;
      // The caller's string receives the chosen name; a name passed in is used without being added
      // to the recent list.
      file = chosen;
      AjouteRecentBase(file);
    }
    NomBase = file;
    tk::SetMousePointer(tk::vbHourglass);
    {
      // The inner block ends the progress display before the import window is loaded.
      SuiviCalcul suivi(Langue == 0 ? "Lecture du classeur" : "Reading the workbook");
      BaseOuverte = std::make_unique<Workbook>(tarvo::data::ReadWorkbook(NomBase, suivi.Fonction()));
    }
    KDVDataBase& window = FenetreImport();
    window.Load();
    RemplitListeTables(window.listeTables, kind);
    window.InitGrille(Feuille, file, std::to_string(kind));
    tk::SetMousePointer(tk::vbDefault);
  } catch (const std::exception& e) {
    tk::SetMousePointer(tk::vbDefault);
    BaseOuverte.reset();
    NomBase.clear();
    ConnexionBase.clear();
    // A reading the user stopped needs no message.
    if (dynamic_cast<const tarvo::data::WorkbookCancelled*>(&e)) return;
    const auto* refus = dynamic_cast<const tarvo::data::WorkbookError*>(&e);
    AfficheErreurBase(refus ? refus->Text(Langue != 0) : e.what());
  }
}

static void RemplitListeTables(tk::ListBox& list, int16_t /*kind*/) {
  tk::SetMousePointer(tk::vbHourglass);
  // An error here is reported on the spot and does not reach the caller, which goes on to set up
  // the grid.
  try {
    list.Clear();
    // The sheets of a workbook are never linked tables: they come under their plain names.
    if (BaseOuverte)
      for (const WorkbookSheet& sheet : BaseOuverte->sheets) list.AddItem(sheet.name);
  } catch (const std::exception& e) {
    AfficheErreurBase(e.what());
  }
  // An empty list has no entry 0 to select.
  if (list.ListCount() > 0) list.SetListIndex(0);
  tk::SetMousePointer(tk::vbDefault);
}
