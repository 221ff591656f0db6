// PIFPlan: the derived-structure dialog of the raw-data panel. Individual data
// of several groups observed on several occasions are reduced either to one
// derived value per subject (S<G>: codes 1 to 3, occasion coefficients w) or
// to one combination of the groups (SxO: codes 4 to 6, group coefficients v).
// The code and the coefficients are kept per means window for the run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/platform/toolkit/control_array.h"
#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/lists.h"
#include "app/platform/toolkit/text_box.h"

class kgroupes;

class PIFPlan : public tarvo::tk::Form {
 public:
  PIFPlan();

  // Shows the dialog modally for the group window Feuille. On o&K the chosen
  // structure's caption goes into Feuille's BoutonGoGdata tag (emptied at the
  // opening) and the weighting into its PonderationEffectifs. At every closing
  // the current window's code and the coefficients it holds are written out.
  void InitialisePlan(kgroupes& Feuille, int16_t NGr, int16_t NOcc, int16_t& LeChoixPlan,
                      std::vector<double>& LesvCoeff, std::vector<double>& LeswCoeff);

  void OptionPlan_Click(int Index);
  void OptionMoyennage_Click(int Index);
  void BoutonGo_Click();
  void BoutonEfface_Click();

  tarvo::tk::ControlArray<tarvo::tk::Frame> Cadre1{this, "Cadre1"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionPlan{this, "OptionPlan"};
  tarvo::tk::Frame CadrePonderation{this, "CadrePonderation"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionMoyennage{this, "OptionMoyennage"};
  tarvo::tk::ControlArray<tarvo::tk::Frame> CadreChoix{this, "CadreChoix"};
  tarvo::tk::ControlArray<tarvo::tk::ListBox> Liste{this, "Liste"};
  tarvo::tk::Frame Cadrewo{this, "Cadrewo"};
  tarvo::tk::Frame cadreO{this, "cadreO"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> wo{this, "wo"};
  tarvo::tk::ControlArray<tarvo::tk::Label> EtiOc{this, "EtiOc"};
  tarvo::tk::Frame cadrevg{this, "cadrevg"};
  tarvo::tk::Frame CadreG{this, "CadreG"};
  tarvo::tk::ControlArray<tarvo::tk::TextBox> vg{this, "vg"};
  tarvo::tk::ControlArray<tarvo::tk::Label> etig{this, "etig"};
  tarvo::tk::CommandButton BoutonAide{this, "BoutonAide"};
  tarvo::tk::CommandButton BoutonEfface{this, "BoutonEfface"};
  tarvo::tk::CommandButton BoutonAbandonner{this, "BoutonAbandonner"};
  tarvo::tk::CommandButton BoutonGo{this, "BoutonGo"};

 protected:
  void Design() override;

 private:
  void LieEvenements();
  void ToucheEnfoncee(int& keyCode, int shift);
  int16_t& ChoixCourant();
  // Coefficient i (from 1) of the current window, when the table holds it.
  bool Coefficient(const std::vector<std::vector<double>>& table, int i, double& c) const;
  double& CoefficientStocke(std::vector<std::vector<double>>& table, int i);

  kgroupes* Feuille = nullptr;
  int16_t NGr = 0, NOcc = 0;
  // Kept for the run: the code of each means window, its coefficients (rows by
  // window number from 1; empty until the first o&K) and the weighting.
  std::vector<int16_t> ChoixPlanFenetres;
  std::vector<std::vector<double>> vCoeffFenetres, wCoeffFenetres;
  bool TablesCreees = false;
  int16_t PonderationPlan = 1;
};

// The one derived-structure dialog of the program.
PIFPlan& DialoguePlan();

// The English captions of the dialog.
void TextesPIFPlan(PIFPlan& F);
