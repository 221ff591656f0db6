// KDVData: the data window (kind "D"). It shows one data file as editable
// text, saves it, and carries the conversion panel that turns foreign text
// into the data format.
#pragma once

#include <cstdint>
#include <string>

#include "app/mainwindow/window_contracts.h"
#include "app/platform/toolkit/control_array.h"
#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/rich_text_box.h"
#include "app/platform/toolkit/scroll_bars.h"
#include "app/platform/toolkit/text_box.h"

class KDVData : public tarvo::tk::Form, public ContratDonnees {
 public:
  KDVData();

  // Shows the conversion panel.
  void InitialiseConversion();
  // Takes the title of an example data set as caption and file name.
  void initialiseExemples(const std::string& Titre);
  // Fills the window with the file, or takes the name alone when CNouveau is set.
  void OuvrirFichier(int16_t CNouveau, const std::string& Repertoire, const std::string& Fichier);
  // Saves the text under a name chosen in the save dialog; Annule becomes true
  // when the dialog is cancelled.
  void SauvegarderGData(int16_t& Annule);

  // Before the text is replaced: when it has unsaved changes, asks whether to
  // save it (Yes saves, No goes on); false when the user cancels the question
  // or the save dialog, or the save fails, and the text must stay.
  bool AccepteRemplacement();
  std::string TexteDonnees() const override { return Texte.Text(); }
  void ChargeExemple(const std::function<std::string(tarvo::tk::RichTextBox&)>& choix) override {
    initialiseExemples(choix(Texte));
  }

  std::string Repertoire;
  std::string Fichier;
  int16_t DonneesModifiees = 0;
  int16_t ModeVirgule = 0;
  int16_t ModeCaractere = 0;

  tarvo::tk::RichTextBox Texte{this, "Texte"};
  tarvo::tk::Frame CadreConversion{this, "CadreConversion"};
  tarvo::tk::ControlArray<tarvo::tk::Frame> cadreOptions{this, "cadreOptions"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionVirgule{this, "OptionVirgule"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionCaractere{this, "OptionCaractere"};
  tarvo::tk::CheckBox CaseEntete{this, "CaseEntete"};
  tarvo::tk::TextBox NombreEntier{this, "NombreEntier"};
  tarvo::tk::HScrollBar Ascenseur{this, "Ascenseur"};
  tarvo::tk::Label EtiLignes{this, "EtiLignes"};
  tarvo::tk::ControlArray<tarvo::tk::CommandButton> BoutonConvertir{this, "BoutonConvertir"};
  tarvo::tk::CommandButton BoutonAideConversion{this, "BoutonAideConversion"};
  tarvo::tk::CommandButton BoutonFermerConversion{this, "BoutonFermerConversion"};

 protected:
  void Design() override;

 private:
  void Charge();
  void Decharge(int& cancel);
  void Dispose();
  // The save itself; false when the dialog was cancelled or the file could not be written.
  bool Sauvegarde(int16_t& Annule);
  void Convertit();
  void AnnuleConversion();
  void FermeConversion();
  void NombreEntierChange();
  void CaseEntete_Click();
  int16_t Numero() const;
};

// Makes the data windows of the window model's table FenetresDonnees.
void InstalleFenetresDonnees();
