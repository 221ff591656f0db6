// KDVDataBase: the import window. It shows one table of the open workbook in
// a grid, converts it into the data format with its options, previews the
// text and saves it, then opens it in a data window or in the Zadovud window
// that asked for it.
#pragma once

#include <memory>
#include <string>

#include "app/data/workbook/table_conversion.h"
#include "app/platform/toolkit/control_array.h"
#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/grid.h"
#include "app/platform/toolkit/lists.h"
#include "app/platform/toolkit/rich_text_box.h"
#include "app/platform/toolkit/scroll_bars.h"
#include "app/platform/toolkit/text_box.h"

class KDVDataBase : public tarvo::tk::Form {
 public:
  KDVDataBase();

  // Shows the window modally for the workbook F of kind CTypeBase ("3");
  // returns once it has closed.
  void InitGrille(tarvo::tk::Form& Feuille, const std::string& F, const std::string& CTypeBase);
  // Shows the table of the selected entry of listeTables in the grid.
  void Ouvrir();

  tarvo::tk::Form* Feuille = nullptr;
  std::string FichierSource;
  std::string FichierCible;
  std::string FichierTemporaire;
  bool PremierClic = false;

  tarvo::tk::Frame ImageCadreListeTables{this, "ImageCadreListeTables"};
  tarvo::tk::ListBox listeTables{this, "listeTables"};
  tarvo::tk::Grid Grille{this, "Grille"};
  tarvo::tk::ControlArray<tarvo::tk::Frame> ImageCadreCommandes{this, "ImageCadreCommandes"};
  tarvo::tk::CommandButton BoutonImporter{this, "BoutonImporter"};
  tarvo::tk::CommandButton BoutonEnregistrer{this, "BoutonEnregistrer"};
  tarvo::tk::CommandButton Fermer{this, "Fermer"};
  tarvo::tk::ControlArray<tarvo::tk::CommandButton> BoutonAide{this, "BoutonAide"};
  tarvo::tk::Frame Cadre{this, "Cadre"};
  tarvo::tk::ListBox Liste{this, "Liste"};
  tarvo::tk::Frame ImagecadreOptions{this, "ImagecadreOptions"};
  tarvo::tk::CheckBox CaseEntete{this, "CaseEntete"};
  tarvo::tk::TextBox NombreEntier{this, "NombreEntier"};
  tarvo::tk::HScrollBar Ascenseur{this, "Ascenseur"};
  tarvo::tk::CheckBox CaseChoixObjets{this, "CaseChoixObjets"};
  tarvo::tk::CheckBox CaseObjetsNonNum{this, "CaseObjetsNonNum"};
  tarvo::tk::CommandButton BoutonTous{this, "BoutonTous"};
  tarvo::tk::CommandButton OK{this, "OK"};
  tarvo::tk::ControlArray<tarvo::tk::CommandButton> Abandon{this, "Abandon"};
  tarvo::tk::RichTextBox Texte{this, "Texte"};

 protected:
  void Design() override;

 private:
  void Charge();
  void Dispose();
  void listeTables_Click();
  void BoutonImporter_Click();
  void Abandon_Click();
  void CaseChoixObjets_Click();
  void CaseEntete_Click();
  void NombreEntier_Change();
  // The conversion's options as the controls hold them.
  tarvo::data::OptionsConversion OptionsDeConversion() const;
  // Names the objects that the conversion would leave out for their text and
  // asks whether to go on; true when there are none.
  bool ConfirmeObjetsTextes();
  void OK_Click();
  void BoutonEnregistrer_Click();
  // The table could not be served to the grid: the message, then the window closes.
  void ErreurDonnees(const std::string& description);

  // The texts of the table that the grid shows.
  std::unique_ptr<tarvo::tk::GridCellSource> TexteGrille;
};

// The one import window of the program.
KDVDataBase& FenetreImport();
