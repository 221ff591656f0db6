// MelangeMoyenne: the modal dialog that gives the normal tutor window the
// standard deviation ε of the sampling distribution of a mean and its
// variance, typed or computed as ε = bσ with 1/b² the number of observations.
// One object serves the whole run and shows the last texts at each opening.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "app/mixtures/windows/mixture_captions.h"
#include "app/platform/toolkit/control_array.h"
#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/picture_box.h"
#include "app/platform/toolkit/text_box.h"

// What the dialog reads of the window that opens it.
class AppelantMelangeMoyenne {
 public:
  virtual ~AppelantMelangeMoyenne() = default;
  virtual tarvo::tk::Form& Feuille() = 0;
  virtual std::string LibelleDonnees() = 0;
  virtual int GaucheParam1() = 0;
  virtual int HautBoutonDonnees() = 0;
};

class MelangeMoyenne : public tarvo::tk::Form, public FenetreTextesMelange {
 public:
  MelangeMoyenne();

  // Shows the dialog modally; QEty is "" when it closed without OK.
  void Initialise(AppelantMelangeMoyenne& F, std::string& QEty, std::string& QVar);
  void MiseAJour();
  // The box's absolute value, written back when the number was negative.
  double verifie(tarvo::tk::TextBox& C);

  std::string ValeurEty, ValeurVar;
  int16_t DonEdite = 0;
  std::array<std::string, 7> SauveDon;
  int16_t SauveOptionEty = 0;

  tarvo::tk::ControlArray<tarvo::tk::TextBox> Don{this, "Don"};
  tarvo::tk::Frame CadreEchelle1{this, "CadreEchelle1"};
  tarvo::tk::Frame CadreEty1{this, "CadreEty1"};
  tarvo::tk::Frame Cadreb1{this, "Cadreb1"};
  tarvo::tk::PictureBox CadreEchelle{this, "CadreEchelle"};
  tarvo::tk::PictureBox CadreEty{this, "CadreEty"};
  tarvo::tk::PictureBox Cadreb{this, "Cadreb"};
  tarvo::tk::ControlArray<tarvo::tk::PictureBox> ImageEchelle{this, "ImageEchelle"};
  tarvo::tk::ControlArray<tarvo::tk::PictureBox> ImageEty{this, "ImageEty"};
  tarvo::tk::ControlArray<tarvo::tk::PictureBox> Imageb{this, "Imageb"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionEty{this, "OptionEty"};
  tarvo::tk::CommandButton BoutonGo{this, "BoutonGo"};
  tarvo::tk::CommandButton BoutonAbandonner{this, "BoutonAbandonner"};
  tarvo::tk::CommandButton BoutonEfface{this, "BoutonEfface"};
  tarvo::tk::ControlArray<tarvo::tk::ImageBox> operation{this, "operation"};

  void OptionEty_Click(int Index);
  void Don_Change(int k);
  void Don_DragDrop(int k);
  void BoutonGo_Click();
  void BoutonAbandonner_Click();
  void BoutonEfface_Click();

  tarvo::tk::Control* Controle(const std::string& nom, int index) override;

 protected:
  void Design() override;

 private:
  void LieEvenements();
  void Charge();
  void Decharge();
  void Touche(int& keyCode, int shift);
};

MelangeMoyenne& FeuilleMelangeMoyenne();
