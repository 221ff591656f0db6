// FormatZEP: the data-format import of the raw-data panel. A data file of
// numbers, N objects to a subject, is split into at most 8 groups by the
// values of the ticked group-factor objects; the ticked occasion objects
// (at most 8) fill the panel's group boxes.
#pragma once

#include <cstdint>
#include <string>

#include "app/platform/toolkit/control_array.h"
#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/lists.h"
#include "app/platform/toolkit/rich_text_box.h"
#include "app/platform/toolkit/scroll_bars.h"
#include "app/platform/toolkit/text_box.h"

class kgroupes;

class FormatZEP : public tarvo::tk::Form {
 public:
  FormatZEP();

  // Reads the file into the preview and shows the dialog modally; refuses at
  // once a file whose first line is not made of numbers. The outcome goes
  // into Feuille's BoutonOuvreGData tag: "o" imported, "n" cancelled.
  void InitialiseFormatZEP(kgroupes& Feuille, const std::string& Fichier);

  void FaitListe_Click();
  void Liste_ItemCheck(int Index);
  void Go_Click();
  void Nombre_Change();
  void Ascens_Change();

  tarvo::tk::RichTextBox Texte{this, "Texte"};
  tarvo::tk::Label CadreNombreObjets{this, "CadreNombreObjets"};
  tarvo::tk::TextBox Nombre{this, "Nombre"};
  tarvo::tk::HScrollBar Ascens{this, "Ascens"};
  tarvo::tk::CommandButton FaitListe{this, "FaitListe"};
  tarvo::tk::CommandButton BoutonAide{this, "BoutonAide"};
  tarvo::tk::CommandButton BoutonAbandon{this, "BoutonAbandon"};
  tarvo::tk::Frame CadreListes{this, "CadreListes"};
  tarvo::tk::Label EtiListe{this, "EtiListe"};
  tarvo::tk::ControlArray<tarvo::tk::Frame> CadreObjets{this, "CadreObjets"};
  tarvo::tk::ControlArray<tarvo::tk::ListBox> Liste{this, "Liste"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> Choix{this, "Choix"};
  tarvo::tk::CommandButton Go{this, "Go"};

  int16_t NombreFacteurs = 0, NombreOccasionsChoisies = 0;

 protected:
  void Design() override;

 private:
  void LieEvenements();
  void Abandonne();

  kgroupes* FeuilleImport = nullptr;
  std::string Fichier;
  bool TexteTropLong = false;
  bool Decoche = false;
};

// The English captions of the dialog.
void TextesFormatZEP(FormatZEP& F);
