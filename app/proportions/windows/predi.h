// Predi: the predictive window of one binomial group with a beta prior,
// shown modally by the proportions window: the future counts whose guarantee
// of the statement reaches the one required, and their predictive probability.
#pragma once

#include <cstdint>
#include <string>

#include "app/platform/toolkit/control_array.h"
#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/lists.h"
#include "app/platform/toolkit/picture_box.h"
#include "app/platform/toolkit/scroll_bars.h"
#include "app/platform/toolkit/text_box.h"

class Dosterk;

class Predi : public tarvo::tk::Form {
 public:
  Predi();

  // Copies the counts, prior and statement of Feuille, draws the statement
  // and shows the window modally; returns when it has closed.
  void initialisePredi(Dosterk& Feuille, const std::string& CEnonceProba);
  // The click of BoutonCalcule.
  void Calcule();
  void EffacePrediction();

  // Kept for the whole run of the program.
  Dosterk* FeuilleProportions = nullptr;
  std::string DecimalesPrediction;
  int HauteurReduite = 0;
  std::string EffectifMemorise, GarantieMemorisee;
  int16_t IndexPrediction = 0;

  tarvo::tk::PictureBox ImageCadreEnonce{this, "ImageCadreEnonce"};
  tarvo::tk::PictureBox EnonceProba{this, "EnonceProba"};
  tarvo::tk::PictureBox CadreOptions{this, "CadreOptions"};
  tarvo::tk::Label EtiPredi{this, "EtiPredi"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionPredi{this, "OptionPredi"};
  tarvo::tk::Label EtiSupp{this, "EtiSupp"};
  tarvo::tk::TextBox NSupplement{this, "NSupplement"};
  tarvo::tk::HScrollBar Ascenseur{this, "Ascenseur"};
  tarvo::tk::Label EtiGar{this, "EtiGar"};
  tarvo::tk::ComboBox Garantie{this, "Garantie"};
  tarvo::tk::PictureBox Imagebornes{this, "Imagebornes"};
  tarvo::tk::Label bornes{this, "bornes"};
  tarvo::tk::PictureBox Imageprobpre{this, "Imageprobpre"};
  tarvo::tk::Label Probpre{this, "Probpre"};
  tarvo::tk::CommandButton BoutonCalcule{this, "BoutonCalcule"};
  tarvo::tk::CommandButton BoutonDetail{this, "BoutonDetail"};
  tarvo::tk::CommandButton BoutonFermer{this, "BoutonFermer"};
  tarvo::tk::TextBox Texte{this, "Texte"};
  // The inputs copied from the proportions window.
  tarvo::tk::TextBox neffectif{this, "neffectif"};
  tarvo::tk::TextBox nobs{this, "nobs"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> Init{this, "Init"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> Limites{this, "Limites"};

 protected:
  void Design() override;

 private:
  void LieEvenements();
  void Charge();
  void Redimensionne();
  void BoutonDetail_Click();
  void QuitteEffectif();
  void QuitteGarantie();
  int16_t Decimales() const;
  bool dessin_ = false;
};

// The one predictive window of the program.
Predi& FenetrePrediction();
