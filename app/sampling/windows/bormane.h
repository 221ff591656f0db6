// Bormane: the sampling-simulator window (kind "H"). One or two parent
// distributions, the size of the samples drawn from each, the statistic and,
// for some statistics, a null hypothesis or a level; it draws the parents'
// curves and runs the simulator library, whose sampling distribution opens in
// the histogram window.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/mainwindow/distribution_handover.h"
#include "app/platform/toolkit/control_array.h"
#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/lists.h"
#include "app/platform/toolkit/picture_box.h"
#include "app/platform/toolkit/scroll_bars.h"
#include "app/platform/toolkit/text_box.h"
#include "app/sampling/parent_rules.h"
#include "app/sampling/windows/histogram_window.h"

class Bormane : public tarvo::tk::Form, public AppelantEchantillons, public ChoixParentEchantillonnage {
 public:
  Bormane();

  // Parent I (1, 2, or 0 for ParenteCourante) takes the family of item M.
  void ChangeLaDistribution(int16_t I, tarvo::tk::Menu& M) override;
  tarvo::tk::Form& Fenetre() override { return *this; }
  tarvo::tk::TextBox& BoiteDecimales() override { return Decimales; }

  // Parent k's check and repair; its descriptor when it can be used.
  bool LitDistributionParente(bool avecMessages, int16_t k, DescripteurLoi& d);
  void ActualiseMomentsParente(int16_t k);

  // Handlers that the tests fire.
  void BoutonTirer_Click();
  void DessineCourbesParentes();
  void CaseParente_Click(int k);
  void BoutonDis_Click(int k);
  void BoutonDis_MouseDown(int k, int button);

  // The seed of a run; the tests put a fixed one here.
  std::function<int32_t()> Graine;

  // Window state.
  int16_t NombreDecimales = 3;
  std::string CodesParentes[3];
  int16_t ParenteCourante = 1;
  double ValeurMarquee[3] = {0, 0, 0};
  double MoyenneSimulee = 0;

  tarvo::tk::Frame GrandCadre{this, "GrandCadre"};
  tarvo::tk::ControlArray<tarvo::tk::PictureBox> ImageCadreDistri{this, "ImageCadreDistri"};

  // The parents' panels, k = 1 and 2.
  tarvo::tk::ControlArray<tarvo::tk::CheckBox> CaseParente{this, "CaseParente"};
  tarvo::tk::ControlArray<tarvo::tk::PictureBox> ImageCadreDis{this, "ImageCadreDis"};
  tarvo::tk::ControlArray<tarvo::tk::CommandButton> BoutonDis{this, "BoutonDis"};
  tarvo::tk::ControlArray<tarvo::tk::PictureBox> ImageCadreMoments{this, "ImageCadreMoments"};
  tarvo::tk::ControlArray<tarvo::tk::Label> Etiqmoments{this, "Etiqmoments"};
  tarvo::tk::ControlArray<tarvo::tk::Label> Moy{this, "Moy"};
  tarvo::tk::ControlArray<tarvo::tk::Label> Ety{this, "Ety"};
  tarvo::tk::ControlArray<tarvo::tk::PictureBox> ImageCadreParente{this, "ImageCadreParente"};
  tarvo::tk::ControlArray<tarvo::tk::Frame> CadreParam1{this, "CadreParam1"};
  tarvo::tk::ControlArray<tarvo::tk::Frame> CadreParam2{this, "CadreParam2"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> Param1{this, "Param1"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> Param2{this, "Param2"};
  tarvo::tk::ControlArray<tarvo::tk::PictureBox> ImageCadreCourbe{this, "ImageCadreCourbe"};
  tarvo::tk::ControlArray<tarvo::tk::PictureBox> Courbe{this, "Courbe"};
  tarvo::tk::ControlArray<tarvo::tk::Label> MinAbs{this, "MinAbs"};
  tarvo::tk::ControlArray<tarvo::tk::Label> MaxAbs{this, "MaxAbs"};
  // 0 serves the curve drawing's own notice, 1 and 2 the parents.
  tarvo::tk::ControlArray<tarvo::tk::Label> Message{this, "Message"};
  tarvo::tk::Label MessageCourbe{this, "MessageCourbe"};

  // Sample sizes (1, 2) and the number of samples (3).
  tarvo::tk::ControlArray<tarvo::tk::PictureBox> ImageCadreEntier{this, "ImageCadreEntier"};
  tarvo::tk::ControlArray<tarvo::tk::Label> EtiEntier{this, "EtiEntier"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> NombreEntier{this, "NombreEntier"};
  tarvo::tk::ControlArray<tarvo::tk::HScrollBar> Ascenseur{this, "Ascenseur"};
  tarvo::tk::ComboBox ListeTirages{this, "ListeTirages"};

  // The statistic and its frames.
  tarvo::tk::Frame CadreOptions{this, "CadreOptions"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionStats{this, "OptionStats"};
  tarvo::tk::Frame CadreHypothese{this, "CadreHypothese"};
  tarvo::tk::ControlArray<tarvo::tk::CheckBox> CaseHypothese{this, "CaseHypothese"};
  tarvo::tk::TextBox TexteHypothese{this, "TexteHypothese"};
  tarvo::tk::Frame CadreConfiance{this, "CadreConfiance"};
  tarvo::tk::ComboBox ListeConfiance{this, "ListeConfiance"};

  // The kind of parent curve, the decimals and the buttons.
  tarvo::tk::Frame CadreRepartition{this, "CadreRepartition"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionRepartition{this, "OptionRepartition"};
  tarvo::tk::PictureBox ImagecadreDec{this, "ImagecadreDec"};
  tarvo::tk::Label EtiDeci{this, "EtiDeci"};
  tarvo::tk::TextBox Decimales{this, "Decimales"};
  tarvo::tk::HScrollBar Ascens{this, "Ascens"};
  tarvo::tk::ControlArray<tarvo::tk::PictureBox> ImageCadreBoutons{this, "ImageCadreBoutons"};
  tarvo::tk::CommandButton Calcule{this, "Calcule"};
  tarvo::tk::CommandButton BoutonFermer{this, "BoutonFermer"};
  tarvo::tk::CommandButton BoutonTirer{this, "BoutonTirer"};

 protected:
  void Design() override;

 private:
  void LieEvenements();
  void Charge();
  void Decharge();
  void AjouteCadre();
  void Decimales_Change();
  void NombreEntier_Change(int k);
  void NombreEntier_KeyPress(int& key);
  void OptionStats_Click(int i);
  void CaseHypothese_Click(int i);
  void LanceSimulation(const std::string& parameterPath, int16_t statistic);
  void LitResultatsSimulation(const std::string& coordinatesPath, int16_t statistic);
  // Changes a box's text only when it differs, so that its Change runs once.
  static void Ecrit(tarvo::tk::TextBox& box, const std::string& texte);

  // Set once the window's frame has been added around its designed inner size.
  bool cadreAjoute_ = false;
};

// The English captions of a simulator window (the French ones are its design's).
void TextesBormane(Bormane& F);

// Registers the factory of FenetresEchantillons.
void InstalleFenetresEchantillons();
